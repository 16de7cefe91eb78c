// The one managed application state, made by the setup hook and kept until the
// process exits; commands borrow it for one call (CommandContext::state).
//
// Each connection has its own mutex. A command locks a connection only for its
// own statements (`auto db = state.projects_db.lock();` in the narrowest scope),
// never inside an explicit transaction, and never holds both: audit entries are
// written after the projects lock has been released.
#pragma once

#include "ai/conversation_turns.h"
#include "db/guarded_database.h"
#include "ollama/ollama_client.h"
#include "state/app_paths.h"

#include <memory>

namespace kirv {

struct AppState {
    AppState(OllamaClient ollama_client, AppPaths app_paths, std::unique_ptr<Database> audit,
             std::unique_ptr<Database> projects)
        : ollama(std::move(ollama_client))
        , paths(std::move(app_paths))
        , audit_db(std::move(audit))
        , projects_db(std::move(projects)) {}

    OllamaClient ollama;
    AppPaths paths;
    GuardedDatabase audit_db;
    GuardedDatabase projects_db;
    // Chat replies of one conversation are stored one turn at a time.
    ConversationTurns chat_turns;
};

}  // namespace kirv
