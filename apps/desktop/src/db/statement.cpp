/*
 * Wraps one prepared SQLite statement: values are bound first, step then moves to a row, and the
 * readers copy columns out of that current row. Each SQLite failure becomes an error carrying the
 * connection's message, and the readers add strict type checks of their own instead of letting
 * SQLite convert values. The statement handle is owned and finalised here, while the connection is
 * only borrowed and must stay open as long as errors may be read from it.
 */
#include "db/statement.h"

#include <kirv/utf8.h>

#include <sqlite3.h>

#include <utility>

namespace kirv {

namespace {

const char* storage_type_name(int type) {
    switch (type) {
        case SQLITE_INTEGER:
            return "Integer";
        case SQLITE_FLOAT:
            return "Real";
        case SQLITE_TEXT:
            return "Text";
        case SQLITE_BLOB:
            return "Blob";
        default:
            return "Null";
    }
}

}  // namespace

Statement::Statement(sqlite3_stmt* statement, sqlite3* connection) : m_statement(statement), m_connection(connection) {}

// The source gives up its handle, so its destructor finalises nothing and the statement is not
// released twice.
Statement::Statement(Statement&& other) noexcept
    : m_statement(std::exchange(other.m_statement, nullptr)), m_connection(other.m_connection) {}

Statement::~Statement() {
    if (m_statement)
        sqlite3_finalize(m_statement);
}

// SQLite keeps only the latest message per connection, so this must be called before anything else
// uses that connection.
Error Statement::connection_error() const {
    return make_error(sqlite3_errmsg(m_connection));
}

// SQLite would treat an unbound parameter as NULL without complaint, so a mismatch is refused
// here. The needed number is the largest parameter index: a query that uses ?1 twice needs 1.
Result<void> Statement::check_parameter_count(int given) const {
    const int needed = sqlite3_bind_parameter_count(m_statement);
    if (given != needed)
        return make_error("Wrong number of parameters passed to query. Got " + std::to_string(given) + ", needed " +
                          std::to_string(needed));
    return {};
}

Result<void> Statement::check_bind(int rc) {
    if (rc != SQLITE_OK)
        return connection_error();
    return {};
}

// SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's text may go away before the
// statement runs.
Result<void> Statement::bind_value(int index, std::string_view value) {
    return check_bind(
        sqlite3_bind_text64(m_statement, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

Result<void> Statement::bind_value(int index, std::nullopt_t) {
    return check_bind(sqlite3_bind_null(m_statement, index));
}

Result<void> Statement::bind_value(int index, std::int64_t value) {
    return check_bind(sqlite3_bind_int64(m_statement, index, value));
}

Result<bool> Statement::step() {
    switch (sqlite3_step(m_statement)) {
        case SQLITE_ROW:
            return true;
        case SQLITE_DONE:
            return false;
        default:
            return connection_error();
    }
}

Result<void> Statement::require_row() {
    if (!KIRV_TRY(step()))
        return make_error("Query returned no rows");
    return {};
}

Result<void> Statement::run() {
    // Rows are discarded; stepping on until there are none makes the statement run to completion.
    while (KIRV_TRY(step())) {
    }
    return {};
}

Result<int> Statement::column_index(std::string_view name) const {
    const int count = sqlite3_column_count(m_statement);
    // The comparison is exact, including case, and the first of several equal names wins.
    for (int i = 0; i < count; ++i) {
        const char* column = sqlite3_column_name(m_statement, i);
        if (column && name == column)
            return i;
    }
    return make_error("Invalid column name: " + std::string(name));
}

// Answers true when a value of the wanted type is present and false for a permitted NULL. An
// integer in column 2, called "name", read as text gives "Invalid column type Integer at index: 2,
// name: name".
Result<bool> Statement::check_type(int index, int wanted, bool null_allowed) const {
    if (index < 0 || index >= sqlite3_column_count(m_statement))
        return make_error("Invalid column index: " + std::to_string(index));
    const int type = sqlite3_column_type(m_statement, index);
    if (type == SQLITE_NULL && null_allowed)
        return false;
    if (type != wanted) {
        const char* name = sqlite3_column_name(m_statement, index);
        return make_error(std::string("Invalid column type ") + storage_type_name(type) +
                          " at index: " + std::to_string(index) + ", name: " + (name ? name : ""));
    }
    return true;
}

Result<std::optional<std::string>> Statement::optional_text(int index) const {
    if (!KIRV_TRY(check_type(index, SQLITE_TEXT, true)))
        return std::optional<std::string>();
    // The text is fetched before its length, because fetching may convert it and change the byte
    // count. Using the length also keeps any zero bytes inside the text.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, index));
    std::string value(bytes ? bytes : "", static_cast<std::size_t>(sqlite3_column_bytes(m_statement, index)));
    if (!is_valid_utf8(value)) {
        const char* name = sqlite3_column_name(m_statement, index);
        return make_error("Invalid UTF-8 text at index: " + std::to_string(index) + ", name: " + (name ? name : ""));
    }
    return std::optional<std::string>(std::move(value));
}

Result<std::string> Statement::text(int index) const {
    // NULL is ruled out first, so the optional read below holds a value and can be dereferenced.
    if (auto type = check_type(index, SQLITE_TEXT, false); !type.ok())
        return type.release_error();
    return std::move(*KIRV_TRY(optional_text(index)));
}

Result<std::optional<std::int64_t>> Statement::optional_integer(int index) const {
    if (!KIRV_TRY(check_type(index, SQLITE_INTEGER, true)))
        return std::optional<std::int64_t>();
    return std::optional<std::int64_t>(sqlite3_column_int64(m_statement, index));
}

Result<std::int64_t> Statement::integer(int index) const {
    if (auto type = check_type(index, SQLITE_INTEGER, false); !type.ok())
        return type.release_error();
    return sqlite3_column_int64(m_statement, index);
}

Result<std::string> Statement::text(std::string_view name) const {
    // The name is searched again on each call, so reading by position saves work over many rows.
    return text(KIRV_TRY(column_index(name)));
}

Result<std::optional<std::string>> Statement::optional_text(std::string_view name) const {
    return optional_text(KIRV_TRY(column_index(name)));
}

Result<std::int64_t> Statement::integer(std::string_view name) const {
    return integer(KIRV_TRY(column_index(name)));
}

Result<std::optional<std::int64_t>> Statement::optional_integer(std::string_view name) const {
    return optional_integer(KIRV_TRY(column_index(name)));
}

}  // namespace kirv
