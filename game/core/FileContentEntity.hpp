// One row of a memory table: a dated text of the phone's message thread or of a dream script.
#pragma once

#include <string>
#include <vector>

#include "game/core/Entity.hpp"

namespace corvane {

class FileContentEntity : public Entity {
public:
    // The sender of rows that are not phone messages.
    static constexpr std::string_view NAME_PAINTER = "Painter";

    std::string id;
    int mode = 0;
    int pl = 0;
    std::string date;
    std::string name;
    std::string text;
    std::string textLayout;
    std::string effect;
    std::string image;
    std::string bgm;
    std::string eventId;

    // The memory table `name`, every row in order; empty (after logging why) when it cannot be read.
    static std::vector<FileContentEntity> loadMemoryTable(std::string_view name);

    // Spaces in the text become no-break spaces unless the stored language wraps at spaces.
    void createFromCsvToken(std::vector<std::string>& token) override;
};

}  // namespace corvane
