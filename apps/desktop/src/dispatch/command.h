// A back-end command: its exact name, where it runs and its body. A body reads
// its arguments through `Args` (in the order of the command table) and answers
// a JSON value or an error text.
#pragma once

#include "dispatch/args.h"

#include <kirv/json.h>
#include <kirv/result.h>

#include <functional>
#include <string>

namespace kirv {

class Shell;
class TaskPool;
struct AppState;

enum class RunsOn {
    MainThread,  // synchronous: answered inside the dispatcher's call
    Worker,      // asynchronous: a task on the worker pool
};

struct CommandContext {
    Shell& shell;
    // The managed state; present for every command delivered after the setup hook.
    AppState* state;
    // The pool for blocking work that an asynchronous command hands off.
    TaskPool& blocking;
};

using CommandBody = std::function<Result<Json>(const Args& args, CommandContext& context)>;

struct Command {
    std::string name;
    RunsOn runs;
    CommandBody body;
};

}  // namespace kirv
