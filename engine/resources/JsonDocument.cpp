/*
 * Parses JSON text into a tree of values that remember their offsets in it. The parser pulls
 * characters through an iterator that publishes its position, and each SAX event walks back from
 * there to find where its token began. The builder keeps unfinished values on a stack and copies
 * finished children into the document's arena, which also holds the strings. A handler that
 * returns false stops the parse, and its recorded offset and reason become the caller's error
 * message.
 */
#include "engine/resources/JsonDocument.hpp"

#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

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
    // Points at one variable shared by all copies, since the parser takes its iterators by value
    // and the builder could not see their own positions.
    const char** furthest = nullptr;

    reference operator*() const { return *at; }
    CountingIterator& operator++() {
        *furthest = ++at;
        return *this;
    }
    // Delegates to the prefix form so that this step is published too.
    CountingIterator operator++(int) {
        CountingIterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const CountingIterator& o) const { return at == o.at; }
};

// The kind of token decides how tokenStart walks back, because the parser stops at a different
// distance past each.
enum class Token { Open, Key, String, Number, Literal };

bool isNumberChar(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'; }

// The first character of the token that ended the parser's read at `end` (exclusive).
std::size_t tokenStart(std::string_view text, std::size_t end, Token token, std::size_t literalLength) {
    if (end == 0) return 0;
    switch (token) {
        case Token::Open: return end - 1;
        // A literal has a known length: `true` read up to offset 14 starts at 10.
        case Token::Literal: return end >= literalLength ? end - literalLength : 0;
        case Token::Number: {
            // The lexer reads one character past a number unless the number ends the text.
            std::size_t i = isNumberChar(text[end - 1]) ? end : end - 1;
            while (i > 0 && isNumberChar(text[i - 1])) --i;
            // In `[12,3]` the 12 is reported after the comma is read, at end 4; the comma is
            // stepped over and the walk stops at 1. When the text is just `12`, end is 2 and no
            // character is stepped over.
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
                // In `"a\"b"` the quote at 3 has one backslash before it and is part of the
                // string; the quote at 0 has none and is the opening one.
                if (slashes % 2 == 0) return i;
            }
            return 0;
        }
    }
    return 0;
}

// nlohmann's message without its "[json.exception...] parse error at line L, column C: " prefix:
// the position is reported in our own form.
std::string parseErrorReason(const std::string& what) {
    // Searching from "column " skips earlier colons. If either marker is absent, the message is
    // passed on whole.
    std::size_t column = what.find("column ");
    std::size_t colon = column == std::string::npos ? std::string::npos : what.find(": ", column);
    return colon == std::string::npos ? what : what.substr(colon + 2);
}

}  // namespace

// Builds the JsonValue tree from SAX events: the children of open containers wait on a stack and
// move into the arena, contiguous, when their container closes.
class JsonTreeBuilder {
public:
    using Json = nlohmann::json;

    JsonTreeBuilder(std::string_view text, const char** furthest, std::pmr::memory_resource& arena)
        : text_(text), furthest_(furthest), arena_(arena) {}

