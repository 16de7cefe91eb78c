#include "db/database.h"

#include <sqlite3.h>

#include <cctype>

namespace kirv {

namespace {

constexpr int kBusyTimeoutMs = 5000;

}  // namespace

Result<std::unique_ptr<Database>> Database::open(const std::filesystem::path& path) {
    sqlite3* connection = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(path.c_str(), &connection, flags, nullptr);
    // A failed open may still hand back a connection, which must be closed.
    std::unique_ptr<Database> database(connection ? new Database(connection) : nullptr);
    if (rc != SQLITE_OK)
        return make_error(connection ? sqlite3_errmsg(connection) : sqlite3_errstr(rc));

    sqlite3_extended_result_codes(connection, 1);
    sqlite3_busy_timeout(connection, kBusyTimeoutMs);
    // Debian's SQLite leaves foreign keys off. The connection option, unlike the
    // pragma, does no I/O, so a damaged file still fails at its first script.
    int enforced = 0;
    if (sqlite3_db_config(connection, SQLITE_DBCONFIG_ENABLE_FKEY, 1, &enforced) != SQLITE_OK || enforced != 1)
        return make_error(std::string("foreign keys could not be enforced: ") + sqlite3_errmsg(connection));
    return database;
}

Database::Database(sqlite3* connection) : m_connection(connection) {}

Database::~Database() {
    sqlite3_close_v2(m_connection);
}

Result<void> Database::execute_batch(std::string_view sql) {
    const std::string script(sql);
    if (sqlite3_exec(m_connection, script.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        return make_error(sqlite3_errmsg(m_connection));
    return {};
}

Result<Statement> Database::prepare(std::string_view sql) {
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v2(m_connection, sql.data(), static_cast<int>(sql.size()), &statement, &tail);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(statement);
        return make_error(sqlite3_errmsg(m_connection));
    }
    if (!statement)
        return make_error("SQL contains no statement");
    Statement prepared(statement, m_connection);
    // Text after the first statement would be silently ignored; refuse it instead.
    for (const char* rest = tail; rest < sql.data() + sql.size(); ++rest) {
        if (*rest != ';' && !std::isspace(static_cast<unsigned char>(*rest)))
            return make_error("Multiple statements provided");
    }
    return prepared;
}

Result<void> Database::checkpoint() {
    if (sqlite3_wal_checkpoint_v2(m_connection, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) != SQLITE_OK)
        return make_error(sqlite3_errmsg(m_connection));
    return {};
}

std::int64_t Database::changes() const {
    return sqlite3_changes64(m_connection);
}

std::int64_t Database::total_changes() const {
    return sqlite3_total_changes64(m_connection);
}

}  // namespace kirv
