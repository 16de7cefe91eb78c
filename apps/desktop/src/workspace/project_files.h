// Files inside a project folder, filed by kind: the back end, not the page,
// chooses the template folder and a name that nothing has yet. Names from the
// page pass through `sanitize_entry_name`, so they never leave the kind's folder.
#pragma once

#include <kirv/json.h>
#include <kirv/result.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kirv {

// The folder, relative to the project, that a kind word files into ("03 Programs/Exports");
// matched exactly, any other word (the empty one too) gives "99 Working".
std::string_view kind_folder(std::string_view kind);

// Creates the kind's folder (and any folder above it) and answers the path of
// the sanitised `file_name` in it; Io on failure.
Result<std::filesystem::path> folder_for_kind(const std::filesystem::path& project, std::string_view kind,
                                              std::string_view file_name);

enum class SaveMode {
    NewName,  // a free name: never replaces or writes through anything that exists
    Replace,  // the sanitised name itself, swapped in whole (an editor saving its own file)
};

// Writes `contents` (base64 decoded first when `base64`) into the kind's folder
// as `mode` says and moves the marker's `updated` on; answers the path written.
// A project without a marker still receives the file.
Result<std::filesystem::path> save_into_project(const std::filesystem::path& project, std::string_view kind,
                                                std::string_view file_name, std::string_view contents, bool base64,
                                                SaveMode mode = SaveMode::NewName);

// The file's text, or nothing when there is no regular file of that name.
// Errors (a file that is not UTF-8 included) are the system's text, no prefix.
Result<std::optional<std::string>> read_from_project(const std::filesystem::path& project, std::string_view kind,
                                                     std::string_view file_name);

struct ProjectFile {
    std::string folder;  // "05 Testing", or "02 Drawings/DXF" for a subfolder
    std::string name;
    std::uint64_t bytes;
    std::filesystem::path path;
};

Json project_file_json(const ProjectFile& file);

// The files of the twelve template folders and subfolders, in template order.
// A folder without a marker answers "{project} is not a KIRV project.".
Result<std::vector<ProjectFile>> list_project_files(const std::filesystem::path& project);

// Adds the files of `folder` (links followed; folders and "README.txt" left
// out) under `label`; a folder that cannot be read adds nothing.
void list_folder_files(const std::filesystem::path& folder, const std::string& label, std::vector<ProjectFile>& files);

}  // namespace kirv
