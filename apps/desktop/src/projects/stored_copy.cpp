/*
 * Copies an already open file into a newly created one under a fresh name and hands back the open
 * copy with its path and size. The source descriptor stays the caller's and is not closed here.
 */
#include "projects/stored_copy.h"

#include "common/file_copy.h"
#include "common/file_writes.h"
#include "common/uuid.h"
#include "projects/file_names.h"

#include <fcntl.h>

#include <cerrno>
#include <system_error>

namespace kirv {

Result<StoredCopy> store_copy(const std::filesystem::path& storage_dir, std::string_view source_file_name, int source,
                              std::uint64_t limit) {
    StoredCopy copy;
    copy.path = storage_dir / (new_uuid_v4() + "-" + sanitize_file_name(source_file_name));
    std::error_code error;
    std::filesystem::create_directories(storage_dir, error);
    if (error)
        return make_error(error.message());
    // O_EXCL makes the open fail if the name exists, so no earlier file is overwritten.
    copy.file.reset(::open(copy.path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (!copy.file.valid())
        return make_error(system_error_text(errno));
    auto copied = copy_open_file(source, copy.file.get(), limit);
    if (!copied.ok()) {
        // A failure to remove is ignored, so the copy's own error is the one answered.
        std::filesystem::remove(copy.path, error);
        return copied.release_error();
    }
    copy.size = copied.value();
    return copy;
}

}  // namespace kirv
