/*
 * Joins a template folder's name, its description and the project name into the README text, with
 * quotes in the project name kept as they are.
 */
#include "workspace/project_template.h"

namespace kirv {

std::string readme_text(const TemplateFolder& folder, std::string_view project_name) {
    std::string text;
    text.append(folder.name).append("\n\n");
    text.append(folder.description).append("\n\n");
    text.append("Part of the KIRV project \"").append(project_name).append("\".\n");
    return text;
}

}  // namespace kirv
