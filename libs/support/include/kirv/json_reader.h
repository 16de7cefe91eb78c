// Reading JSON text into a `Json` value that keeps the text's key order. Where a
// format forbids a key given twice in one object, the reader refuses it instead
// of keeping the last value.
#pragma once

#include <kirv/json.h>
#include <kirv/result.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kirv {

enum class DuplicateKeys {
    Allow,   // the last value of a repeated key wins
    Refuse,  // a repeated key in one object is an error
};

namespace detail {

struct DuplicateKeyFound {
    std::string key;
};

// nlohmann's texts open with "[json.exception.parse_error.101] "; the rest is the message.
inline std::string json_reader_message(const std::string& what) {
    if (what.starts_with("[json.exception.")) {
        if (auto end = what.find("] "); end != std::string::npos)
            return what.substr(end + 2);
    }
    return what;
}

}  // namespace detail

// Parses `text` as one JSON value. Errors carry the reader's message, which names
// the fault and its line and column ("parse error at line 1, column 9: …"), or
// "duplicate key `{}`" for a refused repeated key.
inline Result<Json> read_json(std::string_view text, DuplicateKeys duplicates) {
    try {
        if (duplicates == DuplicateKeys::Allow)
            return Json::parse(text.begin(), text.end());

        // The keys seen so far in each object that is still open, innermost last.
        std::vector<std::set<std::string>> open_objects;
        auto check = [&open_objects](int, Json::parse_event_t event, Json& parsed) {
            switch (event) {
                case Json::parse_event_t::object_start:
                    open_objects.emplace_back();
                    break;
                case Json::parse_event_t::object_end:
                    open_objects.pop_back();
                    break;
                case Json::parse_event_t::key: {
                    const auto& key = parsed.get_ref<const std::string&>();
                    if (!open_objects.back().insert(key).second)
                        throw detail::DuplicateKeyFound{key};
                    break;
                }
                default:
                    break;
            }
            return true;
        };
        return Json::parse(text.begin(), text.end(), check);
    } catch (const detail::DuplicateKeyFound& duplicate) {
        return make_error("duplicate key `" + duplicate.key + "`");
    } catch (const Json::exception& e) {
        return make_error(detail::json_reader_message(e.what()));
    }
}

}  // namespace kirv
