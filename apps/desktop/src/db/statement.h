// One prepared SQLite statement, finalised when it goes out of scope. Values are
// bound by position only; columns are read by index or by name with their exact
// storage type: a column of another type is the error
// "Invalid column type {} at index: {}, name: {}" rather than a silent conversion.
// A statement belongs to the connection lock under which it was prepared and
// must not outlive it; every error text is taken from the connection at once.
#pragma once

#include <kirv/result.h>

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace kirv {

class Statement {
public:
    Statement(sqlite3_stmt* statement, sqlite3* connection);
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&&) = delete;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    // Binds `values` to the parameters ?1, ?2, … in order. The count must match
    // the statement's parameters. A value is text (std::string, std::string_view,
    // const char*), an integer, std::nullopt (NULL) or an std::optional of those.
    template<typename... Values>
    Result<void> bind(const Values&... values) {
        if (auto count = check_parameter_count(sizeof...(Values)); !count.ok())
            return count;
        int index = 0;
        Result<void> result;
        ((result.ok() ? (void)(result = bind_value(++index, values)) : (void)0), ...);
        return result;
    }

    // Runs one step: true when a row is ready to read, false when the statement is done.
    Result<bool> step();
    // Steps to the next row, which must exist: "Query returned no rows" otherwise.
    Result<void> require_row();
    // Runs the statement to its end, ignoring any rows (INSERT, UPDATE, DELETE).
    Result<void> run();

    // Typed reads of the current row.
    Result<std::string> text(int index) const;
    Result<std::string> text(std::string_view name) const;
    Result<std::optional<std::string>> optional_text(int index) const;
    Result<std::optional<std::string>> optional_text(std::string_view name) const;
    Result<std::int64_t> integer(int index) const;
    Result<std::int64_t> integer(std::string_view name) const;
    Result<std::optional<std::int64_t>> optional_integer(int index) const;
    Result<std::optional<std::int64_t>> optional_integer(std::string_view name) const;

    // The index of the result column `name`, or "Invalid column name: {}".
    Result<int> column_index(std::string_view name) const;

private:
    Result<void> check_parameter_count(int given) const;
    Result<void> bind_value(int index, std::string_view value);
    Result<void> bind_value(int index, const std::string& value) { return bind_value(index, std::string_view(value)); }
    Result<void> bind_value(int index, const char* value) { return bind_value(index, std::string_view(value)); }
    Result<void> bind_value(int index, std::nullopt_t);
    Result<void> bind_value(int index, std::int64_t value);
    template<std::integral T>
    requires(!std::same_as<T, std::int64_t> && !std::same_as<T, bool>) Result<void> bind_value(int index, T value) {
        if constexpr (std::unsigned_integral<T> && sizeof(T) >= sizeof(std::int64_t)) {
            if (value > static_cast<T>(INT64_MAX))
                return make_error("Integer " + std::to_string(value) +
                                  " out of range at index: " + std::to_string(index));
        }
        return bind_value(index, static_cast<std::int64_t>(value));
    }
    template<typename T>
    Result<void> bind_value(int index, const std::optional<T>& value) {
        if (!value)
            return bind_value(index, std::nullopt);
        return bind_value(index, *value);
    }
    Result<void> check_bind(int rc);

    // The value's storage type must be `wanted` (or NULL where `null_allowed`).
    Result<bool> check_type(int index, int wanted, bool null_allowed) const;
    Error connection_error() const;

    sqlite3_stmt* m_statement;
    sqlite3* m_connection;
};

}  // namespace kirv
