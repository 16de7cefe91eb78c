// `pick_and_parse_project`: the user picks an L5X or PLCopen TC6 file in the
// shell's file dialog; the file is copied into `storage`, parsed from the copy,
// stored as a project and audited. Each step's failure ends the command with
// its own text and nothing already done is undone: a copy written before a
// failed insert stays. A cancelled dialog answers null.
#include <kirv/utf8.h>
#include "audit/audit_log.h"
#include "commands/command_state.h"
#include "commands/register.h"
#include "common/file_writes.h"
#include "projects/project_file_import.h"
#include "projects/project_source.h"
#include "projects/project_store.h"
#include "shell/shell.h"

#include <kirv/unique_fd.h>

#include <fcntl.h>

#include <algorithm>
#include <cctype>
#include <cerrno>

namespace kirv {

namespace {

// The dialog's one filter; the shell matches the extensions in any letter case.
FileDialogOptions project_file_dialog() {
    FileDialogOptions options;
    options.filters.push_back(FileFilter{"PLC project", {"l5x", "xml"}});
    return options;
}

// The picked file's name as text, or "project" when it is not UTF-8.
std::string source_file_name(const std::filesystem::path& path) {
    std::string name = path.filename().string();
    if (name.empty() || !is_valid_utf8(name))
        return "project";
    return name;
}

// The vendor as stored: its display text in lower case ("rockwell", "codesys").
std::string vendor_text(PlcVendor vendor) {
    std::string text(display_text(vendor));
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

Result<Json> pick_and_parse_project(const Args&, CommandContext& context) {
    AppState& state = state_of(context);
    const auto picked = context.shell.pick_file(project_file_dialog());
    if (!picked)
        return Json(nullptr);

    const UniqueFd source = KIRV_TRY(open_project_source(*picked));
    const std::string file_name = source_file_name(*picked);
    const ImportedFile file = KIRV_TRY(import_project_file(state.paths.storage_dir, file_name, source.get()));
    const ParsedProject& parsed = file.parsed;
    const ProjectSummary project = KIRV_TRY(insert_project(state.projects_db, parsed.name, vendor_text(parsed.vendor),
                                                           file_name, file.size_bytes, parsed.manifest));
    (void)write_audit_entry(state.audit_db, kActorUser, "project_imported", project.id);
    return project_summary_to_json(project);
}

}  // namespace

void register_project_import(CommandTable& table) {
    table.add({"pick_and_parse_project", RunsOn::Worker, pick_and_parse_project});
}

}  // namespace kirv
