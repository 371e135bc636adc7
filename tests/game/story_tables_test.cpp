// The shipped story, read with the game's own loaders in every offered
// language. Starting from the index, every table a scenario can reach is loaded and every name in
// it is followed: cut lists, room events, branches, drawings, reactions, dead ends, items, music,
// sounds and pictures. The four languages must tell the same story step for step, and every shown
// line must fit the panel or balloon it appears in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <utf8.h>

#include "engine/log/Log.hpp"
#include "engine/resources/Resources.hpp"
#include "game/core/ColorIds.hpp"
#include "game/core/CsvReader.hpp"
#include "game/core/CutInfoEntity.hpp"
#include "game/core/EventEntity.hpp"
#include "game/core/FileContentEntity.hpp"
#include "game/core/FileEntity.hpp"
#include "game/core/IndexEntity.hpp"
#include "game/core/PictureEntity.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/core/ReactionEntity.hpp"
#include "game/core/ScenarioEntitiy.hpp"
#include "game/core/TableLoader.hpp"
#include "game/events/EventTable.hpp"
#include "game_data_fixture.hpp"

namespace corvane {
namespace {

// The tables of the settings' screens (music room, credits, library, diary), which the story never
// reads.
bool isScreenTable(const std::string& relative) {
    // The path is relative to the language folder and has no extension. The first three names must
    // match exactly, while the last covers a whole folder. checkEveryTableReached() skips these
    // tables.
    return relative == "sound" || relative == "credit" || relative == "library" || relative.starts_with("Private/");
}

namespace fs = std::filesystem;
using LangUtils::LANGUAGE;

// The tables and pictures are read from the source tree named at build time, so an edit there is
// tested without copying anything.
const fs::path kContent = fs::path(CORVANE_SOURCE_DIR) / "content";

// The drop spots of the day-1 world.
const std::set<std::string> kDay01HitAreas{"HitBack",      "HitGirlHand",     "HitGirlHead",
                                           "HitknifeHand", "HitknifeHandFar", "HitDesk"};

// Width of a shown text in full-width characters: CJK and Hangul count one, everything else
// (Latin, Cyrillic, punctuation, spaces) 0.6, so a 40-character Latin line matches 24 full-width.
double fullWidth(const std::string& text) {
    // Walks code points, not bytes, since a Hangul or CJK character takes several bytes in UTF-8.
    // Two Hangul characters and "ok!" give 2 + 3 * 0.6 = 3.8. Line breaks and markup characters
    // count 0.6 like any other narrow character.
    double width = 0;
    for (auto it = text.begin(); it != text.end();) {
        const char32_t c = utf8::next(it, text.end());
        const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
                          (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
                          (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6);
        width += wide ? 1.0 : 0.6;
    }
    return width;
}

// Three lines of 24 full-width characters in the message panel; a balloon holds less.
constexpr double kPanelWidth = 72;
// At 0.6 each, 53 Latin characters come to 31.8 and fit, while 54 come to 32.4 and do not.
constexpr double kBalloonWidth = 32;

// Accepts digits with an optional minus sign. An empty string, a lone minus, a plus sign, a space
// or a decimal point is refused.
bool isInteger(const std::string& s) {
    if (s.empty()) return false;
    std::size_t i = s[0] == '-' ? 1 : 0;
    if (i == s.size()) return false;
    for (; i < s.size(); ++i)
        if (s[i] < '0' || s[i] > '9') return false;
    return true;
}

// Pads to at least two digits, as folder and picture names need: 3 gives "03" and 12 gives "12".
std::string twoDigits(int n) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", n);
    return buffer;
}

// One language's story, walked from its index.
class StoryWalk {
public:
    // The folder is joined to table names by plain concatenation throughout the class, so it must
    // end with a slash.
    explicit StoryWalk(LANGUAGE lang) : lang_(lang), folder_(LangUtils::getScenarioFolder(lang)) {}

