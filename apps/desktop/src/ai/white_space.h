// Trimming by the Unicode White_Space property, on UTF-8 text.
#pragma once

#include <string_view>

namespace kirv {

// `text` without White_Space characters at both ends (ASCII spaces and
// controls 0x09-0x0D, U+0085, U+00A0, U+1680, U+2000-U+200A, U+2028, U+2029,
// U+202F, U+205F, U+3000).
std::string_view trim_unicode_white_space(std::string_view text);

}  // namespace kirv
