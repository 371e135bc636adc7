// A JSON content file (comments allowed), parsed by nlohmann-json's SAX parser into a compact
// JsonValue tree whose values know where they are written, so errors about a value name the
// file, line and column.
#pragma once

#include <memory>
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>

#include "engine/resources/JsonValue.hpp"
#include "engine/resources/TextPosition.hpp"

namespace corvane {

class JsonDocument {
public:
    // The deepest nesting of arrays and objects a document may have. Whatever walks a tree walks it
    // by recursion; this bound keeps that within the stack. The deepest content file has 14.
    static constexpr std::size_t kMaxDepth = 256;

    // The document, or none with `error` set to "file:line:column: malformed JSON: <what was
    // expected>". An object that repeats a key is malformed too, and so is one nested deeper than
    // kMaxDepth (the error is at the array or object that goes too deep).
    static std::optional<JsonDocument> parse(std::string text, std::string fileName, std::string& error);

    const JsonValue& root() const { return root_; }
    const std::string& fileName() const { return fileName_; }
    const std::string& text() const { return text_; }

    // Where a value of this document is written: the start of its key for an object member, of
    // the value itself otherwise.
    TextPosition positionOf(const JsonValue& value) const { return textPositionAt(text_, value.offset()); }
    // "file:line:column" of that value.
    std::string where(const JsonValue& value) const { return describePosition(fileName_, positionOf(value)); }

private:
    JsonDocument() = default;

    std::string text_;
    std::string fileName_;
    std::unique_ptr<std::pmr::monotonic_buffer_resource> arena_;  // every value and string of the tree
    JsonValue root_;
};

}  // namespace corvane
