// Every call of the page enters here: the command is selected by exact name, its
// arguments decoded and its body run on the main thread or on the worker pool.
// Every served call is answered exactly once, always on the main loop.
#pragma once

#include "dispatch/command_table.h"
#include "dispatch/task_pool.h"

#include <atomic>
#include <functional>

namespace kirv {

using Responder = std::function<void(Result<Json>)>;

// A responder for another thread: it hands the result to `respond` on the main loop.
Responder on_main_loop(Shell& shell, Responder respond);

class Dispatcher {
public:
    Dispatcher(CommandTable table, Shell& shell);

    // Registered by the setup hook before the first page message is delivered.
    void set_state(AppState* state) { m_state.store(state); }

    // False when `name` is not served: nothing was answered and the caller
    // refuses the call with `not_found_text(name)`.
    bool invoke(const std::string& name, Json args, Responder respond);

    static std::string not_found_text(const std::string& name) { return "Command " + name + " not found"; }

    TaskPool& workers() { return m_workers; }
    TaskPool& blocking() { return m_blocking; }

private:
    Result<Json> run(const Command& command, Json args);

    CommandTable m_table;
    Shell& m_shell;
    std::atomic<AppState*> m_state{nullptr};
    TaskPool m_workers;
    TaskPool m_blocking;
};

}  // namespace kirv
