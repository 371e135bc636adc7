// The text-fit check: every text the content shows, in every offered language, laid out by the
// game's own text layout in the box of each place that shows it, measured with the manifest's
// fonts. A text with more lines than its box holds (or, unwrapped, wider than its box) and a
// character that the font it is drawn with cannot draw are each one line:
//   file:line: language: text does not fit (N lines, M allowed) in PLACE: "..."
//   file:line: language: no font draws U+XXXX "c" (FONT) in PLACE
// and two boxes that the player sees at once and that overlap, once per pair:
//   scene.json: language: the boxes of PLACE and PLACE overlap (W × H units)
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace corvane::content {

struct TextFitReport {
    std::vector<std::string> problems;
    int texts = 0;       // texts read
    int placements = 0;  // texts laid out, once per place that shows them
};

TextFitReport checkTextFit(const std::filesystem::path& contentDir);

}  // namespace corvane::content
