// The settings screen ("SettingScene"): a grid of menu entries, rebuilt each time the screen starts,
// that opens the sub-screens, the sound dialog or the share sheet; and the privacy-policy button.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ComponentRegistry.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "game/audio/AudioDialog.hpp"
#include "game/front/SettingCell.hpp"
#include "game/lang/LangUtils.hpp"
#include "game/util/AlertDialog.hpp"
#include "game/util/BaseController.hpp"
#include "game/util/ConfirmDialog.hpp"

namespace corvane {

class SettingController : public _BaseController {
    CORVANE_COMPONENT(SettingController)
public:
    static constexpr std::string_view MENU_BEGINING = "begining";
    static constexpr std::string_view MENU_GALLARY = "gallary";
    static constexpr std::string_view MENU_SKETCH = "sketch";
    static constexpr std::string_view MENU_TOPIC = "topic";
    static constexpr std::string_view MENU_LANG = "lang";
    static constexpr std::string_view MENU_SOUND = "sound";
    static constexpr std::string_view MENU_CONTACT = "contact";
    static constexpr std::string_view MENU_SHARE = "share";
    static constexpr std::string_view MENU_CREDIT = "credit";
    static constexpr std::string_view MENU_DUMMY = "dummy";
    static constexpr std::string_view MENU_COMPLETE = "complete";
    static constexpr std::string_view MENU_MAOU = "maou";

    // One menu entry: its id and the key of its title (none for a spacer).
    struct Entry {
        std::string_view id;
        std::optional<LangUtils::KEY> title;
    };

    Ref<GameObject> contents;
    Ref<ScrollRect> scrollRect;
    Ref<ConfirmDialog> confirmDialog;
    Ref<AudioDialog> audioDialog;
    Ref<AlertDialog> alertDialog;
    Ref<Button> btnPrivacy;
    Ref<Button> btnBack;
    Ref<Text> titleText;
    std::vector<Entry> list;
    std::string cellTemplate = "Templates/Setting/OptionItem";

    void reflect(Reflector& r) override;

    // The thirteen entries in menu order; the last is the music room once every dead end but the
    // common one has been found, a spacer before.
    static std::vector<Entry> menuList();

    void createCells();
    void selected(SettingCell* cell, std::size_t index);
    void share();
    void goPricacy();
    void goGallary();
    void goBack();

    const std::vector<Ref<SettingCell>>& cells() const { return cells_; }

protected:
    void start() override;

private:
    void goScene(const std::string& scene);
    void showAlert(const std::string& message);

    std::vector<Ref<SettingCell>> cells_;  // aligned with list
};

}  // namespace corvane
