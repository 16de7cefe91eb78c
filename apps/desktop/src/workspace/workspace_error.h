// The errors of the workspace and project file commands, as the texts the
// commands answer with.
#pragma once

#include <kirv/result.h>

#include <filesystem>
#include <string_view>

namespace kirv {

// The marker file at the root of every project folder.
inline constexpr std::string_view kMarkerFileName = "kirv-project.json";

// Io: any file-system failure, reading ones included.
// "The folder could not be written: {system text}"
Error workspace_io_error(std::string_view system_text);

// Read: a marker that does not parse.
// "The project file could not be read: {message} at line {l} column {c}"
Error workspace_read_error(std::string_view parse_message);

// NotProject: a folder without a marker.
// "{folder} is not a KIRV project. A project folder has a kirv-project.json in it."
Error not_project_error(const std::filesystem::path& folder);

}  // namespace kirv
