// The copy of an imported project file kept in the `storage` directory, named
// "{uuid}-{sanitized file name}" with a fresh UUID of its own. The sanitized
// name holds only ASCII letters, digits, "-", "." and "_", and the UUID prefix
// keeps it from being "." or "..", so the copy always lands directly in the
// directory and two imports never share a name. Nothing records where the copy
// is, and the program never removes it once the import has stored it.
#pragma once

#include <kirv/result.h>
#include <kirv/unique_fd.h>

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace kirv {

struct StoredCopy {
    std::filesystem::path path;
    UniqueFd file;           // the copy, open for reading
    std::uint64_t size = 0;  // the bytes copied
};

// Creates `storage_dir` (and its parents) when missing and copies what `source`
// holds after its position into a new copy, inside the kernel where it can.
// At most `limit` bytes are copied. Answers the copy, or the file system's error
// text with nothing left behind.
Result<StoredCopy> store_copy(const std::filesystem::path& storage_dir, std::string_view source_file_name, int source,
                              std::uint64_t limit = UINT64_MAX);

}  // namespace kirv
