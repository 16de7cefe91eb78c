// The setup hook: runs once on the main thread after the main window exists and
// before the page's first message is delivered. It resolves and creates the app
// data directory, opens audit.db and projects.db with their schemas, builds the
// model server client (for the shell's model server URL) and writes the audit entry "studio_boot". The caller
// registers the state it answers with the dispatcher.
//
// The first failing step ends the hook with that step's message only:
// "app_data_dir: {}", "creating audit dir: {dir}", "opening audit db: {file}",
// "opening projects db: {file}", or the storage or file-system error's own text.
#pragma once

#include "shell/shell.h"
#include "state/app_state.h"

#include <kirv/result.h>

#include <memory>

namespace kirv {

Result<std::unique_ptr<AppState>> setup_app(Shell& shell);

}  // namespace kirv
