// The schema scripts of both databases. Each script runs as one batch at every
// start; every CREATE carries IF NOT EXISTS, so a script creates only what is
// missing and never alters or drops what exists. No version number is kept.
#pragma once

#include "db/database.h"

#include <array>
#include <string_view>

namespace kirv {

// audit.db: journal mode WAL, synchronous FULL, `audit_entries` and the two
// triggers that refuse updates and deletes of its rows.
extern const std::string_view kAuditSchema;

// projects.db, in this order: pragmas and `projects`; conversations and
// messages; the three document tables; the key-value memory.
extern const std::array<std::string_view, 4> kProjectsSchemas;

// Each stops at the first failing script with SQLite's own message.
Result<void> run_audit_schema(Database& audit_db);
Result<void> run_projects_schema(Database& projects_db);

}  // namespace kirv
