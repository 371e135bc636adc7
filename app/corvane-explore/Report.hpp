// The explorer's report of one chapter: every dead end of the chapter reached or not, the chapter's
// ends, what of the chapter was played and what no explored path reached, and the shortest script
// to every dead end and end, as JSON, as a short table and as script files.
#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "app/corvane-explore/ChapterContent.hpp"
#include "app/corvane-explore/Explorer.hpp"

namespace corvane::explore {

struct ChapterReport {
    nlohmann::json json;
    std::string table;
    // A dead end of the chapter unreached, or no end of the chapter reached.
    bool failed = false;
};

// Writes the scripts into `scriptFolder` ("d01_r01_dead_eyes.txt", "d01_r01_end_1.txt").
ChapterReport reportChapter(const std::string& title, const ChapterContent& content, const Exploration& ex,
                            const std::filesystem::path& scriptFolder);

}  // namespace corvane::explore
