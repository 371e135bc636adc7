/*
 * Reads values out of the parsed tree and writes them back as compact JSON. Accessors check the
 * type first and give a neutral result, such as zero, an empty span or null, when it does not fit.
 * Writing recurses through items(), which serves arrays and objects alike, so members come out in
 * their stored order.
 */
#include "engine/resources/JsonValue.hpp"

#include <charconv>

namespace corvane {
namespace {

void appendString(std::string& out, std::string_view text) {
    out += '"';
    for (char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            case '\r': out += "\\r"; break;
            default:
                // The cast matters where char is signed: a byte of 0x80 or above would be negative
                // and be taken for a control character. Such bytes are copied unchanged, which
                // keeps UTF-8 text whole.
                if (static_cast<unsigned char>(c) < 0x20) {
                    static constexpr char hex[] = "0123456789abcdef";
                    out += "\\u00";
                    out += hex[(c >> 4) & 0xF];
                    out += hex[c & 0xF];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

template <class Number>
void appendNumber(std::string& out, Number value) {
    // Room for the longest results: 20 characters for a 64-bit integer and 24 for a double in its
    // shortest exact form.
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, end);
}

void append(std::string& out, const JsonValue& value) {
    switch (value.type()) {
        case JsonValue::Type::Null: out += "null"; break;
        case JsonValue::Type::Boolean: out += value.asBool() ? "true" : "false"; break;
        case JsonValue::Type::Integer: appendNumber(out, value.asInt64()); break;
        // Kept apart from Integer because values above the signed 64-bit maximum fit only here.
        case JsonValue::Type::Unsigned: appendNumber(out, value.asUnsigned()); break;
        case JsonValue::Type::Float: appendNumber(out, value.asDouble()); break;
        case JsonValue::Type::String: appendString(out, value.asString()); break;
        case JsonValue::Type::Array:
        case JsonValue::Type::Object: {
            bool object = value.isObject();
            out += object ? '{' : '[';
            bool first = true;
            for (const JsonValue& item : value.items()) {
                if (!first) out += ',';
                first = false;
                if (object) {
                    appendString(out, item.key());
                    out += ':';
                }
                append(out, item);
            }
            out += object ? '}' : ']';
            break;
        }
    }
}

}  // namespace

// Integers beyond 2^53 may be rounded, as a double cannot hold each of them exactly.
double JsonValue::asDouble() const {
    switch (type_) {
        case Type::Integer: return static_cast<double>(integer_);
        case Type::Unsigned: return static_cast<double>(unsigned_);
        case Type::Float: return float_;
        default: return 0;
    }
}

std::span<const JsonValue> JsonValue::items() const {
    // The type check is essential: strings keep their length in count_, which must not be taken
    // for a number of children.
    if (!isArray() && !isObject()) return {};
    return {children_, count_};
}

// A linear search that gives null for a missing key and for anything but an object. The pointer
// leads into the tree's own storage and must not outlive it.
const JsonValue* JsonValue::find(std::string_view key) const {
    for (const JsonValue& member : (isObject() ? items() : std::span<const JsonValue>{}))
        if (member.key() == key) return &member;
    return nullptr;
}

std::string JsonValue::dump() const {
    std::string out;
    append(out, *this);
    return out;
}

}  // namespace corvane
