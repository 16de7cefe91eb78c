// The bytes of an open file, for reading in place: a read-only map of the file
// where it can be mapped, its bytes read into memory where it cannot (a file
// system without maps, a pipe, an empty or special file such as those of /proc).
//
// A mapped file that another process truncates makes reading its lost pages
// raise SIGBUS: map only files that nothing else writes (the studio's own copies).
#pragma once

#include <kirv/result.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace kirv {

class FileBytes {
public:
    // Maps or reads `fd` from its start; the descriptor stays the caller's.
    static Result<FileBytes> of(int fd);

    FileBytes(FileBytes&& other) noexcept;
    FileBytes& operator=(FileBytes&& other) noexcept;
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;
    ~FileBytes();

    std::string_view view() const;
    bool mapped() const { return m_map != nullptr; }

    // Gives the mapped pages wholly before `offset` back to the system, so a
    // reader that moves forward keeps only a few pages resident. They stay
    // readable: reading them again maps them in again. Nothing for read bytes.
    void release_before(std::size_t offset);

private:
    FileBytes() = default;
    void unmap();

    void* m_map = nullptr;
    std::size_t m_size = 0;
    std::size_t m_released = 0;  // whole pages from the start
    std::string m_read;
};

}  // namespace kirv
