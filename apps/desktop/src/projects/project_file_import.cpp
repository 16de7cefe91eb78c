#include "projects/project_file_import.h"

#include "common/file_bytes.h"
#include "common/file_writes.h"
#include "common/whole_file.h"
#include "projects/stored_copy.h"

#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace kirv {

namespace {

// Without a copy: the file's own bytes, read (not mapped, since others may cut
// it short while it is parsed), decide between a read or parse error and the copy's.
Error without_copy(std::string_view file_name, int source, Error copy_error, std::uint64_t max_bytes) {
    if (::lseek(source, 0, SEEK_SET) < 0 && errno != ESPIPE)
        return make_error(system_error_text(errno));
    auto bytes = read_open_file(source, max_bytes + 1);
    if (!bytes.ok())
        return bytes.release_error();
    if (bytes.value().size() > max_bytes)
        return make_error(project_file_too_large_text(max_bytes));
    if (auto parsed = parse_plc_project(file_name, bytes.value()); !parsed.ok())
        return parsed.release_error();
    return copy_error;
}

}  // namespace

Result<ImportedFile> import_project_file(const std::filesystem::path& storage_dir, std::string_view file_name,
                                         int source, std::uint64_t max_bytes) {
    auto stored = store_copy(storage_dir, file_name, source, max_bytes + 1);
    if (!stored.ok())
        return without_copy(file_name, source, stored.release_error(), max_bytes);
    StoredCopy copy = stored.release_value();
    std::error_code ignored;
    auto fail = [&](Error error) -> Result<ImportedFile> {
        std::filesystem::remove(copy.path, ignored);
        return error;
    };
    // One byte past the limit was copied at most: enough to know the source holds more.
    if (copy.size > max_bytes)
        return fail(make_error(project_file_too_large_text(max_bytes)));

    auto mapped = FileBytes::of(copy.file.get());
    if (!mapped.ok())
        return fail(mapped.release_error());
    FileBytes& bytes = mapped.value();
    auto parsed =
        parse_plc_project(file_name, bytes.view(), [&bytes](std::size_t offset) { bytes.release_before(offset); });
    if (!parsed.ok())
        return fail(parsed.release_error());
    // A write the file system failed late shows only at close.
    if (::close(copy.file.release()) != 0)
        return fail(make_error(system_error_text(errno)));
    return ImportedFile{parsed.release_value(), copy.path, bytes.view().size()};
}

}  // namespace kirv
