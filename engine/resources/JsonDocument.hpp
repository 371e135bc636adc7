// A JSON content file (comments allowed) that can say where each of its values is written, so
// errors about a value name the file, line and column. Positions are found only when asked for,
// by reading the text again, so parsing pays nothing for them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/resources/TextPosition.hpp"

namespace corvane {

class JsonDocument {
public:
    using Json = nlohmann::json;
    using Pointer = nlohmann::json::json_pointer;

    // The document, or none with `error` set to "file:line:column: <what was expected>".
    static std::optional<JsonDocument> parse(std::string text, std::string fileName, std::string& error);

    const Json& root() const { return root_; }
    const std::string& fileName() const { return fileName_; }
    const std::string& text() const { return text_; }

    // Where the value at `pointer` is written: the start of its key for an object member, of the
    // value itself otherwise. The start of the text when the pointer names nothing.
    TextPosition positionOf(const Pointer& pointer) const;
    // The pointer to `value`, a value inside this document's tree (the root when it is not).
    Pointer pointerTo(const Json& value) const;
    // "file:line:column" of a value, by pointer or as a value of this document's tree.
    std::string where(const Pointer& pointer) const;
    std::string where(const Json& value) const { return where(pointerTo(value)); }

private:
    JsonDocument(std::string text, std::string fileName, Json root)
        : text_(std::move(text)), fileName_(std::move(fileName)), root_(std::move(root)) {}

    std::string text_;
    std::string fileName_;
    Json root_;
};

}  // namespace corvane
