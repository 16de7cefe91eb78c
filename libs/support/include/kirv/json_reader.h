// Reading JSON text into a `Json` value that keeps the text's key order. Where a
// format forbids a key given twice in one object, the reader refuses it instead
// of keeping the last value. Text nested deeper than `kMaxJsonDepth` is refused
// before a value of it is built, so nothing recurses over it later (copies of
// ordered objects do).
#pragma once

#include <kirv/json.h>
#include <kirv/result.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace kirv {

enum class DuplicateKeys {
    Allow,   // the last value of a repeated key wins
    Refuse,  // a repeated key in one object is an error
};

// Arrays and objects open at once; no real call or file comes near it.
inline constexpr std::size_t kMaxJsonDepth = 512;

// "nested deeper than 512 levels"
std::string too_deep_text();

namespace detail {

// nlohmann's texts open with "[json.exception.parse_error.101] "; the rest is the message.
inline std::string json_reader_message(const std::string& what) {
    if (what.starts_with("[json.exception.")) {
        if (auto end = what.find("] "); end != std::string::npos)
            return what.substr(end + 2);
    }
    return what;
}

}  // namespace detail

// Parses `text` as one JSON value in one pass, in time proportional to its
// length. Errors carry the reader's message, which names the fault and its line
// and column ("parse error at line 1, column 9: …"), "duplicate key `{}`" for a
// refused repeated key, or `too_deep_text()`.
Result<Json> read_json(std::string_view text, DuplicateKeys duplicates);

}  // namespace kirv
