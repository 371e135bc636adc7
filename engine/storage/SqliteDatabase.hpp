// A SQLite connection and its prepared statements, the one place that speaks the SQLite C API:
// shared by the preference store and the embedded object store. Results are SQLite's own codes;
// nothing is thrown.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace corvane {

// SQLite itself says the file is damaged: not a database, or malformed.
bool sqliteReportsDamage(int rc);

class SqliteStatement {
public:
    SqliteStatement() = default;
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    ~SqliteStatement();

    bool ok() const { return stmt_ != nullptr; }
    // The text is copied, so the caller's string may go before the step.
    SqliteStatement& bindText(int index, std::string_view text);
    SqliteStatement& bindInt(int index, std::int64_t value);
    SqliteStatement& bindDouble(int index, double value);
    // SQLITE_ROW, SQLITE_DONE or the error.
    int step();
    // Ready to run again, bindings cleared.
    void reset();

    // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB or SQLITE_NULL.
    int columnType(int column) const;
    std::string columnText(int column) const;
    std::int64_t columnInt(int column) const;
    double columnDouble(int column) const;

private:
    friend class SqliteDatabase;
    explicit SqliteStatement(sqlite3_stmt* stmt) : stmt_(stmt) {}
    sqlite3_stmt* stmt_ = nullptr;
};

class SqliteDatabase {
public:
    SqliteDatabase() = default;
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;
    ~SqliteDatabase() { close(); }

    // Opens (and with `create`, creates) `name` for reading and writing, extended result codes on,
    // waiting up to two seconds for a lock. SQLITE_OK or why not; closed on failure.
    int open(const std::string& name, bool create);
    void close();
    bool isOpen() const { return db_ != nullptr; }
    // How long a statement waits for another connection's lock before it fails as busy.
    void setBusyTimeout(int milliseconds);

    // Runs `sql` (several statements allowed). SQLITE_OK, or the code with `why` set.
    int exec(const char* sql, std::string& why);
    // Runs `sql` when the outcome does not matter (a rollback after a failure).
    void execIgnoringErrors(const char* sql);
    // A statement that is not `ok()` when `sql` does not compile; `errorMessage()` then says why.
    SqliteStatement prepare(const char* sql);

    std::string errorMessage() const;
    int errorCode() const;
    // Opened read-only because the file cannot be written.
    bool isReadOnly() const;
    bool inTransaction() const;

private:
    sqlite3* db_ = nullptr;
};

}  // namespace corvane
