// Layout rule and escapes; see LangCustomUtils.hpp.
#include "game/core/LangCustomUtils.hpp"

#include "game/core/PrefUtils.hpp"

namespace corvane::LangCustomUtils {

namespace {

void replaceAll(std::string& s, std::string_view from, char to) {
    std::size_t at = s.find(from);
    if (at == std::string::npos) return;
    std::string out;
    out.reserve(s.size());
    std::size_t done = 0;
    for (; at != std::string::npos; at = s.find(from, done)) {
        // Copies the text between matches and resumes after each, so replaced text is not scanned
        // again; `from` must not be empty, or `done` would never advance.
        out.append(s, done, at - done);
        out += to;
        done = at + from.size();
    }
    out.append(s, done);
    s = std::move(out);
}

}  // namespace

bool isAdjustTypeEnglish() {
    // Read on each call, so a newly saved language counts from the next call.
    const LangUtils::LANGUAGE lang = PrefUtils::loadLang();
    return lang == LangUtils::LANGUAGE::ENGLISH || lang == LangUtils::LANGUAGE::RUSSIAN;
}

bool wrapsAtSpaces() { return isAdjustTypeEnglish() || PrefUtils::loadLang() == LangUtils::LANGUAGE::KOREA; }

std::string replaceNonBreakingSpace(const std::string& text) {
    if (wrapsAtSpaces()) return text;
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    for (char c : text) {
        if (c == ' ')
            out += "\xC2\xA0";
        else
            out += c;
    }
    return out;
}

void convertMpChar(std::vector<std::string>& tokens) {
    for (std::string& token : tokens) {
        // Both escapes start with '<', so other fields skip the two searches.
        if (token.find('<') == std::string::npos) continue;
        replaceAll(token, CHAR_COMMMA, ',');
        replaceAll(token, CHAR_DQ, '"');
    }
}

}  // namespace corvane::LangCustomUtils
