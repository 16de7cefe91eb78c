// The system turn that grounds a request in an imported controller project:
// its name, vendor and the names of its manifest (at most 200 routines, 500
// tags, 100 UDTs and 100 AOIs, in manifest order; "(none)" for an empty list).
#pragma once

#include "projects/project_summary.h"

#include <string>
#include <string_view>

namespace kirv {

// `vendor` is the stored vendor text (for example "rockwell").
std::string project_system_prompt(std::string_view name, std::string_view vendor, const ProjectManifest& manifest);

inline std::string project_system_prompt(const ProjectSummary& project) {
    return project_system_prompt(project.name, project.vendor, project.manifest);
}

}  // namespace kirv
