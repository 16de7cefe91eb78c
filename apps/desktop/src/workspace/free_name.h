// Choosing a name that nothing has yet, for a new project folder or a file saved
// into one. The candidates are tried by creating them, so a name that another
// writer takes at the same moment is skipped instead of shared.
#pragma once

#include <kirv/result.h>

#include <filesystem>
#include <functional>
#include <string>

namespace kirv {

enum class NameKind {
    Folder,  // "Line 4", "Line 4 (2)" ... "Line 4 (999)", then "Line 4 ({uuid})"
    File,    // "Plan.pdf", "Plan (2).pdf" ... "Plan (999).pdf", then "Plan-{uuid}"
};

// The n-th candidate for `name` (n = 1 is the name itself, 2 to 999 numbered).
std::string numbered_name(NameKind kind, const std::string& name, int n);

// The last candidate, made with a fresh UUID.
std::string fallback_name(NameKind kind, const std::string& name);

// Answers true when it created `path`, false when something already has that name.
using TakeName = std::function<Result<bool>(const std::filesystem::path& path)>;

// Tries the candidates in `folder` in order and answers the path taken. When the
// fallback is taken too, answers the system's "File exists".
Result<std::filesystem::path> take_free_name(const std::filesystem::path& folder, NameKind kind,
                                             const std::string& name, const TakeName& take);

}  // namespace kirv
