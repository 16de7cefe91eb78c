// The application context handed to the shell: the embedded assets and the
// command table. Built once, before the event loop, on a thread of its own.
#pragma once

#include "config/assets.h"
#include "dispatch/command_table.h"

#include <kirv/result.h>

#include <memory>

namespace kirv {

struct AppContext {
    AssetTable assets;
    CommandTable commands;
};

Result<std::unique_ptr<AppContext>> app_context();

// Runs `app_context` on a thread with an 8 MiB stack and waits for it.
Result<std::unique_ptr<AppContext>> build_app_context_on_thread();

}  // namespace kirv
