// The message scene ("MessageScene") that closes round 1: one line from the girl typed a character
// every half second, a run of spaces shown as one space and a longer pause; then the line turns red
// and the title follows. It takes no input.
#pragma once

#include <string>

#include "engine/core/ComponentRegistry.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/ui/Text.hpp"
#include "game/util/BaseController.hpp"

namespace corvane {

class MessageController : public _BaseController {
    CORVANE_COMPONENT(MessageController)
public:
    Ref<Text> textMsg;
    std::string message;
    int spaceCnt = 0;

    void reflect(Reflector& r) override;

protected:
    void start() override;

private:
    SequenceRef sequence_;
};

}  // namespace corvane
