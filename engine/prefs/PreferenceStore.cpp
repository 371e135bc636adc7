#include "engine/prefs/PreferenceStore.hpp"

#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <system_error>
#include <type_traits>

#include "engine/log/Log.hpp"
#include "engine/platform/DataFolder.hpp"

namespace corvane {
namespace {

// The value column has no declared type, so SQLite keeps each value's own storage class
// (integer, real, text) and the type a key was written with is the type it reads back as.
constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";

std::string keyName(std::string_view key) { return "\"" + std::string(key) + "\""; }

const char* typeName(const PreferenceStore::Value& v) {
    switch (v.index()) {
        case 0: return "an int";
        case 1: return "a float";
        default: return "a string";
    }
}

template <class T>
constexpr const char* typeNameOf() {
    if constexpr (std::is_same_v<T, int>)
        return "int";
    else if constexpr (std::is_same_v<T, float>)
        return "float";
    else
        return "string";
}

// Moves `file` and any journal beside it to "<file>.corrupt-N", N the first number free. Where the
// file went, or none when it could not be moved (and it then stays where it was, untouched).
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file) {
    std::error_code ec;
    std::string base = file.string();
    std::string target;
    for (int n = 1;; ++n) {
        target = base + ".corrupt-" + std::to_string(n);
        if (!std::filesystem::exists(target, ec)) break;
    }
    std::filesystem::rename(file, target, ec);
    if (ec) {
        Log::error("preferences: cannot move the damaged {} aside: {}", base, ec.message());
        return std::nullopt;
    }
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        std::filesystem::path from = base + suffix;
        if (!std::filesystem::exists(from, ec)) continue;
        std::filesystem::rename(from, target + suffix, ec);
        // Never leave a journal behind that could be replayed into the fresh database.
        if (ec) std::filesystem::remove(from, ec);
    }
    Log::error("preferences: moved the damaged database to {}", target);
    return std::filesystem::path(target);
}

struct Registry {
    std::unique_ptr<PreferenceStore> opened;
    std::unique_ptr<PreferenceStore> fallback;
    PreferenceStore* installed = nullptr;
};

Registry& registry() {
    // The logger's statics must be made first so that they outlive the stores, whose destructors
    // flush and may log at exit.
    static const bool logReady = (Log::threshold(), true);
    (void)logReady;
    static Registry r;
    return r;
}

}  // namespace

PreferenceStore::PreferenceStore() = default;

PreferenceStore::PreferenceStore(const std::filesystem::path& file) : file_(file) {
    std::string why;
    OpenResult result = openDatabase(file, why);
    if (result == OpenResult::Damaged) {
        Log::error("preferences: {} is damaged ({})", file.string(), why);
        values_.clear();
        damagedFileKeptAt_ = moveAside(file);
        if (damagedFileKeptAt_) {
            result = openDatabase(file, why);
        } else {
            why = "the damaged file could not be moved aside";
            result = OpenResult::Unavailable;
        }
    }
    if (result != OpenResult::Ok) {
        Log::error("preferences: cannot save to {} ({}); nothing will be saved", file.string(), why);
        savingProblem_ = why;
        closeDatabase();
        file_.clear();
    }
}

std::unique_ptr<PreferenceStore> PreferenceStore::notSaving(std::string why) {
    auto store = std::make_unique<PreferenceStore>();
    Log::error("preferences: {}; nothing will be saved", why);
    store->savingProblem_ = std::move(why);
    return store;
}

PreferenceStore::~PreferenceStore() {
    flush();
    closeDatabase();
}

