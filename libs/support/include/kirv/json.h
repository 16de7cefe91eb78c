// JSON everywhere in the back end keeps the key order in which a value was built.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace kirv {

using Json = nlohmann::ordered_json;

// Serialises compactly; invalid UTF-8 in strings is replaced, never thrown on.
inline std::string to_json_text(const Json& value) {
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// How a value appears in a type-mismatch message: "null", "boolean `true`",
// "string \"a\"", "integer `5`", "floating point `1.5`", "sequence", "map".
inline std::string describe_json_value(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return std::string("boolean `") + (value.get<bool>() ? "true" : "false") + "`";
        case Json::value_t::string:
            return "string " + to_json_text(value);
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "integer `" + value.dump() + "`";
        case Json::value_t::number_float:
            return "floating point `" + value.dump() + "`";
        case Json::value_t::array:
            return "sequence";
        case Json::value_t::object:
            return "map";
        default:
            return "value";
    }
}

// "invalid type: {value}, expected {what}", the detail of a type mismatch.
inline std::string invalid_type_text(const Json& value, std::string_view expected) {
    return "invalid type: " + describe_json_value(value) + ", expected " + std::string(expected);
}

}  // namespace kirv
