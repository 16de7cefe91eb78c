// Project folders inside a workspace folder: making a new one from the folder
// template and finding the existing ones.
#pragma once

#include "workspace/project_marker.h"

#include <kirv/result.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kirv {

struct ProjectFolder {
    std::filesystem::path path;
    Manifest manifest;
};

// Makes "{parent}/{sanitised name}" (or the first free numbered name) with the
// template folders, their README.txt files, the subfolders and the marker.
// A `parent` that is not a folder answers "{parent} is not a folder any more.
// Pick where projects should live again."; a file-system failure answers the Io
// text and leaves what was made so far, without a marker.
Result<ProjectFolder> create_project_folder(const std::filesystem::path& parent, const std::string& name,
                                            std::optional<std::string> client, std::optional<std::string> code);

// The folders of `parent` (links followed) whose marker reads, newest `updated`
// first (ties keep the listing's order). Everything else is skipped; a parent
// that cannot be read gives an empty list.
std::vector<ProjectFolder> list_project_folders(const std::filesystem::path& parent);

}  // namespace kirv
