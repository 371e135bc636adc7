/*
 * Turns script text into a checked list of commands for a runner to play. load() reads a file and
 * hands its text to parse(), which cuts it into lines, lets tokenize() split each into words and
 * checks them against the shape tables. loadExpanded() then puts the commands of an included file
 * where the include line stood. Mistakes travel back as the error alternative of a variant, and
 * the first one ends the reading. Apart from the seconds, arguments stay words after the check, so
 * whoever plays a command converts them again.
 */
#include "app/corvane/script/Script.hpp"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "engine/input/KeyInput.hpp"

namespace corvane::script {
namespace {

// Both bounds are inclusive. Only the command check in parse() honours the -1; parseCondition()
// compares maxArgs as it stands, so a condition with -1 would be refused at any count.
struct Shape {
    int minArgs;
    int maxArgs;  // -1: any
};

// Argument counts of the conditions (after the verb).
const std::map<std::string, Shape, std::less<>>& conditionShapes() {
    // Built on the first call and shared by later ones, so an iterator from one call may be
    // compared with end() from another.
    static const std::map<std::string, Shape, std::less<>> shapes = {
        {"scene", {1, 1}}, {"text", {2, 4}},    {"active", {1, 1}},    {"pref", {2, 2}},
        {"life", {1, 1}},  {"drawing", {1, 1}}, {"log", {1, 3}},       {"state", {1, 1}},
        {"shows", {2, 2}}, {"colour", {1, 1}},  {"timescale", {1, 1}}, {"volume", {2, 2}},
    };
    return shapes;
}

// until and expect are open-ended because the condition inside them has its own count, checked by
// parseCondition(). A verb added here also needs a branch in run(), which passes over a verb it
// has no branch for without an error.
const std::map<std::string, Shape, std::less<>>& commandShapes() {
    static const std::map<std::string, Shape, std::less<>> shapes = {
        {"wait", {1, 1}},   {"tap", {2, 2}},     {"press", {1, 1}},      {"tapobject", {1, 1}}, {"drag", {2, 2}},
        {"until", {2, -1}}, {"expect", {2, -1}}, {"screenshot", {1, 1}}, {"state", {1, 1}},     {"chapter", {2, 2}},
        {"key", {1, 1}},    {"seed", {1, 1}},    {"setpref", {2, 2}},    {"include", {1, 1}},
    };
    return shapes;
}

// True only when the whole string is a number that fits an int: "12" passes, while "12.5" stops at
// the dot and "" has no digits. `out` can be written even on failure (12 for "12.5"), so use it
// only after true.
bool parseWholeNumber(const std::string& s, int& out) {
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// The same whole-string rule for doubles, with a dot as decimal sign whatever the locale: "2.5"
// passes, "2.5s" and "2,5" do not.
bool parseNumber(const std::string& s, double& out) {
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && ptr == end;
}

std::variant<Condition, std::string> parseCondition(const std::vector<std::string>& words) {
    if (words.empty()) return std::string("a condition is missing");
    auto it = conditionShapes().find(words[0]);
    if (it == conditionShapes().end()) return "unknown condition \"" + words[0] + "\"";
    int n = static_cast<int>(words.size()) - 1;
    if (n < it->second.minArgs || n > it->second.maxArgs)
        return "condition \"" + words[0] + "\" takes " + std::to_string(it->second.minArgs) + " argument(s)";
    Condition condition{words[0], {words.begin() + 1, words.end()}};
    if (condition.verb == "text" || condition.verb == "log") {
        const bool text = condition.verb == "text";
        // The first argument of text is the NAME, so it is skipped: `text title row L 2` leaves
        // `row L 2`. The result serves only as a check; the condition keeps its plain words.
        const std::vector<std::string> shown(condition.args.begin() + (text ? 1 : 0), condition.args.end());
        const auto expected = readExpectedText(shown, text);
        if (const auto* error = std::get_if<std::string>(&expected)) return *error;
    }
    return condition;
}

// `including` is the chain of scripts being expanded right now, outermost first. An error return
// leaves it as it is, which does no harm because the error ends the whole load.
std::variant<std::vector<Command>, ParseError> loadExpanded(const std::filesystem::path& file,
                                                            std::vector<std::filesystem::path>& including) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return ParseError{0, "cannot read the script", file.string()};
    std::stringstream text;
    text << in.rdbuf();
    auto parsed = parse(text.str());
    if (auto* error = std::get_if<ParseError>(&parsed)) {
        error->file = file.string();
        return *error;
    }
    // Compared in canonical form, so that "a.txt" and "sub/../a.txt" count as one script when
    // looking for a cycle.
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(file);
    including.push_back(canonical);
    std::vector<Command> commands;
    for (Command& cmd : std::get<std::vector<Command>>(parsed)) {
        cmd.file = file.string();
        if (cmd.verb != "include") {
            commands.push_back(std::move(cmd));
            continue;
        }
        const std::filesystem::path part = file.parent_path() / cmd.args[0];
        if (std::find(including.begin(), including.end(), std::filesystem::weakly_canonical(part)) != including.end())
            return ParseError{cmd.line, "\"" + cmd.args[0] + "\" includes itself", file.string()};
        auto expanded = loadExpanded(part, including);
        if (auto* error = std::get_if<ParseError>(&expanded)) {
            if (error->line > 0) return *error;
            return ParseError{cmd.line, "cannot read \"" + cmd.args[0] + "\"", file.string()};
        }
        auto& inner = std::get<std::vector<Command>>(expanded);
        std::move(inner.begin(), inner.end(), std::back_inserter(commands));
    }
    // Leaving the chain lets the same part be included again later, twice in a row or from two
    // sibling scripts; only a script still being expanded is a cycle.
    including.pop_back();
    return commands;
}

}  // namespace

// A lone word is taken literally, even if it is "row" or "key"; the other forms are told apart by
// word count and first word.
std::variant<ExpectedText, std::string> readExpectedText(const std::vector<std::string>& words, bool withKey) {
    if (words.size() == 1) return ExpectedText{ExpectedText::From::Words, words[0], 0};
    if (words.size() == 3 && words[0] == "row") {
        int row = 0;
        if (!parseWholeNumber(words[2], row) || row < 1)
            return "row " + words[1] + " expects a row number from 1, got \"" + words[2] + "\"";
        return ExpectedText{ExpectedText::From::CutRow, words[1], row};
    }
    if (withKey && words.size() == 2 && words[0] == "key") return ExpectedText{ExpectedText::From::Key, words[1], 0};
    return std::string(withKey ? "expected \"...\", row LIST N or key KEY" : "expected \"...\" or row LIST N");
}

// `#` and `"` are special only where a word would begin: `a#b` is one word, and `"a"b` gives two,
// since the closing quote ends the word. `""` gives an empty word, which still counts as an
// argument.
std::variant<std::vector<std::string>, std::string> tokenize(std::string_view line) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t') {
            ++i;
            continue;
        }
        if (c == '#') break;
        std::string word;
        if (c == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char d = line[i++];
                // A backslash before any other character is kept as text, so "a\n" stays four
                // characters between the quotes' ends only if written so; no control characters
                // are produced.
                if (d == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
                    word += line[i++];
                } else if (d == '"') {
                    closed = true;
                    break;
                } else {
                    word += d;
                }
            }
            if (!closed) return std::string("unterminated quote");
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') word += line[i++];
        }
        words.push_back(std::move(word));
    }
    return words;
}

