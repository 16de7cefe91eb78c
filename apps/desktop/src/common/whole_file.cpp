#include "common/whole_file.h"

#include "common/file_writes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace kirv {

namespace {

Error errno_error() {
    return make_error(std::error_code(errno, std::generic_category()).message());
}

// Closes the descriptor when it goes.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }

    int get() const { return m_fd; }
    // Closes now, reporting a failure that a write may surface only at close.
    Result<void> close() {
        const int fd = m_fd;
        m_fd = -1;
        if (::close(fd) != 0)
            return errno_error();
        return {};
    }

private:
    int m_fd;
};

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
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0)
        return errno_error();
    return read_open_file(file.get());
}

Result<void> write_whole_file(const std::filesystem::path& path, std::string_view bytes) {
    FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (file.get() < 0)
        return errno_error();
    KIRV_TRY(write_all(file.get(), bytes));
    return file.close();
}

}  // namespace kirv
