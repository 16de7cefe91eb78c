// Turns what a user typed as a project or file name into one name that Windows
// (and so every system the folders travel to) accepts as a folder or file name.
#pragma once

#include <string>
#include <string_view>

namespace kirv {

// 1. `"` `*` `/` `:` `<` `>` `?` `\` `|` and every character below U+0020 become "-";
// 2. runs of "-" become one;
// 3. white space is trimmed at both ends, dots at the end removed, white space trimmed again;
// 4. nothing left, or only dots and white space ("." and ".." among them): "Project";
// 5. a device name before the first "." (CON, PRN, AUX, NUL, COM1-9, LPT1-9, any case)
//    gets " project" appended, and nothing is cut;
// 6. more than 80 characters (Unicode scalar values): the first 80, white space at the end trimmed.
std::string sanitize_entry_name(std::string_view name);

}  // namespace kirv
