// The text-fit check; see TextFit.hpp.
#include "app/corvane-content/TextFit.hpp"

#include <cmath>
#include <set>

#include <utf8.h>

#include "app/corvane-content/ShownTexts.hpp"
#include "app/corvane-content/TextStage.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/prefs/PreferenceStore.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/GameDefine.hpp"
#include "game/core/PrefUtils.hpp"

namespace corvane::content {

namespace fs = std::filesystem;
using LangUtils::LANGUAGE;

namespace {

constexpr std::size_t kExcerpt = 40;  // characters of the text a report quotes
constexpr float kSlack = 0.5f;        // canvas units of rounding a box forgives

// Counts code points, not bytes, so a cut never splits a character. A line break is written as a
// backslash and an n to keep the report on one line, and still counts as one character. The
// decoding is unchecked, so the text must be valid UTF-8.
std::string excerpt(const std::string& text) {
    std::string out;
    auto it = text.begin();
    std::size_t count = 0;
    while (it != text.end() && count < kExcerpt) {
        const char32_t c = static_cast<char32_t>(utf8::unchecked::next(it));
        if (c == U'\n')
            out += "\\n";
        else
            utf8::unchecked::append(c, std::back_inserter(out));
        ++count;
    }
    // A text of exactly 40 characters is quoted whole; from 41 on the dots follow.
    if (it != text.end()) out += "...";
    return out;
}

std::string codePointName(char32_t c) {
    char hex[16];
    // Four digits at least, as code points are usually written: U+0041, but U+1F600.
    std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(c));
    std::string out = std::string(hex) + " \"";
    utf8::unchecked::append(c, std::back_inserter(out));
    return out + "\"";
}

// How many lines a box of `height` holds: the first line's full height, then one spacing each.
int linesHeld(float height, float lineHeight, float lineSpacing) {
    // A box lower than one line still counts as holding one, so a one-line text in it is not
    // reported.
    if (lineHeight <= 0 || height < lineHeight) return 1;
    // For height 101.8, line height 30 and spacing 1.2 this is (71.8 + 0.5) / 36 = 2.008, so two
    // further lines and three in all. Without the slack it would be 1.994 and the third line would
    // be lost to rounding.
    return 1 + static_cast<int>(std::floor((height - lineHeight + kSlack) / (lineHeight * lineSpacing)));
}

// One Checker goes through all the languages in turn, so the sets it keeps can hold back problems
// that would otherwise come again with the next language.
class Checker {
public:
    explicit Checker(const fs::path& contentDir)
        : contentDir_(contentDir), resources_(contentDir), stage_(resources_) {}

    void check(LANGUAGE lang, TextFitReport& report) {
        // Must come before shownTexts, which reads some records by the stored language. It relies
        // on the preference store that checkTextFit has installed.
        PrefUtils::saveLang(lang);
        const std::string language = LangUtils::getLangFileName(lang);
        for (const ShownText& shown : shownTexts(contentDir_, lang)) {
            ++report.texts;
            for (const TextPlace* place : shown.places) {
                ++report.placements;
                std::string why;
                Text* text = stage_.text(*place, lang, why);
                if (!text) {
                    // A place that cannot be found would fail for each text shown there; the set
                    // lets it be reported the first time and then passed over.
                    if (missingPlaces_.insert(place).second) report.problems.push_back(why);
                    continue;
                }
                // The place's element is given the text before the two checks, since both work
                // from the layout made of it.
                text->text = shown.text;
                const std::string at = shown.file + ":" + std::to_string(shown.line) + ": " + language + ": ";
                checkFit(*text, *place, shown, at, report);
                checkGlyphs(*text, *place, at, report);
            }
        }
        checkOverlaps(lang, report);
    }

private:
    void checkFit(Text& text, const TextPlace& place, const ShownText& shown, const std::string& at,
                  TextFitReport& report) {
        const TextLayout& layout = text.layout();
        const Rect box = uiFrameOf(text.gameObject()).rect;
        const int lines = static_cast<int>(layout.lines.size());
        const std::string where = std::string(place.label) + ": \"" + excerpt(shown.text) + "\"";
        // Without wrapping, the widest line must fit the box: with 200 units allowed, 200.4 passes
        // and 201 is reported. A text that is too wide ends here, so it is not reported a second
        // time for its lines.
        if (!text.wrap) {
            float widest = 0;
            for (const TextLine& line : layout.lines) widest = std::max(widest, line.width);
            if (widest > box.size.x + kSlack) {
                report.problems.push_back(at + "text does not fit (" + std::to_string(std::lround(widest)) +
                                          " units wide, " + std::to_string(std::lround(box.size.x)) + " allowed) in " +
                                          where);
                return;
            }
        }
        // A box that grows with its text has no height to exceed, so the line count is left out;
        // the width was still checked above.
        if (place.grows) return;
        const auto metrics = stage_.metrics(text.font, text.fontSize);
        const int allowed = linesHeld(box.size.y, metrics->lineHeight(), text.lineSpacing);
        if (lines > allowed)
            report.problems.push_back(at + "text does not fit (" + std::to_string(lines) + " lines, " +
                                      std::to_string(allowed) + " allowed) in " + where);
    }

