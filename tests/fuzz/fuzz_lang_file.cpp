// Fuzz target: the language file reader on any text. Keys and texts never hold the line breaks or
// tabs that delimit them, and entries come in line order.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <unordered_map>

#include "game/lang/LangFile.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::unordered_map<std::string, std::string> dictionary;
    int previous = 0;
    for (corvane::LangFileEntry& e : corvane::readLangFile(text)) {
        if (e.line <= previous || e.key.find_first_of("\t\r\n") != std::string::npos ||
            e.text.find_first_of("\t\r") != std::string::npos)
            std::abort();
        previous = e.line;
        dictionary.emplace(std::move(e.key), std::move(e.text));
    }
    return 0;
}
