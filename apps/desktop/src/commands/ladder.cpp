// Ladder program storage: one program per imported project, found by its
// `project_id`, plus one scratch program whose `project_id` is NULL. The
// program is the editor's JSON text, stored and answered unchanged.
#include "commands/command_state.h"
#include "commands/register.h"
#include "common/timestamp.h"
#include "common/uuid.h"
#include "db/doc_queries.h"

namespace kirv {

namespace {

constexpr std::string_view kTooLarge = "that program is too large to store";

constexpr std::string_view kFindProjectProgram =
    "SELECT id, project_id, name, doc, updated_at FROM ladder_programs WHERE project_id = ?1";
constexpr std::string_view kFindScratchProgram =
    "SELECT id, project_id, name, doc, updated_at FROM ladder_programs WHERE project_id IS NULL LIMIT 1";
// A new row gets equal times; an existing one keeps its project and creation time.
constexpr std::string_view kStoreProgram =
    "INSERT INTO ladder_programs (id, project_id, name, doc, created_at, updated_at) "
    "VALUES (?1, ?2, ?3, ?4, ?5, ?5) "
    "ON CONFLICT(id) DO UPDATE SET name = ?3, doc = ?4, updated_at = ?5";
constexpr std::string_view kListPrograms =
    "SELECT id, project_id, name, doc, updated_at FROM ladder_programs ORDER BY updated_at DESC";

// The program of `project_id`, or the scratch program when there is none.
Result<std::optional<DocRecord>> find_program(Database& db, const std::optional<std::string>& project_id) {
    if (project_id)
        return query_doc_record(db, kFindProjectProgram, *project_id);
    return query_doc_record(db, kFindScratchProgram);
}

Result<Json> ladder_load(const Args& args, CommandContext& context) {
    const auto project_id = KIRV_TRY(args.optional_text("projectId"));
    auto db = state_of(context).projects_db.lock();
    return doc_record_to_json(KIRV_TRY(find_program(*db, project_id)));
}

Result<Json> ladder_save(const Args& args, CommandContext& context) {
    DocRecord record;
    record.project_id = KIRV_TRY(args.optional_text("projectId"));
    record.name = KIRV_TRY(args.text("name"));
    record.doc = KIRV_TRY(args.text("doc"));
    KIRV_TRY(check_doc_size(record.doc, kTooLarge));

    // One hold from the lookup to the write, so two saves of one slot cannot both insert.
    auto db = state_of(context).projects_db.lock();
    record.updated_at = now_rfc3339();
    auto existing = KIRV_TRY(find_program(*db, record.project_id));
    record.id = existing ? existing->id : new_uuid_v4();
    KIRV_TRY(db->execute(kStoreProgram, record.id, record.project_id, record.name, record.doc, record.updated_at));
    return doc_record_to_json(record);
}

Result<Json> ladder_list(const Args&, CommandContext& context) {
    auto db = state_of(context).projects_db.lock();
    return doc_records_to_json(KIRV_TRY(query_doc_records(*db, kListPrograms)));
}

}  // namespace

void register_ladder(CommandTable& table) {
    table.add({"ladder_load", RunsOn::MainThread, ladder_load});
    table.add({"ladder_save", RunsOn::MainThread, ladder_save});
    table.add({"ladder_list", RunsOn::MainThread, ladder_list});
}

}  // namespace kirv
