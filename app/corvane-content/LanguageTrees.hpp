// The content check that every language tells the same story: the scenario folders of the pack hold
// the same files, and each table the same rows in the same order, told apart by what a translation
// keeps (ids, event ids, track names; see rowKeyColumns). English is the tree the others are held
// against; a pack without it is held against its first folder. What is missing is reported where it
// belongs, "file:line:1: ...", with the line of the row it mirrors.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace corvane::content {

// Appends the differences between the language trees under `contentDir` to `errors`.
void checkLanguageTrees(const std::filesystem::path& contentDir, std::vector<std::string>& errors);

}  // namespace corvane::content