    void checkGlyphs(Text& text, const TextPlace& place, const std::string& at, TextFitReport& report) {
        const auto face = stage_.face(text.font, text.fontSize);
        if (!face) {
            // Reported once per font, at the first text that needs it; without a face there is
            // nothing to look glyphs up in.
            if (missingFonts_.insert(text.font).second)
                report.problems.push_back(at + "the font " + text.font + " of " + std::string(place.label) +
                                          " does not open");
            return;
        }
        // A set, so a character repeated in the text gives one problem per place, and the problems
        // come in code point order.
        std::set<char32_t> missing;
        for (const TextLine& line : text.layout().lines)
            for (const TextRun& run : line.runs)
                for (auto it = run.text.begin(); it != run.text.end();) {
                    const char32_t c = static_cast<char32_t>(utf8::unchecked::next(it));
                    // Control characters below the space, such as a tab, are not drawn and need no
                    // glyph.
                    if (c >= U' ' && !face->hasGlyph(c)) missing.insert(c);
                }
        for (char32_t c : missing)
            report.problems.push_back(at + "no font draws " + codePointName(c) + " (" + text.font + ") in " +
                                      std::string(place.label));
    }

    void checkOverlaps(LANGUAGE lang, TextFitReport& report) {
        const std::string language = LangUtils::getLangFileName(lang);
        for (const auto& group : placesShownTogether())
            for (std::size_t i = 0; i < group.size(); ++i)
                for (std::size_t j = i + 1; j < group.size(); ++j) {
                    // The boxes are asked for per language, because a place may be adjusted to the
                    // language.
                    const std::optional<Rect> a = canvasBox(*group[i], lang), b = canvasBox(*group[j], lang);
                    const std::optional<Rect> both = a && b ? a->intersect(*b) : std::nullopt;
                    // Boxes that touch or overlap by no more than the slack in either direction do
                    // not count.
                    if (!both || both->size.x <= kSlack || both->size.y <= kSlack) continue;
                    // Recorded after the overlap is certain, so the problem names the first
                    // language in which the two boxes meet.
                    if (!overlapping_.insert({group[i], group[j]}).second) continue;
                    report.problems.push_back(
                        (contentDir_ / (std::string(group[i]->holder) + ".json")).generic_string() + ": " + language +
                        ": the boxes of " + std::string(group[i]->label) + " and " + std::string(group[j]->label) +
                        " overlap (" + std::to_string(std::lround(both->size.x)) + " × " +
                        std::to_string(std::lround(both->size.y)) + " units)");
                }
    }

    std::optional<Rect> canvasBox(const TextPlace& place, LANGUAGE lang) {
        std::string why;
        Text* text = stage_.text(place, lang, why);
        if (!text) return std::nullopt;
        // A layout group places its children only while the game runs.
        for (const GameObject* g = text->gameObject().parent(); g; g = g->parent())
            if (g->getComponent<LayoutGroup>()) return std::nullopt;
        return uiFrameOf(text->gameObject()).canvasBounds();
    }

    fs::path contentDir_;
    Resources resources_;
    // Declared after resources_, which its constructor takes: members are built in the order of
    // declaration.
    TextStage stage_;
    std::set<const TextPlace*> missingPlaces_;
    std::set<std::string> missingFonts_;
    std::set<std::pair<const TextPlace*, const TextPlace*>> overlapping_;  // reported once, not per language
};

}  // namespace

TextFitReport checkTextFit(const fs::path& contentDir) {
    TextFitReport report;
    PreferenceStore prefs;  // the tool's own, in memory: the language decides how some rows read
    PreferenceStore::install(&prefs);
    {
        // The inner block ends the Checker while the store is still installed.
        Checker checker(contentDir);
        for (LANGUAGE lang : GameDefine::LANG_LIST) checker.check(lang, report);
    }
    // The store is a local variable, so its pointer must be withdrawn before the function returns.
    PreferenceStore::install(nullptr);
    return report;
}

}  // namespace corvane::content