    // The order matters. The game's globals are set before loadForce() reads the shared tables,
    // the ids are gathered before the walk looks them up, and the checks at the end judge what the
    // whole walk has collected.
    void run() {
        GameDefine::PATH_SCENARIO = folder_;
        PrefUtils::saveLang(lang_);
        GameManager::loadForce();
        // GameManager reads these three tables itself and not through load(), so they are marked
        // as visited by hand. Without that, the last check would report them as never read.
        for (const char* table : {"item", "dead", "Cut/common/event/event"}) visited_.insert(folder_ + table);
        EXPECT_FALSE(GameManager::listItem.empty()) << folder_ << "item";
        EXPECT_FALSE(GameManager::listDead.empty()) << folder_ << "dead";
        EXPECT_FALSE(GameManager::listCommonEvent.empty()) << folder_ << "Cut/common/event/event";
        for (const ItemEntity& item : GameManager::listItem) items_.insert(item.id);
        for (const DeadEntity& dead : GameManager::listDead) deadEnds_.insert(dead.id);

        // Loaded before the days, because walkDrawing() searches these rows for each drawing.
        pictures_ = load<PictureEntity>("picture");
        for (const IndexEntity& index : load<IndexEntity>("index")) walkDay(index);
        walkCommon();
        walkFiles();
        checkDeadEnds();
        checkItems();
        checkDayCards();
        // Must stay last: a table counts as unused only when everything that could lead to it has
        // been followed.
        checkEveryTableReached();
    }

private:
    // What a cut list needs to know about where it was reached from. The folder and the drawing
    // number resolve its branches, and the round picks the day card. Common lists have an empty
    // folder.
    struct Place {
        std::string cutFolder;  // "Cut/d01/r01/"
        int round = 0;
        int draw = 0;
    };

    template <class Record>
    std::vector<Record> load(const std::string& relative) {
        // Marks the table as visited, then reads it. A missing or faulty table is recorded as a
        // failure and comes back as an empty list, so the walk goes on and one run can report
        // several problems.
        const std::string path = folder_ + relative;
        visited_.insert(path);
        EXPECT_TRUE(Resources::instance().exists(path, ResourceKind::Text)) << path << " is missing";
        std::optional<std::vector<Record>> records = loadTable<Record>(path);
        EXPECT_TRUE(records.has_value()) << path << " has a data error";
        return records.value_or(std::vector<Record>{});
    }

    // Follows one index row through its scenarios, drawings, room events and memory table. Day 1
    // of round 2 has its cut lists under "Cut/d01/r02/".
    void walkDay(const IndexEntity& index) {
        const std::vector<ScenarioEntitiy> scenarios = load<ScenarioEntitiy>("Scenario/" + index.scenarioId);
        EXPECT_FALSE(scenarios.empty()) << index.scenarioId;
        const Place place{"Cut/d" + twoDigits(index.day) + "/r" + twoDigits(index.round) + "/", index.round, 0};
        std::set<std::string> scenarioIds;
        // The highest progress among the day's scenarios. Memory rows further down may not ask for
        // more than this.
        int maxProgress = 0;
        for (const ScenarioEntitiy& s : scenarios) {
            scenarioIds.insert(s.scenarioId);
            maxProgress = std::max(maxProgress, s.progress);
            // The drawing number goes into a copy, so the room events below are still walked with
            // drawing 0.
            Place at = place;
            at.draw = s.draw;
            walkCutList(place.cutFolder + "cut/" + s.cutId, at);
            // Drawing 0 means the scenario has none, so there is no drawing list, title or
            // reaction table to look for.
            if (s.draw > 0) walkDrawing(index, at);
        }
        // The room events of the day, by the path the room objects read them from.
        const std::string eventFolder =
            "Cut/d0" + std::to_string(index.day) + "/r0" + std::to_string(index.round) + "/event/";
        for (const EventEntity& e : load<EventEntity>(eventFolder + "event")) {
            const std::string where = folder_ + eventFolder + "event: " + e.eventId;
            // An event may name no scenario at all, but one that it does name must belong to this
            // same day.
            EXPECT_TRUE(e.eventStep.empty() || scenarioIds.count(e.eventStep))
                << where << " names scenario " << e.eventStep;
            for (const std::string& item : e.refItemList)
                EXPECT_TRUE(items_.count(item)) << where << " needs item " << item;
            // An event without a cut list is allowed. One that has a list is walked from the day's
            // event folder.
            if (!e.cutId.empty()) walkCutList(place.cutFolder + "event/" + e.cutId, place);
        }
        // The round comes before the day in this name, the reverse of the cut folders: day 1 of
        // round 2 reads "Memory/round02_day01".
        const std::string memory = "Memory/round0" + std::to_string(index.round) + "_day0" + std::to_string(index.day);
        for (const FileContentEntity& row : load<FileContentEntity>(memory)) {
            // A row is shown once progress has reached its mode. If the day's highest progress is
            // 2, a row with mode 3 could never appear.
            EXPECT_LE(row.mode, maxProgress) << folder_ << memory << " row " << row.id << " is never shown";
            // The painter's rows are left out of the width limit; the other rows must fit the
            // message panel.
            if (row.name != FileContentEntity::NAME_PAINTER) {
                EXPECT_LE(fullWidth(row.text), kPanelWidth) << folder_ << memory << " row " << row.id;
            }
        }
    }

