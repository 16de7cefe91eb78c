// The copy of an imported project file kept in the `storage` directory, named
// "{uuid}-{sanitized file name}" with a fresh UUID of its own. The sanitized
// name holds only ASCII letters, digits, "-", "." and "_", and the UUID prefix
// keeps it from being "." or "..", so the copy always lands directly in the
// directory and two imports never share a name. Nothing records where the copy
// is, and the program never removes it.
#pragma once

#include <kirv/result.h>

#include <filesystem>
#include <string_view>

namespace kirv {

// Creates `storage_dir` (and its parents) when missing and writes `bytes` to a
// new copy; answers its path, or the file system's error text.
Result<std::filesystem::path> store_copy(const std::filesystem::path& storage_dir, std::string_view source_file_name,
                                         std::string_view bytes);

}  // namespace kirv
