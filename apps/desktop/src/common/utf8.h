// UTF-8 validity of text that comes from outside the program (stored columns,
// files, replies), checked before it is handed on as text.
#pragma once

#include <string_view>

namespace kirv {

// False for truncated or overlong sequences, surrogates and code points above U+10FFFF.
bool is_valid_utf8(std::string_view text);

}  // namespace kirv
