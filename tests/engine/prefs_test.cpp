// The preference store: typed values with defaults, pending writes and flush, restarts, damaged
// files, and a writer killed at random moments that must never leave a torn or mixed store behind.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <csignal>
#include <fstream>
#include <random>
#include <thread>

#include "engine/log/Log.hpp"
#include "engine/prefs/PreferenceStore.hpp"
#include "tools/KilledChild.hpp"
#include "tools/ScratchDir.hpp"
#include "tools/prefs_crash_generation.hpp"

namespace corvane {
namespace {

using Value = PreferenceStore::Value;

// Exercises the preference store in memory, on disk, on damaged or unusable files and across
// killed processes. Most disk tests write through one store, let it go or leave it open, and open
// a second on the same path to see what really reached the file. Cases that depend on file
// permissions run in a child process without root rights, which sends its verdict back through a
// pipe. The crash tests start a separate writer program, kill it, and compare the generation left
// in the file with the last one it reported.
std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

class PreferenceStoreTest : public ::testing::Test {
protected:
    ScratchDir dir;
    // Built from dir, so it has to stay declared after it: members are initialised in declaration
    // order.
    std::filesystem::path file = dir / "preferences.sqlite";
};

TEST_F(PreferenceStoreTest, EachTypeReadsBackAsItselfAndOtherTypesReadAsTheDefault) {
    // Without a path the store lives in memory, which is enough for checking types and defaults.
    PreferenceStore store;
    store.setInt("i", -42);
    store.setFloat("f", 0.75f);
    store.setString("s", "text");

    struct Case {
        const char* key;
        int asInt;
        float asFloat;
        std::string asString;
    };
    // Defaults are 7, 9.5 and "def"; a key read as its own type gives its value.
    const std::vector<Case> cases = {
        {"i", -42, 9.5f, "def"},
        {"f", 7, 0.75f, "def"},
        {"s", 7, 9.5f, "text"},
        {"missing", 7, 9.5f, "def"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_EQ(store.getInt(c.key, 7), c.asInt) << c.key;
        EXPECT_EQ(store.getFloat(c.key, 9.5f), c.asFloat) << c.key;
        EXPECT_EQ(store.getString(c.key, "def"), c.asString) << c.key;
        // Two of the three reads of a stored key ask for the wrong type; a missing key is silent.
        std::size_t warnings = 0;
        // Adds one for each warning, as the comparison yields 0 or 1. The key "i" gives two, from
        // getFloat and getString.
        for (const auto& line : log.lines()) warnings += line.level == LogLevel::Warning;
        EXPECT_EQ(warnings, std::string(c.key) == "missing" ? 0u : 2u) << c.key;
    }

    // Writing another type replaces the value and its type.
    store.setString("i", "now text");
    LogCapture log;
    EXPECT_EQ(store.getInt("i", 7), 7);
    EXPECT_EQ(store.getString("i"), "now text");
}

TEST_F(PreferenceStoreTest, FlushedValuesSurviveARestartWithTheirTypes) {
    // Would end the statement and drop the table if keys were pasted into SQL text; it has to come
    // back as an ordinary key.
    const std::string awkwardKey = "k'); DROP TABLE prefs; --";
    // The explicit length keeps the NUL and the b after it; built from the bare literal, the
    // string would stop at "a".
    const std::string withNul("a\0b", 3);
    {
        PreferenceStore store(file);
        store.setInt("CORVANE_KEY_DAY", 3);
        store.setInt("big", 2147483647);
        store.setFloat("CORVANE_KEY_SETTING_BGM", 1.0f);
        store.setFloat("third", 1.0f / 3.0f);
        store.setString("CORVANE_KEY_END_SCENARIO", "");
        store.setString(awkwardKey, "\"quoted\" ' value");
        store.setString("nul", withNul);
        store.setString("日本語", "こんにちは");
        ASSERT_TRUE(store.flush());
        EXPECT_FALSE(store.hasPendingChanges());
    }
    PreferenceStore reopened(file);
    EXPECT_EQ(reopened.value("CORVANE_KEY_DAY"), std::optional<Value>(3));
    EXPECT_EQ(reopened.value("big"), std::optional<Value>(2147483647));
    // 1.0 stays a float: it is not read back as the integer 1.
    EXPECT_EQ(reopened.value("CORVANE_KEY_SETTING_BGM"), std::optional<Value>(1.0f));
    // Compared exactly: one third has no finite binary form, so any rounding on the way through
    // the file would show.
    EXPECT_EQ(reopened.getFloat("third"), 1.0f / 3.0f);
    EXPECT_EQ(reopened.value("CORVANE_KEY_END_SCENARIO"), std::optional<Value>(std::string()));
    EXPECT_EQ(reopened.getString(awkwardKey), "\"quoted\" ' value");
    EXPECT_EQ(reopened.getString("nul"), withNul);
    EXPECT_EQ(reopened.getString("日本語"), "こんにちは");
    EXPECT_EQ(reopened.keys().size(), 8u);
}

TEST_F(PreferenceStoreTest, WritesWaitForFlushButReadsSeeThemAtOnce) {
    PreferenceStore store(file);
    store.setInt("a", 1);
    store.setInt("b", 2);
    ASSERT_TRUE(store.flush());

    store.setInt("a", 10);
    store.deleteKey("b");
    store.setString("c", "new");
    EXPECT_EQ(store.getInt("a"), 10);
    EXPECT_FALSE(store.hasKey("b"));
    EXPECT_EQ(store.keys(), (std::vector<std::string>{"a", "c"}));
    {
        // Another reader of the file still sees only what was flushed.
        PreferenceStore other(file);
        // The first store is still open with its changes pending, so the file holds a = 1 and b =
        // 2 while that store already answers 10 and no b.
        EXPECT_EQ(other.getInt("a"), 1);
        EXPECT_EQ(other.getInt("b"), 2);
        EXPECT_FALSE(other.hasKey("c"));
    }
    ASSERT_TRUE(store.flush());
    PreferenceStore after(file);
    EXPECT_EQ(after.keys(), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(after.getInt("a"), 10);
}

TEST_F(PreferenceStoreTest, DeleteAllThenWritesKeepsOnlyTheNewKeys) {
    {
        PreferenceStore store(file);
        store.setInt("old1", 1);
        store.setString("old2", "x");
        ASSERT_TRUE(store.flush());
        store.deleteAll();
        EXPECT_TRUE(store.keys().empty());
        // The pending clear and this later write go out in the same flush. Their order matters: a
        // clear applied last would wipe "fresh" as well.
        store.setInt("fresh", 5);
        store.deleteKey("old1");  // already gone: no effect
    }                             // destruction flushes
    PreferenceStore reopened(file);
    EXPECT_EQ(reopened.keys(), std::vector<std::string>{"fresh"});
    EXPECT_EQ(reopened.getInt("fresh"), 5);
}

TEST_F(PreferenceStoreTest, NaNIsRefusedAndTheOldValueKept) {
    PreferenceStore store;
    store.setFloat("v", 0.5f);
    LogCapture log;
    // SQLite stores a NaN as NULL, so a saved one could not be read back as a float.
    store.setFloat("v", std::nanf(""));
    EXPECT_EQ(store.getFloat("v"), 0.5f);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "NaN"));
}

// A damaged file is moved aside untouched and a working, empty store takes its place.
TEST_F(PreferenceStoreTest, DamagedFilesAreMovedAsideAndAFreshStoreStarts) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> damage;
    };
    auto validStore = [](const std::filesystem::path& f) {
        PreferenceStore store(f);
        // 200 values of 300 characters make at least 60,000 bytes, so the file is long enough for
        // the cuts and overwrites below to land inside it.
        for (int i = 0; i < 200; ++i) store.setString("key" + std::to_string(i), std::string(300, 'a' + i % 26));
        ASSERT_TRUE(store.flush());
    };
    auto overwrite = [](const std::filesystem::path& f, std::size_t offset, std::size_t count) {
        // Opening for both reading and writing keeps the contents; an ofstream with its default
        // mode would cut the file to nothing first.
        std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
        io.seekp(static_cast<std::streamoff>(offset));
        io << std::string(count, '\x5a');
    };
    const std::vector<Case> cases = {
        {"not a database", [](auto& f) { writeFile(f, "these are not the bytes of a database\n"); }},
        {"header overwritten",
         [&](auto& f) {
             validStore(f);
             // An SQLite file begins with a 100-byte header, so this removes all that marks it as
             // a database.
             overwrite(f, 0, 100);
         }},
        {"pages overwritten",
         [&](auto& f) {
             validStore(f);
             // Bytes 4196 to 12195 are replaced. The header stays good, so the damage does not
             // show from the start of the file alone.
             overwrite(f, 4096 + 100, 8000);
         }},
        {"truncated",
         [&](auto& f) {
             validStore(f);
             // Leaves 12,305 bytes, which is 17 past three blocks of 4096: the start is intact,
             // but the header describes a longer file.
             std::filesystem::resize_file(f, 4096 * 3 + 17);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir caseDir;
        std::filesystem::path f = caseDir / "preferences.sqlite";
        c.damage(f);
        std::filesystem::path aside = f.string() + ".corrupt-1";
        // Read before the store opens the file, to compare with the copy moved aside: the damaged
        // bytes must be kept exactly.
        std::string before = std::filesystem::is_regular_file(f) ? readFile(f) : "";

        LogCapture log;
        {
            PreferenceStore store(f);
            // The fresh database takes over the old path, so saving goes on under the same name
            // and the reopening below finds it.
            EXPECT_EQ(store.file(), f);
            EXPECT_EQ(store.damagedFileKeptAt(), aside);
            EXPECT_FALSE(store.savingProblem());
            EXPECT_TRUE(store.keys().empty());
            store.setInt("after", 1);
            EXPECT_TRUE(store.flush());
        }
        EXPECT_TRUE(log.contains(LogLevel::Error, "moved the damaged database to " + aside.string()));
        ASSERT_TRUE(std::filesystem::exists(aside));
        if (std::filesystem::is_regular_file(aside)) {
            EXPECT_EQ(readFile(aside), before);
        }
        PreferenceStore reopened(f);
        EXPECT_EQ(reopened.getInt("after"), 1);
    }
}

// Runs `check` in a child process, as an unprivileged user when the test runs as root (root reads
// and writes any file, whatever its mode says). The child's answer: empty when the check held.
std::string inUnprivilegedChild(const std::function<std::string()>& check) {
    int fds[2];
    if (pipe(fds) != 0) return "pipe failed";
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        std::string answer;
        try {
            // The order matters: once setuid has given up root, the process may no longer change
            // its groups. When the test does not run as root, the first condition holds and
            // nothing is dropped.
            bool dropped = geteuid() != 0 || (setgroups(0, nullptr) == 0 && setgid(65534) == 0 && setuid(65534) == 0);
            answer = dropped ? check() : "cannot become an unprivileged user";
        } catch (const std::exception& e) {
            answer = e.what();
        }
        // Sent as a word, so that a check that held can be told from a child that died before
        // writing anything.
        if (answer.empty()) answer = "ok";
        if (write(fds[1], answer.data(), answer.size()) < 0) _exit(2);
        // _exit skips the exit handlers and stream buffers inherited from the parent, which would
        // otherwise run or be written twice.
        _exit(0);
    }
    // The parent has to close its own write end: read reports the end only when no writer is left,
    // and the loop below would wait for ever.
    close(fds[1]);
    std::string answer;
    char chunk[512];
    for (ssize_t n; (n = read(fds[0], chunk, sizeof chunk)) > 0;) answer.append(chunk, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    // Waits after the pipe is drained, not before: a child blocked on a full pipe would never end.
    waitpid(pid, &status, 0);
    return answer == "ok" ? "" : answer.empty() ? "the child ended without an answer" : answer;
}

// A store that cannot be opened or written for any reason but damage is never moved or changed:
// its values are read where they can be, play goes on in memory, and the store says why.
TEST_F(PreferenceStoreTest, AFileThatCannotBeUsedIsLeftUntouchedAndNothingIsSaved) {
    // What the cases share is that the store must report a saving problem and leave the folder as
    // it found it; they differ in whether the old value can still be read.
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> prepare;
        bool valuesReadable;  // the saved value still reads back
    };
    auto saved = [](const std::filesystem::path& f) {
        PreferenceStore store(f);
        store.setInt("CORVANE_KEY_DAY", 3);
        ASSERT_TRUE(store.flush());
    };
    using std::filesystem::perms;
    auto mode = [](const std::filesystem::path& p, perms m) { std::filesystem::permissions(p, m); };
    const std::vector<Case> cases = {
        {"read-only file",
         [&](auto& f) {
             saved(f);
             mode(f, perms::owner_read | perms::group_read | perms::others_read);
         },
         true},
        {"read-only folder",
         [&](auto& f) {
             saved(f);
             mode(f, perms::all);
             // The file itself may be written by anyone, but SQLite cannot create its journal
             // beside it. The execute bits remain because a folder cannot be entered without them.
             mode(f.parent_path(), perms::owner_read | perms::owner_exec | perms::others_read | perms::others_exec);
         },
         true},
        {"owned by another user",
         [&](auto& f) {
             saved(f);
             // As root the child is another user; otherwise the owner's own rights are taken away.
             mode(f, geteuid() == 0 ? perms::owner_read | perms::owner_write : perms::none);
         },
         false},
        {"damaged in a read-only folder",
         [&](auto& f) {
             writeFile(f, "these are not the bytes of a database\n");
             mode(f, perms::all);
             // The file is damaged, but moving it aside would change the folder, which is not
             // allowed here, so it has to stay where it is.
             mode(f.parent_path(), perms::owner_read | perms::owner_exec | perms::others_read | perms::others_exec);
         },
         false},
        {"a folder", [](auto& f) { std::filesystem::create_directory(f); }, false},
        {"another program's table",
         [](auto& f) {
             sqlite3* db = nullptr;
             sqlite3_open(f.string().c_str(), &db);
             // A sound database whose prefs table has other columns. It is not damaged, so it must
             // be neither moved nor altered.
             sqlite3_exec(db, "CREATE TABLE prefs (id INTEGER PRIMARY KEY, payload BLOB)", nullptr, nullptr, nullptr);
             sqlite3_close(db);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir caseDir;
        // Opens the folder to every user, so that the child is held back by what the case sets up
        // and not by the folder's original mode.
        std::filesystem::permissions(caseDir.path(), perms::all);
        std::filesystem::path f = caseDir / "preferences.sqlite";
        c.prepare(f);
        // Read past the mode the case gave the file, which may deny its owner too.
        auto bytesOf = [](const std::filesystem::path& p) {
            if (!std::filesystem::is_regular_file(p)) return std::string();
            perms mode = std::filesystem::status(p).permissions();
            // Adds the owner's read right for the moment of reading and then restores the mode, so
            // that the case's setup stays in force for the child.
            std::filesystem::permissions(p, mode | perms::owner_read);
            std::string bytes = readFile(p);
            std::filesystem::permissions(p, mode);
            return bytes;
        };
        std::string before = bytesOf(f);
        auto listing = [&] {
            std::vector<std::string> names;
            for (auto& e : std::filesystem::directory_iterator(caseDir.path())) names.push_back(e.path().filename());
            // A directory iterator gives no fixed order, so the names are sorted to make the two
            // listings comparable.
            std::sort(names.begin(), names.end());
            return names;
        };
        std::vector<std::string> filesBefore = listing();

        // The check returns a sentence instead of using EXPECT: a failure recorded in the child
        // would be lost with that process. The store is also made and destroyed there, before the
        // parent looks at the files again.
        std::string answer = inUnprivilegedChild([&]() -> std::string {
            LogCapture log;
            PreferenceStore store(f);
            if (!store.savingProblem()) return "no saving problem reported";
            if (store.damagedFileKeptAt()) return "reported a file moved aside";
            if (!store.file().empty()) return "still names the file";
            if (log.contains(LogLevel::Error, "moved the damaged database")) return "logged a move";
            if (c.valuesReadable && store.getInt("CORVANE_KEY_DAY") != 3) return "the saved day was not read";
            store.setInt("CORVANE_KEY_DAY", 4);
            // flush succeeds although nothing reaches the disk: in memory there is nothing left to
            // save, and savingProblem is what tells the difference.
            if (!store.flush() || store.getInt("CORVANE_KEY_DAY") != 4) return "the store does not work in memory";
            return {};
        });
        // Gives back write access to the folder, without which its entries could not be removed by
        // an ordinary user.
        std::filesystem::permissions(caseDir.path(), perms::all);
        EXPECT_EQ(answer, "");
        EXPECT_EQ(listing(), filesBefore) << "nothing is moved aside or left beside the file";
        EXPECT_TRUE(bytesOf(f) == before) << "the file's bytes changed";
    }
}

// A commit that fails mid-game (here another program holds the file locked) is reported once,
// costs the frame no wait, and is retried; the changes stay pending until saving works again.
TEST_F(PreferenceStoreTest, AFailingCommitIsReportedUntilSavingWorksAgain) {
    PreferenceStore store(file);
    store.setInt("k", 1);
    ASSERT_TRUE(store.commit());
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &other), SQLITE_OK);
    // Holds the lock through a second connection until its COMMIT below, so every commit of the
    // store in between has to fail.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    store.setInt("k", 2);
    LogCapture log;
    EXPECT_FALSE(store.commit());
    EXPECT_TRUE(store.savingProblem());
    // The repeated failure must still return false but add no second error, which the count below
    // checks.
    EXPECT_FALSE(store.commit());
    int errors = 0;
    for (const auto& line : log.lines()) errors += line.level == LogLevel::Error;
    EXPECT_EQ(errors, 1) << "one failure, one report";

    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // No value is set again before this call, so the 2 can reach the file only if the failed
    // commits kept it pending.
    EXPECT_TRUE(store.commit());
    EXPECT_FALSE(store.savingProblem());
    PreferenceStore reopened(file);
    EXPECT_EQ(reopened.getInt("k"), 2);
}

TEST_F(PreferenceStoreTest, AFolderThatCannotHoldTheFileLeavesAWorkingStoreInMemory) {
    LogCapture log;
    PreferenceStore store(dir / "missing" / "folder" / "preferences.sqlite");
    EXPECT_TRUE(store.file().empty());
    EXPECT_TRUE(store.savingProblem());
    EXPECT_TRUE(log.contains(LogLevel::Error, "nothing will be saved"));
    store.setInt("k", 4);
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(store.getInt("k"), 4);
    // The store does not create missing parent folders, not even on a flush.
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
}

TEST_F(PreferenceStoreTest, InstalledStoreIsTheProcessWideOne) {
    PreferenceStore mine;
    PreferenceStore::install(&mine);
    PreferenceStore::instance().setInt("seen", 1);
    EXPECT_EQ(mine.getInt("seen"), 1);
    // Takes the pointer to the local store back before that object is destroyed; instance() then
    // has to find another.
    PreferenceStore::install(nullptr);
    LogCapture log;  // the in-memory fallback is announced once
    EXPECT_NE(&PreferenceStore::instance(), &mine);
}

// --- crashes ---

// The preference store's crash writer in `mode`.
class CrashWriter : public KilledChild {
public:
    // Hands the writer program the database path and the mode. Both modes used here print lines:
    // "loop" a generation number for each flush, "unflushed" the word ready.
    CrashWriter(const std::filesystem::path& file, const char* mode)
        : KilledChild({CORVANE_PREFS_CRASH_WRITER, file.string(), mode}) {}
};

TEST_F(PreferenceStoreTest, KillingAWriterAtRandomMomentsNeverLosesFlushedDataOrMixesGenerations) {
    constexpr int kKills = 200;
    const unsigned seed = std::random_device{}();
    // Puts the seed into any failure message, so that the same delays can be tried again; the
    // exact moment of a kill still varies between runs.
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMicros(0, 4000);

    int previous = 0;
    for (int round = 0; round < kKills; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        CrashWriter writer(file, "loop");
        // Waits for the first report, so at least one flush is complete before the random delay of
        // up to 4 ms starts.
        std::string first = writer.nextLine();
        ASSERT_FALSE(first.empty()) << "the writer reported no flush";
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        // Returns the reports not yet read, the newest last. With none left, the first line was
        // also the last one.
        std::vector<std::string> rest = writer.kill();
        int lastReported = std::stoi(rest.empty() ? first : rest.back());

        LogCapture log;
        PreferenceStore store(file);
        // A store that had fallen back to memory would name no file, and the checks below would
        // say nothing about the disk.
        ASSERT_EQ(store.file(), file);
        for (const auto& line : log.lines()) EXPECT_LT(line.level, LogLevel::Warning) << line.text;
        int stored = crashtest::storedGeneration(store);
        // The generation being flushed when the kill came may or may not have committed.
        ASSERT_GE(stored, lastReported);
        // If the last report was 42, the file may hold 42 or, when the kill came after a commit
        // but before its report, 43. A 41 would mean flushed data was lost.
        ASSERT_LE(stored, lastReported + 1);
        // All rounds share one file and the writer goes on from what it finds, so the number has
        // to grow; a store that had silently started afresh would fall back.
        ASSERT_GT(stored, previous);
        // The right number alone is not enough: the values stored with it must belong to that same
        // generation, so a half-applied flush fails here.
        ASSERT_EQ(crashtest::mismatch(store, stored), "");
        previous = stored;
    }
}

TEST_F(PreferenceStoreTest, WritesNotFlushedBeforeACrashAreLost) {
    {
        CrashWriter writer(file, "unflushed");
        // "ready" is awaited before the kill, so that the writer has reached the state this mode
        // is for.
        ASSERT_EQ(writer.nextLine(), "ready");
        writer.kill();
    }
    PreferenceStore store(file);
    // What is left has to be generation 1 in full, with no trace of the values set after it.
    EXPECT_EQ(crashtest::mismatch(store, 1), "");
}

}  // namespace
}  // namespace corvane
