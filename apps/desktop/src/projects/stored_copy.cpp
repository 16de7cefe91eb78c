#include "projects/stored_copy.h"

#include "common/uuid.h"
#include "common/whole_file.h"
#include "projects/file_names.h"

#include <system_error>

namespace kirv {

Result<std::filesystem::path> store_copy(const std::filesystem::path& storage_dir, std::string_view source_file_name,
                                         std::string_view bytes) {
    const std::filesystem::path copy = storage_dir / (new_uuid_v4() + "-" + sanitize_file_name(source_file_name));
    std::error_code error;
    std::filesystem::create_directories(storage_dir, error);
    if (error)
        return make_error(error.message());
    KIRV_TRY(write_whole_file(copy, bytes));
    return copy;
}

}  // namespace kirv
