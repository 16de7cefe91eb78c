// CAD drawing storage: any number of sheets per imported project (or none).
// The drawing is the editor's JSON text, stored and answered unchanged. Every
// change of a sheet, its name or its project moves its `updated_at`, and so
// lifts it to the top of the list.
#include "commands/command_state.h"
#include "commands/register.h"
#include "common/timestamp.h"
#include "common/uuid.h"
#include "db/doc_queries.h"

namespace kirv {

namespace {

constexpr std::string_view kTooLarge = "that drawing is too large to store";

constexpr std::string_view kList =
    "SELECT id, project_id, name, doc, updated_at FROM cad_drawings ORDER BY updated_at DESC";
constexpr std::string_view kGet = "SELECT id, project_id, name, doc, updated_at FROM cad_drawings WHERE id = ?1";
constexpr std::string_view kCreate =
    "INSERT INTO cad_drawings (id, project_id, name, doc, created_at, updated_at) VALUES (?1, ?2, ?3, ?4, ?5, ?5)";
constexpr std::string_view kSave = "UPDATE cad_drawings SET name = ?2, doc = ?3, updated_at = ?4 WHERE id = ?1";
constexpr std::string_view kRename = "UPDATE cad_drawings SET name = ?2, updated_at = ?3 WHERE id = ?1";
constexpr std::string_view kSetProject = "UPDATE cad_drawings SET project_id = ?2, updated_at = ?3 WHERE id = ?1";
constexpr std::string_view kDelete = "DELETE FROM cad_drawings WHERE id = ?1";

// Runs one update of a sheet; true when a row had the id.
template<typename... Values>
Result<Json> update_sheet(CommandContext& context, std::string_view sql, const Values&... values) {
    auto db = state_of(context).projects_db.lock();
    const std::int64_t changed = KIRV_TRY(db->execute(sql, values..., now_rfc3339()));
    return Json(changed > 0);
}

Result<Json> cad_list(const Args&, CommandContext& context) {
    auto db = state_of(context).projects_db.lock();
    return doc_records_to_json(KIRV_TRY(query_doc_records(*db, kList)));
}

Result<Json> cad_get(const Args& args, CommandContext& context) {
    const std::string id = KIRV_TRY(args.text("id"));
    auto db = state_of(context).projects_db.lock();
    return doc_record_to_json(KIRV_TRY(query_doc_record(*db, kGet, id)));
}

Result<Json> cad_create(const Args& args, CommandContext& context) {
    DocRecord record;
    record.project_id = KIRV_TRY(args.optional_text("projectId"));
    record.name = KIRV_TRY(args.text("name"));
    record.doc = KIRV_TRY(args.text("doc"));
    KIRV_TRY(check_doc_size(record.doc, kTooLarge));

    auto db = state_of(context).projects_db.lock();
    record.updated_at = now_rfc3339();
    record.id = new_uuid_v4();
    KIRV_TRY(db->execute(kCreate, record.id, record.project_id, record.name, record.doc, record.updated_at));
    return doc_record_to_json(record);
}

Result<Json> cad_save(const Args& args, CommandContext& context) {
    const std::string id = KIRV_TRY(args.text("id"));
    const std::string name = KIRV_TRY(args.text("name"));
    const std::string doc = KIRV_TRY(args.text("doc"));
    KIRV_TRY(check_doc_size(doc, kTooLarge));
    return update_sheet(context, kSave, id, name, doc);
}

Result<Json> cad_rename(const Args& args, CommandContext& context) {
    const std::string id = KIRV_TRY(args.text("id"));
    const std::string name = KIRV_TRY(args.text("name"));
    return update_sheet(context, kRename, id, name);
}

Result<Json> cad_set_project(const Args& args, CommandContext& context) {
    const std::string id = KIRV_TRY(args.text("id"));
    const auto project_id = KIRV_TRY(args.optional_text("projectId"));
    return update_sheet(context, kSetProject, id, project_id);
}

Result<Json> cad_delete(const Args& args, CommandContext& context) {
    const std::string id = KIRV_TRY(args.text("id"));
    auto db = state_of(context).projects_db.lock();
    KIRV_TRY(db->execute(kDelete, id));
    return Json(nullptr);
}

}  // namespace

void register_cad(CommandTable& table) {
    table.add({"cad_list", RunsOn::MainThread, cad_list});
    table.add({"cad_get", RunsOn::MainThread, cad_get});
    table.add({"cad_create", RunsOn::MainThread, cad_create});
    table.add({"cad_save", RunsOn::MainThread, cad_save});
    table.add({"cad_rename", RunsOn::MainThread, cad_rename});
    table.add({"cad_delete", RunsOn::MainThread, cad_delete});
    table.add({"cad_set_project", RunsOn::MainThread, cad_set_project});
}

}  // namespace kirv
