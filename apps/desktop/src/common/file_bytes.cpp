#include "common/file_bytes.h"

#include "common/file_writes.h"
#include "common/whole_file.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace kirv {

Result<FileBytes> FileBytes::of(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return make_error(system_error_text(errno));
    FileBytes bytes;
    if (S_ISREG(info.st_mode) && info.st_size > 0) {
        const auto size = static_cast<std::size_t>(info.st_size);
        void* map = ::mmap(nullptr, size, PROT_READ, MAP_SHARED, fd, 0);
        if (map != MAP_FAILED) {
            ::madvise(map, size, MADV_SEQUENTIAL);
            bytes.m_map = map;
            bytes.m_size = size;
            return bytes;
        }
    }
    if (::lseek(fd, 0, SEEK_SET) < 0 && errno != ESPIPE)
        return make_error(system_error_text(errno));
    bytes.m_read = KIRV_TRY(read_open_file(fd));
    return bytes;
}

FileBytes::FileBytes(FileBytes&& other) noexcept
    : m_map(std::exchange(other.m_map, nullptr))
    , m_size(std::exchange(other.m_size, 0))
    , m_released(std::exchange(other.m_released, 0))
    , m_read(std::move(other.m_read)) {}

FileBytes& FileBytes::operator=(FileBytes&& other) noexcept {
    if (this != &other) {
        unmap();
        m_map = std::exchange(other.m_map, nullptr);
        m_size = std::exchange(other.m_size, 0);
        m_released = std::exchange(other.m_released, 0);
        m_read = std::move(other.m_read);
    }
    return *this;
}

FileBytes::~FileBytes() {
    unmap();
}

std::string_view FileBytes::view() const {
    if (m_map)
        return {static_cast<const char*>(m_map), m_size};
    return m_read;
}

void FileBytes::release_before(std::size_t offset) {
    if (!m_map)
        return;
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const std::size_t end = std::min(offset, m_size) / page * page;
    if (end <= m_released)
        return;
    // The map is shared and read-only: dropped pages come back from the file.
    ::madvise(static_cast<char*>(m_map) + m_released, end - m_released, MADV_DONTNEED);
    m_released = end;
}

void FileBytes::unmap() {
    if (m_map)
        ::munmap(m_map, m_size);
    m_map = nullptr;
    m_size = 0;
    m_released = 0;
}

}  // namespace kirv
