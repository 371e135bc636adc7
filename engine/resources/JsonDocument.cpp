#include "engine/resources/JsonDocument.hpp"

#include <cstring>
#include <iterator>
#include <vector>

namespace corvane {
namespace {

// A character iterator that publishes how far the parser has read, so SAX events know where
// they are in the text.
struct CountingIterator {
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    const char* at = nullptr;
    const char** furthest = nullptr;

    reference operator*() const { return *at; }
    CountingIterator& operator++() {
        *furthest = ++at;
        return *this;
    }
    CountingIterator operator++(int) {
        CountingIterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const CountingIterator& o) const { return at == o.at; }
};

enum class Token { Open, Key, String, Number, Literal };

bool isNumberChar(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'; }

// Finds the first character of the token that ended the parser's read at `end` (exclusive).
std::size_t tokenStart(std::string_view text, std::size_t end, Token token, std::size_t literalLength) {
    if (end == 0) return 0;
    switch (token) {
        case Token::Open: return end - 1;
        case Token::Literal: return end >= literalLength ? end - literalLength : 0;
        case Token::Number: {
            // The lexer reads one character past a number unless the number ends the text.
            std::size_t i = isNumberChar(text[end - 1]) ? end : end - 1;
            while (i > 0 && isNumberChar(text[i - 1])) --i;
            return i;
        }
        case Token::Key:
        case Token::String: {
            // `end - 1` is the closing quote; the opening one is the first quote before it that no
            // odd run of backslashes escapes.
            for (std::size_t i = end - 1; i-- > 0;) {
                if (text[i] != '"') continue;
                std::size_t slashes = 0;
                while (i >= slashes + 1 && text[i - slashes - 1] == '\\') ++slashes;
                if (slashes % 2 == 0) return i;
            }
            return 0;
        }
    }
    return 0;
}

// Walks the SAX events keeping the JSON pointer of the current value, and stops at the target.
class PointerLocator {
public:
    using Json = nlohmann::json;

    PointerLocator(std::string_view text, const std::vector<std::string>& target, const char** furthest)
        : text_(text), target_(target), furthest_(furthest) {}

    std::optional<std::size_t> found() const { return found_; }

    bool null() { return scalar(Token::Literal, 4); }
    bool boolean(bool v) { return scalar(Token::Literal, v ? 4 : 5); }
    bool number_integer(Json::number_integer_t) { return scalar(Token::Number, 0); }
    bool number_unsigned(Json::number_unsigned_t) { return scalar(Token::Number, 0); }
    bool number_float(Json::number_float_t, const std::string&) { return scalar(Token::Number, 0); }
    bool string(std::string&) { return scalar(Token::String, 0); }
    bool binary(Json::binary_t&) { return scalar(Token::Literal, 0); }
    bool start_object(std::size_t) { return open(false); }
    bool start_array(std::size_t) { return open(true); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool key(std::string& name) {
        Frame& f = frames_.back();
        if (f.hasKey) path_.pop_back();
        path_.push_back(name);
        f.hasKey = true;
        return !matches(Token::Key, 0);
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    struct Frame {
        bool array;
        std::size_t next = 0;
        bool hasKey = false;
    };

    // A value starts; inside an array it is the next element.
    bool enter(Token token, std::size_t literalLength) {
        if (!frames_.empty() && frames_.back().array) path_.push_back(std::to_string(frames_.back().next++));
        bool inArray = !frames_.empty() && frames_.back().array;
        if ((inArray || frames_.empty()) && matches(token, literalLength)) return false;
        return true;
    }
    bool scalar(Token token, std::size_t literalLength) {
        if (!enter(token, literalLength)) return false;
        if (!frames_.empty() && frames_.back().array) path_.pop_back();
        return true;
    }
    bool open(bool array) {
        if (!enter(Token::Open, 0)) return false;
        frames_.push_back({array});
        return true;
    }
    bool close() {
        if (frames_.back().hasKey) path_.pop_back();
        frames_.pop_back();
        if (!frames_.empty() && frames_.back().array) path_.pop_back();
        return true;
    }
    bool matches(Token token, std::size_t literalLength) {
        if (path_ != target_) return false;
        found_ = tokenStart(text_, static_cast<std::size_t>(*furthest_ - text_.data()), token, literalLength);
        return true;
    }

    std::string_view text_;
    const std::vector<std::string>& target_;
    const char** furthest_;
    std::vector<std::string> path_;
    std::vector<Frame> frames_;
    std::optional<std::size_t> found_;
};

std::vector<std::string> tokensOf(const nlohmann::json::json_pointer& pointer) {
    std::vector<std::string> tokens;
    for (auto p = pointer; !p.empty(); p = p.parent_pointer()) tokens.insert(tokens.begin(), p.back());
    return tokens;
}

// nlohmann's message without its "[json.exception...] parse error at line L, column C: " prefix:
// the position is reported in our own form.
std::string parseErrorReason(const std::string& what) {
    std::size_t column = what.find("column ");
    std::size_t colon = column == std::string::npos ? std::string::npos : what.find(": ", column);
    return colon == std::string::npos ? what : what.substr(colon + 2);
}

bool findPath(const nlohmann::json& node, const nlohmann::json* target, nlohmann::json::json_pointer& path) {
    if (&node == target) return true;
    if (node.is_object()) {
        for (auto it = node.begin(); it != node.end(); ++it) {
            path.push_back(it.key());
            if (findPath(it.value(), target, path)) return true;
            path.pop_back();
        }
    } else if (node.is_array()) {
        for (std::size_t i = 0; i < node.size(); ++i) {
            path.push_back(std::to_string(i));
            if (findPath(node[i], target, path)) return true;
            path.pop_back();
        }
    }
    return false;
}

}  // namespace

std::optional<JsonDocument> JsonDocument::parse(std::string text, std::string fileName, std::string& error) {
    try {
        Json root = Json::parse(text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
        return JsonDocument(std::move(text), std::move(fileName), std::move(root));
    } catch (const Json::parse_error& e) {
        // `byte` counts the characters read, the offending one included; an unexpected string or
        // number is reported where it starts.
        std::size_t offset = e.byte > 0 ? e.byte - 1 : 0;
        if (offset < text.size() && text[offset] == '"')
            offset = tokenStart(text, offset + 1, Token::String, 0);
        else if (offset < text.size() && isNumberChar(text[offset]))
            offset = tokenStart(text, offset + 1, Token::Number, 0);
        error = describePosition(fileName, textPositionAt(text, offset)) + ": malformed JSON: " + parseErrorReason(e.what());
        return std::nullopt;
    }
}

TextPosition JsonDocument::positionOf(const Pointer& pointer) const {
    std::vector<std::string> target = tokensOf(pointer);
    const char* furthest = text_.data();
    PointerLocator locator(text_, target, &furthest);
    CountingIterator first{text_.data(), &furthest};
    CountingIterator last{text_.data() + text_.size(), &furthest};
    Json::sax_parse(first, last, &locator, nlohmann::json::input_format_t::json, /*strict=*/true,
                    /*ignore_comments=*/true);
    return textPositionAt(text_, locator.found().value_or(0));
}

JsonDocument::Pointer JsonDocument::pointerTo(const Json& value) const {
    Pointer path;
    return findPath(root_, &value, path) ? path : Pointer();
}

std::string JsonDocument::where(const Pointer& pointer) const { return describePosition(fileName_, positionOf(pointer)); }

}  // namespace corvane
