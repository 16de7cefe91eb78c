// Writing whole files safely. Error texts are the system's own description of
// the failure ("Permission denied", "No such file or directory").
//
// Two ways to write:
// - `replace_file` swaps in the new content atomically: the bytes go to a fresh
//   file beside the target, are flushed to disk and renamed over it, so a crash
//   leaves either the old or the new file, never a cut one.
// - `write_new_file` only ever creates: it never follows a symbolic link and
//   never replaces anything, so two writers of one name cannot overwrite each other.
#pragma once

#include <kirv/result.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace kirv {

// The system's text for an errno value.
std::string system_error_text(int error_number);

// Writes all of `bytes` to `fd` at its position.
Result<void> write_all(int fd, std::string_view bytes);

// Keeps the permission bits of a file it replaces; a new file gets
// `new_file_mode` less the umask. The folder must exist.
Result<void> replace_file(const std::filesystem::path& path, std::string_view bytes, unsigned new_file_mode = 0666);

// Removes what `replace_file` leaves behind when the process dies mid-write:
// regular files directly in `folder` whose name has its temporary form
// ".{name}.{8 hex digits}.tmp". Nothing else is touched; failures are ignored.
// Answers how many were removed.
std::size_t remove_unfinished_replacements(const std::filesystem::path& folder);

enum class NewFile {
    Written,
    Taken,  // something (a file, a folder, a link, even a dangling one) has the name
};

// Creates `path` and writes `bytes`; answers Taken without touching anything
// when the name exists. A file cut short by a failed write is removed again.
Result<NewFile> write_new_file(const std::filesystem::path& path, std::string_view bytes);

}  // namespace kirv
