/*
 * Moves the user's settings between one text file and StudioSettings, leaving the JSON work to the
 * settings parser and writer. Nothing is cached between calls, and a save reaches the audit log
 * only after the file has been replaced.
 */
#include "settings/settings_file.h"

#include "audit/audit_log.h"
#include "common/file_writes.h"
#include "common/whole_file.h"

#include <sys/stat.h>

#include <filesystem>

namespace kirv {

Result<StudioSettings> load_settings(const AppPaths& paths) {
    struct stat metadata {};
    if (::stat(paths.settings_path.c_str(), &metadata) != 0)
        return StudioSettings{};
    const std::string text = KIRV_TRY(read_whole_file(paths.settings_path));
    return parse_settings_file(text);
}

Result<void> save_settings(const AppPaths& paths, GuardedDatabase& audit_db, const StudioSettings& settings) {
    std::error_code error;
    std::filesystem::create_directories(paths.settings_path.parent_path(), error);
    if (error)
        return make_error(error.message());
    KIRV_TRY(replace_file(paths.settings_path, settings_file_text(settings)));

    std::optional<std::string_view> subject;
    // The subject is a view of the string inside `settings`, which outlives the call below.
    if (settings.default_model)
        subject = *settings.default_model;
    (void)write_audit_entry(audit_db, kActorUser, "settings_saved", subject);
    return {};
}

}  // namespace kirv
