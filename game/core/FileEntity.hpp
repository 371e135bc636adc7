// One row of a file index: a document of the file screen, the memory table it opens and the colour
// of its label once read.
#pragma once

#include <string>
#include <vector>

#include "game/core/Entity.hpp"

namespace corvane {

class FileEntity : public Entity {
public:
    static constexpr std::string_view TYPE_FILE = "file";
    static constexpr std::string_view TYPE_DIR = "dir";

    std::string id;
    int round = 0;
    int day = 0;
    int mode = 0;
    std::string title;
    std::string type;
    std::string key;
    std::string content;
    std::string readColor;

    void createFromCsvToken(std::vector<std::string>& token) override;
};

}  // namespace corvane
