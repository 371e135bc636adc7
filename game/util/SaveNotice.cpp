/*
 * Builds the warning from two independent problems of the store and remembers in a process-wide
 * static which were told. Taking a message marks it as told, so a caller must show what it gets.
 */
#include "game/util/SaveNotice.hpp"

#include "engine/prefs/PreferenceStore.hpp"
#include "game/lang/LangUtils.hpp"

namespace corvane::SaveNotice {
namespace {

struct Told {
    bool damaged = false;
    bool notSaving = false;
};

Told& told() {
    static Told t;
    return t;
}

}  // namespace

std::optional<std::string> take(const PreferenceStore& store) {
    using LangUtils::KEY;
    Told& t = told();
    std::string message;
    if (store.damagedFileKeptAt() && !t.damaged) {
        t.damaged = true;
        message = LangUtils::Get(KEY::SAVE_MSG_DAMAGED) + "\n" + store.damagedFileKeptAt()->string();
    }
    if (store.savingProblem() && !t.notSaving) {
        t.notSaving = true;
        // Both problems can be new at once; a blank line then separates them.
        if (!message.empty()) message += "\n\n";
        message += LangUtils::Get(KEY::SAVE_MSG_OFF);
    }
    if (message.empty()) return std::nullopt;
    return message;
}

void reset() { told() = Told{}; }

}  // namespace corvane::SaveNotice
