// An imported controller project as the page receives it:
//   {"id","name","vendor","sourceFilename","sizeBytes","tagCount","routineCount",
//    "udtCount","aoiCount","parsedAt","manifest"}
// in this order; the manifest keeps its own snake_case keys. The four counts are
// the lengths of the manifest's lists.
#pragma once

#include "projects/project_manifest.h"

#include <kirv/json.h>

#include <cstdint>
#include <string>

namespace kirv {

struct ProjectSummary {
    std::string id;
    std::string name;
    std::string vendor;  // a PlcVendor's display text in lower case
    std::string source_filename;
    std::uint64_t size_bytes = 0;
    std::uint32_t tag_count = 0;
    std::uint32_t routine_count = 0;
    std::uint32_t udt_count = 0;
    std::uint32_t aoi_count = 0;
    std::string parsed_at;
    ProjectManifest manifest;
};

Json project_summary_to_json(const ProjectSummary& summary);

}  // namespace kirv
