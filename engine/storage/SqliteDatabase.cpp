/*
 * Wraps a SQLite connection and its statements so that handles are released by destructors and
 * failures come back as result codes. A caller opens the database, prepares a statement, binds
 * values, steps through rows reading columns, and resets it to run again. Calls made without a
 * connection or statement are answered here in some methods, such as step and errorCode, and
 * otherwise passed to SQLite.
 */
#include "engine/storage/SqliteDatabase.hpp"

#include <sqlite3.h>

#include <utility>

namespace corvane {

// The low byte of an extended code is its primary code: 267 & 0xff is 11, SQLITE_CORRUPT.
bool sqliteReportsDamage(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// The source is left null, so its destructor finalizes nothing; sqlite3_finalize accepts null.
SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept : stmt_(std::exchange(other.stmt_, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    // Without this test, moving a statement onto itself would finalize the handle it goes on
    // holding.
    if (this != &other) {
        sqlite3_finalize(stmt_);
        stmt_ = std::exchange(other.stmt_, nullptr);
    }
    return *this;
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(stmt_); }

SqliteStatement& SqliteStatement::bindText(int index, std::string_view text) {
    // Parameter indexes start at 1, while column indexes start at 0.
    sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    return *this;
}

SqliteStatement& SqliteStatement::bindInt(int index, std::int64_t value) {
    sqlite3_bind_int64(stmt_, index, value);
    return *this;
}

SqliteStatement& SqliteStatement::bindDouble(int index, double value) {
    sqlite3_bind_double(stmt_, index, value);
    return *this;
}

int SqliteStatement::step() { return stmt_ ? sqlite3_step(stmt_) : SQLITE_MISUSE; }

void SqliteStatement::reset() {
    // sqlite3_reset keeps the bound values, so they are cleared separately; a parameter not bound
    // again is NULL.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

int SqliteStatement::columnType(int column) const { return sqlite3_column_type(stmt_, column); }

std::string SqliteStatement::columnText(int column) const {
    // The text is fetched before its length, because the fetch may convert the value and change
    // its byte count. NULL becomes an empty string; columnType tells the two apart.
    auto text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
}

std::int64_t SqliteStatement::columnInt(int column) const { return sqlite3_column_int64(stmt_, column); }

double SqliteStatement::columnDouble(int column) const { return sqlite3_column_double(stmt_, column); }

int SqliteDatabase::open(const std::string& name, bool create) {
    close();
    int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    int rc = sqlite3_open_v2(name.c_str(), &db_, flags, nullptr);
    // SQLite usually supplies a handle even when opening fails, and it must still be closed.
    if (db_) {
        sqlite3_extended_result_codes(db_, 1);
        setBusyTimeout(2000);
    }
    if (rc != SQLITE_OK) {
        // The detailed code has to be read before close() gives up the handle.
        if (db_) rc = sqlite3_extended_errcode(db_);
        close();
    }
    return rc;
}

void SqliteDatabase::setBusyTimeout(int milliseconds) {
    if (db_) sqlite3_busy_timeout(db_, milliseconds);
}

void SqliteDatabase::close() {
    // With statements still unfinalized, sqlite3_close_v2 defers the real closing until the last
    // one is finalized.
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

int SqliteDatabase::exec(const char* sql, std::string& why) {
    char* message = nullptr;
    int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        // SQLite may leave no message, in which case the general text for the code is used.
        why = std::string(sql) + ": " + (message ? message : sqlite3_errstr(rc));
        rc = sqlite3_extended_errcode(db_);
    }
    sqlite3_free(message);
    return rc;
}

void SqliteDatabase::execIgnoringErrors(const char* sql) { sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }

SqliteStatement SqliteDatabase::prepare(const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    // The -1 reads up to the terminating zero, but only the first statement in the text is
    // compiled.
    if (sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        stmt = nullptr;
    }
    return SqliteStatement(stmt);
}

std::string SqliteDatabase::errorMessage() const { return db_ ? sqlite3_errmsg(db_) : "the database is not open"; }

int SqliteDatabase::errorCode() const { return db_ ? sqlite3_extended_errcode(db_) : SQLITE_MISUSE; }

// SQLite answers 1 for read-only, 0 for writable and -1 for an unknown database name, hence the
// comparison.
bool SqliteDatabase::isReadOnly() const { return db_ && sqlite3_db_readonly(db_, "main") == 1; }

// Autocommit is off between BEGIN and the matching COMMIT or ROLLBACK.
bool SqliteDatabase::inTransaction() const { return db_ && !sqlite3_get_autocommit(db_); }

}  // namespace corvane
