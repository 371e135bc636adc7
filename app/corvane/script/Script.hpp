// Playthrough scripts: one command per line, `#` starts a comment.
//
//   wait 2.5 | tap X Y | press NAME | tapobject NAME | drag ITEM NAME
//   until COND TIMEOUT | expect COND | screenshot FILE | state FILE | chapter DAY ROUND | key NAME
//   seed N (the random source of game choices) | setpref KEY VALUE
//   include FILE (the lines of another script, FILE beside the including one, read in its place)
//
// Conditions: scene NAME | text NAME TEXT | active NAME | pref KEY VALUE | life N | drawing STATE |
// log TEXT | state FILE | colour ID | timescale N | volume bgm|se N (the channels' volume, within
// 0.01), where TEXT is "..." or, in any language, row LIST N (and for text: key KEY).
#pragma once

#include <filesystem>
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

// A text a condition expects, written so that one script can serve every language: the words
// themselves, row N (from 1, below the header) of the cut list LIST as the current language writes
// it, or the interface text KEY of the current language.
struct ExpectedText {
    enum class From { Words, CutRow, Key };
    From from = From::Words;
    std::string value;  // the words, the cut list (as "Cut/d01/r01/cut/cut_d01_01") or the key
    int row = 0;
};

// Reads the words of a TEXT; `withKey` admits the key form. On a mistake, says what was expected.
std::variant<ExpectedText, std::string> readExpectedText(const std::vector<std::string>& words, bool withKey);

struct Command {
    std::string file;  // the script the line is in, as load() was given it or the include names it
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
    std::string file = {};  // set by load()
};

// Splits a line into words; double quotes group a word ("a b"), with \" and \\ inside.
std::variant<std::vector<std::string>, std::string> tokenize(std::string_view line);

std::variant<std::vector<Command>, ParseError> parse(std::string_view text);

// Reads and parses `file` with its includes expanded in place, so that a long playthrough is put
// together from the parts that shorter ones play. A missing part and an include cycle are mistakes
// of the including line.
std::variant<std::vector<Command>, ParseError> load(const std::filesystem::path& file);

}  // namespace corvane::script