    // The documents of the file screen: each opens a memory table whose rows a document shows.
    void walkFiles() {
        for (const FileEntity& file : load<FileEntity>("File/index_root")) {
            const std::string where = folder_ + "File/index_root: " + file.id;
            // A document may have no colour, but a colour that it names must be a known one.
            EXPECT_TRUE(file.readColor.empty() || colorOfId(file.readColor)) << where << " colour " << file.readColor;
            const std::vector<FileContentEntity> rows = load<FileContentEntity>("Memory/" + file.content);
            EXPECT_FALSE(rows.empty()) << where << " opens an empty document";
            // Progress plays no part for documents: a row with a mode above 1 would stay hidden,
            // so it counts as a mistake.
            for (const FileContentEntity& row : rows)
                EXPECT_LE(row.mode, 1) << where << " row " << row.id << " is never shown";
        }
    }

    // Checks what one drawing needs: its own cut list, a row in the picture table with music that
    // exists, and a reaction table whose entries each lead to a cut list.
    void walkDrawing(const IndexEntity& index, const Place& at) {
        walkCutList(at.cutFolder + "draw/cut_draw" + twoDigits(at.draw), at);
        bool titled = false;
        // Day, round and drawing number must all match. This pass only finds out whether a row
        // exists; the next one checks the music of each match, so duplicate rows are covered too.
        for (const PictureEntity& p : pictures_)
            titled = titled || (p.day == index.day && p.round == index.round && p.drawMode == at.draw);
        EXPECT_TRUE(titled) << folder_ << "picture has no row for day " << index.day << " round " << index.round
                            << " drawing " << at.draw;
        for (const PictureEntity& p : pictures_)
            if (p.day == index.day && p.round == index.round && p.drawMode == at.draw) checkMusic(p.bgm, "picture");
        const std::string reactions = at.cutFolder + "reaction/m0" + std::to_string(at.draw) + "/reaction";
        for (const ReactionEntity& r : load<ReactionEntity>(reactions)) {
            const std::string where = folder_ + reactions + " (" + r.cutId + ")";
            // The item field may be empty, hold the marker for the last item, or name an item from
            // the table. The colour below follows the same pattern with its own marker.
            EXPECT_TRUE(r.triggerItemId.empty() || r.triggerItemId == ReactionEntity::REGIST_LAST_ITEM ||
                        items_.count(r.triggerItemId))
                << where << " item " << r.triggerItemId;
            EXPECT_TRUE(r.colorId.empty() || r.colorId == ReactionEntity::REGIST_COLOR || colorOfId(r.colorId))
                << where << " colour " << r.colorId;
            // The drop spots are listed for day 1 only, so spot names on other days are not
            // checked.
            if (index.day == 1) {
                EXPECT_TRUE(r.positionId.empty() || kDay01HitAreas.count(r.positionId))
                    << where << " spot " << r.positionId;
            }
            // The reaction's cut list lies beside its table. It gets the drawing number along with
            // it, since a branch inside it may lead back into this same folder.
            walkCutList(at.cutFolder + "reaction/m" + twoDigits(at.draw) + "/" + r.cutId, at);
        }
    }

