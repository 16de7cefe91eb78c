// Files read and written whole in one call. Errors are the file system's own
// description of the failure (e.g. "No such file or directory"), without a prefix.
#pragma once

#include <kirv/result.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace kirv {

// The file's bytes, unchanged.
Result<std::string> read_whole_file(const std::filesystem::path& path);

// The bytes of an open file from its current position to its end.
Result<std::string> read_open_file(int fd);

// Writes `bytes` as the whole content of `path`, created or replaced in place.
Result<void> write_whole_file(const std::filesystem::path& path, std::string_view bytes);

}  // namespace kirv
