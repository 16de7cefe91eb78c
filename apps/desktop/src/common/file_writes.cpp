#include "common/file_writes.h"

#include <kirv/unique_fd.h>
#include "common/uuid.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace kirv {

namespace {

Error last_error() {
    return make_error(system_error_text(errno));
}

}  // namespace

Result<void> write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return last_error();
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

namespace {

// Makes a rename inside `folder` durable; a folder that cannot be opened is left as it is.
void sync_folder(const std::filesystem::path& folder) {
    UniqueFd fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.valid())
        ::fsync(fd.get());
}

constexpr std::size_t kTemporaryTagLength = 8;
constexpr std::string_view kTemporarySuffix = ".tmp";

// ".settings.json.1f3a9c0e.tmp" for "settings.json".
std::string temporary_name(const std::string& target_name) {
    return "." + target_name + "." + new_uuid_v4().substr(0, kTemporaryTagLength) + std::string(kTemporarySuffix);
}

bool is_temporary_name(std::string_view name) {
    // "." + at least one character + "." + tag + suffix
    const std::size_t fixed = 2 + kTemporaryTagLength + kTemporarySuffix.size();
    if (name.size() <= fixed || name.front() != '.' || !name.ends_with(kTemporarySuffix))
        return false;
    name.remove_suffix(kTemporarySuffix.size());
    const std::string_view tag = name.substr(name.size() - kTemporaryTagLength);
    const bool hex =
        std::all_of(tag.begin(), tag.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
    return hex && name[name.size() - kTemporaryTagLength - 1] == '.';
}

}  // namespace

std::string system_error_text(int error_number) {
    return std::generic_category().message(error_number);
}

Result<void> replace_file(const std::filesystem::path& path, std::string_view bytes, unsigned new_file_mode) {
    const std::filesystem::path folder = path.parent_path();

    // A fresh name beside the target, created exclusively.
    std::filesystem::path temporary;
    UniqueFd fd;
    for (int attempt = 0; !fd.valid(); ++attempt) {
        temporary = folder / temporary_name(path.filename().string());
        fd.reset(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, new_file_mode));
        if (!fd.valid() && (errno != EEXIST || attempt == 16))
            return last_error();
    }

    auto fail = [&temporary](Error error) -> Result<void> {
        ::unlink(temporary.c_str());
        return error;
    };
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0 && ::fchmod(fd.get(), existing.st_mode & 07777) != 0)
        return fail(last_error());
    if (auto written = write_all(fd.get(), bytes); !written.ok())
        return fail(written.release_error());
    if (::fsync(fd.get()) != 0)
        return fail(last_error());
    if (::close(fd.release()) != 0)
        return fail(last_error());
    if (::rename(temporary.c_str(), path.c_str()) != 0)
        return fail(last_error());
    sync_folder(folder);
    return {};
}

std::size_t remove_unfinished_replacements(const std::filesystem::path& folder) {
    std::size_t removed = 0;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code unreadable;
        if (!is_temporary_name(it->path().filename().string()) ||
            it->symlink_status(unreadable).type() != std::filesystem::file_type::regular)
            continue;
        if (::unlink(it->path().c_str()) == 0)
            ++removed;
    }
    return removed;
}

Result<NewFile> write_new_file(const std::filesystem::path& path, std::string_view bytes) {
    UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!fd.valid()) {
        if (errno == EEXIST)
            return NewFile::Taken;
        return last_error();
    }
    if (auto written = write_all(fd.get(), bytes); !written.ok()) {
        ::unlink(path.c_str());
        return written.release_error();
    }
    return NewFile::Written;
}

}  // namespace kirv
