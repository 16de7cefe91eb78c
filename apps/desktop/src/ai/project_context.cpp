/*
 * Reads the project's row by id and passes it to project_system_prompt for the wording.
 */
#include "ai/project_context.h"

#include "ai/project_system_prompt.h"
#include "projects/project_store.h"

namespace kirv {

std::optional<std::string> project_context_prompt(AppState& state, const std::optional<std::string>& project_id) {
    if (!project_id)
        return std::nullopt;
    auto project = get_project_row(state.projects_db, *project_id);
    // A failed read, then an id without a row.
    if (!project.ok() || !project.value())
        return std::nullopt;
    return project_system_prompt(*project.value());
}

}  // namespace kirv
