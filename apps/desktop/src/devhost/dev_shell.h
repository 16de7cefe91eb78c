// The Shell of the development host: the main loop is `MainLoop`, events go to
// the pages' stream, and the services a browser cannot offer are played by
// `ShellRecord` (dialogs from the test's queue; links, reveals and message
// boxes recorded, never performed).
#pragma once

#include "devhost/main_loop.h"
#include "devhost/shell_record.h"
#include "devhost/stream_log.h"
#include "shell/service_router.h"
#include "shell/shell.h"

namespace kirv::devhost {

struct ShellSettings {
    std::filesystem::path app_data_dir;
    std::string model_server_url;
};

class DevShell final : public Shell, public WindowQueries {
public:
    DevShell(MainLoop& loop, StreamLog& stream, ShellRecord& record, ShellSettings settings);

    // Shell
    void post_to_main(std::function<void()> task) override;
    void emit(const std::string& event, Json payload) override;
    Result<std::filesystem::path> app_data_dir() override;
    std::string model_server_url() const override;
    Result<void> open_url(const std::string& url) override;
    Result<void> reveal(const std::filesystem::path& path) override;
    void message(const std::string& text) override;
    bool confirm(const std::string& text) override;
    std::optional<std::filesystem::path> pick_folder(const FileDialogOptions& options) override;
    std::optional<std::filesystem::path> pick_file(const FileDialogOptions& options) override;
    std::optional<std::filesystem::path> save_file(const FileDialogOptions& options) override;

    // WindowQueries: a browser tab has no native window; the answers are those of
    // the studio's main window as configured.
    Result<Json> query(const std::string& what) override;

private:
    MainLoop& m_loop;
    StreamLog& m_stream;
    ShellRecord& m_record;
    ShellSettings m_settings;
};

// The stream's text of an event and of an answer to call `id`.
std::string event_message(const std::string& event, const Json& payload);
std::string answer_message(std::int64_t id, const Result<Json>& result);

// The studio's app data directory: $XDG_DATA_HOME (or ~/.local/share) joined
// with the application identifier.
std::filesystem::path studio_app_data_dir();

}  // namespace kirv::devhost
