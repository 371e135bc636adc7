// One cell of the settings menu: a background, the entry's picture, its title and the button that
// takes the tap. A spacer cell shows none of them and takes no taps.
#pragma once

#include <string_view>

#include "engine/core/ComponentRegistry.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace corvane {

class SettingCell : public Component {
    CORVANE_COMPONENT(SettingCell)
public:
    Ref<Image> imgBack;
    Ref<Text> title;
    Ref<Button> btn;
    Ref<Image> img;

    void reflect(Reflector& r) override;

    // Shows the entry `id` titled `text`: its picture is "Textures/Setting/btn_" + id.
    void showEntry(std::string_view id, const std::string& text);
    // An invisible spacer: nothing shown, no tap taken.
    void showSpacer();
    // The tap's flash: background, picture and title turn yellow, and white again 0.5 s later.
    void onSelected();

private:
    void tint(const Color& colour);
    RoutineId flash_ = 0;
};

}  // namespace corvane
