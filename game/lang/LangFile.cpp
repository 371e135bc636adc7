// Language file reading; see LangFile.hpp.
#include "game/lang/LangFile.hpp"

#include "game/core/Entity.hpp"
#include "game/core/LangCustomUtils.hpp"

namespace corvane {

// Walks the text once by position: it cuts off a line, splits it at tabs, converts the fields and
// appends one entry.
std::vector<LangFileEntry> readLangFile(std::string_view text) {
    std::vector<LangFileEntry> entries;
    std::vector<std::string> fields;
    int number = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(pos, end - pos);
        pos = end;
        // "\r\n" is stepped over as one break; taken as two, it would add an empty line and put
        // the numbers out.
        if (pos < text.size()) pos += (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') ? 2 : 1;
        ++number;
        if (line.empty() || line.starts_with("//")) continue;

        fields.clear();
        std::size_t start = 0;
        for (;;) {
            const std::size_t tab = line.find('\t', start);
            // With no tab left the length is npos and the field takes the rest of the line, so "A"
            // followed by a tab still gives two fields, the second empty.
            fields.emplace_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
            if (tab == std::string_view::npos) break;
            start = tab + 1;
        }
        if (fields.size() < 2) continue;
        LangCustomUtils::convertMpChar(fields);
        entries.push_back({std::move(fields[0]), Entity::newline(fields[1]), number});
    }
    return entries;
}

}  // namespace corvane
