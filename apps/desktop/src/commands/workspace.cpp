// Workspace folders: five asynchronous commands. The pickers run on the main
// loop while the command's task waits on its worker.
#include "commands/register.h"

#include "shell/shell.h"
#include "workspace/project_folders.h"

namespace kirv {

namespace {

constexpr const char* kPickWorkspaceTitle = "Where should KIRV keep your projects?";
constexpr const char* kOpenProjectTitle = "Open a KIRV project";

// Blocks its caller until the dialog is answered, which is why the picking commands are registered
// for a worker: waiting on the main loop would stall the loop that runs the dialog. An empty
// result means nothing was picked.
std::optional<std::filesystem::path> pick_folder(Shell& shell, const char* title) {
    FileDialogOptions options;
    options.title = title;
    return shell.pick_folder(options);
}

}  // namespace

void register_workspace(CommandTable& table) {
    // Only reports the choice and stores nothing; set_workspace_dir is the command that writes a
    // workspace folder into the settings.
    table.add({"pick_workspace", RunsOn::Worker, [](const Args&, CommandContext& context) -> Result<Json> {
                   auto picked = pick_folder(context.shell, kPickWorkspaceTitle);
                   return picked ? Json(picked->string()) : Json(nullptr);
               }});
    table.add({"open_project_folder", RunsOn::Worker, [](const Args&, CommandContext& context) -> Result<Json> {
                   auto picked = pick_folder(context.shell, kOpenProjectTitle);
                   // Checked before the manifest is read, so a cancelled dialog answers null and
                   // is never mistaken for a folder that failed to open.
                   if (!picked)
                       return Json(nullptr);
                   // A folder whose manifest cannot be read ends the command with that error, so a
                   // picked folder is answered only together with its manifest.
                   Manifest manifest = KIRV_TRY(read_manifest(*picked));
                   return project_folder_json(*picked, manifest);
               }});
    table.add({"list_project_folders", RunsOn::Worker, [](const Args& args, CommandContext&) -> Result<Json> {
                   const std::string parent = KIRV_TRY(args.text("parent"));
                   Json list = Json::array();
                   // This call returns the folders directly rather than in a Result, so there is
                   // no error to pass on; when it finds none, the page gets an empty array.
                   for (const ProjectFolder& folder : list_project_folders(parent))
                       list.push_back(project_folder_json(folder.path, folder.manifest));
                   return list;
               }});
    table.add({"create_project_folder", RunsOn::Worker, [](const Args& args, CommandContext&) -> Result<Json> {
                   const std::string parent = KIRV_TRY(args.text("parent"));
                   const std::string name = KIRV_TRY(args.text("name"));
                   auto client = KIRV_TRY(args.optional_text("client"));
                   auto code = KIRV_TRY(args.optional_text("code"));
                   // client and code may be left out and are passed on as empty optionals; both
                   // are moved because nothing reads them afterwards. The answer uses the returned
                   // folder, not the arguments, so it shows the path and manifest actually made.
                   ProjectFolder folder =
                       KIRV_TRY(create_project_folder(parent, name, std::move(client), std::move(code)));
                   return project_folder_json(folder.path, folder.manifest);
               }});
    table.add({"reveal_project", RunsOn::Worker, [](const Args& args, CommandContext& context) -> Result<Json> {
                   const std::string project = KIRV_TRY(args.text("project"));
                   // A failed reveal reaches the page as an error; null means the shell accepted
                   // the request.
                   KIRV_TRY(context.shell.reveal(project));
                   return Json(nullptr);
               }});
}

}  // namespace kirv
