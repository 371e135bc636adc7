// The player's lines in the message panel and the balloons over the picture.
#include "engine/scene/SceneLoader.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/UiTweens.hpp"
#include "game/core/LogUtils.hpp"
#include "game/main/MainController.hpp"

namespace corvane {

namespace {
// Text reaches the player in two ways, through the shared message panel or as a balloon
// instantiated in the world. The shorter showPictureMsg() overloads and the two old-message
// methods only fill in defaults and pass on to the last overload. That one places the balloon,
// then queues its pop, its text and its optional removal on the caller's sequence, so the sequence
// sets the timing and steps the caller appends later run after the balloon's.
constexpr double BALLOON_POP_TIME = 0.2;
constexpr double BALLOON_READ_TIME = 4;
constexpr double BALLOON_FADE_TIME = 0.5;
}  // namespace

void MainController::showPlayerMsg(const std::string& msg) {
    if (!msgPanel) return;
    msgPanel->show();
    msgPanel->showMsg(msg, "", "");
}

void MainController::showPictureMsg(const std::string& msg, const glm::vec3& posi) {
    showPictureMsg(msg, posi, 1, Sequence::create(&world()), true, "girl");
}

void MainController::showPictureMsg(const std::string& msg, const glm::vec3& posi, SequenceRef seq) {
    showPictureMsg(msg, posi, 1, std::move(seq), true, "girl");
}

void MainController::showPictureMsg(const std::string& msg, const glm::vec3& posi, bool autoDelete) {
    showPictureMsg(msg, posi, 1, Sequence::create(&world()), autoDelete, "girl");
}

void MainController::showPictureMsg(const std::string& msg, const glm::vec3& posi, float scale, SequenceRef seq,
                                    bool autoDelete) {
    showPictureMsg(msg, posi, scale, std::move(seq), autoDelete, "girl");
}

// Passes "girl", so the frame is the same as showPictureMsg() gives; showOldMsg() is the one that
// selects the other image.
void MainController::showOldMsgNormalFrame(const std::string& msg, const glm::vec3& posi, float scale, SequenceRef seq,
                                           bool autoDelete) {
    showPictureMsg(msg, posi, scale, std::move(seq), autoDelete, "girl");
}

void MainController::showOldMsg(const std::string& msg, const glm::vec3& posi, float scale, SequenceRef seq,
                                bool autoDelete) {
    showPictureMsg(msg, posi, scale, std::move(seq), autoDelete, "old");
}

void MainController::showPictureMsg(const std::string& msg, const glm::vec3& posi, float scale, SequenceRef seq,
                                    bool autoDelete, const std::string& type) {
    // A request at (2, 3, 1) ends at (2, 3, 0.5), and the balloon starts one unit below that, at
    // (2, 2, 0.5).
    const glm::vec3 target = posi - glm::vec3{0, 0, 0.5f};
    GameObject* go = instantiate(world(), msgBallonTemplate);
    MsgBallon* balloon = go ? go->getComponent<MsgBallon>() : nullptr;
    if (!balloon) {
        LogUtils::error("the balloon template {} gives no MsgBallon", msgBallonTemplate);
        if (go) world().destroy(go);
        return;
    }
    go->transform().setPosition(target - glm::vec3{0, 1, 0});
    go->transform().setRotation(glm::quat{1, 0, 0, 0});
    balloon->setup(type, msgPanel.get());
    balloon->clearMsg();
    // Zero scale keeps the balloon out of sight until its turn comes, as seq may already hold
    // earlier steps.
    go->transform().setLocalScale({0, 0, 0});
    currentMsgBallon = balloon;
    balloon->autoDelete = autoDelete;

    // The callbacks run later, when the balloon may already be destroyed, so they hold a Ref and
    // test it instead of keeping the raw pointer.
    const Ref<MsgBallon> ref(balloon);
    seq->append(tween::move(go->transform(), target, BALLOON_POP_TIME))
        .join(tween::scale(go->transform(), glm::vec3{scale, scale, 1}, BALLOON_POP_TIME))
        .appendCallback([ref, msg] {
            if (ref) ref->showMsg(msg);
        });
    // Without autoDelete the balloon stays after its text starts. With it, a sequence that was
    // empty removes the balloon after 0.2 + 4 + 0.5 = 4.7 seconds; the reveal runs inside the 4
    // seconds, not before them.
    if (!autoDelete) return;
    seq->appendInterval(BALLOON_READ_TIME);
    // With no CanvasGroup there is nothing to fade, but the same half second passes, so the
    // removal time does not depend on the template.
    if (CanvasGroup* group = go->getComponent<CanvasGroup>())
        seq->append(tween::canvasGroupAlpha(*group, 0, BALLOON_FADE_TIME));
    else
        seq->appendInterval(BALLOON_FADE_TIME);
    seq->appendCallback([ref] {
        if (ref) ref->world().destroy(&ref->gameObject());
    });
}

}  // namespace corvane
