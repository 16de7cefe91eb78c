// HMI application storage: any number of applications, each bound at creation
// to an imported project or to none. The application is the designer's JSON
// text, stored and answered unchanged.
#include "commands/command_state.h"
#include "commands/register.h"
#include "common/timestamp.h"
#include "common/uuid.h"
#include "db/doc_queries.h"

namespace kirv {

namespace {

constexpr std::string_view kTooLarge = "that application is too large to store";

constexpr std::string_view kList =
    "SELECT id, project_id, name, doc, updated_at FROM hmi_projects ORDER BY updated_at DESC";
constexpr std::string_view kGet = "SELECT id, project_id, name, doc, updated_at FROM hmi_projects WHERE id = ?1";
constexpr std::string_view kCreate =
    "INSERT INTO hmi_projects (id, project_id, name, doc, created_at, updated_at) VALUES (?1, ?2, ?3, ?4, ?5, ?5)";
constexpr std::string_view kSave = "UPDATE hmi_projects SET name = ?2, doc = ?3, updated_at = ?4 WHERE id = ?1";
constexpr std::string_view kDelete = "DELETE FROM hmi_projects WHERE id = ?1";

Result<Json> hmi_list(const Args&, CommandContext& context) {
    auto db = state_of(context).projects_db.lock();
    return doc_records_to_json(KIRV_TRY(query_doc_records(*db, kList)));
}

Result<Json> hmi_get(const Args& args, CommandContext& context) {
    const std::string id = KIRV_TRY(args.text("id"));
    auto db = state_of(context).projects_db.lock();
    return doc_record_to_json(KIRV_TRY(query_doc_record(*db, kGet, id)));
}

Result<Json> hmi_create(const Args& args, CommandContext& context) {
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

Result<Json> hmi_save(const Args& args, CommandContext& context) {
    const std::string id = KIRV_TRY(args.text("id"));
    const std::string name = KIRV_TRY(args.text("name"));
    const std::string doc = KIRV_TRY(args.text("doc"));
    KIRV_TRY(check_doc_size(doc, kTooLarge));

    auto db = state_of(context).projects_db.lock();
    const std::int64_t changed = KIRV_TRY(db->execute(kSave, id, name, doc, now_rfc3339()));
    return Json(changed > 0);
}

Result<Json> hmi_delete(const Args& args, CommandContext& context) {
    const std::string id = KIRV_TRY(args.text("id"));
    auto db = state_of(context).projects_db.lock();
    KIRV_TRY(db->execute(kDelete, id));
    return Json(nullptr);
}

}  // namespace

void register_hmi(CommandTable& table) {
    table.add({"hmi_list", RunsOn::MainThread, hmi_list});
    table.add({"hmi_get", RunsOn::MainThread, hmi_get});
    table.add({"hmi_create", RunsOn::MainThread, hmi_create});
    table.add({"hmi_save", RunsOn::MainThread, hmi_save});
    table.add({"hmi_delete", RunsOn::MainThread, hmi_delete});
}

}  // namespace kirv
