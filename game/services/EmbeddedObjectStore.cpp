/*
 * Keeps objects as rows of one SQLite table, with their fields as JSON text. save and find queue a
 * job on the worker, which runs saveNow or findNow and hands the outcome to post_ for delivery.
 * Both begin with ensureOpen, so the first job opens the database and loads the shipped table
 * through seed. Since the database members are touched only by the single worker thread, they need
 * no lock.
 */
#include "game/services/EmbeddedObjectStore.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <random>

#include "engine/log/Log.hpp"

namespace corvane {
namespace {

// The seeded column tells shipped rows from saved ones, so that a refresh deletes only the former.
// IF NOT EXISTS lets the script run at each open.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS objects ("
    "  id TEXT PRIMARY KEY,"
    "  class TEXT NOT NULL,"
    "  fields TEXT NOT NULL,"
    "  seeded INTEGER NOT NULL DEFAULT 0);"
    "CREATE INDEX IF NOT EXISTS objects_by_class ON objects(class);";

std::string dbError(const SqliteDatabase& db, std::string_view what) {
    return "embedded store: " + std::string(what) + ": " + db.errorMessage();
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

EmbeddedObjectStore::EmbeddedObjectStore(std::filesystem::path databasePath, std::string seedName,
                                         SeedSource seedSource, MainThreadPost post)
    : databasePath_(std::move(databasePath)),
      seedName_(std::move(seedName)),
      seedSource_(std::move(seedSource)),
      post_(std::move(post)) {}

// worker_ is destroyed first, being the last member, so no job can still be using the database
// when it closes.
EmbeddedObjectStore::~EmbeddedObjectStore() = default;

void EmbeddedObjectStore::save(BackendObject object, SaveHandler done) {
    // The job captures this and owns the object and the handler, so the caller need not keep
    // either alive.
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
    // Opening is tried once: a failure is remembered and returned to every later save and find of
    // this store.
    if (openTried_) return openError_;
    openTried_ = true;
    if (databasePath_.empty()) {
        openError_ = "embedded store: no database file (the data folder cannot be used)";
        return openError_;
    }
    std::error_code ec;
    // The error code overload keeps a failure from throwing; a folder that is still missing shows
    // up as an error from the open below.
    std::filesystem::create_directories(databasePath_.parent_path(), ec);
    if (int rc = db_.open(databasePath_.string(), true); rc != SQLITE_OK) {
        openError_ = "embedded store: cannot open " + databasePath_.string() + ": " + sqlite3_errstr(rc);
        return openError_;
    }
    std::string why;
    if (db_.exec(kSchema, why) != SQLITE_OK) {
        openError_ = "embedded store: cannot create its tables in " + databasePath_.string() + ": " + why;
        db_.close();
        return openError_;
    }
    // A missing or broken table leaves the topics as they were; saving still works.
    std::optional<std::string> text = seedSource_ ? seedSource_() : std::nullopt;
    // Seeding problems are only logged and never put in openError_, so the store stays usable with
    // the rows it already has.
    if (!text)
        Log::error("embedded store: {} could not be read; the topics stay as they were", seedName_);
    else if (auto problem = seed(*text))
        Log::error(*problem);
    // The source is not needed again, so whatever it captured is released here.
    seedSource_ = nullptr;
    return std::nullopt;
}

// Replaces the seeded rows with those of the table, in one transaction. Returns the reason when it
// fails, or nothing on success.
std::optional<std::string> EmbeddedObjectStore::seed(const std::string& text) {
    nlohmann::ordered_json table;
    try {
        // The last two arguments make the parser throw on bad input and skip comments.
        table = nlohmann::ordered_json::parse(text, nullptr, true, true);
    } catch (const nlohmann::json::parse_error& e) {
        // The parser counts bytes from 1 while positionOf takes an offset from 0; the check for 0
        // keeps the subtraction from wrapping around.
        return seedName_ + ": " + positionOf(text, e.byte == 0 ? 0 : e.byte - 1) +
               ": expected JSON (an object from class name to a list of objects)";
    }
    if (!table.is_object()) return seedName_ + ": expected an object from class name to a list of objects";
    // The shape of the whole table is checked before the transaction begins, so a malformed table
    // leaves the earlier rows untouched.
    for (auto& [className, rows] : table.items()) {
        if (!rows.is_array()) return seedName_ + ": class \"" + className + "\": expected a list of objects";
        for (size_t i = 0; i < rows.size(); ++i)
            if (!rows[i].is_object())
                return seedName_ + ": class \"" + className + "\", entry " + std::to_string(i + 1) +
                       ": expected an object";
    }

    std::string why;
    if (db_.exec("BEGIN", why) != SQLITE_OK) return dbError(db_, "seeding");
    // Rows dropped from the shipped table since the last seed vanish here; saved objects have
    // seeded 0 and stay.
    bool ok = db_.exec("DELETE FROM objects WHERE seeded = 1", why) == SQLITE_OK;
    for (auto& [className, rows] : table.items()) {
        // Testing ok in the condition stops the inserts at the first failure, in this class and in
        // those that follow.
        for (size_t i = 0; ok && i < rows.size(); ++i) {
            SqliteStatement row =
                db_.prepare("INSERT OR REPLACE INTO objects(id, class, fields, seeded) VALUES(?, ?, ?, 1)");
            // Ids come from the position in the list: the third entry of class "News" becomes
            // "News-3". Reordering the table therefore gives an entry another id.
            row.bindText(1, className + "-" + std::to_string(i + 1)).bindText(2, className).bindText(3, rows[i].dump());
            ok = row.ok() && row.step() == SQLITE_DONE;
        }
    }
    if (!ok) {
        // The message is built before the rollback, since another statement on the connection may
        // replace its last error.
        std::string error = dbError(db_, "seeding from " + seedName_);
        db_.execIgnoringErrors("ROLLBACK");
        return error;
    }
    if (db_.exec("COMMIT", why) != SQLITE_OK) return dbError(db_, "seeding");
    return std::nullopt;
}

// Draws 10 characters from 62. Uniqueness is not checked here: on a clash the primary key makes
// the plain INSERT in saveNow fail instead of overwriting a row.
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
    // An empty id means a new object; otherwise the row must already exist with both this id and
    // this class.
    if (object.objectId.empty()) {
        object.objectId = newObjectId();
        SqliteStatement insert = db_.prepare("INSERT INTO objects(id, class, fields) VALUES(?, ?, ?)");
        insert.bindText(1, object.objectId).bindText(2, object.className).bindText(3, object.fields.dump());
        if (!insert.ok() || insert.step() != SQLITE_DONE) {
            outcome.error = dbError(db_, "saving a new " + object.className);
            return outcome;
        }
    } else {
        // Fields sent replace the stored ones of the same name; the others stay, as on the server.
        SqliteStatement read = db_.prepare("SELECT fields FROM objects WHERE id = ? AND class = ?");
        read.bindText(1, object.objectId).bindText(2, object.className);
        if (!read.ok() || read.step() != SQLITE_ROW) {
            outcome.error =
                "embedded store: object " + object.objectId + " of class " + object.className + " not found";
            return outcome;
        }
        // With exceptions off, unreadable text gives a discarded value, which is not an object, so
        // the merge starts from an empty one. findNow instead reports such a row as damaged.
        auto stored = nlohmann::ordered_json::parse(read.columnText(0), nullptr, false);
        if (!stored.is_object()) stored = nlohmann::ordered_json::object();
        // Stored {"a":1,"b":2} merged with {"b":3} becomes {"a":1,"b":3}.
        for (auto& [name, value] : object.fields.items()) stored[name] = value;
        SqliteStatement update = db_.prepare("UPDATE objects SET fields = ? WHERE id = ? AND class = ?");
        update.bindText(1, stored.dump()).bindText(2, object.objectId).bindText(3, object.className);
        if (!update.ok() || update.step() != SQLITE_DONE) {
            outcome.error = dbError(db_, "updating " + object.className);
            return outcome;
        }
    }
    // After an update this holds the fields that were sent, not the merged row.
    outcome.object = std::move(object);
    return outcome;
}

// SQL selects by class only; the field condition and the sort are applied here, because the fields
// are stored as JSON text. The result is all or nothing: any error clears the objects found so
// far.
FindOutcome EmbeddedObjectStore::findNow(const BackendQuery& query) {
    FindOutcome outcome;
    if (auto problem = ensureOpen()) {
        outcome.error = problem;
        return outcome;
    }
    SqliteStatement select = db_.prepare("SELECT id, fields FROM objects WHERE class = ? ORDER BY rowid");
    if (!select.ok()) {
        outcome.error = dbError(db_, "querying " + query.className);
        return outcome;
    }
    select.bindText(1, query.className);
    int rc;
    while ((rc = select.step()) == SQLITE_ROW) {
        BackendObject object(query.className);
        object.objectId = select.columnText(0);
        object.fields = nlohmann::ordered_json::parse(select.columnText(1), nullptr, false);
        if (!object.fields.is_object()) {
            outcome.error =
                "embedded store: object " + object.objectId + " of class " + query.className + " is damaged";
            outcome.objects.clear();
            return outcome;
        }
        if (query.matches(object.fields)) outcome.objects.push_back(std::move(object));
    }
    // The loop also ends when a step fails, so anything but SQLITE_DONE means the rows may be
    // incomplete.
    if (rc != SQLITE_DONE) {
        outcome.error = dbError(db_, "querying " + query.className);
        outcome.objects.clear();
        return outcome;
    }
    if (!query.descendingField.empty()) {
        const std::string& key = query.descendingField;
        // Objects without the field go last.
        std::stable_sort(outcome.objects.begin(), outcome.objects.end(),
                         [&](const BackendObject& a, const BackendObject& b) {
                             auto ia = a.fields.find(key), ib = b.fields.find(key);
                             // If b lacks the field, a goes first only when it has it. Two objects
                             // without it count as equal, and the stable sort leaves them in rowid
                             // order.
                             if (ib == b.fields.end()) return ia != a.fields.end();
                             if (ia == a.fields.end()) return false;
                             // The swapped operands give descending order. Numbers compare by
                             // value, so 10 precedes 9, but strings compare as text, so "9"
                             // precedes "10".
                             return *ib < *ia;
                         });
    }
    return outcome;
}

}  // namespace corvane
