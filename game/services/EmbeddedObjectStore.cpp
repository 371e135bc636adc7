#include "game/services/EmbeddedObjectStore.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <random>

#include "engine/log/Log.hpp"

namespace corvane {
namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS objects ("
    "  id TEXT PRIMARY KEY,"
    "  class TEXT NOT NULL,"
    "  fields TEXT NOT NULL,"
    "  seeded INTEGER NOT NULL DEFAULT 0);"
    "CREATE INDEX IF NOT EXISTS objects_by_class ON objects(class);";

// A prepared statement that finalizes itself.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return stmt_ != nullptr; }
    Statement& bind(int index, const std::string& text) {
        sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& bind(int index, int value) {
        sqlite3_bind_int(stmt_, index, value);
        return *this;
    }
    int step() { return sqlite3_step(stmt_); }
    std::string text(int column) const {
        auto p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

std::string dbError(sqlite3* db, std::string_view what) {
    return "embedded store: " + std::string(what) + ": " + sqlite3_errmsg(db);
}

// "line L, column C" of a byte offset in `text` (both counted from 1).
std::string positionOf(const std::string& text, size_t byte) {
    size_t line = 1, column = 1;
    for (size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

void EmbeddedObjectStore::Closer::operator()(sqlite3* db) const { sqlite3_close(db); }

EmbeddedObjectStore::EmbeddedObjectStore(std::filesystem::path databasePath, std::string seedName,
                                         SeedSource seedSource, MainThreadPost post)
    : databasePath_(std::move(databasePath)),
      seedName_(std::move(seedName)),
      seedSource_(std::move(seedSource)),
      post_(std::move(post)) {}

EmbeddedObjectStore::~EmbeddedObjectStore() = default;

void EmbeddedObjectStore::save(BackendObject object, SaveHandler done) {
    worker_.submit([this, object = std::move(object), done = std::move(done)]() mutable {
        SaveOutcome outcome = saveNow(std::move(object));
        post_([done = std::move(done), outcome = std::move(outcome)] { done(outcome); });
    });
}

void EmbeddedObjectStore::find(BackendQuery query, FindHandler done) {
    worker_.submit([this, query = std::move(query), done = std::move(done)]() mutable {
        FindOutcome outcome = findNow(query);
        post_([done = std::move(done), outcome = std::move(outcome)] { done(outcome); });
    });
}

std::optional<std::string> EmbeddedObjectStore::ensureOpen() {
    if (openTried_) return openError_;
    openTried_ = true;
    if (databasePath_.empty()) {
        openError_ = "embedded store: no database file (the data folder cannot be used)";
        return openError_;
    }
    std::error_code ec;
    std::filesystem::create_directories(databasePath_.parent_path(), ec);
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(databasePath_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db_.reset(raw);
    if (rc != SQLITE_OK) {
        openError_ = "embedded store: cannot open " + databasePath_.string() + ": " +
                     (raw ? sqlite3_errmsg(raw) : "out of memory");
        db_.reset();
        return openError_;
    }
    sqlite3_busy_timeout(db_.get(), 2000);
    char* message = nullptr;
    if (sqlite3_exec(db_.get(), kSchema, nullptr, nullptr, &message) != SQLITE_OK) {
        openError_ =
            "embedded store: cannot create its tables in " + databasePath_.string() + ": " + (message ? message : "");
        sqlite3_free(message);
        db_.reset();
        return openError_;
    }
    // A missing or broken table leaves the topics as they were; saving still works.
    std::optional<std::string> text = seedSource_ ? seedSource_() : std::nullopt;
    if (!text)
        Log::error("embedded store: {} could not be read; the topics stay as they were", seedName_);
    else if (auto problem = seed(*text))
        Log::error(*problem);
    seedSource_ = nullptr;
    return std::nullopt;
}

std::optional<std::string> EmbeddedObjectStore::seed(const std::string& text) {
    nlohmann::ordered_json table;
    try {
        table = nlohmann::ordered_json::parse(text, nullptr, true, true);
    } catch (const nlohmann::json::parse_error& e) {
        return seedName_ + ": " + positionOf(text, e.byte == 0 ? 0 : e.byte - 1) +
               ": expected JSON (an object from class name to a list of objects)";
    }
    if (!table.is_object()) return seedName_ + ": expected an object from class name to a list of objects";
    for (auto& [className, rows] : table.items()) {
        if (!rows.is_array()) return seedName_ + ": class \"" + className + "\": expected a list of objects";
        for (size_t i = 0; i < rows.size(); ++i)
            if (!rows[i].is_object())
                return seedName_ + ": class \"" + className + "\", entry " + std::to_string(i + 1) +
                       ": expected an object";
    }

    sqlite3* db = db_.get();
    if (sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) return dbError(db, "seeding");
    bool ok = sqlite3_exec(db, "DELETE FROM objects WHERE seeded = 1", nullptr, nullptr, nullptr) == SQLITE_OK;
    for (auto& [className, rows] : table.items()) {
        for (size_t i = 0; ok && i < rows.size(); ++i) {
            Statement row(db, "INSERT OR REPLACE INTO objects(id, class, fields, seeded) VALUES(?, ?, ?, 1)");
            row.bind(1, className + "-" + std::to_string(i + 1)).bind(2, className).bind(3, rows[i].dump());
            ok = row.ok() && row.step() == SQLITE_DONE;
        }
    }
    if (!ok) {
        std::string error = dbError(db, "seeding from " + seedName_);
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return error;
    }
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return dbError(db, "seeding");
    return std::nullopt;
}

std::string EmbeddedObjectStore::newObjectId() {
    static constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static thread_local std::mt19937_64 random{std::random_device{}()};
    std::uniform_int_distribution<size_t> pick(0, kAlphabet.size() - 1);
    std::string id(10, ' ');
    for (char& c : id) c = kAlphabet[pick(random)];
    return id;
}

SaveOutcome EmbeddedObjectStore::saveNow(BackendObject object) {
    SaveOutcome outcome;
    if (auto problem = ensureOpen()) {
        outcome.error = problem;
        return outcome;
    }
    sqlite3* db = db_.get();
    if (object.objectId.empty()) {
        object.objectId = newObjectId();
        Statement insert(db, "INSERT INTO objects(id, class, fields) VALUES(?, ?, ?)");
        insert.bind(1, object.objectId).bind(2, object.className).bind(3, object.fields.dump());
        if (!insert.ok() || insert.step() != SQLITE_DONE) {
            outcome.error = dbError(db, "saving a new " + object.className);
            return outcome;
        }
    } else {
        // Fields sent replace the stored ones of the same name; the others stay, as on the server.
        Statement read(db, "SELECT fields FROM objects WHERE id = ? AND class = ?");
        read.bind(1, object.objectId).bind(2, object.className);
        if (!read.ok() || read.step() != SQLITE_ROW) {
            outcome.error =
                "embedded store: object " + object.objectId + " of class " + object.className + " not found";
            return outcome;
        }
        auto stored = nlohmann::ordered_json::parse(read.text(0), nullptr, false);
        if (!stored.is_object()) stored = nlohmann::ordered_json::object();
        for (auto& [name, value] : object.fields.items()) stored[name] = value;
        Statement update(db, "UPDATE objects SET fields = ? WHERE id = ? AND class = ?");
        update.bind(1, stored.dump()).bind(2, object.objectId).bind(3, object.className);
        if (!update.ok() || update.step() != SQLITE_DONE) {
            outcome.error = dbError(db, "updating " + object.className);
            return outcome;
        }
    }
    outcome.object = std::move(object);
    return outcome;
}

FindOutcome EmbeddedObjectStore::findNow(const BackendQuery& query) {
    FindOutcome outcome;
    if (auto problem = ensureOpen()) {
        outcome.error = problem;
        return outcome;
    }
    Statement select(db_.get(), "SELECT id, fields FROM objects WHERE class = ? ORDER BY rowid");
    if (!select.ok()) {
        outcome.error = dbError(db_.get(), "querying " + query.className);
        return outcome;
    }
    select.bind(1, query.className);
    int rc;
    while ((rc = select.step()) == SQLITE_ROW) {
        BackendObject object(query.className);
        object.objectId = select.text(0);
        object.fields = nlohmann::ordered_json::parse(select.text(1), nullptr, false);
        if (!object.fields.is_object()) {
            outcome.error =
                "embedded store: object " + object.objectId + " of class " + query.className + " is damaged";
            outcome.objects.clear();
            return outcome;
        }
        if (query.matches(object.fields)) outcome.objects.push_back(std::move(object));
    }
    if (rc != SQLITE_DONE) {
        outcome.error = dbError(db_.get(), "querying " + query.className);
        outcome.objects.clear();
        return outcome;
    }
    if (!query.descendingField.empty()) {
        const std::string& key = query.descendingField;
        // Objects without the field go last.
        std::stable_sort(outcome.objects.begin(), outcome.objects.end(),
                         [&](const BackendObject& a, const BackendObject& b) {
                             auto ia = a.fields.find(key), ib = b.fields.find(key);
                             if (ib == b.fields.end()) return ia != a.fields.end();
                             if (ia == a.fields.end()) return false;
                             return *ib < *ia;
                         });
    }
    return outcome;
}

}  // namespace corvane
