// The compiler's temporary source file "kirv-{pid}-{nanoseconds}.st". It is
// created exclusively (never through an existing file or link), readable and
// writable by the user only, and removed when the owner drops it. When the name
// is taken, a later nanosecond is tried (the clock's next reading, or one more
// when it has not moved on), so two calls never share a file.
#pragma once

#include <kirv/result.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace kirv::validator {

// Nanoseconds since 1970-01-01 00:00:00 UTC; 0 when the clock reads earlier.
std::uint64_t nanoseconds_since_epoch();

// "kirv-4120-1765700000123456789.st"
std::string temp_source_name(std::uint32_t process_id, std::uint64_t nanoseconds);

class TempSourceFile {
public:
    using Clock = std::function<std::uint64_t()>;

    // Writes `content` whole into a new file in `directory`. A failure's message
    // is the file system error's text.
    static Result<TempSourceFile> create(const std::filesystem::path& directory, std::string_view content,
                                         const Clock& clock = nanoseconds_since_epoch);

    TempSourceFile(TempSourceFile&& other) noexcept;
    TempSourceFile& operator=(TempSourceFile&&) = delete;
    TempSourceFile(const TempSourceFile&) = delete;
    TempSourceFile& operator=(const TempSourceFile&) = delete;
    // Removes the file; the outcome is ignored.
    ~TempSourceFile();

    const std::filesystem::path& path() const { return m_path; }

private:
    explicit TempSourceFile(std::filesystem::path path) : m_path(std::move(path)) {}

    std::filesystem::path m_path;
};

}  // namespace kirv::validator
