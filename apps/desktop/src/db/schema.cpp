/*
 * Holds the SQL that prepares both databases and runs it through Database::execute_batch. The
 * audit database has a single script, while the projects database has four that run in array
 * order. Because the scripts run again on existing files, editing a CREATE TABLE here, for example
 * to add a column, has no effect where that table already exists.
 */
#include "db/schema.h"

namespace kirv {

const std::string_view kAuditSchema = R"sql(
PRAGMA journal_mode = WAL;
PRAGMA synchronous = FULL;

CREATE TABLE IF NOT EXISTS audit_entries (
    id TEXT PRIMARY KEY,
    ts TEXT NOT NULL,
    actor TEXT NOT NULL,
    event TEXT NOT NULL,
    subject_id TEXT,
    payload TEXT
);

CREATE TRIGGER IF NOT EXISTS audit_entries_no_update
BEFORE UPDATE ON audit_entries
BEGIN
    SELECT RAISE(ABORT, 'audit_entries is append-only, no UPDATE');
END;

CREATE TRIGGER IF NOT EXISTS audit_entries_no_delete
BEFORE DELETE ON audit_entries
BEGIN
    SELECT RAISE(ABORT, 'audit_entries is append-only, no DELETE');
END;
)sql";

// The indexes follow the queries: conversations_project_idx matches the search for a project's
// newest conversation, and messages_conversation_idx matches listing one conversation by time. The
// cascade from conversations to messages works only while foreign keys are enforced, which
// Database::open switches on per connection. ladder_programs_project_idx is partial: a second
// program with the same project_id is refused, while rows without a project are left out of that
// check.
const std::array<std::string_view, 4> kProjectsSchemas = {
    // Imported controller projects.
    R"sql(
PRAGMA journal_mode = WAL;
PRAGMA synchronous = NORMAL;

CREATE TABLE IF NOT EXISTS projects (
    id TEXT PRIMARY KEY,
    name TEXT NOT NULL,
    vendor TEXT NOT NULL,
    source_filename TEXT NOT NULL,
    size_bytes INTEGER NOT NULL,
    tag_count INTEGER NOT NULL DEFAULT 0,
    routine_count INTEGER NOT NULL DEFAULT 0,
    udt_count INTEGER NOT NULL DEFAULT 0,
    aoi_count INTEGER NOT NULL DEFAULT 0,
    parsed_at TEXT NOT NULL,
    manifest_json TEXT NOT NULL
);

CREATE INDEX IF NOT EXISTS projects_parsed_at_idx ON projects (parsed_at DESC);
)sql",

    // Chat conversations and their messages; a conversation's messages go with it.
    R"sql(
CREATE TABLE IF NOT EXISTS conversations (
    id TEXT PRIMARY KEY,
    project_id TEXT,
    title TEXT,
    created_at TEXT NOT NULL,
    updated_at TEXT NOT NULL
);

CREATE INDEX IF NOT EXISTS conversations_project_idx ON conversations (project_id, updated_at DESC);

CREATE TABLE IF NOT EXISTS messages (
    id TEXT PRIMARY KEY,
    conversation_id TEXT NOT NULL,
    role TEXT NOT NULL,
    content TEXT NOT NULL,
    created_at TEXT NOT NULL,
    FOREIGN KEY (conversation_id) REFERENCES conversations (id) ON DELETE CASCADE
);

CREATE INDEX IF NOT EXISTS messages_conversation_idx ON messages (conversation_id, created_at);
)sql",

    // Ladder programs (one per project, plus the scratch program), HMI applications and CAD drawings.
    R"sql(
CREATE TABLE IF NOT EXISTS ladder_programs (
    id TEXT PRIMARY KEY,
    project_id TEXT,
    name TEXT NOT NULL DEFAULT 'Untitled program',
    doc TEXT NOT NULL,
    created_at TEXT NOT NULL,
    updated_at TEXT NOT NULL
);

CREATE UNIQUE INDEX IF NOT EXISTS ladder_programs_project_idx
    ON ladder_programs (project_id) WHERE project_id IS NOT NULL;

CREATE UNIQUE INDEX IF NOT EXISTS ladder_programs_scratch_idx
    ON ladder_programs (id) WHERE project_id IS NULL;

CREATE TABLE IF NOT EXISTS hmi_projects (
    id TEXT PRIMARY KEY,
    project_id TEXT,
    name TEXT NOT NULL DEFAULT 'Untitled HMI',
    doc TEXT NOT NULL,
    created_at TEXT NOT NULL,
    updated_at TEXT NOT NULL
);

CREATE INDEX IF NOT EXISTS hmi_projects_project_idx ON hmi_projects (project_id);

CREATE TABLE IF NOT EXISTS cad_drawings (
    id TEXT PRIMARY KEY,
    project_id TEXT,
    name TEXT NOT NULL DEFAULT 'Untitled drawing',
    doc TEXT NOT NULL,
    created_at TEXT NOT NULL,
    updated_at TEXT NOT NULL
);

CREATE INDEX IF NOT EXISTS cad_drawings_project_idx ON cad_drawings (project_id);

CREATE INDEX IF NOT EXISTS hmi_projects_updated_idx ON hmi_projects (updated_at DESC);
)sql",

    // The key-value memory.
    R"sql(
CREATE TABLE IF NOT EXISTS kv (
    key TEXT PRIMARY KEY,
    value TEXT NOT NULL,
    updated_at TEXT NOT NULL
);
)sql",
};

Result<void> run_audit_schema(Database& audit_db) {
    return audit_db.execute_batch(kAuditSchema);
}

// Scripts that ran before a failing one stay applied. Running all of them again later is harmless
// to those, as their existing tables and indexes are skipped.
Result<void> run_projects_schema(Database& projects_db) {
    for (std::string_view script : kProjectsSchemas)
        KIRV_TRY(projects_db.execute_batch(script));
    return {};
}

}  // namespace kirv