    // These lists belong to no day, so they are walked with an empty folder. A branch in one of
    // them could not be resolved, and checkBranch() fails on it.
    void walkCommon() {
        const Place common{"", 0, 0};
        for (const char* name : {"cut_common_noitem", "cut_no_reaction", "cut_common_dead"})
            walkCutList(std::string("Cut/common/cut/") + name, common);
        for (const EventEntity& e : GameManager::listCommonEvent)
            if (!e.cutId.empty()) walkCutList("Cut/common/event/" + e.cutId, common);
    }

    void walkCutList(const std::string& relative, const Place& at) {
        // Each list is walked once, which also ends loops. load() marks a list before its cuts are
        // followed, so if A branches to B and B back to A, the second visit to A returns here. A
        // shared list is therefore checked with the place of its first caller.
        if (visited_.count(folder_ + relative)) return;
        const std::vector<CutInfoEntity> cuts = load<CutInfoEntity>(relative);
        EXPECT_FALSE(cuts.empty()) << folder_ << relative << " is empty";
        for (const CutInfoEntity& cut : cuts) checkCut(cut, relative, at);
    }

    // Chooses the check by cut type. Text is measured, names are looked up as files, and events
    // and branches go to their own methods, where a branch leads back into walkCutList().
    void checkCut(const CutInfoEntity& cut, const std::string& list, const Place& at) {
        const std::string where = folder_ + list + ": " + cut.type + " " + cut.val01;
        if (cut.type == CutInfoEntity::TYPE_PLAYER_TEXT) {
            // Object and thought lines are shown with a leading mark, which takes room in the
            // panel. Either mark counts 0.6, leaving 71.4 for the text itself.
            const std::string prefix = cut.val02 == "obj" ? "※" : cut.val02 == "think" ? "(" : "";
            EXPECT_LE(fullWidth(prefix + cut.val01), kPanelWidth) << where << " overflows the message panel";
            EXPECT_FALSE(cut.val01.empty()) << where;
        } else if (cut.type == CutInfoEntity::TYPE_GIRL_TEXT || cut.type == CutInfoEntity::TYPE_OLD_TEXT) {
            EXPECT_LE(fullWidth(cut.val01), kBalloonWidth) << where << " overflows its balloon";
        } else if (cut.type == CutInfoEntity::TYPE_EVENT) {
            checkEvent(cut, where, at);
        } else if (cut.type == CutInfoEntity::TYPE_BGM) {
            // "stop" is a command and not a track, so there is no file to look for. "close" plays
            // the same part for story images below.
            if (cut.val01 != "stop") checkMusic(cut.val01, where);
        } else if (cut.type == CutInfoEntity::TYPE_SE) {
            EXPECT_TRUE(Resources::instance().exists("Audio/SE/" + cut.val01, ResourceKind::Audio)) << where;
        } else if (cut.type == CutInfoEntity::TYPE_PAUSE) {
            EXPECT_TRUE(isInteger(cut.val01)) << where;
        } else if (cut.type == CutInfoEntity::TYPE_STORYIMAGE) {
            if (cut.val01 != "close") {
                EXPECT_TRUE(Resources::instance().exists("Textures/Story/" + cut.val01, ResourceKind::Image)) << where;
            }
        } else if (cut.type == CutInfoEntity::TYPE_IF) {
            checkBranch(cut, where, at);
        } else {
            // A misspelled type would otherwise pass unnoticed, so a type that none of the
            // branches above knows is a failure.
            ADD_FAILURE() << where << ": not a cut type";
        }
    }

