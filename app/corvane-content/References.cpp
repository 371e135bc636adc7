// The reference check; see References.hpp.
#include "app/corvane-content/References.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <set>

#include "app/corvane-content/Lint.hpp"
#include "app/corvane-content/PackMedia.hpp"
#include "engine/resources/JsonDocument.hpp"
#include "engine/resources/Resources.hpp"
#include "game/core/CutInfoEntity.hpp"
#include "game/core/DeadEntity.hpp"
#include "game/core/EventEntity.hpp"
#include "game/core/FileContentEntity.hpp"
#include "game/core/IndexEntity.hpp"
#include "game/core/ItemEntity.hpp"
#include "game/core/PictureEntity.hpp"
#include "game/core/ReactionEntity.hpp"
#include "game/core/ScenarioEntitiy.hpp"
#include "game/core/ScenarioLayout.hpp"
#include "game/core/TableReader.hpp"
#include "game/events/EventTable.hpp"
#include "game/items/ItemResources.hpp"
#include "game/lang/LangUtils.hpp"
#include "game/main/ScriptNumbers.hpp"

namespace corvane::content {

namespace fs = std::filesystem;
using LangUtils::LANGUAGE;

namespace {

// The cut lists the game itself names in the common folder.
constexpr std::array<const char*, 3> kCommonCutLists{"cut_common_noitem", "cut_no_reaction", "cut_common_dead"};

// Two is the least width, not the greatest: 3 gives "03", 12 gives "12" and 123 keeps its three
// digits.
std::string twoDigits(int n) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", n);
    return buffer;
}

// A table's records with the row each came from, so findings can point at a field.
template <class Record>
struct Rows {
    // load fills this from the path it opened, and report puts it in front of the line and column.
    std::string shown;  // the file as errors name it
    std::vector<Record> records;
    // report uses an index into records to look up this list, so the two must keep the same length
    // and order.
    std::vector<std::pair<int, std::vector<int>>> places;  // line, column of each field
    bool noRows = false;                                   // neither records nor lines in error
};

// What the scenes and templates hold: every object name, and the event ids of the room objects.
struct SceneContent {
    // When false, the checks against the two sets below are skipped; with empty sets they would
    // report each name as missing.
    bool present = false;  // the pack has a main scene to check against
    std::set<std::string, std::less<>> objectNames;
    std::set<std::string, std::less<>> roomEventIds;

