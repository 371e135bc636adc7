// One message of the girl's diary: the language's "Private/comp" table when every dead end has been
// found, "Private/noncomp" otherwise.
#pragma once

#include <string>
#include <vector>

#include "game/core/Entity.hpp"

namespace corvane {

class PrivateEntity : public Entity {
public:
    std::string msg;

    // The escapes apply; backslash-n in the message is a line break.
    void createFromCsvToken(std::vector<std::string>& token) override;

    // The diary for the dead ends found so far; a broken line is logged and left out.
    static std::vector<PrivateEntity> loadDiary(bool complete);
};

}  // namespace corvane
