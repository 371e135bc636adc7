// Item record filling and palettes; see ItemEntity.hpp.
#include "game/core/ItemEntity.hpp"

#include "game/core/LangCustomUtils.hpp"

namespace corvane {

namespace {

// Every piece between separators, empty ones included.
std::vector<std::string> splitAll(std::string_view text, char separator) {
    // The result has at least one piece: "a__b" split at '_' gives "a", "" and "b", and an empty
    // text gives a single empty piece, which callers have to allow for.
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        pieces.emplace_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return pieces;
        start = end + 1;
    }
}

std::vector<ItemEntity::HitCondition> parseHitList(std::string_view field) {
    std::vector<ItemEntity::HitCondition> rules;
    for (const std::string& piece : splitAll(field, '_')) {
        const std::size_t colon = piece.find(':');
        if (colon == std::string::npos)
            throw DataError("expected a hit rule hitName:spriteName, found " + quoteField(piece));
        // A second colon ends the sprite name and the rest is dropped: in "box:red:x", colon is 3
        // and next is 7, so three characters, "red", are taken.
        const std::size_t next = piece.find(':', colon + 1);
        rules.emplace_back(piece.substr(0, colon),
                           piece.substr(colon + 1, next == std::string::npos ? next : next - colon - 1));
    }
    return rules;
}

}  // namespace

void ItemEntity::createFromCsvToken(std::vector<std::string>& token) {
    requireFields(token, 18);
    LangCustomUtils::convertMpChar(token);
    id = token[0];
    name = newline(token[1]);
    img = token[2];
    orgColor = token[3];
    // parseColorDic throws without knowing the column, so inField is given the index and name of
    // the field.
    colorConvert = inField(4, "colorConvert", [&] { return parseColorDic(token[4]); });
    palette01 = splitAll(token[5], '-');
    speed01 = strictFloat(token, 6, "speed01");
    palette02 = splitAll(token[7], '-');
    speed02 = strictFloat(token, 8, "speed02");
    pictureTemplate = token[9];
    hitCondition = token[10];
    noHitList = splitAll(token[11], '_');
    defaultObjName = token[12];
    lifeCost = parseInt(token[13], 0);
    order = parseInt(token[14], 0);
    beforeItem = token[15];
    beforeMsg = token[16];
    detail = newline(token[17]);
    // An empty field means no rules. It has to be skipped here because splitAll would give one
    // empty piece, and parseHitList throws on a piece without a colon.
    if (!hitCondition.empty()) {
        auto rules = inField(10, "hitCondition", [&] { return parseHitList(hitCondition); });
        hitList.insert(hitList.end(), rules.begin(), rules.end());
    }
    // Only the palette is set here; mainSpeed waits for init() or changeMainPallete02().
    mainPallete = palette01;
}

std::map<std::string, std::string> ItemEntity::parseColorDic(std::string_view colorConvertList) {
    std::map<std::string, std::string> map;
    for (const std::string& piece : splitAll(colorConvertList, ' ')) {
        if (piece.empty()) continue;
        const std::size_t colon = piece.find(':');
        if (colon == std::string::npos)
            throw DataError("expected a colour pair chosen:shown, found " + quoteField(piece));
        const std::size_t next = piece.find(':', colon + 1);
        std::string chosen = piece.substr(0, colon);
        std::string shown = piece.substr(colon + 1, next == std::string::npos ? next : next - colon - 1);
        // Checked before emplace, which would silently keep the first pair and lose the second.
        if (map.count(chosen)) throw DataError("colour " + quoteField(chosen) + " given twice");
        map.emplace(std::move(chosen), std::move(shown));
    }
    return map;
}

// Copies the palette, so palette01 stays intact and the item can switch back after
// changeMainPallete02().
void ItemEntity::init() {
    mainPallete = palette01;
    mainSpeed = speed01;
}

void ItemEntity::changeMainPallete02() {
    mainPallete = palette02;
    mainSpeed = speed02;
}

const std::string* ItemEntity::spriteNameFor(std::string_view hitName) const {
    // Rules are tried in list order; the returned pointer is into hitList and holds until that
    // list changes.
    for (const HitCondition& rule : hitList)
        if (rule.hitName == hitName) return &rule.spriteName;
    return nullptr;
}

bool ItemEntity::refusesDropOn(std::string_view objectName) const {
    // An empty piece (an empty field gives one) matches no object.
    for (const std::string& name : noHitList)
        if (!name.empty() && name == objectName) return true;
    return false;
}

std::string ItemEntity::shownColorId(std::string_view chosenColorId) const {
    // One lookup, not a chain: with "red:gray gray:blue", red gives gray, not blue.
    const auto converted = colorConvert.find(std::string(chosenColorId));
    return converted == colorConvert.end() ? std::string(chosenColorId) : converted->second;
}

}  // namespace corvane
