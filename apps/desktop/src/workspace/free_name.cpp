/*
 * Walks through candidate names until the caller's `take` function manages to create one. There is
 * no separate test for existence: creating the entry is the test, which leaves no gap between
 * asking and taking.
 */
#include "workspace/free_name.h"

#include "common/file_writes.h"
#include "common/uuid.h"
#include "projects/file_names.h"

#include <cerrno>

namespace kirv {

namespace {

constexpr int kLastNumber = 999;

}  // namespace

std::string numbered_name(NameKind kind, const std::string& name, int n) {
    if (n == 1)
        return name;
    // The number goes before a file's extension but after a whole folder name: "v1.2" as a folder
    // becomes "v1.2 (2)".
    const std::string number = " (" + std::to_string(n) + ")";
    if (kind == NameKind::Folder)
        return name + number;
    const std::string stem(file_stem(name));
    if (auto extension = file_extension(name))
        return stem + number + "." + std::string(*extension);
    return stem + number;
}

std::string fallback_name(NameKind kind, const std::string& name) {
    if (kind == NameKind::Folder)
        return name + " (" + new_uuid_v4() + ")";
    return std::string(file_stem(name)) + "-" + new_uuid_v4();
}

Result<std::filesystem::path> take_free_name(const std::filesystem::path& folder, NameKind kind,
                                             const std::string& name, const TakeName& take) {
    // Only an answer of false moves on to the next number. An error from `take` ends the search at
    // once, as a full disk would fail for the other names too.
    for (int n = 1; n <= kLastNumber; ++n) {
        auto candidate = folder / numbered_name(kind, name, n);
        if (KIRV_TRY(take(candidate)))
            return candidate;
    }
    auto candidate = folder / fallback_name(kind, name);
    if (KIRV_TRY(take(candidate)))
        return candidate;
    return make_error(system_error_text(EEXIST));
}

}  // namespace kirv