    void checkEvent(const CutInfoEntity& cut, const std::string& where, const Place& at) {
        // The parameter count comes from the last filled field: a value in val03 means two, only
        // val02 means one, neither means none. Handlers are looked up by name and count together,
        // so a known name with the wrong number of parameters fails.
        const int arity = !cut.val03.empty() ? 2 : !cut.val02.empty() ? 1 : 0;
        EXPECT_NE(EventTable::shared().find(cut.val01, arity), nullptr)
            << where << " with " << arity << " parameters is no handler of the event table";
        if (cut.val01 == "goDeadScene") {
            EXPECT_TRUE(deadEnds_.count(cut.val02)) << where << ": no dead end " << cut.val02;
            // Remembered for checkDeadEnds(), which later asks that each dead end except the
            // fallback was entered from somewhere.
            deadEndsEntered_.insert(cut.val02);
        }
        if (cut.val01 == "showItemDetail") {
            EXPECT_TRUE(items_.count(cut.val02)) << where << ": no item " << cut.val02;
        }
        // These handlers take a number, but the table holds it as text, so a typing mistake has to
        // be caught here.
        if (arity == 1 && (cut.val01 == "saveDay" || cut.val01 == "addDamage" || cut.val01 == "addLife" ||
                           cut.val01 == "setLife" || cut.val01 == "setProgress")) {
            EXPECT_TRUE(isInteger(cut.val02)) << where << ": " << cut.val02 << " is not an integer";
        }
        // Day cards show the day just saved; the opening's start saves day 1.
        if (cut.val01 == "saveDay" && isInteger(cut.val02)) dayCards_.insert({at.round, std::stoi(cut.val02)});
        if (cut.val01 == "startGame") dayCards_.insert({1, 1});
    }

    // The condition is written as kind, colon, argument, and val02 names the list to go on with.
    // The kind decides which folder of the day that list is in.
    void checkBranch(const CutInfoEntity& cut, const std::string& where, const Place& at) {
        const std::size_t colon = cut.val01.find(':');
        // Leaves this method when there is no colon, before the position is used to cut the text
        // apart. The walk then goes on with the next cut.
        ASSERT_NE(colon, std::string::npos) << where;
        const std::string kind = cut.val01.substr(0, colon);
        const std::string argument = cut.val01.substr(colon + 1);
        if (kind == "ITEM_NOT") {
            EXPECT_TRUE(items_.count(argument)) << where;
        }
        // Item and flag conditions lead to the event folder. State and drawing-flag conditions
        // lead to the reactions of the current drawing, so with drawing 3 the folder is
        // "reaction/m03/".
        std::string folder;
        if (kind == "ITEM_NOT" || kind == "FLAG")
            folder = "event/";
        else if (kind == "STATE" || kind == "DRAWFLAG")
            folder = "reaction/m0" + std::to_string(at.draw) + "/";
        else
            ADD_FAILURE() << where << ": not a branch kind";
        ASSERT_FALSE(at.cutFolder.empty()) << where << ": a common list cannot branch into a day folder";
        // An unknown kind has already failed and leaves the folder empty, so its target is not
        // followed and does not add a second, misleading error.
        if (!folder.empty()) walkCutList(at.cutFolder + folder + cut.val02, at);
    }

    void checkMusic(const std::string& track, const std::string& where) {
        EXPECT_TRUE(Resources::instance().exists("Audio/BGM/" + track, ResourceKind::Audio)) << where << ": " << track;
    }

    void checkDeadEnds() {
        int common = 0;
        for (const DeadEntity& d : GameManager::listDead) {
            // The comparison adds 1 or 0, so common counts the fallback entries. The table must
            // have exactly one.
            common += d.id == DeadEntity::DEAD_COMMON;
            EXPECT_TRUE(Resources::instance().exists("Textures/Dead/" + d.id, ResourceKind::Image)) << d.id;
            // The fallback is entered without a cut; every other dead end must be reachable.
            if (d.id != DeadEntity::DEAD_COMMON) {
                EXPECT_TRUE(deadEndsEntered_.count(d.id)) << folder_ << "dead: " << d.id << " is never entered";
            }
        }
        EXPECT_EQ(common, 1) << folder_ << "dead";
    }

    void checkItems() {
        // The picture is found through the item's image name and not its id.
        for (const ItemEntity& item : GameManager::listItem)
            EXPECT_TRUE(Resources::instance().exists("Textures/Item/" + item.img + "_dessan", ResourceKind::Image))
                << item.id;
        EXPECT_TRUE(items_.count("dummy")) << "the anger timer ends a turn as the item dummy";
    }

    void checkDayCards() {
        // The pairs are kept in a set, so a card reached from several cuts is checked and reported
        // once.
        for (const auto& [round, day] : dayCards_)
            EXPECT_TRUE(Resources::instance().exists("Textures/Day/r" + twoDigits(round) + "_d" + twoDigits(day),
                                                     ResourceKind::Image))
                << "day card of round " << round << " day " << day;
    }

