// The parts of an imported file's name: its extension and stem, and the plain
// ASCII form under which a copy of the file is kept.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kirv {

// The text after the last "." of `file_name`. A name without a ".", a name
// whose only "." is its first character, and ".." have none; a name ending in
// "." has an empty one.
std::optional<std::string_view> file_extension(std::string_view file_name);

// `file_name` without its extension (the text before the last "."); the whole
// name when it has no extension.
std::string_view file_stem(std::string_view file_name);

// Every character that is not an ASCII letter, an ASCII digit, "-", "." or "_"
// becomes one "_", also a character of several bytes; bytes that are not
// UTF-8 become one "_" per bad sequence. The result is ASCII, one character
// per character of the input.
std::string sanitize_file_name(std::string_view file_name);

}  // namespace kirv
