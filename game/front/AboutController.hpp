// The credits screen ("AboutScene"): the credits table by group in a fixed order, the version line,
// the way back to the settings, and the developer's test-mode switch and index entry.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ComponentRegistry.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/CreditEntity.hpp"
#include "game/front/CreditCell.hpp"
#include "game/util/AlertDialog.hpp"
#include "game/util/BaseController.hpp"

namespace corvane {

class AboutController : public _BaseController {
    CORVANE_COMPONENT(AboutController)
public:
    // The taps on the test button that flip the stored test mode: the one after this many.
    static constexpr int DEBUG_MODE_CLICK_CNT = 10;
    // The groups shown, in this order; others are left out. Besides the fixed six, the roles and
    // the libraries ("model") of the table that the ending roll shows too.
    static constexpr std::string_view GROUP_ORDER[] = {"team", "program", "scenario", "picture", "bgm",
                                                       "lang", "se",      "model",    "font",    "b_test"};

    Ref<GameObject> content;
    std::string cellTemplate = "Templates/Setting/CreditCell";
    // The index entry, shown in test mode; the test button, there only with its developer switch.
    Ref<Button> btnDebug;
    Ref<Button> btnTest;
    Ref<Button> btnBack;
    Ref<Text> titleText;
    Ref<AlertDialog> alertDialog;
    Ref<Text> appVersionText;
    int clickTestButtonCnt = 0;

    void reflect(Reflector& r) override;

    void createList();
    void goSetting();
    void goChapter();
    void OnClickTestButton();

    const std::vector<Ref<CreditCell>>& cells() const { return cells_; }

protected:
    void start() override;

private:
    std::vector<Ref<CreditCell>> cells_;
};

}  // namespace corvane
