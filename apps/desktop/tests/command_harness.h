// The real command table on a real application state: the setup hook run on a
// temporary app data directory, and commands called by name as the page calls
// them, their answers shown as "ok: {compact JSON}" or "error: {text}".
#pragma once

#include "data_dir_shell.h"
#include "dispatch/dispatcher.h"
#include "sqlite_probe.h"
#include "startup/setup_app.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <regex>

namespace kirv::testing {

// Records the options of every file dialog before answering from `picks`.
class HarnessShell : public DataDirShell {
public:
    using DataDirShell::DataDirShell;
    std::optional<std::filesystem::path> pick_file(const FileDialogOptions& options) override {
        file_dialogs.push_back(options);
        return DataDirShell::pick_file(options);
    }
    std::vector<FileDialogOptions> file_dialogs;
};

class CommandHarness {
public:
    CommandHarness() : shell(dir / "app"), state(setup_app(shell).release_value()) {
        dispatcher.set_state(state.get());
    }

    std::string call(const std::string& name, const Json& args = Json::object()) {
        std::optional<Result<Json>> answer;
        if (!dispatcher.invoke(name, args, [&](Result<Json> r) { answer = std::move(r); }))
            return "not served";
        shell.drain_until([&] { return answer.has_value(); });
        if (!answer)
            return "unanswered";
        return answer->ok() ? "ok: " + to_json_text(answer->value()) : "error: " + answer->error().message;
    }

    // The answer of a call that must succeed.
    Json value(const std::string& name, const Json& args = Json::object()) {
        const std::string answer = call(name, args);
        if (!answer.starts_with("ok: ")) {
            ADD_FAILURE() << name << " " << to_json_text(args) << " answered " << answer;
            return nullptr;
        }
        return Json::parse(answer.substr(4));
    }

    const std::filesystem::path& app_dir() const { return state->paths.app_data_dir; }
    SqliteProbe projects_db() const { return SqliteProbe(state->paths.projects_db_path); }
    SqliteProbe audit_db() const { return SqliteProbe(state->paths.audit_db_path); }

    TempDir dir;
    HarnessShell shell;
    std::unique_ptr<AppState> state;
    Dispatcher dispatcher{build_command_table(), shell};
};

inline bool is_uuid_v4(const std::string& text) {
    static const std::regex uuid(R"(^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$)");
    return std::regex_match(text, uuid);
}

inline bool is_rfc3339_utc(const std::string& text) {
    static const std::regex time(R"(^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}(\.\d{3}|\.\d{6}|\.\d{9})?\+00:00$)");
    return std::regex_match(text, time);
}

}  // namespace kirv::testing
