// Strict decoding of a command's arguments. Each reader returns the value or the
// complete refusal text "invalid args `{key}` for command `{cmd}`: {detail}".
// Bodies read their arguments in the order of the command table, so the first
// failing key is the one reported.
#pragma once

#include <kirv/json.h>
#include <kirv/result.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace kirv {

class Args {
public:
    Args(std::string command, Json args);

    const std::string& command() const { return m_command; }

    Result<std::string> text(const char* key) const;
    Result<std::optional<std::string>> optional_text(const char* key) const;
    Result<bool> boolean(const char* key) const;
    Result<std::optional<bool>> optional_boolean(const char* key) const;
    Result<std::uint32_t> u32(const char* key) const;
    Result<std::optional<std::uint32_t>> optional_u32(const char* key) const;
    Result<float> f32(const char* key) const;
    Result<std::optional<float>> optional_f32(const char* key) const;

    // A structured argument: `decode` turns the JSON value into T or answers the
    // detail text of what is wrong with it.
    template<typename T>
    Result<T> structured(const char* key, const std::function<Result<T>(const Json&)>& decode) const {
        const Json* value = find(key);
        if (!value)
            return refuse(key, missing_detail(key));
        auto decoded = decode(*value);
        if (!decoded.ok())
            return refuse(key, decoded.error().message);
        return decoded;
    }

    // The same for an argument that may be absent or null.
    template<typename T>
    Result<std::optional<T>> optional_structured(const char* key,
                                                 const std::function<Result<T>(const Json&)>& decode) const {
        const Json* value = find(key);
        if (!value || value->is_null())
            return std::optional<T>{};
        auto decoded = decode(*value);
        if (!decoded.ok())
            return refuse(key, decoded.error().message);
        return std::optional<T>{decoded.release_value()};
    }

private:
    template<typename T>
    Result<T> read_required(const char* key, Result<T> (*read)(const Json&)) const;
    template<typename T>
    Result<std::optional<T>> read_optional(const char* key, Result<T> (*read)(const Json&)) const;

    const Json* find(const char* key) const;
    Error refuse(const char* key, const std::string& detail) const;
    std::string missing_detail(const char* key) const;

    std::string m_command;
    Json m_args;
};

}  // namespace kirv
