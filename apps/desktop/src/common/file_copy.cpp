#include "common/file_copy.h"

#include "common/file_writes.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>

namespace kirv {

namespace {

Error last_error() {
    return make_error(system_error_text(errno));
}

// Errors of copy_file_range that mean "not between these two", not a failed read or write.
bool kernel_copy_refused(int error_number) {
    return error_number == EXDEV || error_number == EINVAL || error_number == ENOSYS || error_number == EOPNOTSUPP;
}

Result<std::uint64_t> copy_through_buffer(int from, int to, std::uint64_t copied, std::uint64_t limit) {
    char buffer[64 * 1024];
    while (copied < limit) {
        const std::uint64_t room = std::min<std::uint64_t>(sizeof buffer, limit - copied);
        const ssize_t got = ::read(from, buffer, static_cast<std::size_t>(room));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return last_error();
        }
        if (got == 0)
            return copied;
        KIRV_TRY(write_all(to, std::string_view(buffer, static_cast<std::size_t>(got))));
        copied += static_cast<std::uint64_t>(got);
    }
    return copied;
}

}  // namespace

Result<std::uint64_t> copy_open_file(int from, int to, std::uint64_t limit) {
    struct stat info {};
    if (::fstat(from, &info) != 0)
        return last_error();
    std::uint64_t copied = 0;
    // Files that report no size (those of /proc) look empty to the kernel copy.
    if (!S_ISREG(info.st_mode) || info.st_size == 0)
        return copy_through_buffer(from, to, copied, limit);
    while (copied < limit) {
        const std::uint64_t room = std::min<std::uint64_t>(1 << 30, limit - copied);
        const ssize_t put = ::copy_file_range(from, nullptr, to, nullptr, static_cast<std::size_t>(room), 0);
        if (put < 0) {
            if (errno == EINTR)
                continue;
            if (copied == 0 && kernel_copy_refused(errno))
                return copy_through_buffer(from, to, copied, limit);
            return last_error();
        }
        if (put == 0)
            return copied;
        copied += static_cast<std::uint64_t>(put);
    }
    return copied;
}

}  // namespace kirv
