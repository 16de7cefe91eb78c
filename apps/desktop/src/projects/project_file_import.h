// A picked project file, copied into `storage` and parsed from that copy: the
// bytes parsed, kept and counted are one and the same, whatever happens to the
// picked file meanwhile, and they never pass through a buffer of their own (the
// copy is made inside the kernel and parsed from a read-only map of it).
#pragma once

#include "projects/project_file_parser.h"
#include "projects/project_source.h"

#include <kirv/result.h>

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace kirv {

struct ImportedFile {
    ParsedProject parsed;
    std::filesystem::path copy;
    std::uint64_t size_bytes = 0;  // the bytes parsed, all of them in the copy
};

// Imports what `source` (open for reading at its start) holds. Errors come in
// the order reading, parsing, copying: a failed parse removes the copy, and
// where no copy can be written the file is still read and parsed, so that an
// unreadable or malformed file answers the same whatever the state of `storage`.
// A source holding more than `max_bytes` is refused, read no further than that.
Result<ImportedFile> import_project_file(const std::filesystem::path& storage_dir, std::string_view file_name,
                                         int source, std::uint64_t max_bytes = kMaxProjectFileBytes);

}  // namespace kirv
