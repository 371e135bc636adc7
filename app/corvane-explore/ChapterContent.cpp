/*
 * Picks one chapter's rows out of the scenario folder's CSV tables. Dead ends come from a single
 * table, filtered by day and round; the rest comes from a walk through the chapter's cut folder,
 * where a file's name and parent folder decide which kind of table it is read as. Every table goes
 * through the same read(), and nothing is kept between calls.
 */
#include "app/corvane-explore/ChapterContent.hpp"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "game/core/CutInfoEntity.hpp"
#include "game/core/EventEntity.hpp"
#include "game/core/ReactionEntity.hpp"
#include "game/core/ScenarioLayout.hpp"
#include "game/core/TableReader.hpp"

namespace corvane::explore {
namespace {

// A file that does not open gives no rows, so callers see a missing table as an empty one.
template <class Record>
std::vector<Record> read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    std::stringstream text;
    text << in.rdbuf();
    return readTable<Record>(file.string(), text.str(), OnDataError::Collect).records;
}

}  // namespace

std::vector<IndexEntity> chaptersOf(const std::filesystem::path& scenarioFolder) {
    return read<IndexEntity>(scenarioFolder / (std::string(ScenarioLayout::INDEX) + ".csv"));
}

ChapterContent chapterContent(const std::filesystem::path& scenarioFolder, int day, int round) {
    ChapterContent c;
    for (const DeadEntity& d : read<DeadEntity>(scenarioFolder / (std::string(ScenarioLayout::DEAD) + ".csv")))
        if (d.day == day && d.round == round) c.deadEnds.push_back(d);

    const std::string folder = ScenarioLayout::cutFolder(day, round);
    std::error_code ec;
    // With the error code a missing cut folder does not throw: the walk starts at its end, and
    // only dead ends are returned.
    for (auto it = std::filesystem::recursive_directory_iterator(scenarioFolder / folder, ec);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        const std::filesystem::path& file = it->path();
        if (!it->is_regular_file() || file.extension() != ".csv") continue;
        const std::string table = std::filesystem::relative(file, scenarioFolder).replace_extension().generic_string();
        if (file.stem() == "reaction") {
            for (const ReactionEntity& row : read<ReactionEntity>(file))
                c.reactionRows.emplace(
                    table + ":" + std::to_string(row.line),
                    row.triggerItemId + " " + row.colorId + " " + row.positionId + " -> " + row.cutId);
        } else if (file.stem() == "event" && file.parent_path().filename() == "event") {
            // Reached only for event.csv directly inside a folder named event; one elsewhere is
            // read as a cut list below.
            for (const EventEntity& row : read<EventEntity>(file))
                c.roomEventRows.emplace(table + ":" + std::to_string(row.line), row.eventId + " -> " + row.cutId);
        } else {
            c.cutLists.insert(table);
            for (const CutInfoEntity& cut : read<CutInfoEntity>(file))
                if (cut.type == CutInfoEntity::TYPE_EVENT) c.events.insert(cut.val01);
        }
    }
    return c;
}

}  // namespace corvane::explore
