// settings.json in the app data directory: read afresh by every command, written
// whole by every save, which is audited.
#pragma once

#include "db/guarded_database.h"
#include "settings/studio_settings.h"
#include "state/app_paths.h"

#include <kirv/result.h>

namespace kirv {

// The settings, or the defaults when the file's metadata cannot be read (above
// all, when there is no file); nothing is written. A read failure answers the
// system's text, a parse failure "<message> at line <line> column <column>".
Result<StudioSettings> load_settings(const AppPaths& paths);

// Creates the file's folder, replaces the file with the file form (atomically:
// a failed save leaves the old file as it was) and writes the audit entry
// "settings_saved" by "user" with the saved `defaultModel` as subject. Failures
// answer the system's text; the audit entry's own failure is ignored.
Result<void> save_settings(const AppPaths& paths, GuardedDatabase& audit_db, const StudioSettings& settings);

}  // namespace kirv
