#include "common/whole_file.h"

#include "common/file_writes.h"

#include <kirv/unique_fd.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace kirv {

namespace {

Error errno_error() {
    return make_error(system_error_text(errno));
}

}  // namespace

Result<std::string> read_open_file(int fd, std::uint64_t limit) {
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return errno_error();

    std::string bytes;
    if (S_ISREG(info.st_mode))
        bytes.reserve(
            static_cast<std::size_t>(std::min<std::uint64_t>(static_cast<std::uint64_t>(info.st_size), limit)));
    char buffer[64 * 1024];
    while (bytes.size() < limit) {
        const std::uint64_t room = std::min<std::uint64_t>(sizeof buffer, limit - bytes.size());
        const ssize_t got = ::read(fd, buffer, static_cast<std::size_t>(room));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return errno_error();
        }
        if (got == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    return bytes;
}

Result<std::string> read_whole_file(const std::filesystem::path& path) {
    UniqueFd file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.valid())
        return errno_error();
    return read_open_file(file.get());
}

Result<void> write_whole_file(const std::filesystem::path& path, std::string_view bytes) {
    UniqueFd file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!file.valid())
        return errno_error();
    KIRV_TRY(write_all(file.get(), bytes));
    // Closed here: a write failure may surface only at close.
    if (::close(file.release()) != 0)
        return errno_error();
    return {};
}

}  // namespace kirv
