// The day card ("DayScene"): the title card of the saved day and round for three seconds, full
// life again, then the main scene or the title.
#pragma once

#include <string>

#include "engine/core/ComponentRegistry.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/ui/Image.hpp"
#include "game/main/SceneHandOver.hpp"
#include "game/util/BaseController.hpp"

namespace corvane {

class DayController : public _BaseController {
    CORVANE_COMPONENT(DayController)
public:
    // Where the card goes on to; kept across scene loads in the main scene's hand-over.
    using TYPE = SceneHandOver::DayType;

    static constexpr std::string_view DAY_IMAGE_PATH = "Textures/Day/";
    static constexpr std::string_view SE_DAY_CARD = "enter12";

    Ref<Image> imageDay;

    void reflect(Reflector& r) override;

    static void setType(TYPE t) { SceneHandOver::dayType = t; }
    static TYPE type() { return SceneHandOver::dayType; }
    // "Textures/Day/r01_d03" for round 1, day 3.
    static std::string dayImage(int round, int day);
    void setDayImage(int round, int day);
    // The scene the card goes on to for `t`, clearing the chapter screen's skip of the title;
    // empty for a type that names none.
    static std::string destination(TYPE t);

protected:
    void start() override;

private:
    SequenceRef sequence_;
};

}  // namespace corvane
