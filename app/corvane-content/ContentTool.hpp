// The authors' content tool: "lint [CONTENT_DIR]" checks a content pack, "dump KIND FILE [--lang
// NAME]" prints the records of one table as JSON.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace corvane::content {

// Runs the tool with its arguments (program name excluded); returns the exit status.
int runContentTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace corvane::content