std::variant<std::vector<Command>, ParseError> parse(std::string_view text) {
    std::vector<Command> commands;
    int lineNo = 0;
    size_t pos = 0;
    // With <= a last line without a newline ends the loop cleanly, as pos becomes size + 1. Text
    // ending in a newline gets one more empty line, which yields no command.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        pos = end + 1;
        ++lineNo;

        auto tokens = tokenize(line);
        if (auto* err = std::get_if<std::string>(&tokens)) return ParseError{lineNo, *err};
        auto& words = std::get<std::vector<std::string>>(tokens);
        if (words.empty()) continue;

        Command cmd;
        cmd.line = lineNo;
        cmd.source = std::string(line);
        cmd.verb = words[0];
        auto shape = commandShapes().find(cmd.verb);
        if (shape == commandShapes().end()) return ParseError{lineNo, "unknown command \"" + cmd.verb + "\""};
        int n = static_cast<int>(words.size()) - 1;
        if (n < shape->second.minArgs || (shape->second.maxArgs >= 0 && n > shape->second.maxArgs))
            return ParseError{lineNo, "wrong number of arguments for \"" + cmd.verb + "\""};
        cmd.args.assign(words.begin() + 1, words.end());

        if (cmd.verb == "wait") {
            if (!parseNumber(cmd.args[0], cmd.seconds) || cmd.seconds < 0)
                return ParseError{lineNo, "wait expects seconds, got \"" + cmd.args[0] + "\""};
        } else if (cmd.verb == "tap") {
            // The values are dropped after the check; run() converts the same words again.
            double x, y;
            if (!parseNumber(cmd.args[0], x) || !parseNumber(cmd.args[1], y))
                return ParseError{lineNo, "tap expects two numbers"};
        } else if (cmd.verb == "chapter") {
            int day, round;
            if (!parseWholeNumber(cmd.args[0], day) || !parseWholeNumber(cmd.args[1], round))
                return ParseError{lineNo, "chapter expects a day and a round, whole numbers"};
        } else if (cmd.verb == "seed") {
            int value;
            if (!parseWholeNumber(cmd.args[0], value) || value < 0)
                return ParseError{lineNo, "seed expects a whole number, got \"" + cmd.args[0] + "\""};
        } else if (cmd.verb == "key") {
            if (!keyNamed(cmd.args[0]))
                return ParseError{lineNo,
                                  "key expects Space, Return, Escape, Left or Right, got \"" + cmd.args[0] + "\""};
        } else if (cmd.verb == "until" || cmd.verb == "expect") {
            // Works on a copy, because run() quotes the timeout from cmd.args.back(). `until scene
            // Map 5` gives 5 seconds and the condition `scene Map`.
            std::vector<std::string> condWords = cmd.args;
            if (cmd.verb == "until") {
                if (!parseNumber(condWords.back(), cmd.seconds) || cmd.seconds < 0)
                    return ParseError{lineNo,
                                      "until expects a timeout in seconds last, got \"" + condWords.back() + "\""};
                condWords.pop_back();
            }
            auto cond = parseCondition(condWords);
            if (auto* err = std::get_if<std::string>(&cond)) return ParseError{lineNo, *err};
            cmd.condition = std::get<Condition>(cond);
        }
        commands.push_back(std::move(cmd));
    }
    return commands;
}

std::variant<std::vector<Command>, ParseError> load(const std::filesystem::path& file) {
    std::vector<std::filesystem::path> including;
    return loadExpanded(file, including);
}

}  // namespace corvane::script
