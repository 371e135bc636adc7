// The shipped story: every dead end a day's cut lists lead to is one of that day and round (or the
// common one), in every language, so no round borrows another's deaths.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "game/core/CutInfoEntity.hpp"
#include "game/core/DeadEntity.hpp"
#include "game/core/TableReader.hpp"

namespace corvane {
namespace {

namespace fs = std::filesystem;

// Walks the cut lists of four language folders and compares each goDeadScene event with the dead
// end table of the same folder. The day and round come from the path of the cut list and must
// equal those in the row of the dead end. Files are read whole and given to readTable() as text,
// with the path passed along.
std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(DeadEndRounds, EveryDayRoundLeadsOnlyToItsOwnDeadEnds) {
    const fs::path content = fs::path(CORVANE_SOURCE_DIR) / "content";
    // Cut/d01/r02/ gives day 1 and round 2. Lists under Cut/common do not match and are skipped.
    const std::regex dayRound(R"(/Cut/d(\d+)/r(\d+)/)");
    int checked = 0;
    for (const char* folder : {"Scenario", "Scenario_english", "Scenario_russian", "Scenario_korea"}) {
        SCOPED_TRACE(folder);
        std::map<std::string, DeadEntity> dead;
        const fs::path deadTable = content / folder / "dead.csv";
        for (DeadEntity& e : readTable<DeadEntity>(deadTable.string(), readFile(deadTable)).records) dead[e.id] = e;
        ASSERT_FALSE(dead.empty());
        for (const auto& entry : fs::recursive_directory_iterator(content / folder / "Cut")) {
            // Forward slashes on each platform, as the pattern needs. The string is a named
            // variable because the match keeps iterators into it.
            const std::string path = entry.path().generic_string();
            std::smatch m;
            if (entry.path().extension() != ".csv" || !std::regex_search(path, m, dayRound)) continue;
            const int day = std::stoi(m[1]), round = std::stoi(m[2]);
            for (const CutInfoEntity& cut :
                 readTable<CutInfoEntity>(path, readFile(entry.path()), OnDataError::Collect).records) {
                if (cut.type != CutInfoEntity::TYPE_EVENT || cut.val01 != "goDeadScene") continue;
                // Counted before the common dead end is let through, so those events count too.
                ++checked;
                if (cut.val02 == DeadEntity::DEAD_COMMON) continue;
                const auto it = dead.find(cut.val02);
                // Ends the test here, because the next check reads through the iterator.
                ASSERT_NE(it, dead.end()) << path << ":" << cut.line << ": no dead end " << cut.val02;
                EXPECT_TRUE(it->second.day == day && it->second.round == round)
                    << path << ":" << cut.line << ": day " << day << ", round " << round << " leads to " << cut.val02
                    << " of day " << it->second.day << ", round " << it->second.round;
            }
        }
    }
    // Without this, a changed folder layout or event name would let the test pass with nothing
    // compared.
    EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace corvane