    // Every table in the folder is one the story reaches (the tables of the settings' screens are
    // read by those screens, the credits by the ending roll and the credits screen, not by the story).
    void checkEveryTableReached() {
        // Works from the disk back to the walk: each CSV file found must have been visited, which
        // exposes tables that nothing names any more.
        for (const auto& entry : fs::recursive_directory_iterator(kContent / folder_)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".csv") continue;
            std::string path =
                folder_ + fs::relative(entry.path(), kContent / folder_).replace_extension().generic_string();
            // The language folder is cut off again, since isScreenTable() expects the relative
            // name.
            if (isScreenTable(path.substr(folder_.size()))) continue;
            EXPECT_TRUE(visited_.count(path)) << path << " is never read by the story";
        }
    }

    LANGUAGE lang_;
    std::string folder_;
    std::vector<PictureEntity> pictures_;
    // The first two hold the ids that exist, filled before the walk. The other two grow during it:
    // dead ends entered by a cut, and tables read, kept as language folder plus name without
    // extension. They start empty for each language because each gets its own StoryWalk.
    std::set<std::string> items_, deadEnds_, deadEndsEntered_, visited_;
    std::set<std::pair<int, int>> dayCards_;
};

class StoryTablesTest : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        // Points the game's loaders at the same folder the disk scan uses. If that fails, the test
        // body does not run, which spares a flood of missing-file errors.
        ASSERT_TRUE(Resources::instance().setContentRoot(kContent));
    }
};

TEST_F(StoryTablesTest, EveryLanguageLoadsAndEveryNameLeadsSomewhere) {
    for (LANGUAGE lang : GameDefine::LANG_LIST) {
        SCOPED_TRACE(LangUtils::getScenarioFolder(lang));
        // A new capture for each language, opened before the walk, so that messages logged during
        // loading are caught as well.
        LogCapture log;
        StoryWalk(lang).run();
        // Anything logged at warning level or above fails the test, even when the loader recovered
        // and returned records.
        for (const LogCapture::Line& line : log.lines())
            EXPECT_LT(line.level, LogLevel::Warning) << "logged while reading: " << line.text;
    }
}

TEST_F(StoryTablesTest, TitlePicturesForEveryRoundTheStoryReachesAndEveryLanguage) {
    for (const char* image : {"title_round01", "title_round02"})
        EXPECT_TRUE(Resources::instance().exists(std::string("Textures/Title/") + image, ResourceKind::Image)) << image;
    for (LANGUAGE lang : GameDefine::LANG_LIST) {
        // The logo name ends in the language's name, so a language added to the list needs its own
        // logo picture.
        const std::string logo = "Textures/Title/title_logo_font_" + std::string(LangUtils::languageName(lang));
        EXPECT_TRUE(Resources::instance().exists(logo, ResourceKind::Image)) << logo;
    }
}

// The columns of a table that hold shown text, which the languages may word differently; every
// other field must be the same in all four, so that each language plays the same steps.
std::set<std::size_t> textColumns(const std::string& relative, const std::vector<std::string>& fields) {
    // Columns count from 0, so in the index only the title, the fourth field, may differ between
    // languages. The sets must be kept in step with the column order of the tables.
    if (relative == "index") return {3};
    if (relative == "picture") return {3, 4};
    if (relative == "item") return {1, 17};
    if (relative == "dead") return {4, 5, 6};
    if (relative == "sound") return {0, 1, 2, 3};
    if (relative == "credit") return {1, 3};
    if (relative == "library") return {0, 2};
    if (relative.starts_with("Private/")) return {0};
    if (relative.starts_with("Scenario/")) return {1};
    if (relative.starts_with("Memory/")) return {4, 5};
    if (relative.starts_with("File/")) return {4};
    // The remaining tables are judged row by row: if the first field is one of the three text
    // types, the second may be worded differently. Any other row has no free column and must be
    // identical.
    const std::string& type = fields.at(0);
    if (type == CutInfoEntity::TYPE_PLAYER_TEXT || type == CutInfoEntity::TYPE_GIRL_TEXT ||
        type == CutInfoEntity::TYPE_OLD_TEXT)
        return {1};
    return {};
}

