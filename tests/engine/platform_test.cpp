// Platform services: which addresses may be opened, how the desktop starts the browser, the system
// language, the data folder, share and screen capture files, push delivery, and the access point.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/log/Log.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/desktop/DesktopPlatform.hpp"
#include "engine/platform/desktop/LocaleLanguage.hpp"
#include "engine/platform/testing/TestPlatform.hpp"
#include "tools/ScratchDir.hpp"

namespace corvane {
namespace {

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(PlatformUrlTest, OnlyHttpAndHttpsAddressesArePassedOn) {
    struct Case {
        // A std::string can hold the NUL in the last row, which is built with an explicit length
        // of 21: the 20 characters of the address and the NUL. Taken as a plain C string it would
        // end before the NUL and be a valid address.
        std::string url;
        bool passes;
    };
    const std::vector<Case> cases = {
        {"http://example.org", true},
        {"https://example.org/page?q=1#top", true},
        {"HTTP://x", true},  // schemes are case-insensitive
        {"Https://example.org", true},
        {"http://[::1]:8080/", true},
        {"", false},
        {"http", false},
        {"http:", false},
        {"http://", false},
        {"https:///path", false},
        {"http:example.org", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org/file", false},
        {"mailto:someone@example.org", false},
        {"market://details?id=app", false},
        {" https://example.org", false},
        {"https://example.org/a b", false},
        {"https://example.org/\nnext", false},
        {std::string("https://example.org/\0x", 21), false},
    };
    TestUrlOpener opener;
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        // A new capture for each row, so that a refusal logged for an earlier address cannot count
        // for this one.
        LogCapture log;
        EXPECT_EQ(isWebUrl(c.url), c.passes) << '"' << c.url << '"';
        EXPECT_EQ(opener.open(c.url), c.passes) << '"' << c.url << '"';
        EXPECT_EQ(log.contains(LogLevel::Warning, "refused"), !c.passes) << '"' << c.url << '"';
        if (c.passes) expected.push_back(c.url);
    }
    // The accepted addresses arrive unchanged and in order, upper-case schemes included; a refused
    // one must not reach the list.
    EXPECT_EQ(opener.opened, expected);
}

// The desktop hands the address to the opener program as one argument; nothing is run by a shell.
TEST(PlatformUrlTest, DesktopPassesTheAddressAsOneArgumentWithoutAShell) {
    ScratchDir dir;
    std::filesystem::path script = dir / "opener.sh";
    std::filesystem::path recorded = dir / "argument";
    // The script prints its argument count and first argument to a .tmp file and then renames it.
    // The wait below looks only for the final name, so it cannot catch a half-written file. The
    // stream is a temporary and closes at the end of this statement, before the script is run.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << recorded.string() << ".tmp'\nmv '"
                          << recorded.string() << ".tmp' '" << recorded.string() << "'\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);

    // Full of characters a shell would act on: if one parsed it, the touch command would create
    // the file "pwned". ${IFS} stands where a space would go, because an address containing a
    // space is refused before any program starts.
    const std::string url =
        "https://example.org/?a=1&b=$(touch${IFS}" + (dir / "pwned").string() + ");`id`'x'\"y\"|cat>z";
    DesktopUrlOpener opener(script.string());
    ASSERT_TRUE(opener.open(url));
    // The opener runs on its own; wait for what it wrote.
    for (int i = 0; i < 500 && !std::filesystem::exists(recorded); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The leading 1 is the script's argument count, so an address split in two would show here. If
    // the script wrote nothing within about five seconds, the file is missing, reads as no bytes
    // and fails this check.
    EXPECT_EQ(readFile(recorded), "1|" + url);
    EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));
}

TEST(PlatformUrlTest, DesktopReportsAnOpenerThatCannotStart) {
    DesktopUrlOpener opener("corvane-no-such-opener");
    LogCapture log;
    // The failed start has to be known by the time open returns, as its result is all the caller
    // gets besides the log.
    EXPECT_FALSE(opener.open("https://example.org"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "cannot start corvane-no-such-opener"));
}

TEST(PlatformDeviceTest, SystemLanguageFromTheLocale) {
    // Encoding and modifier suffixes are dropped and case is ignored. Chinese needs a script as
    // well: TW, HK and MO give zh-Hant and other regions zh-Hans, but a script written in the name
    // outranks the region, so zh-Hans-TW stays zh-Hans. Names that hold no language, such as C,
    // POSIX or 1234, fall back to en.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"ja_JP.UTF-8", "ja"},
        {"en_US.UTF-8", "en"},
        {"ko_KR.UTF-8", "ko"},
        {"ru_RU", "ru"},
        {"fr_FR@euro", "fr"},
        {"de", "de"},
        {"zh_CN.UTF-8", "zh-Hans"},
        {"zh_SG", "zh-Hans"},
        {"zh", "zh-Hans"},
        {"zh_TW.UTF-8", "zh-Hant"},
        {"zh_HK", "zh-Hant"},
        {"zh_MO", "zh-Hant"},
        {"zh-Hant-TW", "zh-Hant"},
        {"zh-Hans-TW", "zh-Hans"},
        {"JA_jp", "ja"},
        {"C", "en"},
        {"C.UTF-8", "en"},
        {"POSIX", "en"},
        {"", "en"},
        {"1234", "en"},
    };
    for (const auto& [locale, language] : cases) EXPECT_EQ(languageFromLocale(locale), language) << locale;
}

