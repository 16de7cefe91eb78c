// The back end as the studio runs it, for tests of the AI and conversation
// commands: the real setup hook on a temporary app data directory, the real
// command table and dispatcher, and the scripted model server (a real HTTP
// server on a loopback port) as the model server. The shell records events.
#pragma once

#include "data_dir_shell.h"
#include "dispatch/dispatcher.h"
#include "scripted_model_server.h"
#include "sqlite_probe.h"
#include "startup/setup_app.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

namespace kirv::testing {

class ModelServerShell : public DataDirShell {
public:
    ModelServerShell(std::filesystem::path dir, std::string model_server_url)
        : DataDirShell(std::move(dir)), m_url(std::move(model_server_url)) {}
    std::string model_server_url() const override { return m_url; }

    // Also notes when each event left the command, before the main loop saw it.
    void emit(const std::string& event, Json payload) override {
        {
            std::lock_guard lock(m_emitted_mutex);
            m_emitted_at.push_back(std::chrono::steady_clock::now());
        }
        DataDirShell::emit(event, std::move(payload));
    }
    std::vector<std::chrono::steady_clock::time_point> emitted_at() {
        std::lock_guard lock(m_emitted_mutex);
        return m_emitted_at;
    }

private:
    std::string m_url;
    std::mutex m_emitted_mutex;
    std::vector<std::chrono::steady_clock::time_point> m_emitted_at;
};

// One call's answer ("ok: {json}" or "error: {text}") and the events the page
// had received when the answer reached it.
struct CallOutcome {
    std::string answer;
    std::vector<std::pair<std::string, Json>> events;
};

class AiHarness {
public:
    AiHarness() {
        auto started = fixtures::ScriptedModelServer::start();
        if (!started.ok())
            throw std::runtime_error(started.error().message);
        server = started.release_value();
        shell = std::make_unique<ModelServerShell>(home / "app", server->base_url());
        auto setup = setup_app(*shell);
        if (!setup.ok())
            throw std::runtime_error(setup.error().message);
        state = setup.release_value();
        dispatcher = std::make_unique<Dispatcher>(build_command_table(), *shell);
        dispatcher->set_state(state.get());
    }

    // The arguments travel as text, as from the page (so 7 reads as unsigned).
    CallOutcome call(const std::string& name, const Json& args) {
        std::optional<CallOutcome> outcome;
        EXPECT_TRUE(dispatcher->invoke(name, Json::parse(to_json_text(args)), [&](Result<Json> r) {
            outcome =
                CallOutcome{r.ok() ? "ok: " + to_json_text(r.value()) : "error: " + r.error().message, shell->events};
        }));
        EXPECT_TRUE(shell->drain_until([&] { return outcome.has_value(); }, std::chrono::seconds(30)));
        return outcome.value_or(CallOutcome{"unanswered", {}});
    }

    // The answer alone.
    std::string answer(const std::string& name, const Json& args) { return call(name, args).answer; }
    // The JSON of an answer that must succeed.
    Json value(const std::string& name, const Json& args) {
        auto text = answer(name, args);
        EXPECT_TRUE(text.starts_with("ok: ")) << text;
        return text.starts_with("ok: ") ? Json::parse(text.substr(4)) : Json();
    }

    void queue(const Json& replies) { ASSERT_TRUE(server->queue(replies).ok()); }
    // The bodies of the requests the model server received, in order.
    std::vector<Json> request_bodies() {
        std::vector<Json> bodies;
        const Json requests = server->requests().value();
        for (const auto& request : requests)
            bodies.push_back(request["body"]);
        return bodies;
    }

    // The audit entries after the start-up one: "actor|event|subject".
    std::vector<std::string> audit() {
        return SqliteProbe(state->paths.audit_db_path)
            .rows("SELECT actor, event, subject_id FROM audit_entries WHERE event <> 'studio_boot' ORDER BY rowid");
    }
    SqliteProbe projects() { return SqliteProbe(state->paths.projects_db_path); }

    TempDir home;
    std::unique_ptr<fixtures::ScriptedModelServer> server;
    std::unique_ptr<ModelServerShell> shell;
    std::unique_ptr<AppState> state;
    std::unique_ptr<Dispatcher> dispatcher;
};

}  // namespace kirv::testing
