// One message of the phone: the header with sender and date, the text (greyed for "gray", with a
// flicker for "bure") and the music that starts once the message has scrolled up far enough.
#pragma once

#include <random>
#include <string>

#include "engine/core/ComponentRegistry.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/FileContentEntity.hpp"
#include "game/util/CountTimer.hpp"

namespace corvane {

class MemoryItem : public Component {
    CORVANE_COMPONENT(MemoryItem)
public:
    // A message whose pivot rises above this canvas height starts its music.
    static constexpr float SOUND_START_Y = 500;

    Ref<Text> headerText;
    Ref<Text> msgText;
    Ref<GameObject> footer;
    FileContentEntity entity;
    CountTimer ctBure{0.1f};
    bool soundOnFlag = false;

    void reflect(Reflector& r) override;

    // "---[Mika]---[4/1]---"; "" without a sender.
    static std::string header(const FileContentEntity& e);
    // Music only when `soundStartFlag` is set and the message names a track.
    void setContent(const FileContentEntity& e, bool soundStartFlag);

protected:
    void awake() override;
    void update(float dt) override;

private:
    std::minstd_rand random_;
};

}  // namespace corvane
