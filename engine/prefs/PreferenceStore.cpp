#include "engine/prefs/PreferenceStore.hpp"

#include <sqlite3.h>
#include <cmath>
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

bool exec(sqlite3* db, const char* sql, std::string& why) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    why = std::string(sql) + ": " + (message ? message : sqlite3_errmsg(db));
    sqlite3_free(message);
    return false;
}

// Busy and out-of-memory say nothing about the file itself; anything else means it cannot be used.
bool blamesTheFile(int rc) {
    int primary = rc & 0xff;
    return primary != SQLITE_BUSY && primary != SQLITE_LOCKED && primary != SQLITE_NOMEM;
}

// Moves `file` and any journal beside it to "<file>.corrupt-N", N the first number free.
void moveAside(const std::filesystem::path& file) {
    std::error_code ec;
    std::string base = file.string();
    std::string target;
    for (int n = 1;; ++n) {
        target = base + ".corrupt-" + std::to_string(n);
        if (!std::filesystem::exists(target, ec)) break;
    }
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
        std::filesystem::path from = base + suffix;
        if (!std::filesystem::exists(from, ec)) continue;
        std::filesystem::rename(from, target + suffix, ec);
        if (ec) {
            Log::error("preferences: cannot move {} aside: {}", from.string(), ec.message());
            // Never leave a journal behind that could be replayed into the fresh database.
            if (*suffix) std::filesystem::remove(from, ec);
        }
    }
    Log::error("preferences: moved the unusable database to {}", target);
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

PreferenceStore::PreferenceStore() { openInMemory(); }

PreferenceStore::PreferenceStore(const std::filesystem::path& file) : file_(file) {
    std::string why;
    OpenResult result = openDatabase(file.string(), why);
    if (result == OpenResult::Damaged) {
        Log::error("preferences: {} cannot be used ({}); starting a fresh store", file.string(), why);
        moveAside(file);
        result = openDatabase(file.string(), why);
    }
    if (result != OpenResult::Ok) {
        Log::error("preferences: cannot open {} ({}); nothing will be saved", file.string(), why);
        openInMemory();
    }
}

PreferenceStore::~PreferenceStore() {
    flush();
    closeDatabase();
}

void PreferenceStore::openInMemory() {
    file_.clear();
    std::string why;
    if (openDatabase(":memory:", why) != OpenResult::Ok)
        Log::error("preferences: cannot open an in-memory database ({}); values live only in this process", why);
}

PreferenceStore::OpenResult PreferenceStore::openDatabase(const std::string& name, std::string& why) {
    closeDatabase();
    values_.clear();
    auto fail = [&](int rc, std::string what) {
        why = std::move(what);
        closeDatabase();
        values_.clear();
        return blamesTheFile(rc) ? OpenResult::Damaged : OpenResult::Unavailable;
    };

    int rc = sqlite3_open_v2(name.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        // A file that does not exist cannot be damaged: the folder itself is the problem.
        std::error_code ec;
        bool exists = std::filesystem::exists(name, ec);
        OpenResult r = fail(rc, "open: " + message);
        return exists ? r : OpenResult::Unavailable;
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, 2000);

    // Opening the file reads nothing yet: the first statement does, and rolls back a transaction a
    // crash interrupted.
    if (!exec(db_, "PRAGMA journal_mode=DELETE", why) || !exec(db_, "PRAGMA synchronous=FULL", why))
        return fail(sqlite3_extended_errcode(db_), why);

    sqlite3_stmt* check = nullptr;
    rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(check);
    const unsigned char* text = rc == SQLITE_ROW ? sqlite3_column_text(check, 0) : nullptr;
    std::string verdict = text ? reinterpret_cast<const char*>(text) : "";
    sqlite3_finalize(check);
    if (rc != SQLITE_ROW)
        return fail(sqlite3_extended_errcode(db_), std::string("quick_check: ") + sqlite3_errmsg(db_));
    if (verdict != "ok") return fail(SQLITE_CORRUPT, "quick_check: " + verdict);

    if (!exec(db_, kSchema, why)) return fail(sqlite3_extended_errcode(db_), why);

    sqlite3_stmt* select = nullptr;
    rc = sqlite3_prepare_v2(db_, "SELECT key, value FROM prefs", -1, &select, nullptr);
    if (rc != SQLITE_OK) return fail(rc, std::string("reading: ") + sqlite3_errmsg(db_));
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)),
                        static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
        switch (sqlite3_column_type(select, 1)) {
            case SQLITE_INTEGER: {
                sqlite3_int64 v = sqlite3_column_int64(select, 1);
                if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
                    values_.emplace(std::move(key), static_cast<int>(v));
                else
                    Log::warning("preferences: {} holds an integer out of range; ignored", keyName(key));
                break;
            }
            case SQLITE_FLOAT:
                values_.emplace(std::move(key), static_cast<float>(sqlite3_column_double(select, 1)));
                break;
            case SQLITE_TEXT:
                values_.emplace(std::move(key),
                                std::string(reinterpret_cast<const char*>(sqlite3_column_text(select, 1)),
                                            static_cast<std::size_t>(sqlite3_column_bytes(select, 1))));
                break;
            default: Log::warning("preferences: {} holds neither a number nor a text; ignored", keyName(key));
        }
    }
    sqlite3_finalize(select);
    if (rc != SQLITE_DONE) return fail(rc, std::string("reading: ") + sqlite3_errmsg(db_));

    rc = sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)", -1, &upsert_, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &erase_, nullptr);
    if (rc != SQLITE_OK) return fail(rc, std::string("preparing: ") + sqlite3_errmsg(db_));
    return OpenResult::Ok;
}

void PreferenceStore::closeDatabase() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(erase_);
    upsert_ = erase_ = nullptr;
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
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
        r.opened = file ? std::make_unique<PreferenceStore>(*file) : std::make_unique<PreferenceStore>();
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

bool PreferenceStore::flush() {
    if (!hasPendingChanges()) return true;
    if (!db_) return false;
    std::string why;
    auto bindKey = [](sqlite3_stmt* s, const std::string& key) {
        return sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    };
    auto run = [&](sqlite3_stmt* s) {
        int rc = sqlite3_step(s);
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        if (rc != SQLITE_DONE) why = sqlite3_errmsg(db_);
        return rc == SQLITE_DONE;
    };

    bool ok = exec(db_, "BEGIN IMMEDIATE", why);
    if (ok && clearAll_) ok = exec(db_, "DELETE FROM prefs", why);
    for (auto key = dirty_.begin(); ok && key != dirty_.end(); ++key) {
        auto it = values_.find(*key);
        if (it == values_.end()) {
            bindKey(erase_, *key);
            ok = run(erase_);
            continue;
        }
        bindKey(upsert_, *key);
        const Value& v = it->second;
        if (const int* i = std::get_if<int>(&v))
            sqlite3_bind_int64(upsert_, 2, *i);
        else if (const float* f = std::get_if<float>(&v))
            sqlite3_bind_double(upsert_, 2, *f);
        else {
            const std::string& s = std::get<std::string>(v);
            sqlite3_bind_text(upsert_, 2, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
        }
        ok = run(upsert_);
    }
    if (ok) ok = exec(db_, "COMMIT", why);
    if (!ok) {
        if (!sqlite3_get_autocommit(db_)) {
            std::string ignored;
            exec(db_, "ROLLBACK", ignored);
        }
        Log::error("preferences: flush to {} failed ({}); the changes stay pending",
                   file_.empty() ? std::string("memory") : file_.string(), why);
        return false;
    }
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
