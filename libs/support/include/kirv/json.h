// JSON everywhere in the back end keeps the key order in which a value was built.
#pragma once

#include <nlohmann/json.hpp>

namespace kirv {

using Json = nlohmann::ordered_json;

// Serialises compactly; invalid UTF-8 in strings is replaced, never thrown on.
inline std::string to_json_text(const Json& value) {
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace kirv
