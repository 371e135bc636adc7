// The dead-end scene ("DeadScene"): records the dead end as reached, reveals the report of the
// death, then offers continue (the day again with full life), share and the title.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.hpp"
#include "engine/platform/Share.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/TextReveal.hpp"
#include "game/core/DeadEntity.hpp"
#include "game/util/BaseController.hpp"

namespace corvane {

class DeadController : public _BaseController {
    CORVANE_COMPONENT(DeadController)
public:
    static constexpr std::string_view DEAD_DARK = "dead_dark";
    static constexpr std::string_view DEAD_IMAGE_PATH = "Textures/Dead/";
    static constexpr std::string_view DEAD_DARK_BACK_IMAGE = "Textures/Dead/dead_dark_bg";
    // The report of a dead end the table does not know.
    static constexpr std::string_view UNKNOWN_DEAD_EXPLAIN = "被害者はアトリエの中で原因不明の死を遂げていた";
    static constexpr std::string_view LOG_TYPE_DEADEND = "deadend";
    static constexpr std::string_view LOG_TEXT_DEADEND = "\n--- DEAD END ---\n";
    // The share and title buttons' labels in Russian, whose words are longer.
    static constexpr int RUSSIAN_BUTTON_TEXT_SIZE = 18;

    Ref<Button> btnRetry;
    Ref<Button> btnShare;
    Ref<Button> btnTitle;
    // Revealed by the TextReveal on the same object.
    Ref<Text> deadText;
    Ref<Text> noText;
    Ref<Image> deadImage;
    Ref<Image> deadBackImage;
    // The scene's tap area.
    Ref<Button> window;
    // Where there is no share sheet: the short notice of where the picture went.
    Ref<Text> shareNotice;
    std::string deadId;
    std::vector<DeadEntity> list;

    void reflect(Reflector& r) override;

    // The dead-end table, read again; empty (after logging why) when it cannot be read.
    static std::vector<DeadEntity> loadDeadEntity();
    // An empty id means the common dead end; fills the report and the pictures.
    void loadDead();
    // The first row with `deadId`, or none.
    const DeadEntity* searchDead() const;
    // "No 12 Fall".
    static std::string numberLine(const DeadEntity& dead);
    // What the share sheet gets as its text.
    static std::string shareText(const DeadEntity* dead);

    void OnCompleteText();
    void OnClickWindow();
    void goContinue();
    void exeContinue();
    void goShare();
    void share();
    void goTitle();
    // The file `imagepath` in the data folder.
    static std::string imagePath(const std::string& imagepath);
    void adjustMsgTextForLang();

protected:
    void start() override;

private:
    TextReveal* reveal() const;
    void showButtons(bool retry, bool others);

    SequenceRef seqButtons_;
    SequenceRef seqNotice_;
};

}  // namespace corvane
