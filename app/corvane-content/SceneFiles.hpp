// The content check of the scenes and templates: every file under Scenes/ and Templates/ read with the
// game's scene loader (keys, component types and fields, references, template instances, templates
// that include themselves, nesting too deep), and every resource a string of them names followed to
// something the game can use: "Textures/…" an image that decodes (PackMedia), or the material or
// animator controller its field takes (and the sprites that controller's clips swap in); "Audio/…" a
// sound; "Fonts/…" a font. Each problem is one
// "file:line:column: message" line, reported once however many files use the faulty one.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace corvane::content {

void checkSceneFiles(const std::filesystem::path& contentDir, std::vector<std::string>& errors);

}  // namespace corvane::content
