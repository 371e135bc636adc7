// The cut player: plays a cut list one cut per tap, chains automatic cuts, and holds while a pause
// or the event sequence runs. Text, balloon, music, sound, pause, story image, branch and event
// cuts; the end of a list hands the rooms back.
#include <sstream>

#include "engine/tween/Tweens.hpp"
#include "game/audio/AudioManager.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/LogUtils.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/core/ScenarioLayout.hpp"
#include "game/main/MainController.hpp"
#include "game/main/PlayTrace.hpp"
#include "game/main/ScenarioDirector.hpp"
#include "game/main/ScriptNumbers.hpp"

namespace corvane {

namespace {

// Steps through cutList by index: playCut installs a list and nextCut advances it. Each step lets
// leavePreviousCut finish or clear what the last cut left, then moves indexCutList on and hands
// the cut to playOneCut. The outcome and the cut's auto_ field decide whether the loop goes on. A
// pause sets eventPause and a timed callback clears it, while a branch that holds calls playCut
// again and replaces the list under the running loop.
const glm::vec3 BALLOON_POSITION{0, 5, 0};
const std::string STORY_IMAGE_PATH = "Textures/Story/";

std::vector<std::string> splitAt(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
    // getline gives no empty last part, so it is added here: "FLAG:" yields "FLAG" and "". An
    // empty text yields no parts at all.
    if (!text.empty() && text.back() == separator) parts.emplace_back();
    return parts;
}

void cutError(const CutInfoEntity& cut, const std::string& what) {
    LogUtils::error("cut {} \"{}\": {}", cut.type, cut.val01, what);
}

}  // namespace

void MainController::playCut(CutList list, const std::string& startMsg) {
    setTouch(false);
    if (!startMsg.empty()) showPlayerMsg(startMsg);
    cutList = std::move(list);
    // Index 0 also tells nextCut that this list has no previous cut to leave.
    indexCutList = 0;
    if (msgPanel) msgPanel->setSpeedOrg();
    if (PlayButton) PlayButton->gameObject().setActive(true);
    // Hidden before the first cut: a list of automatic cuts can end inside this call, and its end
    // must bring the menu back.
    if (menuCmdPanel) menuCmdPanel->hide();
    nextCut();
}

void MainController::finishScenario() { world().setTimeScale(1); }

void MainController::nextCut() {
    // An automatic cut goes straight on to the next one. That is a loop rather than a call per
    // cut, so a long automatic chain does not grow the stack.
    for (;;) {
        // A tap during a pause ends here; the callback in playPauseCut clears the flag before it
        // comes back in.
        if (eventPause) return;
        // The index is already past the last cut played, so that cut is index - 1. The test
        // includes index == size, so the final cut is left like the others: with three cuts, index
        // 3 first leaves cut 2 and then reaches endOfList.
        if (indexCutList > 0 && indexCutList <= static_cast<int>(cutList.size()) && !leavePreviousCut()) return;
        if (indexCutList >= static_cast<int>(cutList.size())) {
            endOfList();
            return;
        }
        // A copy, because a branch can replace cutList while the cut is still in use. The index
        // moves on before the cut plays, so a failed cut is not repeated and the index set by a
        // nested playCut is not disturbed.
        const CutInfoEntity cut = cutList[indexCutList++];
        // After Replaced the nested playCut has already run its own loop, so this one must stop.
        // Failed stops even an automatic chain. An automatic pause counts as Played and goes round
        // once more, where eventPause ends the loop.
        if (playOneCut(cut) != CutOutcome::Played || cut.auto_.empty()) return;
    }
}

// Returns true once nothing of the previous cut holds the list back. A tap on unfinished text or
// an unfinished balloon only completes it and returns false, so going on takes another tap.
bool MainController::leavePreviousCut() {
    // Tested before auto_, so a running event holds an automatic chain as well.
    if (isEventPlaying()) {
        LogUtils::debug("event playing");
        return false;
    }
    const CutInfoEntity& prev = cutList[indexCutList - 1];
    // An automatic cut is left as it stands: its text is not cleared and its balloon is not
    // destroyed here.
    if (!prev.auto_.empty()) return true;
    if (prev.type == CutInfoEntity::TYPE_PLAYER_TEXT && msgPanel) {
        if (!msgPanel->isFinish()) {
            msgPanel->finish();
            return false;
        }
        msgPanel->setSpeedOrg();
        msgPanel->clearMsg();
    }
    MsgBallon* balloon = currentMsgBallon.get();
    if ((prev.type == CutInfoEntity::TYPE_GIRL_TEXT || prev.type == CutInfoEntity::TYPE_OLD_TEXT) && balloon &&
        !balloon->isFinish()) {
        balloon->finish();
        return false;
    }
    if (balloon && !balloon->autoDelete) {
        world().destroy(&balloon->gameObject());
        currentMsgBallon.reset();
    }
    return true;
}

void MainController::endOfList() {
    if (!tmpCutFlag) world().setTimeScale(1);
    // During a scene change the panels and touch stay as they are; only the time scale may have
    // been put back above.
    if (moveSceneFlag) return;
    if (msgPanel) msgPanel->hide();
    // With a picture current, the menu is not shown and touch is not switched on here.
    if (!ScenarioDirector::GetCurrentPictureInfo()) {
        if (menuCmdPanel) menuCmdPanel->show();
        setTouch(true);
    }
    if (Button* draw = menuCmdPanel ? menuCmdPanel->btnDraw.get() : nullptr) {
        draw->interactable = false;
        draw->transform().setLocalScale({0, 0, 0});
    }
    moveCmdControl(0.1f);
    if (PlayButton) PlayButton->gameObject().setActive(false);
}

// Kinds that give no result of their own count as Played, and so does an unknown type, so neither
// stops an automatic chain. An event that does not fire returns Failed and does.
MainController::CutOutcome MainController::playOneCut(const CutInfoEntity& cut) {
    const std::string& type = cut.type;
    if (type == CutInfoEntity::TYPE_PLAYER_TEXT) {
        playTextCut(cut);
    } else if (type == CutInfoEntity::TYPE_GIRL_TEXT || type == CutInfoEntity::TYPE_OLD_TEXT) {
        return playBalloonCut(cut);
    } else if (type == CutInfoEntity::TYPE_EVENT) {
        if (!fireEvent(cut.val01, {cut.val02, cut.val03})) return CutOutcome::Failed;
    } else if (type == CutInfoEntity::TYPE_BGM) {
        if (AudioManager* audio = AudioManager::Instance()) {
            if (cut.val01 == "stop")
                audio->StopBGM();
            else
                audio->PlayBGM(cut.val01, AudioManager::BGM_FADE_SPEED_RATE_HIGH, true);
        }
    } else if (type == CutInfoEntity::TYPE_SE) {
        if (AudioManager* audio = AudioManager::Instance()) audio->PlaySE(cut.val01, 0);
    } else if (type == CutInfoEntity::TYPE_PAUSE) {
        return playPauseCut(cut);
    } else if (type == CutInfoEntity::TYPE_STORYIMAGE) {
        changeStoryImage(cut.val01);
    } else if (type == CutInfoEntity::TYPE_IF) {
        return playBranchCut(cut);
    }
    return CutOutcome::Played;
}

void MainController::playTextCut(const CutInfoEntity& cut) {
    const std::string shown = cut.shownText();
    showPlayerMsg(shown);
    // Only these three values of val02 become the log type; with any other value the line is
    // logged as player text.
    const bool typed = cut.val02 == "picture" || cut.val02 == "friend" || cut.val02 == "old";
    GameManager::addLog(typed ? cut.val02 : std::string(CutInfoEntity::TYPE_PLAYER_TEXT), shown);
}

// val02 is a keyword or a position, val03 a scale. "DeadZoom" fixes both and ignores val03;
// "Normal" on an old text keeps the default place and scale and only changes the frame. With val02
// empty, the balloon stands at 0, 5, 0 and val03 still applies. Both values are parsed before the
// sequence is created, so a bad one shows no balloon.
MainController::CutOutcome MainController::playBalloonCut(const CutInfoEntity& cut) {
    const bool old = cut.type == CutInfoEntity::TYPE_OLD_TEXT;
    glm::vec3 position = BALLOON_POSITION;
    float scale = 1;
    bool girlFrame = !old;
    if (cut.val02 == "DeadZoom") {
        position = old ? glm::vec3{0, 3, 0} : glm::vec3{0, 4, 0};
        scale = 0.7f;
    } else if (old && cut.val02 == "Normal") {
        girlFrame = true;
    } else {
        if (!cut.val02.empty()) {
            const std::optional<glm::vec3> p = parseScriptPosition(cut.val02);
            if (!p) {
                cutError(cut, "expected a balloon position x_y_z of whole numbers, found \"" + cut.val02 + "\"");
                return CutOutcome::Failed;
            }
            position = *p;
        }
        if (!cut.val03.empty()) {
            const std::optional<float> s = parseScriptFloat(cut.val03);
            if (!s) {
                cutError(cut, "expected a balloon scale, found \"" + cut.val03 + "\"");
                return CutOutcome::Failed;
            }
            scale = *s;
        }
    }
    SequenceRef seq = Sequence::create(&world());
    if (!old)
        showPictureMsg(cut.val01, position, scale, seq, false);
    else if (girlFrame)
        showOldMsgNormalFrame(cut.val01, position, scale, seq, false);
    else
        showOldMsg(cut.val01, position, scale, seq, false);
    GameManager::addLog(cut.type, cut.val01);
    return CutOutcome::Played;
}

MainController::CutOutcome MainController::playPauseCut(const CutInfoEntity& cut) {
    const std::optional<int> ms = parseScriptInt(cut.val01);
    if (!ms) {
        cutError(cut, "expected a pause in whole milliseconds");
        return CutOutcome::Failed;
    }
    eventPause = true;
    if (msgPanel) msgPanel->setTapWait(false);
    // Read now, because `cut` refers to a local of nextCut that is gone when the callback runs.
    const bool chains = !cut.auto_.empty();
    // Dividing by 1000.0 keeps the fraction: 1500 gives 1.5 s, where whole-number division would
    // give 1. The callback tests its Ref because the controller may be gone by then.
    Sequence::create(&world())->appendInterval(*ms / 1000.0).appendCallback([self = Ref<MainController>(this), chains] {
        if (!self) return;
        // Has to be cleared before nextCut, which would otherwise return at once.
        self->eventPause = false;
        if (chains)
            self->nextCut();
        else if (self->msgPanel)
            self->msgPanel->showCursol();
    });
    return CutOutcome::Played;
}

// A branch that holds loads the list named by val02 from the folder of its kind and plays it in
// place of the rest of this one. If the condition does not hold, or the kind is unknown, the
// result is Played and the list goes on behind the branch.
MainController::CutOutcome MainController::playBranchCut(const CutInfoEntity& cut) {
    const std::vector<std::string> fields = splitAt(cut.val01, ':');
    if (fields.size() < 2) {
        cutError(cut, "expected a condition KIND:argument");
        return CutOutcome::Failed;
    }
    const std::string& kind = fields[0];
    const std::string& argument = fields[1];
    bool holds = false;
    std::string folder;
    if (kind == "ITEM_NOT") {
        holds = !PrefUtils::loadItemHave(argument);
        folder = ScenarioLayout::EVENT_FOLDER;
    } else if (kind == "FLAG") {
        holds = sceneFlagManager && sceneFlagManager->getFlag(argument);
        folder = ScenarioLayout::EVENT_FOLDER;
    } else if (kind == "STATE" || kind == "DRAWFLAG") {
        const ScenarioDirector::CurrentPictureInfo* info = ScenarioDirector::GetCurrentPictureInfo();
        if (!info) {
            cutError(cut, "a picture condition outside a picture battle");
            return CutOutcome::Failed;
        }
        if (kind == "STATE") {
            holds = info->state == argument;
        } else {
            if (fields.size() < 3) {
                cutError(cut, "expected DRAWFLAG:flag:value");
                return CutOutcome::Failed;
            }
            const auto stored = info->flagTable.find(argument);
            // A flag missing from the table does not hold, even against an empty value.
            // "DRAWFLAG:a:" has three fields, the last empty, and holds only if "a" is stored as
            // an empty string.
            holds = stored != info->flagTable.end() && stored->second == fields[2];
        }
        const ScenarioEntitiy* scenario = ScenarioDirector::getCurrentScenario();
        folder = ScenarioLayout::reactionFolder(scenario ? scenario->draw : 0);
    } else {
        return CutOutcome::Played;
    }
    if (!holds) return CutOutcome::Played;
    playCut(ScenarioDirector::loadCurrentCutListFile(folder + cut.val02), "");
    return CutOutcome::Replaced;
}

bool MainController::fireEvent(const std::string& eventId, const std::vector<std::string>& param) {
    const std::string first = param.size() > 0 ? param[0] : std::string();
    const std::string second = param.size() > 1 ? param[1] : std::string();
    std::vector<std::string> args;
    // Empty values at the end are dropped, but an empty first one is kept when a second follows,
    // so the second keeps its place: "" and "b" give two arguments, "a" and "" give one.
    if (!second.empty())
        args = {first, second};
    else if (!first.empty())
        args = {first};
    // Told before the host is checked, so the watcher also hears of events that cannot run.
    if (PlayWatcher* watcher = PlayTrace::watcher()) watcher->eventFired(eventId, static_cast<int>(args.size()));
    if (!eventer) {
        LogUtils::error("event {} cannot run: no event host", eventId);
        return false;
    }
    return eventer->fire(eventId, args);
}

void MainController::changeStoryImage(const std::string& img) {
    Image* image = storyImage.get();
    if (!image) return;
    if (img == "close") {
        image->gameObject().setActive(false);
        return;
    }
    image->gameObject().setActive(true);
    image->sprite = STORY_IMAGE_PATH + img;
    // Starts black, so the picture brightens out of the dark over one second as part of the event
    // sequence.
    image->setColor(Color::black());
    getEventSeq()->append(tween::color(*image, Color{1, 1, 1, 2}, 1));
    setEventSeq();
}

}  // namespace corvane
