// The key set the preference store's crash test writes, shared by the writer and the test: every
// key of one generation holds a value derived from its number, so a mix of generations or a torn
// value shows.
#pragma once

#include <string>

#include "engine/prefs/PreferenceStore.hpp"

namespace corvane::crashtest {

constexpr int kIntKeys = 12;
constexpr int kFloatKeys = 4;
constexpr int kTextKeys = 4;

inline std::string intKey(int i) { return "int_" + std::to_string(i); }
inline std::string floatKey(int i) { return "float_" + std::to_string(i); }
inline std::string textKey(int i) { return "text_" + std::to_string(i); }

// Long enough to spill over several database pages per commit.
inline std::string textOf(int generation, int i) {
    return "generation " + std::to_string(generation) + "/" + std::to_string(i) + " " + std::string(1500, 'x');
}
inline float floatOf(int generation, int i) { return static_cast<float>(generation) + 0.25f * static_cast<float>(i); }

// "even" exists only in even generations, so deletes are part of every other commit.
inline void writeGeneration(PreferenceStore& store, int generation) {
    for (int i = 0; i < kIntKeys; ++i) store.setInt(intKey(i), generation);
    for (int i = 0; i < kFloatKeys; ++i) store.setFloat(floatKey(i), floatOf(generation, i));
    for (int i = 0; i < kTextKeys; ++i) store.setString(textKey(i), textOf(generation, i));
    if (generation % 2 == 0)
        store.setInt("even", generation);
    else
        store.deleteKey("even");
}

inline int storedGeneration(const PreferenceStore& store) { return store.getInt(intKey(0), 0); }

// Empty when every key holds generation `generation`, else what differs.
inline std::string mismatch(const PreferenceStore& store, int generation) {
    for (int i = 0; i < kIntKeys; ++i)
        if (store.getInt(intKey(i), -1) != generation)
            return intKey(i) + " = " + std::to_string(store.getInt(intKey(i), -1));
    for (int i = 0; i < kFloatKeys; ++i)
        if (store.getFloat(floatKey(i), -1) != floatOf(generation, i)) return floatKey(i) + " differs";
    for (int i = 0; i < kTextKeys; ++i)
        if (store.getString(textKey(i)) != textOf(generation, i)) return textKey(i) + " differs";
    bool even = generation % 2 == 0;
    if (store.hasKey("even") != even || (even && store.getInt("even") != generation)) return "\"even\" differs";
    return {};
}

}  // namespace corvane::crashtest
