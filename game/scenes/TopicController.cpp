/*
 * Fetches the topics from the server and lists those this player may see. start() labels the
 * screen, empties the list and sends the request behind a wait dialog; the answer reaches
 * onTopics(), which checks the objects in turn and adds their rows. A failed request or a
 * malformed object ends in an error dialog that leads back to the settings. Apart from this, the
 * first visit subscribes to the push token, and onDestroy() gives that subscription back.
 */
#include "game/scenes/TopicController.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Reflector.hpp"
#include "engine/core/World.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/scene/SceneLoader.hpp"
#include "game/core/LogUtils.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/lang/LangUtils.hpp"
#include "game/services/ServerUtils.hpp"
#include "game/util/FadeManager.hpp"
#include "game/util/ScreenLabels.hpp"
#include "game/util/TobelUtils.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(TopicController);

void TopicController::reflect(Reflector& r) {
    r.field("content", content);
    r.field("cellTemplate", cellTemplate);
    r.field("alertDialog", alertDialog);
    r.field("waitDialog", waitDialog);
    r.field("titleText", titleText);
    r.field("btnBack", btnBack);
}

void TopicController::start() {
    ScreenLabels::label(titleText.get(), LangUtils::FONTTYPE::CUTE, LangUtils::KEY::SETTING_MENU_TOPIC);
    ScreenLabels::label(btnBack.get(), LangUtils::FONTTYPE::CUTE, LangUtils::KEY::COLLECTION_BTN_BACK,
                        [this] { goBack(); });
    if (AlertDialog* alert = alertDialog.get()) alert->hide();
    // Emptied before the request, because addRow() names rows by the number of children and
    // leftovers would shift the numbering.
    if (GameObject* parent = content.get()) TobelUtils::deleteAllChildren(parent);
    requestTopics();
    setPushEvent();
}

// The message, date and clear flag are required. An absent or null url leaves the address empty,
// but one of another type, such as a number, makes the whole topic malformed.
std::optional<TopicController::Topic> TopicController::readTopic(const BackendObject& object) {
    const auto& f = object.fields;
    const auto text = [&f](const char* key) { return f.contains(key) && f[key].is_string(); };
    if (!text("msg") || !text("date") || !f.contains("clearFlg") || !f["clearFlg"].is_boolean()) return std::nullopt;
    if (f.contains("url") && !f["url"].is_string() && !f["url"].is_null()) return std::nullopt;
    Topic topic;
    topic.msg = f["msg"].get<std::string>();
    topic.date = f["date"].get<std::string>();
    if (text("url")) topic.url = f["url"].get<std::string>();
    topic.clearFlg = f["clearFlg"].get<bool>();
    return topic;
}

void TopicController::requestTopics() {
    if (WaitDialog* wait = waitDialog.get()) wait->show(LangUtils::Get(LangUtils::KEY::TOPIC_MSG_WAIT));
    // The answer may come after the screen is gone, so the callback holds a Ref and tests it
    // instead of capturing this.
    ServerUtils::find(ServerUtils::createTopicQuery(), [self = Ref<TopicController>(this)](const FindOutcome& outcome) {
        if (TopicController* screen = self.get()) screen->onTopics(outcome);
    });
}

void TopicController::onTopics(const FindOutcome& outcome) {
    if (WaitDialog* wait = waitDialog.get()) wait->hide();
    if (outcome.error) {
        LogUtils::warning("TopicController: " + *outcome.error);
        showError();
        return;
    }
    const bool clear = PrefUtils::loadGameClear();
    // Rows are added as they are read: if the third object is malformed, the first two rows stay
    // behind the error dialog and the rest are not read.
    for (const BackendObject& object : outcome.objects) {
        const std::optional<Topic> topic = readTopic(object);
        if (!topic) {
            LogUtils::warning("TopicController: a malformed topic " + object.objectId);
            showError();
            return;
        }
        // Topics with this flag are kept back until the player has cleared the game.
        if (topic->clearFlg && !clear) continue;
        addRow(*topic);
    }
}

void TopicController::addRow(const Topic& topic) {
    GameObject* parent = content.get();
    if (!parent) return;
    GameObject* row = instantiate(world(), cellTemplate, parent);
    TopicCell* cell = row ? row->getComponent<TopicCell>() : nullptr;
    if (!cell) {
        LogUtils::error("TopicController: the row template {} has no TopicCell", cellTemplate);
        // A row without its cell is removed again, so no blank entry remains in the list.
        if (row) world().destroy(row);
        return;
    }
    row->transform().setLocalScale({1, 1, 1});
    // "Topic1" is the newest shown: scripts and tests find rows by their place.
    row->setName("Topic" + std::to_string(parent->childCount()));
    if (Text* t = cell->textMsg.get()) t->text = topic.msg;
    if (Text* t = cell->textDate.get()) t->text = topic.date;
    // The address is copied into the handler, since the topic belongs to the caller's loop and is
    // gone by the time of a tap.
    if (Button* b = cell->btnSelect.get()) b->onClick.connect([this, url = topic.url] { openBrowser(url); });
}

void TopicController::showError() {
    AlertDialog* alert = alertDialog.get();
    if (!alert) return;
    // Closing the message runs goBack(), so the player is not left on an unfinished list.
    alert->setMessage(LangUtils::Get(LangUtils::KEY::TOPIC_MSG_ERROR), [this] { goBack(); });
    alert->show(true);
}

void TopicController::openBrowser(const std::string& url) {
    // UrlOpener passes on only http and https addresses.
    if (!url.empty()) TobelUtils::openUrl(url);
}

void TopicController::goBack() {
    if (isDoubleTapped(0.5f)) return;
    if (FadeManager* fader = FadeManager::Instance()) fader->LoadScene("SettingScene", 0.5f);
}

// The saved flag lets only the first visit subscribe; later ones return at once.
void TopicController::setPushEvent() {
    if (PrefUtils::loadPushSettingOpened()) return;
    PrefUtils::savePushSettingOpened(true);
    PrefUtils::save();
    tokenSubscription_ =
        Platform::current().push().subscribeToken([this](const std::string& token) { OnTokenReceived(token); });
    pushEventAdd = true;
}

// pushEventAdd tells whether this visit subscribed at all. The subscription's callback captures
// this, so it must not outlive the component.
void TopicController::onDestroy() {
    if (!pushEventAdd) return;
    Platform::current().push().unsubscribe(tokenSubscription_);
    pushEventAdd = false;
}

// The token is stored before the record is posted, as postUserRecord() is not handed the token
// itself.
void TopicController::OnTokenReceived(const std::string& token) {
    PrefUtils::savePushToken(token);
    ServerUtils::postUserRecord();
}

}  // namespace corvane
