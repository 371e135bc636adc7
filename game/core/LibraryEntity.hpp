// One note of the library: a title, a picture under "Textures/Library/", a paragraph, and a link
// and address that are read but not shown.
#pragma once

#include <string>
#include <vector>

#include "game/core/Entity.hpp"

namespace corvane {

class LibraryEntity : public Entity {
public:
    std::string title;
    std::string img;
    std::string detail;
    std::string link;
    std::string url;

    // Five fields (a data error otherwise); the escapes apply, backslash-n is a line break.
    void createFromCsvToken(std::vector<std::string>& token) override;

    // The language's "library" table; a broken line is logged and left out.
    static std::vector<LibraryEntity> loadLibrary();
};

}  // namespace corvane
