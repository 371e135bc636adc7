// Where the item components find their art and templates: the sketch image of an item, the
// inventory row, the item pictures drawn into the picture world and the heart of the life view.
#pragma once

#include <string>
#include <string_view>

namespace corvane::ItemResources {

inline constexpr std::string_view ITEM_TEXTURE_FOLDER = "Textures/Item/";
// Folder of the item picture templates, one per ItemEntity::pictureTemplate.
inline constexpr std::string_view PICTURE_ITEM_FOLDER = "Templates/Items/";
inline constexpr std::string_view ITEM_ROW_TEMPLATE = "Templates/Main/ItemRow";
inline constexpr std::string_view HEART_TEMPLATE = "Templates/Main/Heart";

// "Textures/Item/" + img + "_dessan".
inline std::string sketchImage(std::string_view img) {
    return std::string(ITEM_TEXTURE_FOLDER) + std::string(img) + "_dessan";
}

// "Textures/Item/" + img + "_color": the item in the colour the player gave it.
inline std::string colorImage(std::string_view img) {
    return std::string(ITEM_TEXTURE_FOLDER) + std::string(img) + "_color";
}

inline std::string pictureTemplate(std::string_view pictureTemplate) {
    return std::string(PICTURE_ITEM_FOLDER) + std::string(pictureTemplate);
}

}  // namespace corvane::ItemResources