    bool null() { return push(JsonValue::Type::Null, Token::Literal, 4); }
    bool boolean(bool v) {
        JsonValue& value = pushValue(JsonValue::Type::Boolean, Token::Literal, v ? 4 : 5);
        value.boolean_ = v;
        return true;
    }
    // The parser sends negative integers here and the others to number_unsigned, so -3 becomes
    // Integer and 3 becomes Unsigned. Integers too large for 64 bits arrive as floats.
    bool number_integer(Json::number_integer_t v) {
        pushValue(JsonValue::Type::Integer, Token::Number, 0).integer_ = v;
        return true;
    }
    bool number_unsigned(Json::number_unsigned_t v) {
        pushValue(JsonValue::Type::Unsigned, Token::Number, 0).unsigned_ = v;
        return true;
    }
    bool number_float(Json::number_float_t v, const std::string&) {
        pushValue(JsonValue::Type::Float, Token::Number, 0).float_ = v;
        return true;
    }
    bool string(std::string& v) {
        JsonValue& value = pushValue(JsonValue::Type::String, Token::String, 0);
        // The characters are copied because `v` is the parser's own buffer. They carry no
        // terminating zero, so count_ is needed to read them. The reference `value` stays good
        // because copy touches only the arena.
        value.chars_ = copy(v);
        value.count_ = static_cast<std::uint32_t>(v.size());
        return true;
    }
    // Required by the SAX interface; JSON text has no binary values.
    bool binary(Json::binary_t&) { return push(JsonValue::Type::Null, Token::Literal, 0); }
    // The size argument is ignored, as JSON text does not announce it; close counts the children
    // instead.
    bool start_object(std::size_t) { return open(JsonValue::Type::Object); }
    bool start_array(std::size_t) { return open(JsonValue::Type::Array); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    // Held until the member's value is pushed. A nested container takes its key when it opens, so
    // the keys inside it may overwrite these fields.
    bool key(std::string& name) {
        key_ = copy(name);
        keyLength_ = static_cast<std::uint32_t>(name.size());
        keyOffset_ = static_cast<std::uint32_t>(tokenStart(text_, consumed(), Token::Key, 0));
        return true;
    }
    bool parse_error(std::size_t byte, const std::string&, const nlohmann::detail::exception& e) {
        // `byte` counts the characters read, the offending one included; an unexpected string or
        // number is reported where it starts.
        std::size_t offset = byte > 0 ? byte - 1 : 0;
        // In `[1 234]` the offset arrives at the 4, which is 5, and is moved back to the 2, at 3.
        if (offset < text_.size() && text_[offset] == '"')
            offset = tokenStart(text_, offset + 1, Token::String, 0);
        else if (offset < text_.size() && isNumberChar(text_[offset]))
            offset = tokenStart(text_, offset + 1, Token::Number, 0);
        errorOffset_ = offset;
        error_ = parseErrorReason(e.what());
        return false;
    }

    // Meaningful only after a successful parse, when every container has folded up and the root
    // alone is left on the stack.
    const JsonValue& root() const { return stack_.front(); }
    std::size_t errorOffset() const { return errorOffset_; }
    const std::string& error() const { return error_; }

private:
    std::size_t consumed() const { return static_cast<std::size_t>(*furthest_ - text_.data()); }

    const char* copy(const std::string& s) {
        if (s.empty()) return "";
        auto* chars = static_cast<char*>(arena_.allocate(s.size(), 1));
        std::memcpy(chars, s.data(), s.size());
        return chars;
    }

    // The returned reference points into stack_, so it is good only until the next push.
    JsonValue& pushValue(JsonValue::Type type, Token token, std::size_t literalLength) {
        JsonValue& value = stack_.emplace_back();
        value.type_ = type;
        // The innermost open container decides whether the pending key belongs to this value. At
        // the root nothing is open, and in an array the key is ignored.
        bool member = !opens_.empty() && stack_[opens_.back()].type_ == JsonValue::Type::Object;
        if (member) {
            value.key_ = key_;
            value.keyLength_ = keyLength_;
            value.offset_ = keyOffset_;
        } else {
            value.offset_ = static_cast<std::uint32_t>(tokenStart(text_, consumed(), token, literalLength));
        }
        return value;
    }
    bool push(JsonValue::Type type, Token token, std::size_t literalLength) {
        pushValue(type, token, literalLength);
        return true;
    }
    bool open(JsonValue::Type type) {
        // Checked before pushing, so kMaxDepth containers may be open at once and the next one
        // fails. The bracket was the last character read, hence the offset one back.
        if (opens_.size() == JsonDocument::kMaxDepth) {
            errorOffset_ = consumed() - 1;
            error_ = "arrays and objects nested deeper than " + std::to_string(JsonDocument::kMaxDepth) + " levels";
            return false;
        }
        pushValue(type, Token::Open, 0);
        opens_.push_back(stack_.size() - 1);
        return true;
    }
    bool close() {
        std::size_t at = opens_.back();
        opens_.pop_back();
        // Everything above the container is its direct children, as nested containers have already
        // folded. For `[1,[2,3]]` the inner array sits at 2 of 5 entries, giving 5 - 2 - 1 = 2
        // children; the outer then has 3 - 0 - 1 = 2.
        std::size_t count = stack_.size() - at - 1;
        JsonValue* children = nullptr;
        if (count > 0) {
            children = static_cast<JsonValue*>(arena_.allocate(count * sizeof(JsonValue), alignof(JsonValue)));
            // Arena memory is raw, so the values are constructed in place rather than assigned.
            std::uninitialized_copy(stack_.begin() + at + 1, stack_.end(), children);
        }
        // Drops the children but keeps the container, which now waits as a child of its own
        // parent.
        stack_.resize(at + 1);
        JsonValue& container = stack_[at];
        container.children_ = children;
        container.count_ = static_cast<std::uint32_t>(count);
        // Runs after children_ and count_ are set, because the check reads the members through
        // items().
        if (container.type_ == JsonValue::Type::Object) return uniqueKeys(container);
        return true;
    }
    bool uniqueKeys(const JsonValue& object) {
        auto members = object.items();
        for (std::size_t i = 1; i < members.size(); ++i)
            for (std::size_t j = 0; j < i; ++j)
                if (members[i].key() == members[j].key()) {
                    // Reports the later of the two: in `{"a":1,"b":2,"a":3}` the error is at the
                    // second "a". Each pair is compared, so the cost grows with the square of the
                    // member count.
                    errorOffset_ = members[i].offset();
                    error_ = "duplicate key \"" + std::string(members[i].key()) + "\" in an object";
                    return false;
                }
        return true;
    }

    std::string_view text_;
    const char** furthest_;
    std::pmr::memory_resource& arena_;
    // Open containers and the finished values waiting for them, in document order.
    std::vector<JsonValue> stack_;
    // Indices into stack_, outermost first; pointers would dangle when the stack grows.
    std::vector<std::size_t> opens_;
    const char* key_ = nullptr;
    std::uint32_t keyLength_ = 0;
    std::uint32_t keyOffset_ = 0;
    std::size_t errorOffset_ = 0;
    std::string error_;
};

std::optional<JsonDocument> JsonDocument::parse(std::string text, std::string fileName, std::string& error) {
    JsonDocument doc;
    doc.text_ = std::move(text);
    doc.fileName_ = std::move(fileName);
    // The tree takes about as many bytes as the text; start with one block that size.
    doc.arena_ = std::make_unique<std::pmr::monotonic_buffer_resource>(doc.text_.size() + 256);

    // Taken after the text has moved into the document, since the offsets are measured from this
    // buffer. Starting at its beginning makes consumed() zero before the first character is read.
    const char* furthest = doc.text_.data();
    JsonTreeBuilder builder(doc.text_, &furthest, *doc.arena_);
    CountingIterator first{doc.text_.data(), &furthest};
    CountingIterator last{doc.text_.data() + doc.text_.size(), &furthest};
    // Strict mode rejects anything but whitespace and comments after the root value.
    bool ok = nlohmann::json::sax_parse(first, last, &builder, nlohmann::json::input_format_t::json, /*strict=*/true,
                                        /*ignore_comments=*/true);
    if (!ok) {
        error = describePosition(doc.fileName_, textPositionAt(doc.text_, builder.errorOffset())) +
                ": malformed JSON: " + builder.error();
        return std::nullopt;
    }
    doc.root_ = builder.root();
    // The tree refers to the text by offset and to its strings and children in the separately
    // allocated arena, so moving the document leaves it intact.
    return doc;
}

}  // namespace corvane
