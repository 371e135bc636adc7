// Runs an AnimatorController on its object: the current state's clip drives the object and its
// descendants, advanced on the frame clock (scaled time) after every component's update. `play`
// jumps to a state at once; `setTrigger` arms a trigger for the controller's transitions, and it
// stays armed until a transition consumes it. The state and the armed triggers survive the object
// being deactivated; time only passes while it is active.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.hpp"
#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/Object.hpp"

namespace corvane {

class Animator : public Component {
    CORVANE_COMPONENT(Animator)
public:
    float speed = 1;

    // The controller at resource `path` (looked up in the world's library), entering its default
    // state; authored as "controller".
    void setController(std::string path);
    const std::string& controllerPath() const { return controller_; }
    // Uses `c` from now on instead of a named controller, entering its default state.
    void setController(std::shared_ptr<const AnimatorController> c);
    const AnimatorController* controller() const { return data_.get(); }

    // Jumps to `state` at `normalizedTime` and shows it now; false (logged) for an unknown state.
    bool play(std::string_view state, float normalizedTime = 0);
    // Unknown triggers (no transition waits for them) are logged and ignored.
    void setTrigger(std::string_view trigger);
    void resetTrigger(std::string_view trigger);
    bool isTriggerSet(std::string_view trigger) const;

    // Empty when there is no controller.
    const std::string& currentState() const;
    bool isInState(std::string_view state) const { return currentState() == state; }
    // Seconds since the state was entered, times the speeds.
    float stateTime() const { return time_; }
    // State time ÷ clip length; 1 for a state without a clip or with a clip of length 0.
    float normalizedTime() const;

    // One frame of `dt` seconds: time passes, a transition may fire, the clip is shown.
    void advance(float dt);

    void reflect(Reflector& r) override;

protected:
    void awake() override;
    void onDestroy() override;

private:
    // Loads the named controller when the name changed; false without a controller.
    bool bind();
    void use(std::shared_ptr<const AnimatorController> c);
    void enter(int state, float normalizedTime);
    void fireTransition();
    void apply();
    GameObject* target(std::size_t track);

    std::shared_ptr<const AnimatorController> data_;
    std::string controller_;
    bool ownController_ = false;
    std::string boundPath_;
    int state_ = -1;
    float time_ = 0;
    std::vector<std::string> triggers_;
    std::vector<Ref<GameObject>> targets_;  // per track of the current clip
    std::vector<bool> missingLogged_;
};

}  // namespace corvane
