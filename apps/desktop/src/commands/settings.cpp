// Settings and UI state: seven synchronous commands over settings.json. The
// `set_` commands change one key and keep the others.
#include "commands/register.h"

#include "settings/settings_file.h"
#include "state/app_state.h"

namespace kirv {

namespace {

// Turns a save's outcome into a command answer: the error is handed on as it is, and success,
// which carries no value, becomes null.
Result<Json> answer_null(Result<void> done) {
    if (!done.ok())
        return done.release_error();
    return Json(nullptr);
}

// Loads, changes one key and saves.
template<typename Change>
Result<Json> change_one(AppState& state, Change change) {
    // The whole settings are loaded first because the save writes the whole structure; this is
    // what keeps the other keys. A failed load ends the command here, before the save, so the file
    // is not replaced by defaults plus one change.
    StudioSettings settings = KIRV_TRY(load_settings(state.paths));
    // This alters only the copy in memory, and nothing locks the span from load to save. The
    // callers are all registered for the main thread; on workers, two changes could load the same
    // settings and the later save would drop the earlier change.
    change(settings);
    return answer_null(save_settings(state.paths, state.audit_db, settings));
}

}  // namespace

void register_settings(CommandTable& table) {
    table.add({"settings_load", RunsOn::MainThread, [](const Args&, CommandContext& context) -> Result<Json> {
                   return settings_to_json(KIRV_TRY(load_settings(context.state->paths)));
               }});
    table.add({"settings_save", RunsOn::MainThread, [](const Args& args, CommandContext& context) -> Result<Json> {
                   // Unlike the `set_` commands, this saves exactly what the page sent without
                   // loading the current file first, so the page must send complete settings.
                   const StudioSettings settings =
                       KIRV_TRY(args.structured<StudioSettings>("settings", settings_from_json));
                   AppState& state = *context.state;
                   return answer_null(save_settings(state.paths, state.audit_db, settings));
               }});
    table.add({"get_workspace_dir", RunsOn::MainThread, [](const Args&, CommandContext& context) -> Result<Json> {
                   const StudioSettings settings = KIRV_TRY(load_settings(context.state->paths));
                   // An unset workspace answers null rather than an error, so the page can tell
                   // that no folder has been chosen.
                   return settings.workspace_dir ? Json(*settings.workspace_dir) : Json(nullptr);
               }});
    table.add({"set_workspace_dir", RunsOn::MainThread, [](const Args& args, CommandContext& context) -> Result<Json> {
                   std::string dir = KIRV_TRY(args.text("dir"));
                   // The lambda moves out of a local captured by reference, which works because
                   // change_one calls it once, before this body returns.
                   return change_one(*context.state, [&dir](StudioSettings& s) { s.workspace_dir = std::move(dir); });
               }});
    table.add(
        {"set_sidebar_collapsed", RunsOn::MainThread, [](const Args& args, CommandContext& context) -> Result<Json> {
             const bool collapsed = KIRV_TRY(args.boolean("collapsed"));
             return change_one(*context.state, [collapsed](StudioSettings& s) { s.sidebar_collapsed = collapsed; });
         }});
    table.add(
        {"set_check_for_updates", RunsOn::MainThread, [](const Args& args, CommandContext& context) -> Result<Json> {
             const bool enabled = KIRV_TRY(args.boolean("enabled"));
             return change_one(*context.state, [enabled](StudioSettings& s) { s.check_for_updates = enabled; });
         }});
    table.add({"set_last_project", RunsOn::MainThread, [](const Args& args, CommandContext& context) -> Result<Json> {
                   // A left-out project is a valid value here: it empties last_project, so the
                   // same command both sets and clears it.
                   std::optional<std::string> project = KIRV_TRY(args.optional_text("project"));
                   return change_one(*context.state,
                                     [&project](StudioSettings& s) { s.last_project = std::move(project); });
               }});
}

}  // namespace kirv
