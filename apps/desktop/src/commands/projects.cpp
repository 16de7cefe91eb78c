// Imported controller projects: list, fetch and delete the stored rows. A
// deletion is audited once the projects lock is released, also when no row had
// the id; an audit failure never fails the command.
#include "audit/audit_log.h"
#include "commands/command_state.h"
#include "commands/register.h"
#include "projects/project_store.h"

namespace kirv {

namespace {

Result<Json> list_projects_command(const Args&, CommandContext& context) {
    Json list = Json::array();
    for (const ProjectSummary& project : KIRV_TRY(list_projects(state_of(context).projects_db)))
        list.push_back(project_summary_to_json(project));
    return list;
}

Result<Json> get_project_command(const Args& args, CommandContext& context) {
    const std::string id = KIRV_TRY(args.text("id"));
    const auto project = KIRV_TRY(get_project_row(state_of(context).projects_db, id));
    return project ? project_summary_to_json(*project) : Json(nullptr);
}

Result<Json> delete_project_command(const Args& args, CommandContext& context) {
    const std::string id = KIRV_TRY(args.text("id"));
    AppState& state = state_of(context);
    KIRV_TRY(delete_project_row(state.projects_db, id));
    (void)write_audit_entry(state.audit_db, kActorUser, "project_deleted", id);
    return Json(nullptr);
}

}  // namespace

void register_projects(CommandTable& table) {
    table.add({"list_projects", RunsOn::MainThread, list_projects_command});
    table.add({"get_project", RunsOn::MainThread, get_project_command});
    table.add({"delete_project", RunsOn::MainThread, delete_project_command});
}

}  // namespace kirv
