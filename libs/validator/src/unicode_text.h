// The Unicode text operations the checkers need, on UTF-8 text (through ICU).
#pragma once

#include <string>
#include <string_view>

namespace kirv::validator {

// The full upper-case mapping in the root locale ("ß" becomes "SS", "ı" becomes "I").
std::string to_upper(std::string_view text);
// The full lower-case mapping in the root locale.
std::string to_lower(std::string_view text);
// The bytes as UTF-8, each maximal invalid sequence replaced by U+FFFD.
std::string decode_utf8_lossy(std::string_view bytes);
bool is_valid_utf8(std::string_view bytes);
// Without the characters of the Unicode White_Space property at both ends.
std::string_view trim_white_space(std::string_view text);

}  // namespace kirv::validator
