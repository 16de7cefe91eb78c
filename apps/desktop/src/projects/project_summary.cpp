/*
 * Builds the JSON object for one project, with its keys spelled out here in camelCase and the
 * manifest nested as its own object; the counts are copied from the summary, not taken from the
 * lists again.
 */
#include "projects/project_summary.h"

namespace kirv {

Json project_summary_to_json(const ProjectSummary& summary) {
    Json json = Json::object();
    json["id"] = summary.id;
    json["name"] = summary.name;
    json["vendor"] = summary.vendor;
    json["sourceFilename"] = summary.source_filename;
    json["sizeBytes"] = summary.size_bytes;
    json["tagCount"] = summary.tag_count;
    json["routineCount"] = summary.routine_count;
    json["udtCount"] = summary.udt_count;
    json["aoiCount"] = summary.aoi_count;
    json["parsedAt"] = summary.parsed_at;
    json["manifest"] = project_manifest_to_json(summary.manifest);
    return json;
}

}  // namespace kirv
