// A second, independent connection to a database file, for tests to look at
// what is really stored. Rows come back as text, columns joined with "|" and
// NULL written as "NULL".
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace kirv::testing {

// Each object owns one connection, closed when it goes out of scope. Failures are thrown, so a
// broken query cannot pass for an empty result.
class SqliteProbe {
public:
    explicit SqliteProbe(const std::filesystem::path& path) {
        // Without the create flag a missing file is an error instead of a new empty database,
        // which would hide that the studio never made it.
        if (sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            throw std::runtime_error("probe cannot open " + path.string());
    }
    // A copy would hold the same handle and close it a second time.
    SqliteProbe(const SqliteProbe&) = delete;
    SqliteProbe& operator=(const SqliteProbe&) = delete;
    ~SqliteProbe() { sqlite3_close_v2(m_db); }

    // Also serves statements that return nothing, such as DROP TABLE, and then gives an empty
    // list. Only the first statement in the text is run.
    std::vector<std::string> rows(const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("probe: ") + sqlite3_errmsg(m_db));
        std::vector<std::string> out;
        int rc;
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
            std::string row;
            for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                if (i)
                    row += "|";
                const auto* text = sqlite3_column_text(statement, i);
                // SQLite gives a null pointer for NULL, which must not be added to a string.
                row += text ? reinterpret_cast<const char*>(text) : "NULL";
            }
            out.push_back(row);
        }
        // The message is copied before the statement is finalized, and the throw waits until after
        // it, so an error does not leave the statement open.
        std::string error = rc == SQLITE_DONE ? "" : sqlite3_errmsg(m_db);
        sqlite3_finalize(statement);
        if (!error.empty())
            throw std::runtime_error("probe: " + error);
        return out;
    }

    // Gives the whole first row, with its columns joined, and ignores further rows.
    std::string one(const std::string& sql) {
        auto all = rows(sql);
        return all.empty() ? "<no row>" : all.front();
    }

private:
    sqlite3* m_db = nullptr;
};

}  // namespace kirv::testing
