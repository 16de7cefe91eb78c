// CAD drawing storage: any number of sheets per imported project (or none).
// The drawing is the editor's JSON text, stored and answered unchanged. Every
// change of a sheet, its name or its project moves its `updated_at`, and so
// lifts it to the top of the list.
#include "commands/command_state.h"
#include "commands/document_commands.h"
#include "commands/register.h"
#include "common/timestamp.h"

namespace kirv {

namespace {

constexpr DocumentTable kDrawings{
    "SELECT id, project_id, name, doc, updated_at FROM cad_drawings ORDER BY updated_at DESC",
    "SELECT id, project_id, name, doc, updated_at FROM cad_drawings WHERE id = ?1",
    "INSERT INTO cad_drawings (id, project_id, name, doc, created_at, updated_at) VALUES (?1, ?2, ?3, ?4, ?5, ?5)",
    "UPDATE cad_drawings SET name = ?2, doc = ?3, updated_at = ?4 WHERE id = ?1",
    "DELETE FROM cad_drawings WHERE id = ?1",
    "that drawing is too large to store",
};
constexpr std::string_view kRename = "UPDATE cad_drawings SET name = ?2, updated_at = ?3 WHERE id = ?1";
constexpr std::string_view kSetProject = "UPDATE cad_drawings SET project_id = ?2, updated_at = ?3 WHERE id = ?1";

// Runs one update of a sheet; true when a row had the id.
template<typename... Values>
Result<Json> update_sheet(CommandContext& context, std::string_view sql, const Values&... values) {
    auto db = state_of(context).projects_db.lock();
    const std::int64_t changed = KIRV_TRY(db->execute(sql, values..., now_rfc3339()));
    return Json(changed > 0);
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

}  // namespace

void register_cad(CommandTable& table) {
    table.add(
        {"cad_list", RunsOn::MainThread, [](const Args&, CommandContext& c) { return list_documents(kDrawings, c); }});
    table.add({"cad_get", RunsOn::MainThread,
               [](const Args& a, CommandContext& c) { return get_document(kDrawings, a, c); }});
    table.add({"cad_create", RunsOn::MainThread,
               [](const Args& a, CommandContext& c) { return create_document(kDrawings, a, c); }});
    table.add({"cad_save", RunsOn::MainThread,
               [](const Args& a, CommandContext& c) { return save_document(kDrawings, a, c); }});
    table.add({"cad_rename", RunsOn::MainThread, cad_rename});
    table.add({"cad_delete", RunsOn::MainThread,
               [](const Args& a, CommandContext& c) { return delete_document(kDrawings, a, c); }});
    table.add({"cad_set_project", RunsOn::MainThread, cad_set_project});
}

}  // namespace kirv
