// Resource lookup by kind, the manifest, listing, confinement to the content root, and where
// JSON documents say their values are written.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <mutex>

#include "engine/log/Log.hpp"
#include "engine/resources/JsonDocument.hpp"
#include "engine/resources/Resources.hpp"
#include "tools/ScratchDir.hpp"

namespace corvane {
namespace {

namespace fs = std::filesystem;

// Checks how a resource path and a kind lead to a file, how lookups are kept inside the content
// root, and how JSON values and errors get their line and column. Plain lookups read the fixture
// folder in the source tree; tests that need links, bad manifests or files outside the root build
// their own scratch folder. RecordingFileSystem stands between Resources and the real disk, so a
// test can tell a path that was refused from one that was looked up and not found. A LogCapture
// has to exist before the call whose messages it is to hold.
const fs::path kFixtures = fs::path(CORVANE_SOURCE_DIR) / "tests/engine/fixtures";

// Makes the parent folders as needed, so a test can write "content/a/b.txt" into an empty scratch
// folder in one call.
void writeFile(const fs::path& path, std::string_view text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// The disk, with a record of every path it was asked about.
class RecordingFileSystem final : public FileSystem {
public:
    // The comma operator runs note first and then returns the disk's answer, so a path is recorded
    // even when the disk has nothing there.
    bool isFile(const fs::path& p) const override { return note(p), disk_->isFile(p); }
    bool isDirectory(const fs::path& p) const override { return note(p), disk_->isDirectory(p); }
    std::optional<std::string> read(const fs::path& p) const override {
        // note takes and releases the mutex itself, so it must run before the lock below.
        // std::mutex is not recursive, and calling note with the lock held would deadlock. A read
        // ends up in both lists, since it also counts as a touch.
        note(p);
        std::lock_guard lock(mutex_);
        reads_.push_back(p);
        return disk_->read(p);
    }
    std::vector<std::string> fileNames(const fs::path& p) const override { return note(p), disk_->fileNames(p); }
    std::optional<fs::path> canonical(const fs::path& p) const override { return note(p), disk_->canonical(p); }

    // Returns a copy made under the lock, so the caller can inspect it while other threads go on
    // recording.
    std::vector<fs::path> touched() const {
        std::lock_guard lock(mutex_);
        return touched_;
    }
    std::vector<fs::path> reads() const {
        std::lock_guard lock(mutex_);
        return reads_;
    }
    // Forgets what was recorded so far, which lets a test leave out the disk access made while
    // Resources was being set up.
    void clear() {
        std::lock_guard lock(mutex_);
        touched_.clear();
        reads_.clear();
    }

private:
    // The FileSystem methods are const, so recording has to be const as well; this is why the
    // mutex and both lists are mutable.
    void note(const fs::path& p) const {
        std::lock_guard lock(mutex_);
        touched_.push_back(p);
    }
    std::shared_ptr<const FileSystem> disk_ = FileSystem::disk();
    mutable std::mutex mutex_;
    mutable std::vector<fs::path> touched_, reads_;
};

// Both sides are made canonical first, so a link or ".." in either path does not spoil the
// comparison, and generic_string gives forward slashes on every platform. A missing file stays an
// empty optional and so equals a case that expects none.
std::optional<std::string> relativeToFixtures(const std::optional<fs::path>& file) {
    if (!file) return std::nullopt;
    return fs::weakly_canonical(*file).lexically_relative(fs::weakly_canonical(kFixtures)).generic_string();
}

TEST(ResourcesTest, FindsEachKindByPathWithoutExtension) {
    LogCapture log;
    Resources resources(kFixtures / "content");
    struct Case {
        std::string path;
        ResourceKind kind;
        std::optional<std::string> file;  // relative to the fixtures folder
    };
    // The kind decides which files count: Audio/SE/click is found as audio and is nothing as an
    // image. A path may already carry its extension, and a file without one is found under its
    // bare name.
    const std::vector<Case> cases = {
        {"Scenario_english/index", ResourceKind::Text, "content/Scenario_english/index.csv"},
        {"Scenario_english/index.csv", ResourceKind::Text, "content/Scenario_english/index.csv"},
        {"Lang/Common/english", ResourceKind::Text, "content/Lang/Common/english"},
        {"Data/both", ResourceKind::Text, "content/Data/both.csv"},  // .csv comes before .txt
        {"Audio/SE/click", ResourceKind::Audio, "content/Audio/SE/click.ogg"},
        {"Audio/SE/click", ResourceKind::Image, std::nullopt},
        {"Audio/SE/notes", ResourceKind::Audio, std::nullopt},
        {"Textures/Logo", ResourceKind::Image, "content/Textures/logo_v2.png"},
        // The manifest is trusted: its first file that exists, even outside the root.
        {"Fonts/Body", ResourceKind::Font, "system-fonts/Body.ttf"},
        {"Fonts/Body", ResourceKind::Text, std::nullopt},
        {"Fonts/Missing", ResourceKind::Font, std::nullopt},
        {"Nowhere/none", ResourceKind::Text, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // resolve and exists are asked about the same case because they must agree: a path exists
        // exactly when it resolves to a file.
        EXPECT_EQ(relativeToFixtures(resources.resolve(c.path, c.kind)), c.file);
        EXPECT_EQ(resources.exists(c.path, c.kind), c.file.has_value());
    }
    EXPECT_TRUE(log.contains(LogLevel::Error, "missing text resource \"Nowhere/none\""));
}

TEST(ResourcesTest, LoadsTextAndBytesAndLogsWhatIsMissing) {
    LogCapture log;
    Resources resources(kFixtures / "content");
    EXPECT_EQ(resources.loadText("Scenario_english/index"), "id,text\n1,hello\n");
    EXPECT_EQ(resources.loadText("Lang/Common/english"), "key\tvalue\ngreeting\tHello\n") << "byte-order mark dropped";
    auto bytes = resources.loadBytes("Textures/Logo", ResourceKind::Image);
    ASSERT_TRUE(bytes);
    // The file starts with a byte above 0x7F, so this also shows that loadBytes hands back raw
    // bytes. The escape ends after 89 because P is not a hex digit.
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "\x89PNG fixture\n");
    // Checked before the misses below, which do log. Up to here every load has succeeded, and
    // success must be silent.
    EXPECT_TRUE(log.lines().empty());

    // A miss gives an empty optional and an error that names the kind asked for, "text" or
    // "audio".
    EXPECT_FALSE(resources.loadText("Scenario_english/absent"));
    EXPECT_FALSE(resources.loadBytes("Audio/SE/absent", ResourceKind::Audio));
    EXPECT_TRUE(log.contains(LogLevel::Error, "missing text resource \"Scenario_english/absent\""));
    EXPECT_TRUE(log.contains(LogLevel::Error, "missing audio resource \"Audio/SE/absent\""));
}

TEST(ResourcesTest, ListsTheNamesOfAFolderSortedOnce) {
    Resources resources(kFixtures / "content");
    // Names come back sorted and without folder or extension, and only for the kind asked: notes
    // lies in the same folder but is listed as text alone.
    EXPECT_EQ(resources.list("Audio/SE", ResourceKind::Audio), (std::vector<std::string>{"click", "door"}));
    EXPECT_EQ(resources.list("Audio/SE", ResourceKind::Text), (std::vector<std::string>{"notes"}));
    // A folder of manifest names only; an entry whose file is absent is left out.
    EXPECT_EQ(resources.list("Fonts", ResourceKind::Font), (std::vector<std::string>{"Body"}));
    // An unknown folder gives an empty list, the same as a folder with nothing of that kind.
    EXPECT_TRUE(resources.list("Nowhere", ResourceKind::Audio).empty());
}

TEST(ResourcesTest, RefusesPathsThatLeaveTheContentRootAndReadsNothingOutside) {
    ScratchDir scratch;
    // This file is really there, just where "../secret" would lead once .txt is added. A failed
    // load therefore shows a refusal and not merely a missing file.
    writeFile(scratch / "secret.txt", "outside");
    writeFile(scratch / "content/a/b.txt", "inside");
    auto files = std::make_shared<RecordingFileSystem>();
    Resources resources(scratch / "content", files);
    // Drops whatever the constructor asked about the root, so that touched() holds only what the
    // refused paths cause.
    files->clear();

    const std::vector<std::pair<std::string, std::string>> cases = {
        {"../secret", "\"..\" segment"},
        {"/etc/passwd", "absolute path"},
        {"a\\..\\b", "backslash"},
        {"", "empty path"},
        {"a/../../secret", "\"..\" segment"},
        {"a//b", "empty or \".\" segment"},
        {"./a/b", "empty or \".\" segment"},
        {std::string("a/b\0.txt", 8), "NUL byte"},
    };
    // Each path goes through all four ways in, since each takes a path from the caller and has to
    // refuse it before any disk access.
    for (const auto& [path, reason] : cases) {
        SCOPED_TRACE(path);
        // A fresh capture for each path, so an error from an earlier case cannot satisfy this one.
        LogCapture log;
        EXPECT_FALSE(resources.loadText(path));
        EXPECT_FALSE(resources.exists(path, ResourceKind::Text));
        EXPECT_FALSE(resources.resolve(path, ResourceKind::Text));
        EXPECT_TRUE(resources.list(path, ResourceKind::Text).empty());
        EXPECT_TRUE(log.contains(LogLevel::Error, "resource path refused (" + reason + ")"));
        EXPECT_TRUE(files->touched().empty()) << "a refused path is never looked up";
    }
    LogCapture log;
    // The length is given because a string built from the literal alone would stop at the NUL and
    // become "a/b", which is a valid path. The 8 characters are a, /, b, NUL, ., t, x, t.
    EXPECT_FALSE(resources.loadText(std::string("a/b\0.txt", 8)));
    EXPECT_TRUE(log.contains("\"a/b\\x00.txt\"")) << "the log shows the path with its NUL byte";
    // The same file loads under its proper path, so the refusals above come from the paths and not
    // from the setup.
    EXPECT_EQ(resources.loadText("a/b"), "inside");
}

TEST(ResourcesTest, RefusesSymbolicLinksThatLeadOutOfTheRoot) {
    ScratchDir scratch;
    writeFile(scratch / "outside/secret.txt", "outside");
    writeFile(scratch / "outside/clip.ogg", "outside");
    writeFile(scratch / "content/real.txt", "inside");
    // One link stands for a whole folder outside the root and the next for a single file, so both
    // a path through a link and a path that is a link are covered.
    fs::create_directory_symlink(scratch / "outside", scratch / "content/Linked");
    fs::create_symlink(scratch / "outside/secret.txt", scratch / "content/leak.txt");
    // A relative target counts from the folder the link is in, so this one leads to
    // content/real.txt and stays inside the root.
    fs::create_symlink("real.txt", scratch / "content/alias.txt");
    auto files = std::make_shared<RecordingFileSystem>();
    Resources resources(scratch / "content", files);

    LogCapture log;
    EXPECT_FALSE(resources.loadText("leak"));
    EXPECT_FALSE(resources.loadText("Linked/secret"));
    EXPECT_FALSE(resources.resolve("Linked/clip", ResourceKind::Audio));
    EXPECT_TRUE(resources.list("Linked", ResourceKind::Audio).empty());
    EXPECT_TRUE(log.contains(LogLevel::Error, "resource path refused (leads outside the content root): \"leak\""));
    EXPECT_TRUE(
        log.contains(LogLevel::Error, "resource path refused (leads outside the content root): \"Linked/secret\""));
    // Only reads are checked here, not touches: unlike a ".." segment, a link can be judged only
    // after asking the disk where it leads.
    EXPECT_TRUE(files->reads().empty()) << "nothing outside the root is read";

    // Comes after the check on reads, because this load does read a file.
    EXPECT_EQ(resources.loadText("alias"), "inside") << "a link that stays inside is fine";
}

TEST(ResourcesTest, ReportsABadManifestWithItsLineAndKeepsGoing) {
    ScratchDir scratch;
    writeFile(scratch / "content/Fonts/Local.ttf", "font");
    writeFile(scratch / "content/manifest.json",
              "{\n  \"Fonts/Body\": 12,\n  \"Fonts/Other\": \"Fonts/Local.ttf\"\n}\n");
    {
        // The capture starts before Resources is built, since the constructor reads the manifest
        // and logs its faults. The inner block ends both before the manifest is written again.
        LogCapture log;
        Resources resources(scratch / "content");
        // The position is that of the key, column 3, and not of the value 12, which starts at
        // column 17.
        EXPECT_TRUE(log.contains(LogLevel::Error, "manifest.json:2:3: manifest entry \"Fonts/Body\""));
        EXPECT_TRUE(resources.exists("Fonts/Other", ResourceKind::Font)) << "the good entries stay";
    }
    writeFile(scratch / "content/manifest.json", "{\n  \"Fonts/Body\": \"a.ttf\"\n  \"Fonts/Other\": \"b.ttf\"\n}\n");
    LogCapture log;
    Resources resources(scratch / "content");
    EXPECT_TRUE(log.contains(LogLevel::Error, "manifest.json:3:3: malformed JSON"));
    EXPECT_TRUE(resources.exists("Fonts/Local", ResourceKind::Font)) << "the content itself still loads";
}

TEST(ResourcesTest, RefusesAContentRootThatIsNoFolder) {
    LogCapture log;
    Resources resources;
    // The refused root is not taken up, so the load after it fails although that path does exist
    // in the fixtures.
    EXPECT_FALSE(resources.setContentRoot(kFixtures / "no-such-folder"));
    EXPECT_FALSE(resources.loadText("Scenario_english/index"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "content root is not a folder"));
}

TEST(JsonDocumentTest, KnowsTheLineAndColumnOfEachValue) {
    const std::string text =
        "// a comment\n"                        // 1
        "{\n"                                   // 2
        "  \"name\": \"Panel\",\n"              // 3
        "  \"quote\\\"d\": true,\n"             // 4
        "  \"list\": [ 10, \"x\\\"y\",\n"       // 5
        "            { \"deep\": null } ],\n"   // 6
        "  /* block */ \"\xC3\xA9\": 3.5e2,\n"  // 7
        "  \"last\": [1, -2]\n"                 // 8
        "}";
    std::string error;
    auto doc = JsonDocument::parse(text, "t.json", error);
    ASSERT_TRUE(doc) << error;
    const JsonValue& root = doc->root();
    const JsonValue& list = *root.find("list");
    const std::vector<std::pair<const JsonValue*, TextPosition>> cases = {
        {&root, {2, 1}},
        {root.find("name"), {3, 3}},
        {root.find("quote\"d"), {4, 3}},
        {&list, {5, 3}},
        {&list[0], {5, 13}},
        {&list[1], {5, 17}},
        {&list[2], {6, 13}},
        {list[2].find("deep"), {6, 15}},
        {root.find("\xC3\xA9"), {7, 15}},
        {&(*root.find("last"))[1], {8, 15}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        // find gives null for a missing key, so this stops the test before the pointer is
        // followed.
        ASSERT_TRUE(cases[i].first);
        EXPECT_EQ(doc->positionOf(*cases[i].first), cases[i].second);
    }
    EXPECT_EQ(doc->where(list[1]), "t.json:5:17");
    // Lookup and value use the unescaped text: the backslash before the quote counts towards the
    // columns but is not part of the string.
    EXPECT_EQ(list[1].asString(), "x\"y");
    EXPECT_EQ(root.find("\xC3\xA9")->asDouble(), 350.0);
    EXPECT_EQ((*root.find("last"))[1].asInt64(), -2);
    EXPECT_EQ(root.find("last")->dump(), "[1,-2]");
}

TEST(JsonDocumentTest, NestingUpToTheLimitParsesAndPrints) {
    // Brackets without spaces are just what dump prints, so the output can be compared with the
    // input. One level more is an error, as the test below shows at column 257.
    const std::string text = std::string(JsonDocument::kMaxDepth, '[') + std::string(JsonDocument::kMaxDepth, ']');
    std::string error;
    auto doc = JsonDocument::parse(text, "deep.json", error);
    ASSERT_TRUE(doc) << error;
    EXPECT_EQ(doc->root().dump(), text);
}

TEST(JsonDocumentTest, MalformedTextNamesFileLineAndColumn) {
    struct Case {
        std::string text, expected;
    };
    // Positions point to where the parser gave up. In "{ \"a\": 1 } trailing" the extra word
    // starts at column 12, but "tr" could still become "true", so the fault is at the "a" in
    // column 14. Input that just ends, as in "{ \"a\":", is reported one column past its 6
    // characters.
    const std::vector<Case> cases = {
        {"{\n  \"a\": 1,\n}", "bad.json:3:1: malformed JSON: syntax error while parsing object key"},
        {"{\n  \"a\": [1 2]\n}", "bad.json:2:11: malformed JSON: syntax error while parsing array"},
        {"{ \"a\": 1 } trailing", "bad.json:1:14: malformed JSON: syntax error while parsing value"},
        {"{ \"a\": 1 \"b\": 2 }", "bad.json:1:10: malformed JSON: syntax error while parsing object"},
        {"{ \"a\":", "bad.json:1:7: malformed JSON"},
        {"{\n  \"a\": 1,\n  \"a\": 2\n}", "bad.json:3:3: malformed JSON: duplicate key \"a\""},
        {std::string(50000, '[') + std::string(50000, ']'),
         "bad.json:1:257: malformed JSON: arrays and objects nested deeper than 256 levels"},
        {[] {
             std::string deep;
             // Each level takes the 5 characters {"a": so the 257th brace stands at column 256 × 5
             // + 1 = 1281. With plain brackets it is column 257.
             for (int i = 0; i < 50000; ++i) deep += "{\"a\":";
             return deep + "1" + std::string(50000, '}');
         }(),
         "bad.json:1:1281: malformed JSON: arrays and objects nested deeper than 256 levels"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(JsonDocument::parse(c.text, "bad.json", error));
        // Only the start is compared, since the parser may add detail of its own after it.
        EXPECT_EQ(error.substr(0, c.expected.size()), c.expected) << error;
    }
}

}  // namespace
}  // namespace corvane
