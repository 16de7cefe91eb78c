// The names found in an imported controller project, and their JSON form:
//   {"routines":[{"name":…,"language":…}],"tags":[{"name":…,"data_type":…|null}],"udts":[…],"aois":[…]}
// The keys are the field names themselves (snake_case), in this order, also
// where the manifest sits inside a project summary.
#pragma once

#include <kirv/json.h>
#include <kirv/result.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kirv {

struct RoutineRef {
    std::string name;
    std::string language;

    bool operator==(const RoutineRef&) const = default;
};

struct TagRef {
    std::string name;
    std::optional<std::string> data_type;  // written as null when absent

    bool operator==(const TagRef&) const = default;
};

struct ProjectManifest {
    std::vector<RoutineRef> routines;
    std::vector<TagRef> tags;
    std::vector<std::string> udts;  // names of user-defined data types
    std::vector<std::string> aois;  // names of add-on instructions

    bool operator==(const ProjectManifest&) const = default;
};

// The manifest as a JSON value, keys in declaration order.
Json project_manifest_to_json(const ProjectManifest& manifest);

// Reads exactly the form written: all four lists present, every routine with
// `name` and `language`, every tag with `name` (`data_type` missing, null or
// text). Other keys are ignored; a key repeated within one object is refused.
// The error is the JSON reader's message.
Result<ProjectManifest> read_project_manifest(std::string_view json_text);

}  // namespace kirv