    // Descends through the children of objects and arrays alike, so nested objects are found at
    // whatever depth. A string "name" counts on whichever object carries it, but an event id
    // counts only when the same object has the type "RoomEvent".
    void collect(const JsonValue& node) {
        if (node.isObject()) {
            if (const JsonValue* name = node.find("name"); name && name->isString())
                objectNames.emplace(name->asString());
            if (const JsonValue* type = node.find("type"); type && type->asString() == "RoomEvent")
                if (const JsonValue* id = node.find("eventId"); id && id->isString())
                    roomEventIds.emplace(id->asString());
        }
        for (const JsonValue& child : node.items()) collect(child);
    }
};

// The main scene is the switch: without it nothing is read and present stays false. With it, both
// folders are pooled into one pair of sets, so a name counts as known whichever scene or template
// holds it.
SceneContent readSceneContent(const fs::path& contentDir) {
    SceneContent scenes;
    scenes.present = fs::is_regular_file(contentDir / "Scenes" / "MainScene.json");
    if (!scenes.present) return scenes;
    for (const char* folder : {"Scenes", "Templates"}) {
        // With an error code a folder that is not there just skips the loop; the overload without
        // one would throw for a pack that has no Templates folder.
        std::error_code ec;
        for (auto it = fs::recursive_directory_iterator(contentDir / folder, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (!it->is_regular_file() || it->path().extension() != ".json") continue;
            std::optional<std::string> text = readContentFile(it->path());
            std::string error;
            // A file that does not parse is the scene tests' finding; its names are simply unknown here.
            if (!text) continue;
            if (std::optional<JsonDocument> doc =
                    JsonDocument::parse(std::move(*text), it->path().generic_string(), error))
                scenes.collect(doc->root());
        }
    }
    return scenes;
}

// One language folder's story, walked from its index.
class StoryReferences {
public:
    // Apart from the folder path, the arguments are kept as references and must outlive the
    // object. checkReferences builds and runs it in one expression, with media and scenes shared
    // by the languages.
    StoryReferences(const fs::path& contentDir, LANGUAGE lang, const Resources& resources, PackMedia& media,
                    const SceneContent& scenes, std::vector<std::string>& errors)
        : folder_(contentDir / LangUtils::getScenarioFolder(lang)),
          resources_(resources),
          media_(media),
          scenes_(scenes),
          errors_(errors) {}

    // The order matters. checkItems and checkDeadEnds fill items_ and deadEnds_, and pictures_ is
    // loaded, before the first day is walked, because events, reactions, cuts and drawings are
    // looked up in them. Walking a day earlier would report its items and dead ends as unknown.
    // Without a readable index that has rows, nothing else is checked.
    void run() {
        const auto index = load<IndexEntity>(std::string(ScenarioLayout::INDEX));
        if (!index || !needsRows(*index, "the index needs a day to start the story at")) return;
        // A missing item, dead end or picture table gets no finding of its own here. What it would
        // have supplied stays empty, so the rows that refer to it are the ones reported.
        if (const auto items = load<ItemEntity>(std::string(ScenarioLayout::ITEM))) checkItems(*items);
        if (const auto dead = load<DeadEntity>(std::string(ScenarioLayout::DEAD))) checkDeadEnds(*dead);
        pictures_ = load<PictureEntity>(std::string(ScenarioLayout::PICTURE));
        if (pictures_) checkPictures(*pictures_);
        for (std::size_t i = 0; i < index->records.size(); ++i) walkDay(*index, i);
        walkCommon();
    }

private:
    // Where a cut list lies and what its "if" branches resolve against.
    struct Place {
        std::string cutFolder;  // "Cut/d01/r01/"; empty for the common folder
        int day = 0;
        int round = 0;  // 0 for the common folder
        // Stays 0 outside a drawing, which is how checkBranch knows to refuse STATE and DRAWFLAG.
        int draw = 0;
    };

    fs::path fileOf(const std::string& relative) const { return folder_ / (relative + ".csv"); }
    bool tableExists(const std::string& relative) const { return fs::is_regular_file(fileOf(relative)); }

    // Reads one table and notes in the row callback where each record and its fields stand.
    // nullopt means the file could not be read; the callers decide whether that is a finding.
    // Parse errors are not passed on, only counted into noRows.
    template <class Record>
    std::optional<Rows<Record>> load(const std::string& relative) {
        const fs::path file = fileOf(relative);
        const std::optional<std::string> text = readContentFile(file);
        if (!text) return std::nullopt;
        Rows<Record> rows;
        rows.shown = file.generic_string();
        // Format errors are the table check's; a line in error is simply not followed here.
        Table<Record> table =
            readTable<Record>(rows.shown, *text, OnDataError::Collect, [&](Record&, const CsvRow& row) {
                // The row is at hand only during the callback, while findings are reported after
                // the whole table is read, so the columns are copied out.
                std::vector<int> columns;
                for (std::size_t c = 0; c < row.size(); ++c) columns.push_back(row.column(c));
                rows.places.emplace_back(row.line(), std::move(columns));
                return true;
            });
        rows.records = std::move(table.records);
        // Tells an empty table from one whose lines failed to parse: if its only row is in error,
        // records is empty but noRows is false, and needsRows stays quiet.
        rows.noRows = rows.records.empty() && table.errors.empty();
        return rows;
    }

    // record and field count from 0, so field 2 is the third column of the table. A row too short
    // for the field is reported at column 1: with three fields, asking for field 4 does that.
    template <class Record>
    void report(const Rows<Record>& rows, std::size_t record, std::size_t field, const std::string& message) {
        const auto& [line, columns] = rows.places[record];
        const int column = field < columns.size() ? columns[field] : 1;
        errors_.push_back(TableError{rows.shown, line, column, message}.format());
    }

    bool hasResource(const std::string& path, ResourceKind kind) const { return resources_.exists(path, kind); }

    // A table the story cannot go on without when it is empty.
    template <class Record>
    bool needsRows(const Rows<Record>& rows, std::string_view what) {
        // There is no row to point at, so the finding stands at 1:1. The result tells the caller
        // whether to go on; walkDay can ignore it, since its loop over no records does nothing.
        if (rows.noRows) errors_.push_back(rows.shown + ":1:1: no rows: " + std::string(what));
        return !rows.noRows;
    }

    // An image or sound the field names: there, and one the game can show or play.
    template <class Record>
    void checkImage(const Rows<Record>& rows, std::size_t record, std::size_t field, const std::string& path,
                    const std::string& missing) {
        // Existence is asked first, so a file that is not there gets the caller's wording, which
        // can say what refers to it. At most one finding comes out per field.
        if (!media_.imageExists(path))
            report(rows, record, field, missing);
        else if (const std::string& problem = media_.imageProblem(path); !problem.empty())
            report(rows, record, field, problem);
    }
    template <class Record>
    void checkSound(const Rows<Record>& rows, std::size_t record, std::size_t field, const std::string& path,
                    const std::string& missing) {
        // The same order as in checkImage: the caller's text for an absent file, the media's own
        // reason for one that cannot be played.
        if (!media_.soundExists(path))
            report(rows, record, field, missing);
        else if (const std::string& problem = media_.soundProblem(path); !problem.empty())
            report(rows, record, field, problem);
    }

    // --- the tables every folder has ---

    void checkItems(const Rows<ItemEntity>& items) {
        for (std::size_t i = 0; i < items.records.size(); ++i) {
            const ItemEntity& item = items.records[i];
            // The id is entered before its image and template are checked, so an item with a
            // missing image is reported once for that and still counts as known to the rows that
            // name it.
            items_.insert(item.id);
            if (!item.img.empty())
                checkImage(items, i, 2, ItemResources::sketchImage(item.img),
                           "no image " + ItemResources::sketchImage(item.img) + " for item " + item.id);
            // Only the presence of the template is tested here; its content is not opened.
            if (!item.pictureTemplate.empty() &&
                !hasResource(ItemResources::pictureTemplate(item.pictureTemplate), ResourceKind::Text))
                report(items, i, 9,
                       "no template " + ItemResources::pictureTemplate(item.pictureTemplate) + " for item " + item.id);
        }
    }

    void checkDeadEnds(const Rows<DeadEntity>& dead) {
        for (std::size_t i = 0; i < dead.records.size(); ++i) {
            // The id does double duty: cuts with goDeadScene are checked against this set, and the
            // image carries the id as its file name.
            deadEnds_.insert(dead.records[i].id);
            const std::string image = "Textures/Dead/" + dead.records[i].id;
            checkImage(dead, i, 0, image, "no image " + image + " for this dead end");
        }
    }

    // Only the music is checked from these rows. The day, round and drawing they stand for are
    // matched later, in walkDrawing.
    void checkPictures(const Rows<PictureEntity>& pictures) {
        for (std::size_t i = 0; i < pictures.records.size(); ++i) checkMusic(pictures, i, 5, pictures.records[i].bgm);
    }

    template <class Record>
    void checkMusic(const Rows<Record>& rows, std::size_t record, std::size_t field, const std::string& track) {
        // An empty track and the word "stop" name no file; other values are looked for under
        // Audio/BGM/.
        if (track.empty() || track == "stop") return;
        checkSound(rows, record, field, "Audio/BGM/" + track, "no music Audio/BGM/" + track);
    }

    // --- a day and round, from its index row ---

    void walkDay(const Rows<IndexEntity>& index, std::size_t row) {
        // Follows one index row: the scenario list, the cut list and drawing of each scenario,
        // then the room events and the memory table. The room events have to come after the loop,
        // because their steps are checked against the complete set of scenario ids.
        const IndexEntity& day = index.records[row];
        const std::string list = ScenarioLayout::scenarioList(day.scenarioId);
        const auto scenarios = load<ScenarioEntitiy>(list);
        if (!scenarios) {
            // Without its scenario list the day is given up here, so its room events and memory
            // table are not looked at either.
            report(index, row, 4, "no scenario list " + list);
            return;
        }
        needsRows(*scenarios, "a day needs a scenario to play");
        const Place place{ScenarioLayout::cutFolder(day.day, day.round), day.day, day.round, 0};
        std::set<std::string> scenarioIds;
        for (std::size_t i = 0; i < scenarios->records.size(); ++i) {
            const ScenarioEntitiy& s = scenarios->records[i];
            scenarioIds.insert(s.scenarioId);
            // A fresh copy for each scenario keeps its draw number from reaching the next scenario
            // or the room events below, which use place with draw 0.
            Place at = place;
            at.draw = s.draw;
            followCutList(*scenarios, i, 2, ScenarioLayout::scenarioCutList(day.day, day.round, s.cutId), at);
            // A draw of 0 means the scenario has no drawing, so no picture row or reaction table
            // is asked for.
            if (s.draw > 0) walkDrawing(day, *scenarios, i, at);
        }
        // A day without a readable event table is passed over without a finding, and the memory
        // table below is treated the same way.
        if (const auto rows = load<EventEntity>(ScenarioLayout::eventTable(day.day, day.round)))
            checkRoomEvents(*rows, place, &scenarioIds);
        const std::string memory = ScenarioLayout::memoryTable(ScenarioLayout::memoryTableName(day.day, day.round));
        if (const auto rows = load<FileContentEntity>(memory)) checkMemory(*rows);
    }

    // Looks for what a drawing needs: its start cut list, a picture row and a reaction table. When
    // one is lacking, the finding points at field 4 of the scenario row; problems inside the
    // reaction table point at the reaction's own row.
    void walkDrawing(const IndexEntity& day, const Rows<ScenarioEntitiy>& scenarios, std::size_t row, const Place& at) {
        followCutList(scenarios, row, 4, ScenarioLayout::drawStartCutList(at.day, at.round, at.draw), at);
        // Without a loaded picture table this is false, so each drawing is reported as having no
        // picture row.
        const bool titled =
            pictures_ && std::any_of(pictures_->records.begin(), pictures_->records.end(), [&](const PictureEntity& p) {
                return p.day == day.day && p.round == day.round && p.drawMode == at.draw;
            });
        if (!titled)
            report(scenarios, row, 4,
                   "no picture row for day " + std::to_string(day.day) + ", round " + std::to_string(day.round) +
                       ", drawing " + std::to_string(at.draw));
        const std::string table = ScenarioLayout::reactionTable(at.day, at.round, at.draw);
        const auto reactions = load<ReactionEntity>(table);
        if (!reactions) {
            report(scenarios, row, 4, "no reaction table " + table);
            return;
        }
        for (std::size_t i = 0; i < reactions->records.size(); ++i) {
            const ReactionEntity& r = reactions->records[i];
            // REGIST_LAST_ITEM is a special value of the column rather than an item id, so looking
            // it up would give a false finding.
            if (!r.triggerItemId.empty() && r.triggerItemId != ReactionEntity::REGIST_LAST_ITEM)
                checkItem(*reactions, i, 4, r.triggerItemId);
            if (!r.positionId.empty() && scenes_.present && !scenes_.objectNames.count(r.positionId))
                report(*reactions, i, 6, "no scene object " + r.positionId + " to draw onto");
            // Passing at on keeps the draw number, which STATE and DRAWFLAG branches in the
            // reaction's cut list need to find their folder.
            followCutList(*reactions, i, 9, ScenarioLayout::reactionCutList(at.day, at.round, at.draw, r.cutId), at);
        }
    }

    // Serves a day's events and the common ones. The common table comes with a null scenarioIds,
    // which turns off the step check, since its events belong to no single day whose scenarios
    // could be compared.
    void checkRoomEvents(const Rows<EventEntity>& rows, const Place& place, const std::set<std::string>* scenarioIds) {
        // An empty cutFolder marks the common table, whose event cut lists lie below the common
        // folder instead of a day's.
        const std::string folder = (place.cutFolder.empty() ? ScenarioLayout::commonFolder() : place.cutFolder) +
                                   std::string(ScenarioLayout::EVENT_FOLDER);
        for (std::size_t i = 0; i < rows.records.size(); ++i) {
            const EventEntity& e = rows.records[i];
            if (scenes_.present && !scenes_.roomEventIds.count(e.eventId))
                report(rows, i, 0, "no room object carries event " + e.eventId);
            if (scenarioIds && !e.eventStep.empty() && !scenarioIds->count(e.eventStep))
                report(rows, i, 2, "no scenario " + e.eventStep + " on this day");
            for (const std::string& item : e.refItemList) checkItem(rows, i, 4, item);
            // An event may go without a cut list, so an empty id is not followed; it would
            // otherwise be reported as a missing file.
            if (!e.cutId.empty()) followCutList(rows, i, 6, folder + e.cutId, place);
        }
    }

    void checkMemory(const Rows<FileContentEntity>& rows) {
        for (std::size_t i = 0; i < rows.records.size(); ++i) {
            const FileContentEntity& m = rows.records[i];
            // The dream script of the story scene shows its pictures from the wiki folder.
            if (!m.image.empty())
                checkImage(rows, i, 8, "Textures/Wiki/" + m.image, "no picture Textures/Wiki/" + m.image);
            checkMusic(rows, i, 9, m.bgm);
        }
    }

    void walkCommon() {
        // The default values stand for "no day": the empty folder makes checkBranch refuse
        // branches, and round 0 keeps checkEvent from looking for a day card.
        const Place common;
        for (const char* name : kCommonCutLists) {
            const std::string list = ScenarioLayout::commonCutList(name);
            // No table row names these lists, so followCutList has nothing to point at and the
            // finding goes to the absent file itself.
            if (!tableExists(list))
                errors_.push_back(fileOf(list).generic_string() + ":1:1: missing: the game plays this cut list");
            else
                walkCutList(list, common);
        }
        if (const auto rows = load<EventEntity>(ScenarioLayout::commonEventTable()))
            checkRoomEvents(*rows, common, nullptr);
    }

    // --- cut lists ---

    template <class Record>
    void followCutList(const Rows<Record>& from, std::size_t record, std::size_t field, const std::string& list,
                       const Place& at) {
        // This test comes before the walked_ guard in walkCutList, so each row naming a missing
        // list gets its own finding, while an existing list is walked only once.
        if (!tableExists(list)) {
            report(from, record, field, "no cut list " + list);
            return;
        }
        walkCutList(list, at);
    }

    void walkCutList(const std::string& list, const Place& at) {
        // insert gives false for a list already walked. This ends the recursion when an IF cut
        // leads back to its own list or to one before it, which would otherwise go on without end.
        // A list shared by several places is therefore checked with the place that reached it
        // first.
        if (!walked_.insert(list).second) return;
        const auto cuts = load<CutInfoEntity>(list);
        // A list that exists but cannot be read is left without a finding here; an empty one is
        // reported by needsRows.
        if (!cuts || !needsRows(*cuts, "a cut list the game plays needs a cut, or the story stands still")) return;
        for (std::size_t i = 0; i < cuts->records.size(); ++i) checkCut(*cuts, i, at);
    }

    // Sends a cut to the check for its type. Throughout these checks field 0 is the type and
    // fields 1 to 3 are val01 to val03, so the field number given to report must match the value
    // tested. A player text refers to nothing and needs no check.
    void checkCut(const Rows<CutInfoEntity>& cuts, std::size_t i, const Place& at) {
        const CutInfoEntity& cut = cuts.records[i];
        if (cut.type == CutInfoEntity::TYPE_PLAYER_TEXT) {
            return;
        } else if (cut.type == CutInfoEntity::TYPE_GIRL_TEXT || cut.type == CutInfoEntity::TYPE_OLD_TEXT) {
            checkBalloon(cuts, i);
        } else if (cut.type == CutInfoEntity::TYPE_EVENT) {
            checkEvent(cuts, i, at);
        } else if (cut.type == CutInfoEntity::TYPE_BGM) {
            checkMusic(cuts, i, 1, cut.val01);
        } else if (cut.type == CutInfoEntity::TYPE_SE) {
            checkSound(cuts, i, 1, "Audio/SE/" + cut.val01, "no sound Audio/SE/" + cut.val01);
        } else if (cut.type == CutInfoEntity::TYPE_PAUSE) {
            if (!parseScriptInt(cut.val01))
                report(cuts, i, 1, "a pause needs whole milliseconds, found " + quoteField(cut.val01));
        } else if (cut.type == CutInfoEntity::TYPE_STORYIMAGE) {
            // "close" names no image, so it is not looked up under Textures/Story/.
            if (cut.val01 != "close")
                checkImage(cuts, i, 1, "Textures/Story/" + cut.val01, "no story image Textures/Story/" + cut.val01);
        } else if (cut.type == CutInfoEntity::TYPE_IF) {
            checkBranch(cuts, i, at);
        } else {
            report(cuts, i, 0, "unknown cut type " + quoteField(cut.type));
        }
    }

    // Where a balloon shows and how large, as the cut player reads them.
    void checkBalloon(const Rows<CutInfoEntity>& cuts, std::size_t i) {
        const CutInfoEntity& cut = cuts.records[i];
        const bool old = cut.type == CutInfoEntity::TYPE_OLD_TEXT;
        // These words stand in place of a position, and the scale is not looked at either.
        // "DeadZoom" holds for both kinds of balloon, but "Normal" only for an old text; on a girl
        // text it goes on to the position test below.
        if (cut.val02 == "DeadZoom" || (old && cut.val02 == "Normal")) return;
        if (!cut.val02.empty() && !parseScriptPosition(cut.val02))
            report(cuts, i, 2, "a balloon position is x_y_z in whole numbers, found " + quoteField(cut.val02));
        if (!cut.val03.empty() && !parseScriptFloat(cut.val03))
            report(cuts, i, 3, "a balloon scale is a number, found " + quoteField(cut.val03));
    }

    void checkEvent(const Rows<CutInfoEntity>& cuts, std::size_t i, const Place& at) {
        const CutInfoEntity& cut = cuts.records[i];
        // The last filled field decides the count: a filled val03 gives 2 even if val02 is empty,
        // val02 alone gives 1, and neither gives 0. Events are looked up by name and this count
        // together.
        const int parameters = !cut.val03.empty() ? 2 : !cut.val02.empty() ? 1 : 0;
        if (!EventTable::shared().find(cut.val01, parameters)) {
            report(cuts, i, 1, "no event " + cut.val01 + " with " + std::to_string(parameters) + " parameter(s)");
            // With no matching event there are no argument types to test, so the checks on named
            // things below are skipped as well.
            return;
        }
        // Two entries are enough because parameters is at most 2. Argument a is read from
        // values[a] and stands in field 2 + a, so the second argument is reported at field 3.
        const std::string* values[] = {&cut.val02, &cut.val03};
        const std::vector<EventTable::Argument> arguments = EventTable::shared().argumentsOf(cut.val01, parameters);
        for (std::size_t a = 0; a < arguments.size(); ++a) {
            const std::string& value = *values[a];
            if (arguments[a] == EventTable::Argument::WholeNumber && !parseScriptInt(value))
                report(cuts, i, 2 + a, "event " + cut.val01 + " takes a whole number, found " + quoteField(value));
            if (arguments[a] == EventTable::Argument::Number && !parseScriptFloat(value))
                report(cuts, i, 2 + a, "event " + cut.val01 + " takes a number, found " + quoteField(value));
        }
        // The arguments that name things of the pack.
        const std::string& id = cut.val01;
        if (id == "goDeadScene" && !deadEnds_.count(cut.val02)) report(cuts, i, 2, "no dead end " + cut.val02);
        // The day card that follows shows the day saved here.
        if (id == "saveDay" && at.round > 0)
            if (const std::optional<int> day = parseScriptInt(cut.val02)) {
                // The round comes from the place and the day from the argument: in round 1, "3"
                // gives Textures/Day/r01_d03. Common lists have round 0 and do not get here, and
                // neither does an argument that is not a whole number, since it names no card.
                const std::string card = "Textures/Day/r" + twoDigits(at.round) + "_d" + twoDigits(*day);
                checkImage(cuts, i, 2, card, "no day card " + card);
            }
        // targetCurrentItem has an item in val02 only in its form with two parameters; val03 is
        // then the scene object tested further down.
        if (id == "showItemDetail" || id == "registCurrentColorToItem" ||
            (id == "targetCurrentItem" && parameters == 2))
            checkItem(cuts, i, 2, cut.val02);
        if (scenes_.present && (id == "showRoomEvent" || id == "hideRoomEvent") &&
            !scenes_.roomEventIds.count(cut.val02))
            report(cuts, i, 2, "no room object carries event " + cut.val02);
        if (scenes_.present && id == "targetCurrentItem" && parameters == 2 && !scenes_.objectNames.count(cut.val03))
            report(cuts, i, 3, "no scene object " + cut.val03 + " to target");
    }

    void checkBranch(const Rows<CutInfoEntity>& cuts, std::size_t i, const Place& at) {
        const CutInfoEntity& cut = cuts.records[i];
        // Splits val01 at the first colon: "FLAG:a" gives the kind "FLAG" and the argument "a".
        // Without a colon, find returns npos, so substr takes the whole text as the kind and the
        // argument is empty.
        const std::size_t colon = cut.val01.find(':');
        const std::string kind = cut.val01.substr(0, colon);
        const std::string argument = colon == std::string::npos ? "" : cut.val01.substr(colon + 1);
        std::string folder;
        if (kind == "ITEM_NOT" || kind == "FLAG") {
            folder = ScenarioLayout::EVENT_FOLDER;
            // Only this kind has an argument that can be checked, an item id; the arguments of the
            // other three kinds are not looked up.
            if (kind == "ITEM_NOT") checkItem(cuts, i, 1, argument);
        } else if (kind == "STATE" || kind == "DRAWFLAG") {
            // The folder below is built from the drawing's number, so without a drawing there is
            // no folder to branch into.
            if (at.draw <= 0) {
                report(cuts, i, 1, kind + " branches only inside a drawing");
                return;
            }
            folder = ScenarioLayout::reactionFolder(at.draw);
        } else {
            report(cuts, i, 1,
                   "unknown branch " + quoteField(cut.val01) + ", expected ITEM_NOT, FLAG, STATE or DRAWFLAG");
            return;
        }
        // In practice this catches ITEM_NOT and FLAG in common lists, because there the draw
        // number is 0 and the other two kinds were refused above.
        if (at.cutFolder.empty()) {
            report(cuts, i, 2, "a common cut list cannot branch into a day's folder");
            return;
        }
        // The target is the day's folder, then the event or reaction folder, then val02.
        // followCutList leads back into walkCutList with the same place, so branches inside the
        // target resolve against the same day and drawing.
        followCutList(cuts, i, 2, at.cutFolder + folder + cut.val02, at);
    }

    template <class Record>
    void checkItem(const Rows<Record>& rows, std::size_t record, std::size_t field, const std::string& id) {
        if (!items_.count(id)) report(rows, record, field, "no item " + id);
    }

    fs::path folder_;
    const Resources& resources_;
    // Not const, because asking for a problem stores the answer in PackMedia; sharing one object
    // lets later languages reuse it.
    PackMedia& media_;
    const SceneContent& scenes_;
    std::vector<std::string>& errors_;
    // Set by run before the first day. It stays empty when the table cannot be read, and
    // walkDrawing tests for that.
    std::optional<Rows<PictureEntity>> pictures_;
    std::set<std::string> items_;
    std::set<std::string> deadEnds_;
    // Holds list names relative to the language folder. Each language has its own object and so
    // its own set, which means the same list is walked again for the next language.
    std::set<std::string> walked_;
};

}  // namespace

void checkReferences(const fs::path& contentDir, std::vector<std::string>& errors) {
    // Declared before media, which keeps a reference to it, so that it is also destroyed after
    // media.
    const Resources resources(contentDir);
    PackMedia media(resources);
    // Read once for the whole pack, since the scenes and templates do not lie in the language
    // folders.
    const SceneContent scenes = readSceneContent(contentDir);
    for (LANGUAGE lang : allLanguages())
        if (fs::is_directory(contentDir / LangUtils::getScenarioFolder(lang)))
            StoryReferences(contentDir, lang, resources, media, scenes, errors).run();
    // The event table does not depend on the language, so its duplicates are reported once, after
    // the loop, and without a file position.
    for (const std::string& row : EventTable::shared().duplicates())
        errors.push_back("event table: " + row + " is registered twice");
}

}  // namespace corvane::content
