#include "ai/project_context.h"

#include "ai/project_system_prompt.h"

namespace kirv {

std::optional<std::string> project_context_prompt(AppState& state, const std::optional<std::string>& project_id) {
    if (!project_id)
        return std::nullopt;
    // TODO: read the project with get_project_row (projects/project_store.h) once the
    // project store is in, and answer project_system_prompt of its name, vendor and
    // manifest; until then no project is found and requests go out without context.
    (void)state;
    return std::nullopt;
}

}  // namespace kirv
