/*
 * Selects a command from the table and runs it either inside the caller's call or as a task on the
 * worker pool. Both paths go through `run`, which builds the arguments and context and turns
 * exceptions into error results. The result of a worker task travels back through `on_main_loop`.
 */
#include "dispatch/dispatcher.h"

#include "shell/shell.h"

#include <exception>
#include <memory>
#include <thread>

namespace kirv {

Responder on_main_loop(Shell& shell, Responder respond) {
    return [&shell, respond = std::move(respond)](Result<Json> result) {
        // The shared pointer keeps the posted closure copyable without copying the result. The
        // closure moves the result out, so it can deliver it only once.
        auto shared = std::make_shared<Result<Json>>(std::move(result));
        shell.post_to_main([respond, shared] { respond(std::move(*shared)); });
    };
}

Dispatcher::Dispatcher(CommandTable table, Shell& shell)
    : m_table(std::move(table))
    , m_shell(shell)
    , m_workers(std::thread::hardware_concurrency())
    , m_blocking(std::thread::hardware_concurrency()) {}

Result<Json> Dispatcher::run(const Command& command, Json args) {
    // An internal fault rejects the call with its message rather than ending the process.
    try {
        Args decoded(command.name, std::move(args));
        CommandContext context{m_shell, m_state.load(), m_blocking};
        return command.body(decoded, context);
    } catch (const std::exception& e) {
        return make_error(e.what());
    } catch (...) {
        return make_error("unexpected failure in command " + command.name);
    }
}

bool Dispatcher::invoke(const std::string& name, Json args, Responder respond) {
    // The table is not changed after construction, so a queued task can hold this pointer for as
    // long as the dispatcher lives.
    const Command* command = m_table.find(name);
    if (!command)
        return false;
    if (command->runs == RunsOn::MainThread) {
        respond(run(*command, std::move(args)));
        return true;
    }
    // The arguments move along with the task: a copy would recurse over their whole depth.
    m_workers.submit_call([this, command, args = std::move(args)]() mutable { return run(*command, std::move(args)); },
                          on_main_loop(m_shell, std::move(respond)));
    return true;
}

}  // namespace kirv
