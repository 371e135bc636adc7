// One value of a parsed JSON document: a compact, read-only tree whose nodes and strings live in
// the document's arena, so building and dropping a large scene costs a handful of allocations.
// Every value remembers where it is written (its key for an object member), for error messages.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace corvane {

class JsonValue {
public:
    enum class Type : std::uint8_t { Null, Boolean, Integer, Unsigned, Float, String, Array, Object };

    Type type() const { return type_; }
    bool isNull() const { return type_ == Type::Null; }
    bool isBool() const { return type_ == Type::Boolean; }
    // Integer: negative whole numbers; Unsigned: the others; Float: numbers written with . or e.
    bool isInteger() const { return type_ == Type::Integer || type_ == Type::Unsigned; }
    bool isNumber() const { return isInteger() || type_ == Type::Float; }
    bool isString() const { return type_ == Type::String; }
    bool isArray() const { return type_ == Type::Array; }
    bool isObject() const { return type_ == Type::Object; }

    bool asBool() const { return isBool() && boolean_; }
    double asDouble() const;
    std::int64_t asInt64() const { return type_ == Type::Integer ? integer_ : 0; }
    std::uint64_t asUnsigned() const { return type_ == Type::Unsigned ? unsigned_ : 0; }
    std::string_view asString() const { return isString() ? std::string_view(chars_, count_) : std::string_view(); }

    // The elements of an array or the members of an object (each with its key), in written order.
    std::span<const JsonValue> items() const;
    std::size_t size() const { return isArray() || isObject() ? count_ : 0; }
    const JsonValue& operator[](std::size_t i) const { return items()[i]; }
    // The first member named `key` of an object, or none.
    const JsonValue* find(std::string_view key) const;
    bool contains(std::string_view key) const { return find(key) != nullptr; }
    // The member's key; empty for values that are not object members.
    std::string_view key() const { return {key_, keyLength_}; }

    // Byte offset in the document's text of the value, or of its key for an object member.
    std::size_t offset() const { return offset_; }
    // The value as compact JSON text.
    std::string dump() const;

private:
    friend class JsonTreeBuilder;

    union {
        bool boolean_;
        std::int64_t integer_ = 0;
        std::uint64_t unsigned_;
        double float_;
        const char* chars_;
        const JsonValue* children_;
    };
    const char* key_ = nullptr;
    std::uint32_t count_ = 0;  // string length or number of children
    std::uint32_t keyLength_ = 0;
    std::uint32_t offset_ = 0;
    Type type_ = Type::Null;
};

}  // namespace corvane