// Opening the file reads nothing yet: the first statement does, and rolls back a transaction a
// crash interrupted.
PreferenceStore::OpenResult PreferenceStore::openDatabase(const std::filesystem::path& file, std::string& why) {
    closeDatabase();
    values_.clear();
    auto verdict = [](int rc) { return sqliteReportsDamage(rc) ? OpenResult::Damaged : OpenResult::Unavailable; };
    int rc = db_.open(file.string(), true);
    if (rc != SQLITE_OK) {
        why = std::string("open: ") + sqlite3_errstr(rc);
        return verdict(rc);
    }

    {
        // Scoped: a statement left open would hold a read transaction.
        SqliteStatement check = db_.prepare("PRAGMA quick_check");
        rc = check.ok() ? check.step() : db_.errorCode();
        if (rc != SQLITE_ROW) {
            why = "quick_check: " + db_.errorMessage();
            return verdict(db_.errorCode());
        }
        if (std::string result = check.columnText(0); result != "ok") {
            why = "quick_check: " + result;
            return OpenResult::Damaged;
        }
    }
    if (OpenResult r = loadValues(why); r != OpenResult::Ok) return r;
    if (OpenResult r = probeWriting(why); r != OpenResult::Ok) return r;
    // A commit that only has to outlive the process appends to the log without waiting for the disk.
    if ((rc = db_.exec("PRAGMA journal_mode=WAL", why)) != SQLITE_OK) return verdict(rc);
    if ((rc = db_.exec("PRAGMA synchronous=NORMAL", why)) != SQLITE_OK) return verdict(rc);
    return OpenResult::Ok;
}

PreferenceStore::OpenResult PreferenceStore::loadValues(std::string& why) {
    auto fail = [&](std::string what) {
        why = std::move(what) + ": " + db_.errorMessage();
        return sqliteReportsDamage(db_.errorCode()) ? OpenResult::Damaged : OpenResult::Unavailable;
    };
    if (int rc = db_.exec(kSchema, why); rc != SQLITE_OK)
        return sqliteReportsDamage(rc) ? OpenResult::Damaged : OpenResult::Unavailable;
    SqliteStatement select = db_.prepare("SELECT key, value FROM prefs");
    if (!select.ok()) return fail("reading");
    int rc;
    while ((rc = select.step()) == SQLITE_ROW) {
        std::string key = select.columnText(0);
        switch (select.columnType(1)) {
            case SQLITE_INTEGER: {
                std::int64_t v = select.columnInt(1);
                if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
                    values_.emplace(std::move(key), static_cast<int>(v));
                else
                    Log::warning("preferences: {} holds an integer out of range; ignored", keyName(key));
                break;
            }
            case SQLITE_FLOAT: values_.emplace(std::move(key), static_cast<float>(select.columnDouble(1))); break;
            case SQLITE_TEXT: values_.emplace(std::move(key), select.columnText(1)); break;
            default: Log::warning("preferences: {} holds neither a number nor a text; ignored", keyName(key));
        }
    }
    if (rc != SQLITE_DONE) return fail("reading");
    upsert_ = db_.prepare("INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)");
    erase_ = db_.prepare("DELETE FROM prefs WHERE key = ?1");
    if (!upsert_.ok() || !erase_.ok()) return fail("preparing");
    return OpenResult::Ok;
}

// A file that reads but cannot be written (read-only file or folder) is found now, not at the
// first save: a write that is rolled back at once still needs the file and its journal.
PreferenceStore::OpenResult PreferenceStore::probeWriting(std::string& why) {
    if (db_.isReadOnly()) {
        why = "the file is read-only";
        return OpenResult::Unavailable;
    }
    std::int64_t version = 0;
    {
        SqliteStatement read = db_.prepare("PRAGMA user_version");
        if (read.ok() && read.step() == SQLITE_ROW) version = read.columnInt(0);
    }
    std::string rewrite = "BEGIN IMMEDIATE; PRAGMA user_version = " + std::to_string(version) + ";";
    int rc = db_.exec(rewrite.c_str(), why);
    db_.execIgnoringErrors("ROLLBACK");
    if (rc == SQLITE_OK) return OpenResult::Ok;
    return sqliteReportsDamage(rc) ? OpenResult::Damaged : OpenResult::Unavailable;
}

void PreferenceStore::closeDatabase() {
    upsert_ = SqliteStatement();
    erase_ = SqliteStatement();
    // Back to a rollback journal at rest: one file, readable where the log could not be made.
    if (db_.isOpen() && !savingProblem_) db_.execIgnoringErrors("PRAGMA journal_mode=DELETE");
    db_.close();
}

PreferenceStore& PreferenceStore::instance() {
    Registry& r = registry();
    if (r.installed) return *r.installed;
    if (r.opened) return *r.opened;
    if (!r.fallback) {
        Log::warning("preferences: no store was opened; keeping values in memory only");
        r.fallback = std::make_unique<PreferenceStore>();
    }
    return *r.fallback;
}

