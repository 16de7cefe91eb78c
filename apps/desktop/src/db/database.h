// One SQLite connection, closed when the object goes. It is opened for reading
// and writing (the file is created when missing), with URI file names allowed,
// without SQLite's own connection mutex (the owner's mutex serialises all use:
// see GuardedDatabase), with extended result codes, a busy time-out of 5000 ms
// and foreign-key constraints enforced. Errors carry SQLite's own message.
#pragma once

#include "db/statement.h"

#include <kirv/result.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

struct sqlite3;

namespace kirv {

class Database {
public:
    // Opening reads nothing from the file: a file that is not a database opens,
    // and fails at its first statement with "file is not a database".
    static Result<std::unique_ptr<Database>> open(const std::filesystem::path& path);

    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    // Runs a script of statements separated by ";" as one batch, stopping at the
    // first failure; the statements before it stay applied.
    Result<void> execute_batch(std::string_view sql);

    // Prepares one statement afresh; it is finalised when the Statement goes.
    Result<Statement> prepare(std::string_view sql);

    // Prepares, binds `values` by position and runs one statement to its end;
    // answers the number of rows it inserted, updated or deleted (0 for others).
    template<typename... Values>
    Result<std::int64_t> execute(std::string_view sql, const Values&... values) {
        Statement statement = KIRV_TRY(prepare(sql));
        KIRV_TRY(statement.bind(values...));
        const std::int64_t before = total_changes();
        KIRV_TRY(statement.run());
        return total_changes() == before ? 0 : changes();
    }

    // Copies every page of the write-ahead log into the database file and empties
    // the log, so the file alone holds every committed row.
    Result<void> checkpoint();

    // Rows changed by the last INSERT, UPDATE or DELETE that completed.
    std::int64_t changes() const;
    // Rows changed by every INSERT, UPDATE or DELETE since the connection opened.
    std::int64_t total_changes() const;

private:
    explicit Database(sqlite3* connection);

    sqlite3* m_connection;
};

}  // namespace kirv
