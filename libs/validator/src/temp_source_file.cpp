/*
 * Creates a uniquely named source file, fills it and unlinks it when its owner goes. The name
 * joins the process id and a clock reading, and create retries with a later number while the name
 * is taken. A non-empty path marks ownership, which a move hands on.
 */
#include "temp_source_file.h"

#include <kirv/unique_fd.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <system_error>

namespace kirv::validator {

namespace {

// Far more than a clash by chance needs; bounds a folder filled on purpose.
constexpr int kMaxAttempts = 1000;

std::string error_text(int error) {
    return std::system_category().message(error);
}

// One write may take only part of the content, so the loop drops what was written and goes on with
// the rest; an interrupted call is repeated. Empty content makes no call and succeeds.
Result<void> write_all(int fd, std::string_view content) {
    while (!content.empty()) {
        ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return make_error(error_text(errno));
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

}  // namespace

std::uint64_t nanoseconds_since_epoch() {
    auto since = std::chrono::system_clock::now().time_since_epoch();
    auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count();
    // A negative count would turn into a huge number in the unsigned type.
    return ns < 0 ? 0 : static_cast<std::uint64_t>(ns);
}

std::string temp_source_name(std::uint32_t process_id, std::uint64_t nanoseconds) {
    return "kirv-" + std::to_string(process_id) + "-" + std::to_string(nanoseconds) + ".st";
}

Result<TempSourceFile> TempSourceFile::create(const std::filesystem::path& directory, std::string_view content,
                                              const Clock& clock) {
    const auto process_id = static_cast<std::uint32_t>(::getpid());
    std::uint64_t nanoseconds = clock();
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        if (attempt > 0) {
            // A clock that has not moved on would give the taken name again.
            const std::uint64_t now = clock();
            // With a first reading of 100 and a clock stuck there, the tries use 100, 101, 102.
            // The number rises on each try, so no name is tried twice.
            nanoseconds = now > nanoseconds ? now : nanoseconds + 1;
        }
        std::filesystem::path path = directory / temp_source_name(process_id, nanoseconds);
        // O_EXCL makes the existence test and the creation one step, so another process cannot
        // take the name in between.
        UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!fd.valid()) {
            // Only a taken name is worth another try; a different error, such as a missing folder,
            // ends the search at once.
            if (errno == EEXIST)
                continue;
            return make_error(error_text(errno));
        }
        // Owns the path before writing starts, so a failed write removes the partial file on
        // return.
        TempSourceFile file(std::move(path));
        KIRV_TRY(write_all(fd.get(), content));
        return file;
    }
    return make_error(error_text(EEXIST));
}

TempSourceFile::TempSourceFile(TempSourceFile&& other) noexcept : m_path(std::move(other.m_path)) {
    // Keeps the moved-from object from unlinking the file that the new owner still uses.
    other.m_path.clear();
}

TempSourceFile::~TempSourceFile() {
    if (!m_path.empty())
        ::unlink(m_path.c_str());
}

}  // namespace kirv::validator
