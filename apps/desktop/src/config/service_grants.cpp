#include "config/app_config.h"

#include <algorithm>
#include <array>

namespace kirv::config {

namespace {

// What the page of window "main" may call of the shell's own services.
constexpr std::array<std::string_view, 21> kGranted{
    // application information
    "shell:app.name",
    "shell:app.version",
    "shell:app.identifier",
    "shell:app.bundle_type",
    // read-only queries of the window and the web view
    "shell:window.inner_size",
    "shell:window.outer_size",
    "shell:window.position",
    "shell:window.title",
    "shell:window.is_maximized",
    "shell:window.is_fullscreen",
    "shell:window.scale_factor",
    // native dialogs: message box (and the confirmation that window.confirm shows), open and save pickers
    "shell:dialog.message",
    "shell:dialog.confirm",
    "shell:dialog.open",
    "shell:dialog.save",
    // link opener
    "shell:opener.open_url",
    "shell:opener.reveal_item",
    // updater
    "shell:updater.check",
    "shell:updater.download",
    "shell:updater.install",
    "shell:updater.download_and_install",
};

}  // namespace

bool service_granted(std::string_view name) {
    return std::find(kGranted.begin(), kGranted.end(), name) != kGranted.end();
}

}  // namespace kirv::config