PreferenceStore& PreferenceStore::openInstance(const DataFolder& folder) {
    Registry& r = registry();
    if (!r.opened) {
        std::optional<std::filesystem::path> file = folder.prepareFile(kFileName);
        r.opened = file ? std::make_unique<PreferenceStore>(*file) : notSaving("the data folder cannot be used");
    }
    return *r.opened;
}

void PreferenceStore::install(PreferenceStore* store) { registry().installed = store; }

template <class T>
std::optional<T> PreferenceStore::typed(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    Log::warning("preferences: {} holds {}, not {}; using the default", keyName(key), typeName(it->second),
                 typeNameOf<T>());
    return std::nullopt;
}

int PreferenceStore::getInt(std::string_view key, int def) const { return typed<int>(key).value_or(def); }

float PreferenceStore::getFloat(std::string_view key, float def) const { return typed<float>(key).value_or(def); }

std::string PreferenceStore::getString(std::string_view key, std::string_view def) const {
    if (auto v = typed<std::string>(key)) return std::move(*v);
    return std::string(def);
}

void PreferenceStore::set(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it == values_.end())
        values_.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
    dirty_.emplace(key);
}

void PreferenceStore::setInt(std::string_view key, int value) { set(key, value); }

void PreferenceStore::setFloat(std::string_view key, float value) {
    if (std::isnan(value)) {
        Log::warning("preferences: refused NaN for {}", keyName(key));
        return;
    }
    set(key, value);
}

void PreferenceStore::setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

bool PreferenceStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void PreferenceStore::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_.emplace(key);
}

void PreferenceStore::deleteAll() {
    values_.clear();
    dirty_.clear();
    clearAll_ = true;
}

bool PreferenceStore::flush() { return write(true); }

bool PreferenceStore::commit() { return write(false); }

bool PreferenceStore::write(bool toTheDevice) {
    if (!hasPendingChanges()) return true;
    if (!db_.isOpen()) {
        // In memory by choice or because the file cannot be used: the values live in this process.
        dirty_.clear();
        clearAll_ = false;
        return true;
    }
    std::string why;
    auto run = [&](SqliteStatement& s) {
        int rc = s.step();
        s.reset();
        if (rc != SQLITE_DONE) why = db_.errorMessage();
        return rc == SQLITE_DONE;
    };

    // A frame never waits for another program's lock: its commit is tried again next frame.
    if (toTheDevice)
        db_.execIgnoringErrors("PRAGMA synchronous=FULL");
    else
        db_.setBusyTimeout(0);
    bool ok = db_.exec("BEGIN IMMEDIATE", why) == SQLITE_OK;
    if (ok && clearAll_) ok = db_.exec("DELETE FROM prefs", why) == SQLITE_OK;
    for (auto key = dirty_.begin(); ok && key != dirty_.end(); ++key) {
        auto it = values_.find(*key);
        if (it == values_.end()) {
            erase_.bindText(1, *key);
            ok = run(erase_);
            continue;
        }
        upsert_.bindText(1, *key);
        const Value& v = it->second;
        if (const int* i = std::get_if<int>(&v))
            upsert_.bindInt(2, *i);
        else if (const float* f = std::get_if<float>(&v))
            upsert_.bindDouble(2, *f);
        else
            upsert_.bindText(2, std::get<std::string>(v));
        ok = run(upsert_);
    }
    if (ok) ok = db_.exec("COMMIT", why) == SQLITE_OK;
    if (toTheDevice)
        db_.execIgnoringErrors("PRAGMA synchronous=NORMAL");
    else
        db_.setBusyTimeout(2000);
    if (!ok) {
        if (db_.inTransaction()) db_.execIgnoringErrors("ROLLBACK");
        // Said once while it lasts: the game flushes every frame that writes.
        if (!savingProblem_)
            Log::error("preferences: flush to {} failed ({}); the changes stay pending", file_.string(), why);
        savingProblem_ = why;
        return false;
    }
    if (savingProblem_) Log::info("preferences: saving to {} works again", file_.string());
    savingProblem_.reset();
    dirty_.clear();
    clearAll_ = false;
    return true;
}

std::vector<std::string> PreferenceStore::keys() const {
    std::vector<std::string> out;
    out.reserve(values_.size());
    for (const auto& [key, value] : values_) out.push_back(key);
    return out;
}

std::optional<PreferenceStore::Value> PreferenceStore::value(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

}  // namespace corvane
