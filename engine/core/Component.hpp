// A behaviour or a piece of data attached to a scene object, with the engine's life cycle:
// awake (first time its object is active), onEnable/onDisable, start (before its first update),
// update every frame while active and enabled, onDestroy. Routines belong to a component and stop
// when its object is deactivated or destroyed.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"

namespace corvane {

class GameObject;
class Transform;
class Reflector;
class World;

class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    World& world() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // The registered type name (what scene files write); empty for unregistered types.
    virtual std::string_view typeName() const { return {}; }
    // Lists the authored fields for loaders.
    virtual void reflect(Reflector&) {}

    // Starts `routine`, running it up to its first wait now. It is stepped once per frame
    // afterwards and stops when this component's object is deactivated or destroyed.
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();
    // Calls `fn` after `seconds` of scaled time (or unscaled), as a routine of this component.
    RoutineId invoke(double seconds, std::function<void()> fn, bool unscaled = false);

protected:
    Component() = default;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update(float dt) {}
    virtual void lateUpdate(float dt) {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

private:
    friend class GameObject;
    friend class World;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool notifiedEnabled_ = false;
    bool destroying_ = false;
    bool startQueued_ = false;
    int routineCount_ = 0;
    std::size_t slot_ = 0;  // index in the world's component list
};

// Declares the registered type name inside a component class; pair with CORVANE_REGISTER_COMPONENT
// in its source file.
#define CORVANE_COMPONENT(TypeName)                                  \
public:                                                              \
    static constexpr std::string_view kTypeName = #TypeName;         \
    std::string_view typeName() const override { return kTypeName; } \
                                                                     \
private:

}  // namespace corvane
