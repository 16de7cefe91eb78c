// The picked project file, opened for the import: only a regular file is taken,
// and only up to a size a project file can sensibly have. A device or a pipe
// would be read without end (/dev/zero) or hold the import for good (a FIFO).
#pragma once

#include <kirv/result.h>
#include <kirv/unique_fd.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace kirv {

// The largest project file the import reads: 256 MB.
inline constexpr std::uint64_t kMaxProjectFileBytes = 256ull * 1024 * 1024;

// The refusal of a file over `max_bytes`, naming the limit.
std::string project_file_too_large_text(std::uint64_t max_bytes);

// Opens `path` for reading without waiting on a writer, and answers it only
// when it is a regular file of at most `max_bytes`; else the refusal's text.
Result<UniqueFd> open_project_source(const std::filesystem::path& path, std::uint64_t max_bytes = kMaxProjectFileBytes);

}  // namespace kirv
