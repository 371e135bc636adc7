// One row of the credits table (a role, a library or a font with its licence) and the groups the
// credits screen and the ending roll show them in.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/core/Entity.hpp"

namespace corvane {

class CreditEntity : public Entity {
public:
    std::string group;
    std::string category;
    std::string category_en;
    std::string name;
    std::string name_en;
    std::string img;
    std::string roll;
    std::string url;

    // Eight columns in order; an empty heading or name takes the other language's.
    void createFromCsvToken(std::vector<std::string>& token) override;

    // The rows of one group, in table order, with the headings and names of its first row.
    struct CreditSummay {
        std::string category;
        std::string category_en;
        std::string name;
        std::string name_en;
        std::vector<CreditEntity> nameList;
    };
};

using CreditSummayHash = std::map<std::string, CreditEntity::CreditSummay, std::less<>>;

}  // namespace corvane
