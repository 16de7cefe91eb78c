// The project context of an AI request: the system text of the imported
// project a page names, when it is stored. A missing project or a failed
// lookup gives none, silently; the request then goes out without it.
#pragma once

#include "state/app_state.h"

#include <optional>
#include <string>

namespace kirv {

// Takes the projects lock for its own read only.
std::optional<std::string> project_context_prompt(AppState& state, const std::optional<std::string>& project_id);

}  // namespace kirv
