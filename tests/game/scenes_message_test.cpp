// The message scene that closes round 1, on the shipped scene with a line of the test's own: the
// typing clock, a run of spaces typed as one space and a longer pause, the red, then the title.
#include <gtest/gtest.h>

#include "scenes_fixture.hpp"

namespace corvane {
namespace {

class MessageScene : public ScratchScenesTest {
protected:
    void SetUp() override {
        ScratchScenesTest::SetUp();
        useShippedScene("MessageScene");
        write("Lang/Common/english.tsv", "MESSAGE_CORVANE\tab   cd\n");
        world.registerScene("TitleScene", [](World& w, Scene& s) {
            w.createObjectIn(s, "Stand-in");
            return true;
        });
        startUp();
        enter("MessageScene");
    }
    std::string typed() { return label("Canvas/TextMsg"); }
};

TEST_F(MessageScene, ARunOfSpacesShowsOneSpaceAndPausesForEach) {
    EXPECT_TRUE(GameManager::fromRound01ClearFlg);
    struct Step {
        double at;  // seconds since the scene started
        const char* text;
    };
    // 3 s, then half a second a character: a 3.5, b 4.0, space 4.5, two silent spaces, c 6.0, d 6.5.
    const Step steps[] = {{3.4, ""},    {3.6, "a"},    {4.1, "ab"},   {4.6, "ab "},
                          {5.9, "ab "}, {6.1, "ab c"}, {6.6, "ab cd"}};
    double now = 0;
    for (const Step& s : steps) {
        driver.advance(s.at - now);
        now = s.at;
        EXPECT_EQ(typed(), s.text) << "at " << s.at << " s";
    }
}

TEST_F(MessageScene, TheLineTurnsRedAndTheTitleFollows) {
    driver.advance(8.4);
    EXPECT_EQ(at<Text>("Canvas/TextMsg")->color(), (Color{0.9411765f, 0.9254902f, 0.9019608f, 1}));
    driver.advance(1.2);
    EXPECT_EQ(at<Text>("Canvas/TextMsg")->color(), (Color{1, 0, 0, 1}));
    driver.advance(1.8);
    EXPECT_EQ(sceneName(), "MessageScene");
    driver.advance(1.4);
    EXPECT_EQ(sceneName(), "TitleScene");
}

}  // namespace
}  // namespace corvane
