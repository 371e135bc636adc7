// Table resources for the game; see TableLoader.hpp.
#include "game/core/TableLoader.hpp"

#include "engine/resources/Resources.hpp"

namespace corvane {

std::optional<std::string> loadTableText(std::string_view path) {
    LogUtils::info("loadCsvList={}", path);
    return Resources::instance().loadText(path);
}

}  // namespace corvane
