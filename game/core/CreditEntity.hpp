// One row of the language's credits table, and the rows grouped by their group key for the credits
// screen (the ending roll reads the same rows).
#pragma once

#include <string>
#include <string_view>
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

    // Eight fields (a data error otherwise), each with the line-break rule and no other escape. An
    // empty heading or name takes the other language's, either way round.
    void createFromCsvToken(std::vector<std::string>& token) override;

    // One group: the heading and name of its first row, and all its rows in file order.
    struct CreditSummay {
        std::string group;
        std::string category;
        std::string category_en;
        std::string name;
        std::string name_en;
        std::vector<CreditEntity> nameList;
    };

    // The groups of `rows` in the order of their first row.
    static std::vector<CreditSummay> createCreditSummayHash(const std::vector<CreditEntity>& rows);
    // The rows of the language's credits table; a line that breaks the layout is logged and left out.
    static std::vector<CreditEntity> loadCreditTable();
};

}  // namespace corvane
