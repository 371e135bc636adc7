// One row of the item table: an item's names and pictures, its two palettes with their roulette
// speeds, the colour conversion map, where it may be placed and what it costs. The inventory and
// drawing components that use items live with the items.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/Entity.hpp"

namespace corvane {

class ItemEntity : public Entity {
public:
    // Where the item is dropped (a drop position object) and which of its sprites shows there.
    class HitCondition {
    public:
        std::string hitName;
        std::string spriteName;

        HitCondition(std::string hitName, std::string spriteName)
            : hitName(std::move(hitName)), spriteName(std::move(spriteName)) {}
        bool operator==(const HitCondition&) const = default;
    };

    std::string id;
    std::string name;
    std::string img;
    std::string orgColor;
    std::map<std::string, std::string> colorConvert;
    std::vector<std::string> palette01;
    float speed01 = 0;
    std::vector<std::string> palette02;
    float speed02 = 0;
    std::string pictureTemplate;
    std::string hitCondition;
    std::vector<std::string> noHitList;
    std::string defaultObjName;
    int lifeCost = 0;
    int order = 0;
    std::string beforeItem;
    std::string beforeMsg;
    std::string detail;

    // Run-time fields.
    std::vector<HitCondition> hitList;
    std::vector<std::string> mainPallete;
    float mainSpeed = 0;

    void createFromCsvToken(std::vector<std::string>& token) override;

    // "red:gray blue:clear" maps red to gray and blue to clear; empty pieces are skipped. A piece
    // without ":" or a colour given twice is a data error (DataError without a field).
    static std::map<std::string, std::string> parseColorDic(std::string_view colorConvertList);

    // The first palette and its speed in force.
    void init();
    // The second palette and its speed in force.
    void changeMainPallete02();

    // The sprite name of the first hit rule for the drop position `hitName`; none when no rule names it.
    const std::string* spriteNameFor(std::string_view hitName) const;
    // The item may not be placed on the object named `objectName` (exact names of noHitList).
    bool refusesDropOn(std::string_view objectName) const;
    // The colour id the item picture is tinted with when `chosenColorId` is chosen: its conversion,
    // or the chosen id itself.
    std::string shownColorId(std::string_view chosenColorId) const;
};

}  // namespace corvane
