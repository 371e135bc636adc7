// Where the game shows each kind of text: the scene or template, the text element in it, the
// font kind the game gives it, and what the game changes in it for a language. The box, size,
// line spacing and wrapping are the element's own, as authored.
#pragma once

#include <string_view>
#include <vector>

#include "game/lang/LangUtils.hpp"

namespace corvane {
class Text;
}

namespace corvane::content {

struct TextPlace {
    std::string_view label;   // how a report names it: "the message panel"
    std::string_view holder;  // "Scenes/MainScene" or "Templates/Main/MsgBallon"
    std::string_view path;    // the text element from the holder's root: "CanvasMain/MsgPanel/Text"
    LangUtils::FONTTYPE font;
    // What the game does to the element in the stored language before it shows it; may be empty.
    void (*adjust)(Text& text) = nullptr;
    // Its box grows with the text (a layout group sizes it), so only the width binds.
    bool grows = false;
};

namespace places {
extern const TextPlace messagePanel, balloon, storyPanel, logLine, logName;
extern const TextPlace deadNumber, deadReport, galleryCell, galleryNumber, galleryReport, galleryAlert, galleryConfirm;
extern const TextPlace itemName, itemDetail, sketchTitle, pictureTitle, pictureDetail;
extern const TextPlace chapterRow, indexRow, fileRow, phoneHeader, phoneText, musicTitle, languageRow;
extern const TextPlace creditName, creditHeading, diaryMessage, libraryTitle, libraryDetail;
}  // namespace places

// Every place, in the order the checker loads them.
const std::vector<const TextPlace*>& allTextPlaces();

// Places that the player sees at the same time, each group in one scene or template: their boxes
// must not overlap, or one text runs through the other.
const std::vector<std::vector<const TextPlace*>>& placesShownTogether();

// The interface text of language-file key `key` and the places that show it; none for keys that
// are not shown as texts (addresses, share texts).
std::vector<const TextPlace*> placesOfInterfaceKey(std::string_view key);

}  // namespace corvane::content
