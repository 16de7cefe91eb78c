// A prepared studio for command tests: the real setup hook on a temporary app
// data directory, the real command table, and calls answered through the test
// shell's main loop.
#pragma once

#include "data_dir_shell.h"
#include "dispatch/dispatcher.h"
#include "startup/setup_app.h"
#include "temp_dir.h"

#include <memory>
#include <stdexcept>

namespace kirv::testing {

class StudioHarness {
public:
    StudioHarness() : m_shell(m_home / "app") {
        auto state = setup_app(m_shell);
        if (!state.ok())
            throw std::runtime_error(state.error().message);
        m_state = state.release_value();
        m_dispatcher = std::make_unique<Dispatcher>(build_command_table(), m_shell);
        m_dispatcher->set_state(m_state.get());
    }

    // Calls `name` and waits for its answer.
    Result<Json> call(const std::string& name, Json args = Json::object()) {
        auto answer = std::make_shared<std::optional<Result<Json>>>();
        if (!m_dispatcher->invoke(name, std::move(args), [answer](Result<Json> r) { *answer = std::move(r); }))
            throw std::runtime_error("not served: " + name);
        if (!m_shell.drain_until([&] { return answer->has_value(); }))
            throw std::runtime_error("no answer: " + name);
        return std::move(**answer);
    }

    // The answer's JSON text, or "error: " and the error text.
    std::string show(const std::string& name, Json args = Json::object()) {
        auto result = call(name, std::move(args));
        return result.ok() ? to_json_text(result.value()) : "error: " + result.error().message;
    }

    TestShell& shell() { return m_shell; }
    AppState& state() { return *m_state; }
    const TempDir& home() const { return m_home; }

private:
    TempDir m_home;
    DataDirShell m_shell;
    std::unique_ptr<AppState> m_state;
    std::unique_ptr<Dispatcher> m_dispatcher;
};

}  // namespace kirv::testing
