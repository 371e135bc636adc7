// The three screens of the settings that read tables of their own: the diary's reveal and its tap
// cycle, the library's paging round both ends, and the topics with their finish rule, links, errors
// and the push handler that is subscribed only on the first visit.
#include <gtest/gtest.h>

#include "game/scenes/LibraryController.hpp"
#include "game/scenes/PrivateController.hpp"
#include "game/scenes/TopicController.hpp"
#include "game/services/OnlineServices.hpp"
#include "scenes_fixture.hpp"

namespace corvane {
namespace {

// Runs three settings screens with their shipped layouts but with tables written here, so the
// expected figures follow from a few visible rows. The fixtures put these files in place before
// startUp and before the scene is entered. From there the diary is driven by simulated time and
// taps, the library by its paging buttons, and the topics by a store that answers with whatever
// outcome the test has set. Those answers are posted to the main thread, so the topic tests run
// two frames before they look at the list.
class DiaryScreen : public ScratchScenesTest {
protected:
    void SetUp() override {
        ScratchScenesTest::SetUp();
        useShippedScene("PrivateScene");
        // The space at the end of "Found: " and "Deaths: " matters, because the figure is appended
        // directly to the text.
        write("Lang/Common/english.tsv",
              "PRIVATE_MSG_COMP\tAll found.\nPRIVATE_MSG_COMP_PER\tFound: \nPRIVATE_MSG_DEAD_PER\tDeaths: \n");
        // dead_common does not count towards the percentage: with only dead_a found the screen
        // shows 50%, one of two, and with dead_a and dead_b it counts as complete.
        write("Scenario_english/dead.csv", "h\ndead_common,0,0,0,c,h,e\ndead_a,1,1,1,a,h,e\ndead_b,1,1,2,b,h,e\n");
        // A comma inside a cell is written as <MP_COMMA> and a line break as a backslash and an n,
        // so the second row reads "Two, then", a new line, "three". Three rows are enough to see
        // the index wrap.
        write("Scenario_english/Private/noncomp.csv",
              "msg\nThe first message is long enough to take a while to write\nTwo<MP_COMMA> then\\nthree\nThree\n");
        write("Scenario_english/Private/comp.csv", "msg\nAll one\n");
    }
    PrivateController& diary() { return *world.findObjectOfType<PrivateController>(); }
    MsgPanel& panel() { return *diary().msgPanel; }
    std::string shownText() { return panel().text->text; }
    // The extra frame lets what depends on the end of the writing, such as the buttons after the
    // last message, take effect before it is checked.
    void finishWriting() {
        panel().finish();
        driver.frames(1);
    }
};

TEST_F(DiaryScreen, TheFiguresComeFirstThenEachTapShowsTheNextMessageRoundAndRound) {
    PrefUtils::saveDeadHave("dead_a", true);
    PrefUtils::saveDeadCnt(7);
    startUp();
    enter("PrivateScene");
    EXPECT_EQ(label("Canvas/TextComp"), "");
    EXPECT_FALSE(shown("Canvas/MsgPanel"));
    EXPECT_FALSE(shown("Canvas/BackBtn"));
    driver.advance(1.05);
    EXPECT_EQ(label("Canvas/TextComp"), "Found: 50%");
    EXPECT_EQ(label("Canvas/TextCnt"), "") << "the count follows a second later when not complete";
    driver.advance(1.0);
    EXPECT_EQ(label("Canvas/TextCnt"), "Deaths: 7");
    // Now 4.65 s in: the picture has finished dimming in but the panel is still hidden. It is up
    // by 6.65 s.
    driver.advance(2.6);
    EXPECT_NEAR(at<Image>("Canvas/Image")->color().a, 0.3f, 0.01f) << "the page only dims in";
    EXPECT_FALSE(shown("Canvas/MsgPanel"));
    driver.advance(2.0);
    ASSERT_TRUE(shown("Canvas/MsgPanel"));
    ASSERT_EQ(diary().listPrivate.size(), 3u);

    // A tap while the first message is written completes it and stays on it.
    ASSERT_FALSE(panel().isFinish());
    diary().next();
    EXPECT_TRUE(panel().isFinish());
    // msgIndex names the message the next tap will show, so it is already 1 while the first
    // message is on screen.
    EXPECT_EQ(diary().msgIndex, 1);

    diary().next();
    finishWriting();
    EXPECT_EQ(diary().msgIndex, 2);
    EXPECT_FALSE(shown("Canvas/BackBtn"));
    // Showing the third message moves the index from 2 back to 0, and it is this completed round
    // that brings up the back and share buttons.
    diary().next();
    finishWriting();
    EXPECT_EQ(diary().msgIndex, 0) << "the third message wraps the index";
    EXPECT_TRUE(shown("Canvas/BackBtn"));
    EXPECT_TRUE(shown("Canvas/ShareBtn"));
    diary().next();
    finishWriting();
    EXPECT_EQ(diary().msgIndex, 1) << "the next tap shows the first again";
    EXPECT_EQ(diary().listPrivate[1].msg, "Two, then\nthree");
}

TEST_F(DiaryScreen, EveryDeadEndFoundReadsTheCompleteDiaryAndSharesACapture) {
    PrefUtils::saveDeadHave("dead_a", true);
    PrefUtils::saveDeadHave("dead_b", true);
    startUp();
    enter("PrivateScene");
    driver.advance(1.05);
    EXPECT_EQ(label("Canvas/TextComp"), "All found.");
    driver.advance(7);
    // A complete diary brings the picture to full opacity, where an incomplete one stops at 0.3.
    EXPECT_NEAR(at<Image>("Canvas/Image")->color().a, 1.0f, 0.01f);
    ASSERT_EQ(diary().listPrivate.size(), 1u);
    EXPECT_EQ(diary().listPrivate[0].msg, "All one");
    // With a single message the index wraps at once, so the first message is also the one that
    // brings the buttons.
    finishWriting();
    ASSERT_TRUE(shown("Canvas/ShareBtn")) << "one message: the buttons come with it";

    click("Canvas/ShareBtn");
    // The button is hidden from the tap until the share request has gone out, about a second
    // later.
    EXPECT_FALSE(shown("Canvas/ShareBtn"));
    driver.advance(1.05);
    EXPECT_TRUE(shown("Canvas/ShareBtn"));
    ASSERT_EQ(platform.share().requests.size(), 1u);
    const ShareRequest& request = platform.share().requests[0];
    // The shared text uses the percentage wording even though the screen says "All found." Deaths
    // are 0 because the test sets only the flags and no count.
    EXPECT_EQ(request.text, "Found: 100%\nDeaths: 0\n\n" + std::string(GameDefine::URL_HP) + "\n\n");
    ASSERT_TRUE(request.image.has_value());
    EXPECT_EQ(request.image->filename(), "corvane_thankyou.png");
}

TEST_F(DiaryScreen, AnEmptyDiaryStillOffersTheWayBack) {
    // Replaces the fixture's table with a bare header, before startUp and the scene can read it.
    write("Scenario_english/Private/noncomp.csv", "msg\n");
    LogCapture log;
    startUp();
    enter("PrivateScene");
    driver.advance(7.6);
    EXPECT_TRUE(log.contains(LogLevel::Error, "the diary has no messages"));
    EXPECT_TRUE(shown("Canvas/BackBtn"));
    diary().next();  // a tap on the panel does nothing
    // With no messages there is nothing to show or wrap around, so next() must leave the index
    // alone.
    EXPECT_EQ(diary().msgIndex, 0);
}

class LibraryScreen : public ScratchScenesTest {
protected:
    void SetUp() override {
        ScratchScenesTest::SetUp();
        useShippedScene("LibraryScene");
        std::string table = "title,img,detail,link,url\n";
        // Five numbered rows make the page counter and the title easy to match; the last two
        // columns are fillers that no test checks.
        for (int i = 1; i <= 5; ++i)
            table += "Note " + std::to_string(i) + ",pic" + std::to_string(i) + ",Line<MP_COMMA> one\\ntwo,l,u\n";
        write("Scenario_english/library.csv", table);
        startUp();
        enter("LibraryScene");
    }
    LibraryController& library() { return *world.findObjectOfType<LibraryController>(); }
};

TEST_F(LibraryScreen, PagingWrapsFromTheFirstToTheLastAndBack) {
    EXPECT_EQ(label("Canvas/NoText"), "1/5");
    EXPECT_EQ(label("Canvas/TitleText"), "Note 1");
    EXPECT_EQ(label("Canvas/DetailText"), "Line, one\ntwo");
    EXPECT_EQ(at<Image>("Canvas/Image")->sprite, "Textures/Library/pic1");
    click("Canvas/BtnPrev");
    EXPECT_EQ(label("Canvas/NoText"), "5/5");
    EXPECT_EQ(label("Canvas/TitleText"), "Note 5");
    click("Canvas/BtnNext");
    EXPECT_EQ(label("Canvas/NoText"), "1/5");
    // Four steps from 1/5 reach 5/5 without wrapping; the fifth, below, goes round to 1/5.
    for (int i = 0; i < 4; ++i) library().moveNext();
    EXPECT_EQ(label("Canvas/NoText"), "5/5");
    library().moveNext();
    EXPECT_EQ(label("Canvas/NoText"), "1/5");
}

// A backend that answers every query with the outcome the test sets, on the main thread.
class CannedStore : public ObjectStore {
public:
    explicit CannedStore(MainThreadPost post) : post_(std::move(post)) {}
    FindOutcome outcome;
    int finds = 0;
    // Saving is not part of these tests, so each save is answered with an error.
    void save(BackendObject, SaveHandler done) override {
        post_([done] { done(SaveOutcome{std::string("not here"), {}}); });
    }
    void find(BackendQuery, FindHandler done) override {
        ++finds;
        // The outcome is copied when the query is made, so changing it later does not alter an
        // answer under way. Posting it, instead of calling done here, lets find() return first and
        // leaves the wait dialog up for the test to see.
        post_([done, o = outcome] { done(o); });
    }

private:
    MainThreadPost post_;
};

// A null url leaves the field out of the object altogether, which differs from storing an empty
// string. clearFlg marks a topic for finishers only.
BackendObject topic(const char* msg, bool clearFlg, const char* url = nullptr) {
    BackendObject o("topic");
    o.set("msg", std::string(msg));
    o.set("date", std::string("2024.01.01"));
    if (url) o.set("url", std::string(url));
    o.set("clearFlg", clearFlg);
    return o;
}

class TopicsScreen : public ScratchScenesTest {
protected:
    void SetUp() override {
        ScratchScenesTest::SetUp();
        useShippedScene("TopicScene");
        copyShipped("Templates/Collection");
        copyShipped("Templates/Setting");
        write("Lang/Common/english.tsv", "TOPIC_MSG_WAIT\tWait\nTOPIC_MSG_ERROR\tNo news\n");
        startUp();
        // The raw pointer is taken before the move, after which the service owns the store. The
        // swap happens before a test enters the scene, so the scene's query reaches this store.
        auto canned = std::make_unique<CannedStore>(world.subsystem<OnlineServices>().mainThreadPost());
        store = canned.get();
        world.subsystem<OnlineServices>().useStore(std::move(canned));
    }
    TopicController& topics() { return *world.findObjectOfType<TopicController>(); }
    std::vector<std::string> rows() {
        std::vector<std::string> out;
        for (GameObject* row : topics().content->children())
            out.push_back(row->getComponent<TopicCell>()->textMsg->text);
        return out;
    }
    CannedStore* store = nullptr;
};

TEST_F(TopicsScreen, AFinishersTopicShowsOnlyAfterTheFinishAndOnlyWebLinksOpen) {
    store->outcome.objects = {topic("newest", false, "https://a.example/1"), topic("for finishers", true),
                              topic("no link", false), topic("odd link", false, "file:///etc/passwd")};
    enter("TopicScene");
    EXPECT_TRUE(shown("Canvas/WaitDialog"));
    driver.frames(2);
    EXPECT_FALSE(shown("Canvas/WaitDialog"));
    EXPECT_EQ(rows(), (std::vector<std::string>{"newest", "no link", "odd link"}));
    // Presses the button of each listed row, including the one without a link and the one with a
    // file: address; only the https address may reach the platform.
    for (GameObject* row : topics().content->children()) row->getComponent<TopicCell>()->btnSelect->onClick.emit();
    EXPECT_EQ(platform.urls().opened, (std::vector<std::string>{"https://a.example/1"}));

    PrefUtils::saveGameClear(true);
    // The finish flag is applied when the list is built, so the scene has to be entered again for
    // the fourth topic to appear.
    enter("TopicScene");
    driver.frames(2);
    EXPECT_EQ(rows(), (std::vector<std::string>{"newest", "for finishers", "no link", "odd link"}));
}

TEST_F(TopicsScreen, AMalformedTopicOrAnErrorShowsTheAlertWhoseOkLeaves) {
    // Lacks clearFlg, whereas the next object has its fields but holds a number where msg should
    // be text.
    BackendObject noFlag("topic");
    noFlag.set("msg", std::string("x"));
    noFlag.set("date", std::string("d"));
    BackendObject wrongType = topic("y", false);
    wrongType.set("msg", 3);
    const std::vector<std::vector<BackendObject>> broken = {{topic("kept", false), noFlag}, {wrongType}};
    for (const auto& objects : broken) {
        store->outcome = {};
        store->outcome.objects = objects;
        enter("TopicScene");
        driver.frames(2);
        EXPECT_TRUE(shown("Canvas/AlertDialog"));
        EXPECT_EQ(label("Canvas/AlertDialog/Window/Message"), "No news");
        // Only the first batch has a good topic ahead of the broken one; its row was added before
        // the error and is kept.
        if (objects.size() == 2) {
            EXPECT_EQ(rows(), (std::vector<std::string>{"kept"})) << "rows before it stay";
        }
    }
    // Clears the broken topics, so that the alert can only come from the error set next.
    store->outcome = {};
    store->outcome.error = "offline";
    enter("TopicScene");
    driver.frames(2);
    ASSERT_TRUE(shown("Canvas/AlertDialog"));
    click("Canvas/AlertDialog/Window/BtnOk");
    EXPECT_TRUE(FadeManager::Instance()->isFading) << "OK goes back to the settings";
}

TEST_F(TopicsScreen, TheTokenHandlerIsSubscribedOnlyOnTheFirstVisit) {
    enter("TopicScene");
    EXPECT_TRUE(topics().pushEventAdd);
    // This saved flag outlives the screen and is how the second visit knows not to subscribe
    // again.
    EXPECT_TRUE(PrefUtils::loadPushSettingOpened());
    platform.push().injectToken("tok-1");
    EXPECT_EQ(PrefUtils::loadPushToken(), "tok-1");

    enter("TopicScene");
    EXPECT_FALSE(topics().pushEventAdd) << "the second visit does not subscribe again";
    platform.push().injectToken("tok-2");
    // tok-2 finds no subscriber: the first controller's handler ended with its screen and the
    // second visit added none, so the stored token stays tok-1.
    EXPECT_EQ(PrefUtils::loadPushToken(), "tok-1") << "the first screen's handler went with it";
}

}  // namespace
}  // namespace corvane
