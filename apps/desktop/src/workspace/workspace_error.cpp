/*
 * Puts a fixed sentence in front of the system's or the parser's text, so callers must pass the
 * bare message; one already wrapped would get a second prefix.
 */
#include "workspace/workspace_error.h"

#include <string>

namespace kirv {

Error workspace_io_error(std::string_view system_text) {
    return make_error("The folder could not be written: " + std::string(system_text));
}

Error workspace_read_error(std::string_view parse_message) {
    return make_error("The project file could not be read: " + std::string(parse_message));
}

Error not_project_error(const std::filesystem::path& folder) {
    return make_error(folder.string() + " is not a KIRV project. A project folder has a " +
                      std::string(kMarkerFileName) + " in it.");
}

}  // namespace kirv
