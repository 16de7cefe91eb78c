// Splitting a text into lines, shared by the built-in checker and the reading
// of the compiler's output.
#pragma once

#include <string_view>
#include <vector>

namespace kirv::validator {

// Splits at each line feed; a carriage return directly before a line feed goes
// with it. A last line without a line feed counts; a final line feed opens no
// empty line after it; an empty text has no lines.
std::vector<std::string_view> split_lines(std::string_view text);

}  // namespace kirv::validator
