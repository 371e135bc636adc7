// Table kinds of the content tool; see TableKinds.hpp.
#include "app/corvane-content/TableKinds.hpp"

#include <charconv>

#include "game/audio/SoundEntity.hpp"
#include "game/core/ColorIds.hpp"
#include "game/core/CreditEntity.hpp"
#include "game/core/CutInfoEntity.hpp"
#include "game/core/DeadEntity.hpp"
#include "game/core/EventEntity.hpp"
#include "game/core/FileContentEntity.hpp"
#include "game/core/FileEntity.hpp"
#include "game/core/GameDefine.hpp"
#include "game/core/IndexEntity.hpp"
#include "game/core/ItemEntity.hpp"
#include "game/core/LibraryEntity.hpp"
#include "game/core/PictureEntity.hpp"
#include "game/core/PrivateEntity.hpp"
#include "game/core/ReactionEntity.hpp"
#include "game/core/ScenarioEntitiy.hpp"
#include "game/core/ScenarioLayout.hpp"
#include "game/core/TableReader.hpp"

namespace corvane::content {

using nlohmann::json;

namespace {

// A float as the shortest decimal that reads back the same (1.5, 0.1), not its double expansion.
json decimal(float value) {
    // 32 characters are ample: the shortest form of a float is about 15 at its longest, as in
    // -1.1754944e-38, so the error code of to_chars needs no look.
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    // The digits are read back as a double because the JSON library stores its floating numbers as
    // double. Widened directly, 0.1f would be written as 0.10000000149011612; by way of the text
    // "0.1" it becomes the double that prints as 0.1.
    return std::stod(std::string(buffer, end));
}

json flagsJson(const std::vector<FlagEntity>& flags) {
    // Started as an array on purpose: a default json value is null, so a record without flags
    // would otherwise give null in place of [].
    json out = json::array();
    for (const FlagEntity& f : flags) out.push_back({{"name", f.name}, {"val", f.val}});
    return out;
}

// One toJson overload per record type; readAs picks it by the type of the record, so a new kind
// needs its own overload here before it compiles. The key strings are typed by hand and do not
// follow a renamed field by themselves.
json toJson(const IndexEntity& e) {
    return {{"id", e.id}, {"day", e.day}, {"round", e.round}, {"title", e.title}, {"scenarioId", e.scenarioId}};
}

// A braced list whose elements are pairs starting with a string becomes a JSON object. The library
// keeps the keys of an object sorted, so the order of the pairs here has no effect on the output.
json toJson(const ScenarioEntitiy& e) {
    return {
        {"scenarioId", e.scenarioId}, {"title", e.title}, {"cutId", e.cutId},      {"wiki", e.wiki}, {"draw", e.draw},
        {"color", e.color},           {"move", e.move},   {"progress", e.progress}};
}

json toJson(const PictureEntity& e) {
    return {{"day", e.day},     {"round", e.round},   {"drawMode", e.drawMode},
            {"title", e.title}, {"detail", e.detail}, {"bgm", e.bgm}};
}

json toJson(const FileContentEntity& e) {
    return {{"id", e.id},
            {"mode", e.mode},
            {"pl", e.pl},
            {"date", e.date},
            {"name", e.name},
            {"text", e.text},
            {"textLayout", e.textLayout},
            {"effect", e.effect},
            {"image", e.image},
            {"bgm", e.bgm},
            {"eventId", e.eventId}};
}

json toJson(const CutInfoEntity& e) {
    // The field is auto_ because auto is a C++ keyword; its key drops the underscore.
    return {{"type", e.type},   {"val01", e.val01},         {"val02", e.val02},
            {"val03", e.val03}, {"skipStop", e.skipStop},   {"auto", e.auto_},
            {"memo", e.memo},   {"conNumMin", e.conNumMin}, {"conNumMax", e.conNumMax}};
}

json toJson(const EventEntity& e) {
    // commonFlg does not come from the row's text: readAs sets it from ReadOptions before the
    // record is converted here.
    return {{"eventId", e.eventId},
            {"round", e.round},
            {"eventStep", e.eventStep},
            {"refFlagList", e.refFlagList},
            {"refItemList", e.refItemList},
            {"display", e.display},
            {"cutId", e.cutId},
            {"setFlagList", e.setFlagList},
            {"memo", e.memo},
            {"commonFlg", e.commonFlg}};
}

json toJson(const ReactionEntity& e) {
    // The two flag lists hold structs, which the JSON library cannot convert on its own, so they
    // go through flagsJson; the other fields are handed over as they are.
    return {{"state", e.state},
            {"conditionflagList", flagsJson(e.conditionflagList)},
            {"triggerItemId", e.triggerItemId},
            {"colorId", e.colorId},
            {"positionId", e.positionId},
            {"resultState", e.resultState},
            {"resultflagList", flagsJson(e.resultflagList)},
            {"cutId", e.cutId}};
}

json toJson(const ItemEntity& e) {
    // Built beforehand, since the hit conditions are structs as well. An item without them gives
    // an empty array, not null.
    json hits = json::array();
    for (const ItemEntity::HitCondition& h : e.hitList)
        hits.push_back({{"hitName", h.hitName}, {"spriteName", h.spriteName}});
    // The three speeds are floats and go through decimal, so that a speed of 0.1 is not written
    // with the digits of its double expansion.
    return {{"id", e.id},
            {"name", e.name},
            {"img", e.img},
            {"orgColor", e.orgColor},
            {"colorConvert", e.colorConvert},
            {"palette01", e.palette01},
            {"speed01", decimal(e.speed01)},
            {"palette02", e.palette02},
            {"speed02", decimal(e.speed02)},
            {"pictureTemplate", e.pictureTemplate},
            {"hitCondition", e.hitCondition},
            {"noHitList", e.noHitList},
            {"defaultObjName", e.defaultObjName},
            {"lifeCost", e.lifeCost},
            {"order", e.order},
            {"beforeItem", e.beforeItem},
            {"beforeMsg", e.beforeMsg},
            {"detail", e.detail},
            {"hitList", hits},
            {"mainPallete", e.mainPallete},
            {"mainSpeed", decimal(e.mainSpeed)}};
}

json toJson(const DeadEntity& e) {
    return {{"id", e.id},       {"no", e.no},     {"round", e.round},    {"day", e.day},
            {"title", e.title}, {"hint", e.hint}, {"explain", e.explain}};
}

json toJson(const SoundEntity& e) {
    return {{"title", e.title}, {"jp", e.jp}, {"org", e.org}, {"sketch", e.sketch}, {"bgm", e.bgm}};
}

json toJson(const FileEntity& e) {
    return {{"id", e.id},     {"round", e.round}, {"day", e.day},         {"mode", e.mode},          {"title", e.title},
            {"type", e.type}, {"key", e.key},     {"content", e.content}, {"readColor", e.readColor}};
}

json toJson(const LibraryEntity& e) {
    return {{"title", e.title}, {"img", e.img}, {"detail", e.detail}, {"link", e.link}, {"url", e.url}};
}

json toJson(const CreditEntity& e) {
    return {{"group", e.group},
            {"category", e.category},
            {"category_en", e.category_en},
            {"name", e.name},
            {"name_en", e.name_en},
            {"img", e.img},
            {"roll", e.roll},
            {"url", e.url}};
}

// Both pairs of braces are needed: the outer one is the object, the inner one its single pair.
// With one pair of braces the result would be the array ["msg", text].
json toJson(const PrivateEntity& e) { return {{"msg", e.msg}}; }

// Records unknown colour ids of one row.
struct ColorCheck {
    // Holds a view and references, no copies, so it must not outlive the row it was made for.
    // readAs makes a fresh one for each row as a temporary.
    std::string_view resource;
    const CsvRow& row;
    std::vector<TableError>& findings;

