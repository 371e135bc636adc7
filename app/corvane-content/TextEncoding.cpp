// The encoding check; see TextEncoding.hpp.
#include "app/corvane-content/TextEncoding.hpp"

#include <algorithm>

#include <fmt/format.h>
#include <utf8.h>

#include "app/corvane-content/Lint.hpp"
#include "engine/resources/TextPosition.hpp"

namespace corvane::content {

namespace fs = std::filesystem;

void checkTextEncoding(const fs::path& contentDir, std::vector<std::string>& errors) {
    std::vector<fs::path> files;
    std::error_code ec;
    // The error_code forms are used so that a folder that cannot be walked ends the loop instead
    // of throwing; the files found up to then are still checked.
    for (auto it = fs::recursive_directory_iterator(contentDir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const std::string extension = it->path().extension().string();
        if (it->is_regular_file() && (extension == ".csv" || extension == ".tsv" || extension == ".json"))
            files.push_back(it->path());
    }
    // A directory is walked in no fixed order; sorting keeps the report the same from run to run.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        const std::optional<std::string> text = readContentFile(file);
        if (!text) continue;  // the check of its kind says so
        const auto bad = utf8::find_invalid(text->begin(), text->end());
        if (bad == text->end()) continue;
        // The offset serves twice: for the line and column, and to quote the byte.
        const std::size_t offset = static_cast<std::size_t>(bad - text->begin());
        // Plain char may be signed; the cast makes the byte 0xE9 print as E9 and not as a negative
        // number.
        errors.push_back(fmt::format("{}: not valid UTF-8 (byte 0x{:02X}); every text is read as UTF-8",
                                     describePosition(file.generic_string(), textPositionAt(*text, offset)),
                                     static_cast<unsigned char>((*text)[offset])));
    }
}

}  // namespace corvane::content