TEST(PlatformDeviceTest, DesktopLanguageFollowsPosixPrecedence) {
    struct Case {
        std::map<std::string, std::string> env;
        std::string language;
    };
    // LC_ALL outranks LC_MESSAGES, which outranks LANG; the first row sets all three to different
    // languages so that the winner shows.
    const std::vector<Case> cases = {
        {{{"LC_ALL", "ja_JP.UTF-8"}, {"LC_MESSAGES", "ko_KR"}, {"LANG", "ru_RU"}}, "ja"},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "ko_KR"}, {"LANG", "ru_RU"}}, "ko"},
        {{{"LANG", "zh_TW.UTF-8"}}, "zh-Hant"},
        {{{"LC_ALL", "C"}, {"LANG", "ja_JP.UTF-8"}}, "en"},  // a set LC_ALL decides, even "C"
        {{}, "en"},
    };
    for (const Case& c : cases) {
        // Made anew for each row, so variables set for one case do not carry over into the next.
        TestEnvironment env;
        for (const auto& [name, value] : c.env) env.set(name, value);
        DesktopDeviceInfo device(env);
        EXPECT_EQ(device.systemLanguage(), c.language);
        EXPECT_EQ(device.appVersion(), CORVANE_VERSION);
    }
}

TEST(PlatformDataFolderTest, ResolvedFromOverrideThenXdgThenHome) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> env;
        std::filesystem::path overrideRoot;
        std::filesystem::path expected;
    };
    // The override is taken as it stands, while the other two sources get a corvane folder added:
    // /xdg becomes /xdg/corvane, and a home of /home/u becomes /home/u/.local/share/corvane.
    const std::vector<Case> cases = {
        {"override wins", {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/u"}}, "/custom/dir", "/custom/dir"},
        {"xdg", {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/u"}}, {}, "/xdg/corvane"},
        {"empty xdg", {{"XDG_DATA_HOME", ""}, {"HOME", "/home/u"}}, {}, "/home/u/.local/share/corvane"},
        {"relative xdg is ignored",
         {{"XDG_DATA_HOME", "rel"}, {"HOME", "/home/u"}},
         {},
         "/home/u/.local/share/corvane"},
        {"home only", {{"HOME", "/home/u"}}, {}, "/home/u/.local/share/corvane"},
    };
    for (const Case& c : cases) {
        TestEnvironment env;
        for (const auto& [name, value] : c.env) env.set(name, value);
        EXPECT_EQ(DataFolder::resolve(env, c.overrideRoot).root(), c.expected) << c.name;
    }
    TestEnvironment relativeOverride;
    // Unlike a relative XDG_DATA_HOME, a relative override is honoured and made absolute against
    // the working directory. No variable is set here, so the override needs none.
    EXPECT_EQ(DataFolder::resolve(relativeOverride, "saves").root(), std::filesystem::current_path() / "saves");
}

TEST(PlatformDataFolderTest, FilesAreConfinedToTheFolderWhichIsMadeOnFirstUse) {
    ScratchDir dir;
    DataFolder folder(dir / "data");
    EXPECT_FALSE(std::filesystem::exists(folder.root()));
    // The rule is stricter than staying inside the folder: a//b and ./x would not leave it, yet
    // they are refused too. So are backslashes and a name ending in a slash, which names no file.
    for (const char* bad : {"", "/etc/passwd", "../outside", "a/../../b", "a//b", "a\\b", "./x", "dir/"}) {
        LogCapture log;
        EXPECT_EQ(folder.prepareFile(bad), std::nullopt) << bad;
        EXPECT_TRUE(log.contains(LogLevel::Error, "refused file name")) << bad;
    }
    // Refused names must not create the folder as a side effect; the valid name below is what
    // makes it, along with the share subfolder.
    EXPECT_FALSE(std::filesystem::exists(folder.root()));
    EXPECT_EQ(folder.prepareFile("share/x.txt"), folder.root() / "share" / "x.txt");
    EXPECT_TRUE(std::filesystem::is_directory(folder.root() / "share"));
}

TEST(PlatformShareTest, DesktopWritesTheTextAndImageIntoTheDataFolderAndCopiesTheText) {
    ScratchDir dir;
    DataFolder folder(dir / "data");
    std::filesystem::path image = dir / "capture.png";
    std::ofstream(image, std::ios::binary) << "\x89PNG-bytes";
    Clipboard clipboard;
    std::vector<std::string> copied;
    DesktopShare share(folder, clipboard);

    LogCapture log;
    ShareReceipt receipt = share.share({"DEAD END. NO=3 The fall\n\nhttps://example.org\n\n", "#tag", image});
    std::filesystem::path text = folder.root() / "share" / "share-1.txt";
    // The text keeps its own trailing line breaks; one more separates it from the tag, and another
    // ends the file.
    EXPECT_EQ(readFile(text), "DEAD END. NO=3 The fall\n\nhttps://example.org\n\n\n#tag\n");
    EXPECT_EQ(readFile(folder.root() / "share" / "share-1.png"), "\x89PNG-bytes");
    EXPECT_TRUE(log.contains(LogLevel::Info, text.string()));
    EXPECT_EQ(receipt.savedImage, folder.root() / "share" / "share-1.png") << "the player is told where";
    EXPECT_EQ(receipt.savedText, text);
    // The clipboard object remembers the text even with no writer installed, while textCopied
    // reports whether it really reached a system clipboard.
    EXPECT_EQ(clipboard.lastCopied(), readFile(text)) << "the share text is what the clipboard is given";
    EXPECT_FALSE(receipt.textCopied) << "no system clipboard is installed";

    // With the window's clipboard the text reaches it; a later share keeps the earlier files and a
    // missing image leaves the text only.
    clipboard.setWriter([&copied](const std::string& t) {
        copied.push_back(t);
        return true;
    });
    // The writer was installed after share was built and still gets the text, so share must be
    // working with this very clipboard.
    receipt = share.share({"second", "", dir / "missing.png"});
    EXPECT_EQ(copied, std::vector<std::string>{"second"});
    EXPECT_TRUE(receipt.textCopied);
    EXPECT_EQ(receipt.savedImage, std::nullopt);
    EXPECT_EQ(readFile(folder.root() / "share" / "share-2.txt"), "second");
    EXPECT_FALSE(std::filesystem::exists(folder.root() / "share" / "share-2.png"));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "missing.png does not exist"));
    EXPECT_EQ(readFile(text), "DEAD END. NO=3 The fall\n\nhttps://example.org\n\n\n#tag\n");
}

TEST(PlatformCaptureTest, CaptureGoesThroughTheRendererIntoTheDataFolder) {
    ScratchDir dir;
    DataFolder folder(dir / "data");
    ScreenCapture capture(folder);
    {
        LogCapture log;
        EXPECT_EQ(capture.capture("shot.png"), std::nullopt);
        EXPECT_TRUE(log.contains(LogLevel::Warning, "no renderer"));
    }
    bool writerSucceeds = true;
    std::vector<std::filesystem::path> written;
    capture.setWriter([&](const std::filesystem::path& file) {
        written.push_back(file);
        return writerSucceeds;
    });
    EXPECT_EQ(capture.capture("corvane_dead_image.png"), folder.root() / "corvane_dead_image.png");
    EXPECT_EQ(capture.pathFor("corvane_dead_image.png"), folder.root() / "corvane_dead_image.png");
    writerSucceeds = false;
    {
        LogCapture log;
        // The refused name must not get as far as the writer, which is why the list at the end
        // holds fails.png but not this one.
        EXPECT_EQ(capture.capture("../escape.png"), std::nullopt);
        EXPECT_EQ(capture.capture("fails.png"), std::nullopt);
        EXPECT_TRUE(log.contains(LogLevel::Error, "could not write"));
    }
    // One entry for the first capture, although pathFor was asked for the same name: asking for a
    // path writes nothing.
    EXPECT_EQ(written, (std::vector<std::filesystem::path>{folder.root() / "corvane_dead_image.png",
                                                           folder.root() / "fails.png"}));
}

TEST(PlatformPushTest, TokensReachLateSubscribersAndMessagesWaitForTheFirstHandler) {
    TestPushMessaging push;
    std::vector<std::string> seen;

    push.injectMessage({{"topic", "launch"}});  // the message that started the game
    push.injectToken("tok-1");
    int title = push.subscribeToken([&](const std::string& t) { seen.push_back("title:" + t); });
    int messages = push.subscribeMessage([&](const PushData& d) { seen.push_back("msg:" + d.at("topic")); });
    // The token is kept and handed to a late subscriber during subscribeToken; the waiting message
    // is handed over in the same way by subscribeMessage.
    EXPECT_EQ(seen, (std::vector<std::string>{"title:tok-1", "msg:launch"}));

    // A handler that unsubscribes itself while being called does not disturb the others.
    int once = 0;
    // The stored token calls this handler while subscribeToken is still running, before `once` has
    // its id. Until armed is set it must not unsubscribe, or it would pass the placeholder 0.
    bool armed = false;
    once = push.subscribeToken([&](const std::string& t) {
        seen.push_back("once:" + t);
        if (armed) push.unsubscribe(once);
    });
    armed = true;
    seen.clear();
    push.injectToken("tok-2");
    push.injectToken("tok-3");
    // On tok-2 both handlers run although the second removes itself in the middle of the delivery;
    // by tok-3 only the first is left.
    EXPECT_EQ(seen, (std::vector<std::string>{"title:tok-2", "once:tok-2", "title:tok-3"}));

    push.unsubscribe(title);
    push.unsubscribe(messages);
    seen.clear();
    push.injectToken("tok-4");
    push.injectMessage({{"topic", "later"}});
    EXPECT_TRUE(seen.empty());
    push.subscribeMessage([&](const PushData& d) { seen.push_back("msg:" + d.at("topic")); });
    // With no handler left the message waits again, and "launch" does not come back: a message
    // that was delivered once is not kept.
    EXPECT_EQ(seen, (std::vector<std::string>{"msg:later"}));
}

TEST(PlatformAccessTest, InstalledPlatformIsCurrentAndTheFallbackNeverTouchesTheMachine) {
    ScratchDir dir;
    TestPlatform platform{DataFolder(dir.path())};
    platform.device().language = "ko";
    platform.clock().set({2025, 3, 4, 5, 6, 7});
    Platform::install(&platform);
    EXPECT_EQ(Platform::current().device().systemLanguage(), "ko");
    EXPECT_EQ(Platform::current().clock().now(), (LocalDateTime{2025, 3, 4, 5, 6, 7}));
    EXPECT_EQ(Platform::current().dataFolder().root(), dir.path());
    // Drops the pointer to the local platform before that object goes out of scope; current() then
    // has to supply a different one.
    Platform::install(nullptr);
    LogCapture log;  // the fallback is announced once
    EXPECT_NE(&Platform::current(), &platform);
    EXPECT_NE(dynamic_cast<TestPlatform*>(&Platform::current()), nullptr);
}

}  // namespace
}  // namespace corvane
