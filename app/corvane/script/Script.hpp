// Playthrough scripts: one command per line, `#` starts a comment.
//
//   wait 2.5 | tap X Y | press NAME | tapobject NAME | drag ITEM NAME
//   until COND TIMEOUT | expect COND | screenshot FILE | state FILE | chapter DAY ROUND | key NAME
//
// Conditions: scene NAME | text NAME "..." | active NAME | pref KEY VALUE | life N | drawing STATE | log "..."
//             | colour ID
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace corvane::script {

struct Condition {
    std::string verb;
    std::vector<std::string> args;
};

struct Command {
    int line = 0;
    std::string source;  // the line as written, for failure messages
    std::string verb;
    std::vector<std::string> args;
    std::optional<Condition> condition;  // for until / expect
    double seconds = 0;                  // wait amount or until timeout
};

struct ParseError {
    int line;
    std::string message;
};

// Splits a line into words; double quotes group a word ("a b"), with \" and \\ inside.
std::variant<std::vector<std::string>, std::string> tokenize(std::string_view line);

std::variant<std::vector<Command>, ParseError> parse(std::string_view text);

}  // namespace corvane::script
