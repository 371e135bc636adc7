// The key-value preference store: integers, floats and strings by key, kept in a SQLite database
// in the user's data folder.
//
// Writes change the in-memory view at once (reads see them) and reach the file in one transaction
// per call of `commit()` or `flush()`. The game commits at the end of every frame that wrote
// (`PreferenceFlusher`) and flushes at its save points, on suspend and on destruction. A commit
// survives the process being killed at any moment after it returns; a flush also waits until the
// device holds it, so only a power cut can undo commits made since the last flush, and nothing that
// was committed is ever damaged: the database keeps a write-ahead log, and an interrupted commit is
// dropped when the file is next opened. At rest (after an orderly close) the store is one file with
// a rollback journal, as it always was.
//
// Failures are logged, never thrown: a value of another type than asked reads as the default. Only
// a file that SQLite reports as damaged (not a database, malformed) is moved aside
// ("<file>.corrupt-N") and a fresh store started. A file that cannot be opened or written for any
// other reason (permissions, a read-only folder, an I/O error, another program's table) is left
// untouched: its values are read when they can be and the store keeps working in memory.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/storage/SqliteDatabase.hpp"

namespace corvane {

class DataFolder;

class PreferenceStore {
public:
    using Value = std::variant<int, float, std::string>;

    // The database's file name inside the data folder.
    static constexpr std::string_view kFileName = "preferences.sqlite";

    // A store in memory only; nothing survives it.
    PreferenceStore();
    // The store in `file`, created when missing.
    explicit PreferenceStore(const std::filesystem::path& file);
    // A store in memory because no file could be had; `savingProblem()` says why.
    static std::unique_ptr<PreferenceStore> notSaving(std::string why);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // The process-wide store: the one installed, else the one opened in the data folder, else (after
    // logging once) an in-memory one.
    static PreferenceStore& instance();
    // Opens the process-wide store in `folder` on the first call; later calls return it unchanged.
    // It is flushed and closed at orderly exit.
    static PreferenceStore& openInstance(const DataFolder& folder);
    // Makes `store` the process-wide one (tests); nullptr goes back to the opened one.
    static void install(PreferenceStore* store);

    int getInt(std::string_view key, int def = 0) const;
    float getFloat(std::string_view key, float def = 0.0f) const;
    std::string getString(std::string_view key, std::string_view def = {}) const;
    void setInt(std::string_view key, int value);
    // NaN is refused (logged): the database cannot hold it.
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();

    // Commits every pending change in one transaction and waits until the device holds it. False
    // (logged) when the commit failed; the changes then stay pending for the next flush.
    bool flush();
    // The same without waiting for the device: safe from a crash of the process, cheap enough for
    // every frame.
    bool commit();
    bool hasPendingChanges() const { return clearAll_ || !dirty_.empty(); }

    // Every key in order, and its value, for state dumps.
    std::vector<std::string> keys() const;
    std::optional<Value> value(std::string_view key) const;

    // The database file; empty while the store is in memory.
    const std::filesystem::path& file() const { return file_; }

    // Why values do not reach the file the store was opened on (it could not be opened or written,
    // or the last flush failed); none while they do, and for a store in memory by choice.
    const std::optional<std::string>& savingProblem() const { return savingProblem_; }
    // Where a damaged file was moved when this store was opened; none when nothing was.
    const std::optional<std::filesystem::path>& damagedFileKeptAt() const { return damagedFileKeptAt_; }

private:
    enum class OpenResult { Ok, Damaged, Unavailable };

    OpenResult openDatabase(const std::filesystem::path& file, std::string& why);
    OpenResult loadValues(std::string& why);
    OpenResult probeWriting(std::string& why);
    void closeDatabase();
    bool write(bool toTheDevice);
    void set(std::string_view key, Value value);
    template <class T>
    std::optional<T> typed(std::string_view key) const;

    std::filesystem::path file_;
    SqliteDatabase db_;
    SqliteStatement upsert_;
    SqliteStatement erase_;
    std::optional<std::string> savingProblem_;
    std::optional<std::filesystem::path> damagedFileKeptAt_;
    std::map<std::string, Value, std::less<>> values_;
    std::set<std::string, std::less<>> dirty_;  // keys whose row must be written or deleted
    bool clearAll_ = false;                     // every row goes before the dirty keys are written
};

}  // namespace corvane
