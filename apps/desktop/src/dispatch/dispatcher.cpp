#include "dispatch/dispatcher.h"

#include "shell/shell.h"

#include <exception>
#include <memory>
#include <thread>

namespace kirv {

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
    const Command* command = m_table.find(name);
    if (!command)
        return false;
    if (command->runs == RunsOn::MainThread) {
        respond(run(*command, std::move(args)));
        return true;
    }
    auto shared_args = std::make_shared<Json>(std::move(args));
    m_workers.submit([this, command, shared_args, respond = std::move(respond)]() mutable {
        auto result = std::make_shared<Result<Json>>(run(*command, std::move(*shared_args)));
        m_shell.post_to_main([respond = std::move(respond), result]() mutable { respond(std::move(*result)); });
    });
    return true;
}

}  // namespace kirv