    void check(std::string_view id, std::size_t column, std::string_view field) const {
        // An empty id means no colour was given and passes; just a filled-in id that colorOfId
        // does not know is a finding.
        if (id.empty() || colorOfId(id)) return;
        // The finding goes to a list apart from the data errors, so a row with an unknown colour
        // can still be read and converted.
        findings.push_back({std::string(resource), row.line(), row.column(column),
                            std::string(field) + ": unknown colour id " + quoteField(id)});
    }
};

// The column numbers must follow the table's layout, as the reported position comes from them
// alone. One field holds a whole list, so three unknown ids in palette01 give three findings at
// the same position, told apart by the quoted id.
void checkColors(const ItemEntity& item, const ColorCheck& c) {
    // Both sides of a conversion are colour ids, so one entry can give two findings.
    for (const auto& [chosen, shown] : item.colorConvert) {
        c.check(chosen, 4, "colorConvert");
        c.check(shown, 4, "colorConvert");
    }
    for (const std::string& id : item.palette01) c.check(id, 5, "palette01");
    for (const std::string& id : item.palette02) c.check(id, 7, "palette02");
}

void checkColors(const ReactionEntity& reaction, const ColorCheck& c) {
    // REGIST_COLOR is a reserved value in this field rather than a colour to look up, so it is
    // sorted out before the check.
    if (reaction.colorId != ReactionEntity::REGIST_COLOR) c.check(reaction.colorId, 5, "colorId");
}

// Taken by the records without a check of their own. Overload resolution prefers the plain
// functions above for items and reactions; for the rest this empty one lets readAs make the same
// call.
template <class Record>
void checkColors(const Record&, const ColorCheck&) {}

template <class Record>
KindResult readAs(std::string_view resource, std::string_view text, const ReadOptions& options) {
    // Made before the table is read, because the row callback below already appends its findings
    // here.
    KindResult result;
    Table<Record> table =
        readTable<Record>(resource, text, OnDataError::Collect, [&](Record& record, const CsvRow& row) {
            // The test is made at compile time since the other record types have no commonFlg. It
            // must come before the conversion below, which copies the flag into the JSON.
            if constexpr (std::is_same_v<Record, EventEntity>) record.commonFlg = options.commonEvents;
            checkColors(record, ColorCheck{resource, row, result.findings});
            return true;
        });
    // Conversion waits until the whole table is read, and works on the records the loader kept, in
    // their order.
    for (const Record& r : table.records) result.records.push_back(toJson(r));
    result.errors = std::move(table.errors);
    return result;
}

}  // namespace

const std::vector<std::string_view>& kindNames() {
    // Built once on the first call, so the returned reference stays good for the whole run. A name
    // added here needs a branch in readKind too.
    static const std::vector<std::string_view> names{"index", "scenario", "picture", "memory", "cut",
                                                     "event", "reaction", "item",    "dead",   "sound",
                                                     "file",  "library",  "credit",  "private"};
    return names;
}

bool isKind(std::string_view kind) {
    for (std::string_view k : kindNames())
        if (k == kind) return true;
    return false;
}

KindResult readKind(std::string_view kind, std::string_view resource, std::string_view text,
                    const ReadOptions& options) {
    // Turns the name known at run time into the record type that readAs needs at compile time.
    if (kind == "index") return readAs<IndexEntity>(resource, text, options);
    if (kind == "scenario") return readAs<ScenarioEntitiy>(resource, text, options);
    if (kind == "picture") return readAs<PictureEntity>(resource, text, options);
    if (kind == "memory") return readAs<FileContentEntity>(resource, text, options);
    if (kind == "cut") return readAs<CutInfoEntity>(resource, text, options);
    if (kind == "event") return readAs<EventEntity>(resource, text, options);
    if (kind == "reaction") return readAs<ReactionEntity>(resource, text, options);
    if (kind == "item") return readAs<ItemEntity>(resource, text, options);
    if (kind == "sound") return readAs<SoundEntity>(resource, text, options);
    if (kind == "file") return readAs<FileEntity>(resource, text, options);
    if (kind == "library") return readAs<LibraryEntity>(resource, text, options);
    if (kind == "credit") return readAs<CreditEntity>(resource, text, options);
    if (kind == "private") return readAs<PrivateEntity>(resource, text, options);
    // "dead" has no test of its own: whatever matched nothing above is read as a dead table. That
    // is why the caller must pass a name that isKind accepts.
    return readAs<DeadEntity>(resource, text, options);
}

// The returned views point at string literals, so they stay valid after the caller's path is gone.
std::optional<std::string_view> kindOfPath(std::string_view path) {
    if (!path.ends_with(".csv")) return std::nullopt;
    // Cuts the four characters of ".csv", so "credit.csv" is compared as "credit". The view is a
    // copy, and the caller's path keeps its ending.
    path.remove_suffix(4);
    if (path == ScenarioLayout::INDEX) return "index";
    if (path == ScenarioLayout::PICTURE) return "picture";
    if (path == ScenarioLayout::ITEM) return "item";
    if (path == ScenarioLayout::DEAD) return "dead";
    if (path == ScenarioLayout::SOUND) return "sound";
    if (path == "library") return "library";
    if (path == "credit") return "credit";
    if (path.starts_with("File/")) return "file";
    if (path.starts_with("Private/")) return "private";
    if (path.starts_with(ScenarioLayout::SCENARIO_FOLDER)) return "scenario";
    if (path.starts_with(ScenarioLayout::MEMORY_FOLDER)) return "memory";
    // Under the cut folder the ending decides, and the special names must be tried before the
    // general "cut". A path ending in r01/reaction/reaction.csv is "reaction";
    // r01/reaction/door.csv lies in the same folder but has another name, and r01/reaction.csv has
    // no such folder above it, so both are "cut".
    if (path.starts_with(GameDefine::PATH_CUT)) {
        if (path.ends_with("/event/event")) return "event";
        // Beside the reaction table its folder holds the reaction cut lists.
        if (path.ends_with("/reaction") && path.find("/reaction/") != std::string_view::npos) return "reaction";
        return "cut";
    }
    return std::nullopt;
}

}  // namespace corvane::content
