// Where a page download is saved: a free name in the user's download folder.
#pragma once

#include <filesystem>
#include <string>

namespace kirv {

// `suggested` reduced to a plain file name (no folders, no control characters);
// "download" when nothing is left.
std::string plain_file_name(const std::string& suggested);

// `folder/name`, or `folder/stem (2).ext` … when taken.
std::filesystem::path free_path_in(const std::filesystem::path& folder, const std::string& name);

}  // namespace kirv