std::string readFile(const fs::path& file) {
    // Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
    // string, not an error.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Names are relative, without extension and with forward slashes, so the sets of two language
// folders can be compared directly.
std::set<std::string> tablesIn(const fs::path& folder) {
    std::set<std::string> tables;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".csv")
            tables.insert(fs::relative(entry.path(), folder).replace_extension().generic_string());
    return tables;
}

// English is the reference and the other languages are each compared with it, so they need no
// comparison among themselves. The files are parsed as plain CSV, without the game's loaders.
TEST(StoryTablesLanguages, EveryLanguageHasTheSameTablesStepForStep) {
    const std::string english = LangUtils::getScenarioFolder(LANGUAGE::ENGLISH);
    const std::set<std::string> tables = tablesIn(kContent / english);
    // With no tables the loops below would have nothing to compare and the test would pass without
    // checking anything.
    ASSERT_FALSE(tables.empty());
    for (LANGUAGE lang : GameDefine::LANG_LIST) {
        const std::string folder = LangUtils::getScenarioFolder(lang);
        if (folder == english) continue;
        EXPECT_EQ(tablesIn(kContent / folder), tables) << folder;
        for (const std::string& table : tables) {
            const CsvTable mine = CsvTable::parse(readFile(kContent / english / (table + ".csv")));
            const CsvTable theirs = CsvTable::parse(readFile(kContent / folder / (table + ".csv")));
            // Rows are then compared by position, so the counts must match first. A table absent
            // from one language reads as empty and, if the English one has rows, ends the test
            // here.
            ASSERT_EQ(theirs.size(), mine.size()) << folder << table;
            const auto mineRows = mine.toLists();
            const auto theirRows = theirs.toLists();
            for (std::size_t r = 0; r < mineRows.size(); ++r) {
                const std::string where = folder + table + " line " + std::to_string(mine[r].line());
                ASSERT_EQ(theirRows[r].size(), mineRows[r].size()) << where;
                // The English row decides which columns are text. If the other language has a
                // different cut type in that row, the difference shows up in column 0.
                const std::set<std::size_t> text = textColumns(table, mineRows[r]);
                for (std::size_t c = 0; c < mineRows[r].size(); ++c) {
                    if (text.count(c)) {
                        // The wording may differ, but a line that is blank in one language must be
                        // blank in the other, so no text goes missing or appears in just one of
                        // them.
                        EXPECT_EQ(theirRows[r][c].empty(), mineRows[r][c].empty()) << where << " column " << c;
                    } else {
                        EXPECT_EQ(theirRows[r][c], mineRows[r][c]) << where << " column " << c;
                    }
                }
            }
        }
    }
}

// English dead ends as the story bible wants them: a short title and a coroner's report.
TEST(StoryTablesLanguages, DeadEndsHaveShortTitlesAndCoronersReports) {
    const std::string text = readFile(kContent / LangUtils::getScenarioFolder(LANGUAGE::ENGLISH) / "dead.csv");
    for (const auto& row : CsvTable::parse(text).toLists()) {
        // The title and report are read at positions 4 and 6 below, so a shorter row has to stop
        // the test first.
        ASSERT_GE(row.size(), 7u);
        const std::string& title = row[4];
        // Words are counted as spaces plus one: "Bitten by night" has two spaces and makes three
        // words. Two to four are allowed.
        const int words = 1 + static_cast<int>(std::count(title.begin(), title.end(), ' '));
        EXPECT_TRUE(words >= 2 && words <= 4) << row[0] << ": " << title;
        const std::string& report = row[6];
        int sentences = 0;
        // A full stop ends a sentence only at the end of the text or before a space, so the one in
        // "3.5" is not counted. Question and exclamation marks do not count either.
        for (std::size_t i = 0; i < report.size(); ++i)
            sentences += report[i] == '.' && (i + 1 == report.size() || report[i + 1] == ' ');
        EXPECT_TRUE(sentences >= 2 && sentences <= 4) << row[0] << ": " << sentences << " sentences";
        EXPECT_TRUE(report.starts_with("The victim")) << row[0];
    }
}

}  // namespace
}  // namespace corvane
