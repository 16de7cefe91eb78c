// Files read and written whole in one call. Errors are the file system's own
// description of the failure (e.g. "No such file or directory"), without a prefix.
#pragma once

#include <kirv/result.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace kirv {

// The file's bytes, unchanged.
Result<std::string> read_whole_file(const std::filesystem::path& path);

// The bytes of an open file from its current position to its end, or to
// `limit` bytes when it holds more (an endless source ends there).
Result<std::string> read_open_file(int fd, std::uint64_t limit = UINT64_MAX);

// Writes `bytes` as the whole content of `path`, created or replaced in place.
Result<void> write_whole_file(const std::filesystem::path& path, std::string_view bytes);

}  // namespace kirv
