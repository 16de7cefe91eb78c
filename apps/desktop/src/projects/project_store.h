// Imported controller projects in the table `projects` of projects.db: one row
// per import with its summary fields and the manifest as compact JSON text.
//
// Each function takes the projects connection's lock for its own statement and
// releases it before it answers, so none may be called while the calling thread
// holds a database lock. They run on the main thread (the project commands) and
// on worker threads (the import, and the AI commands that read a project for
// their context).
#pragma once

#include "db/guarded_database.h"
#include "projects/project_summary.h"

#include <kirv/result.h>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace kirv {

// Stores a new project with a fresh id, the current time as `parsed_at` and the
// counts taken from the manifest; answers the summary of what was stored (the
// row is not read back).
Result<ProjectSummary> insert_project(GuardedDatabase& projects_db, std::string_view name, std::string_view vendor,
                                      std::string_view source_filename, std::uint64_t size_bytes,
                                      const ProjectManifest& manifest);

// The project with `id`, or none when no row has it. A row that does not read
// (for example a damaged manifest) is an error, as is any storage failure.
Result<std::optional<ProjectSummary>> get_project_row(GuardedDatabase& projects_db, std::string_view id);

// Every project, newest `parsed_at` first. A row that does not read is left
// out; a failure while stepping ends the list with the rows read so far. Only a
// statement that cannot be prepared is an error.
Result<std::vector<ProjectSummary>> list_projects(GuardedDatabase& projects_db);

// Deletes the row of `id` (nothing when no row has it). The stored copy of the
// file and the documents and conversations of the project stay.
Result<void> delete_project_row(GuardedDatabase& projects_db, std::string_view id);

// The current row of a statement that selects the project columns, read by
// column name: the manifest first, then the text and integer fields. The counts
// must fit an unsigned 32-bit integer and the size an unsigned 64-bit one.
Result<ProjectSummary> row_to_project(const Statement& row);

}  // namespace kirv
