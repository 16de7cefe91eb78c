/*
 * Opens the file first and judges it through the open descriptor, so the type and size checked
 * belong to the very file that is returned, even if the path is replaced meanwhile. The descriptor
 * closes itself on each refusal.
 */
#include "projects/project_source.h"

#include "common/file_writes.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

namespace kirv {

// Whole megabytes, rounded down.
std::string project_file_too_large_text(std::uint64_t max_bytes) {
    return "That file is larger than " + std::to_string(max_bytes / (std::uint64_t{1024} * 1024)) +
           " MB, the most KIRV reads as a project.";
}

Result<UniqueFd> open_project_source(const std::filesystem::path& path, std::uint64_t max_bytes) {
    // Without O_NONBLOCK, opening a FIFO waits until something writes to it.
    UniqueFd file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!file.valid())
        return make_error(system_error_text(errno));
    struct stat info {};
    if (::fstat(file.get(), &info) != 0)
        return make_error(system_error_text(errno));
    if (!S_ISREG(info.st_mode))
        return make_error(
            "That is not a regular file (it is a device, a pipe or a folder), so it cannot be read as a project.");
    // A file of exactly `max_bytes` still passes.
    if (static_cast<std::uint64_t>(info.st_size) > max_bytes)
        return make_error(project_file_too_large_text(max_bytes));
    // Non-blocking mode served only the open; the other status flags are read first and kept.
    const int flags = ::fcntl(file.get(), F_GETFL);
    if (flags < 0 || ::fcntl(file.get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
        return make_error(system_error_text(errno));
    return file;
}

}  // namespace kirv
