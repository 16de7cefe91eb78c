// HMI application storage: any number of applications, each bound at creation
// to an imported project or to none. The application is the designer's JSON
// text, stored and answered unchanged.
#include "commands/document_commands.h"
#include "commands/register.h"

namespace kirv {

namespace {

constexpr DocumentTable kApplications{
    "SELECT id, project_id, name, doc, updated_at FROM hmi_projects ORDER BY updated_at DESC",
    "SELECT id, project_id, name, doc, updated_at FROM hmi_projects WHERE id = ?1",
    "INSERT INTO hmi_projects (id, project_id, name, doc, created_at, updated_at) VALUES (?1, ?2, ?3, ?4, ?5, ?5)",
    "UPDATE hmi_projects SET name = ?2, doc = ?3, updated_at = ?4 WHERE id = ?1",
    "DELETE FROM hmi_projects WHERE id = ?1",
    "that application is too large to store",
};

}  // namespace

void register_hmi(CommandTable& table) {
    table.add({"hmi_list", RunsOn::MainThread,
               [](const Args&, CommandContext& c) { return list_documents(kApplications, c); }});
    table.add({"hmi_get", RunsOn::MainThread,
               [](const Args& a, CommandContext& c) { return get_document(kApplications, a, c); }});
    table.add({"hmi_create", RunsOn::MainThread,
               [](const Args& a, CommandContext& c) { return create_document(kApplications, a, c); }});
    table.add({"hmi_save", RunsOn::MainThread,
               [](const Args& a, CommandContext& c) { return save_document(kApplications, a, c); }});
    table.add({"hmi_delete", RunsOn::MainThread,
               [](const Args& a, CommandContext& c) { return delete_document(kApplications, a, c); }});
}

}  // namespace kirv
