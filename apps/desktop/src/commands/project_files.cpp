// Project files: three asynchronous commands that save, read and list files in
// a project folder by kind, with blocking file calls on their worker.
#include "commands/register.h"

#include "workspace/project_files.h"

namespace kirv {

// These bodies never use the command context, so they take no database lock; everything they need
// arrives in the arguments.
void register_project_files(CommandTable& table) {
    table.add({"list_project_files", RunsOn::Worker, [](const Args& args, CommandContext&) -> Result<Json> {
                   const std::string project = KIRV_TRY(args.text("project"));
                   Json list = Json::array();
                   // A listing error ends the command before any entry is added, so the page gets
                   // either the whole list or the error.
                   for (const ProjectFile& file : KIRV_TRY(list_project_files(project)))
                       list.push_back(project_file_json(file));
                   return list;
               }});
    table.add({"read_from_project", RunsOn::Worker, [](const Args& args, CommandContext&) -> Result<Json> {
                   const std::string project = KIRV_TRY(args.text("project"));
                   const std::string kind = KIRV_TRY(args.text("kind"));
                   const std::string filename = KIRV_TRY(args.text("filename"));
                   auto text = KIRV_TRY(read_from_project(project, kind, filename));
                   // An empty optional is not a failure and becomes null, which keeps it distinct
                   // from a file whose text is empty and answers "".
                   return text ? Json(*text) : Json(nullptr);
               }});
    table.add({"save_into_project", RunsOn::Worker, [](const Args& args, CommandContext&) -> Result<Json> {
                   const std::string project = KIRV_TRY(args.text("project"));
                   const std::string kind = KIRV_TRY(args.text("kind"));
                   const std::string filename = KIRV_TRY(args.text("filename"));
                   const std::string contents = KIRV_TRY(args.text("contents"));
                   // Both flags count as false when left out, so a plain call stores the contents
                   // as text and does not ask for replacement.
                   const bool base64 = KIRV_TRY(args.optional_boolean("base64")).value_or(false);
                   const bool overwrite = KIRV_TRY(args.optional_boolean("overwrite")).value_or(false);
                   // Replace is used only when overwrite is true. The answer is the path this call
                   // returns, so the page should use that rather than assume its own filename was
                   // kept.
                   auto path = KIRV_TRY(save_into_project(project, kind, filename, contents, base64,
                                                          overwrite ? SaveMode::Replace : SaveMode::NewName));
                   return Json(path.string());
               }});
}

}  // namespace kirv
