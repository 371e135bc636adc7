// The topics ("TopicScene"): the game's news from the backend, newest first; a topic meant for
// those who finished the game shows only once it is finished. The first visit switches push
// handling on: from then the token goes to the play record.
#pragma once

#include <optional>
#include <string>

#include "engine/core/ComponentRegistry.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/scenes/TopicCell.hpp"
#include "game/services/ObjectStore.hpp"
#include "game/util/AlertDialog.hpp"
#include "game/util/BaseController.hpp"
#include "game/util/WaitDialog.hpp"

namespace corvane {

class TopicController : public _BaseController {
    CORVANE_COMPONENT(TopicController)
public:
    Ref<GameObject> content;
    std::string cellTemplate = "Templates/Setting/TopicCell";
    Ref<AlertDialog> alertDialog;
    Ref<WaitDialog> waitDialog;
    Ref<Text> titleText;
    Ref<Button> btnBack;
    bool pushEventAdd = false;

    void reflect(Reflector& r) override;

    // One topic as the screen reads it; none when a field is missing or of the wrong type.
    struct Topic {
        std::string msg;
        std::string date;
        std::string url;
        bool clearFlg = false;
    };
    static std::optional<Topic> readTopic(const BackendObject& object);

    void requestTopics();
    // The rows of a finished query; the error alert on a failure or a malformed topic.
    void onTopics(const FindOutcome& outcome);
    void openBrowser(const std::string& url);
    void goBack();
    void setPushEvent();
    void OnTokenReceived(const std::string& token);

protected:
    void start() override;
    void onDestroy() override;

private:
    void addRow(const Topic& topic);
    void showError();

    int tokenSubscription_ = 0;
};

}  // namespace corvane
