// Errors as values. A `Result<T>` holds either a value or an `Error` whose
// message is the exact text a caller shows (command replies, start-up lines).
#pragma once

#include <string>
#include <utility>
#include <variant>

namespace kirv {

struct Error {
    std::string message;
};

inline Error make_error(std::string message) {
    return Error{std::move(message)};
}

template<typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : m_value(std::in_place_index<0>, std::move(value)) {}
    Result(Error error) : m_value(std::in_place_index<1>, std::move(error)) {}

    bool ok() const { return m_value.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() & { return std::get<0>(m_value); }
    const T& value() const& { return std::get<0>(m_value); }
    T&& value() && { return std::get<0>(std::move(m_value)); }
    T release_value() { return std::get<0>(std::move(m_value)); }

    const Error& error() const { return std::get<1>(m_value); }
    Error release_error() { return std::get<1>(std::move(m_value)); }

private:
    std::variant<T, Error> m_value;
};

template<>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Error error) : m_error(std::move(error)), m_failed(true) {}

    bool ok() const { return !m_failed; }
    explicit operator bool() const { return ok(); }
    void release_value() {}
    const Error& error() const { return m_error; }
    Error release_error() { return std::move(m_error); }

private:
    Error m_error;
    bool m_failed = false;
};

}  // namespace kirv

// Evaluates `expr` (a Result); returns its error from the enclosing function,
// otherwise yields its value. Uses a statement expression (GCC and Clang).
#define KIRV_TRY(expr)                           \
    ({                                           \
        auto _kirv_result = (expr);              \
        if (!_kirv_result.ok())                  \
            return _kirv_result.release_error(); \
        _kirv_result.release_value();            \
    })
