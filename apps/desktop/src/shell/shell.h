// The platform layer: what the back end needs from the desktop shell. The GTK
// shell implements it for the studio, the development host for browser tests;
// a Windows layer would implement the same.
#pragma once

#include "config/app_config.h"

#include <kirv/json.h>
#include <kirv/result.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kirv {

struct FileFilter {
    std::string name;                     // e.g. "PLC project"
    std::vector<std::string> extensions;  // without dot, matched in any letter case
};

struct FileDialogOptions {
    std::string title;
    std::vector<FileFilter> filters;
    std::optional<std::filesystem::path> start_folder;
    std::string suggested_name;  // save dialogs only
};

class Shell {
public:
    virtual ~Shell() = default;

    // Runs `task` on the main loop. Tasks posted from any thread run in the order
    // posted, interleaved in that same order with `emit`.
    virtual void post_to_main(std::function<void()> task) = 0;

    // Sends an event to the page; callable from any thread.
    virtual void emit(const std::string& event, Json payload) = 0;

    // Where the back end keeps its databases and settings (created by the setup hook).
    virtual Result<std::filesystem::path> app_data_dir() = 0;

    // The local model server's base URL. The studio answers the built-in one; the
    // development host may point it at a test server.
    virtual std::string model_server_url() const { return std::string(config::kModelServerUrl); }

    // Link opener. `open_url` refuses every scheme but http, https, mailto and tel.
    virtual Result<void> open_url(const std::string& url) = 0;
    virtual Result<void> reveal(const std::filesystem::path& path) = 0;

    // Native dialogs. The blocking ones wait on a worker thread while the dialog
    // runs on the main loop; they must never be called on the main thread.
    // A cancelled dialog answers nullopt (or false).
    virtual void message(const std::string& text) = 0;
    virtual bool confirm(const std::string& text) = 0;
    virtual std::optional<std::filesystem::path> pick_folder(const FileDialogOptions& options) = 0;
    virtual std::optional<std::filesystem::path> pick_file(const FileDialogOptions& options) = 0;
    virtual std::optional<std::filesystem::path> save_file(const FileDialogOptions& options) = 0;
};

// The schemes that the link opener hands to the system's default handler.
bool is_openable_url(const std::string& url);

}  // namespace kirv
