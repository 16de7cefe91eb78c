/*
 * Answers the studio's shell calls without a desktop. Main-thread work and events are queued on
 * the main loop, which adds the event texts to the stream log. Links, reveals, messages and
 * dialogs go to the shell record, and window questions get fixed or configured answers. Loop, log
 * and record are held by reference and must outlive the shell.
 */
#include "devhost/dev_shell.h"

#include <cstdlib>

namespace kirv::devhost {

DevShell::DevShell(MainLoop& loop, StreamLog& stream, ShellRecord& record, ShellSettings settings)
    : m_loop(loop), m_stream(stream), m_record(record), m_settings(std::move(settings)) {}

std::string event_message(const std::string& event, const Json& payload) {
    return to_json_text(Json{{"type", "event"}, {"event", event}, {"payload", payload}});
}

// `ok` tells how to read `value`: as the result itself or as the error text. A failed call 7 with
// the error "gone" becomes type answer, id 7, ok false, value "gone".
std::string answer_message(std::int64_t id, const Result<Json>& result) {
    return to_json_text(Json{{"type", "answer"},
                             {"id", id},
                             {"ok", result.ok()},
                             {"value", result.ok() ? result.value() : Json(result.error().message)}});
}

std::filesystem::path studio_app_data_dir() {
    // A relative XDG_DATA_HOME such as "data" is ignored like an unset one; if HOME is unset too,
    // the base becomes /.local/share.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::filesystem::path base;
    if (xdg && std::filesystem::path(xdg).is_absolute())
        base = xdg;
    else
        base = std::filesystem::path(std::getenv("HOME") ? std::getenv("HOME") : "/") / ".local" / "share";
    return base / config::kIdentifier;
}

void DevShell::post_to_main(std::function<void()> task) {
    m_loop.post(std::move(task));
}

// The text is built on the calling thread, so the queued task does not need the payload. It does
// use this shell, which must still exist when the task runs.
void DevShell::emit(const std::string& event, Json payload) {
    // Through the main loop, like an answer: a worker's events stay ahead of its answer.
    m_loop.post([this, text = event_message(event, payload)]() mutable { m_stream.add({}, std::move(text)); });
}

Result<std::filesystem::path> DevShell::app_data_dir() {
    return m_settings.app_data_dir;
}

std::string DevShell::model_server_url() const {
    return m_settings.model_server_url;
}

Result<void> DevShell::open_url(const std::string& url) {
    if (!is_openable_url(url))
        return make_error("only http, https, mailto and tel links are opened outside: " + url);
    // Reached by openable links only; a refused one leaves no trace in the record.
    m_record.opened(url);
    return {};
}

Result<void> DevShell::reveal(const std::filesystem::path& path) {
    m_record.revealed(path);
    return {};
}

void DevShell::message(const std::string& text) {
    m_record.message(text);
}

bool DevShell::confirm(const std::string& text) {
    return m_record.confirm(text);
}

std::optional<std::filesystem::path> DevShell::pick_folder(const FileDialogOptions& options) {
    return m_record.pick(DialogKind::Folder, options);
}

std::optional<std::filesystem::path> DevShell::pick_file(const FileDialogOptions& options) {
    return m_record.pick(DialogKind::File, options);
}

std::optional<std::filesystem::path> DevShell::save_file(const FileDialogOptions& options) {
    return m_record.pick(DialogKind::Save, options);
}

Result<Json> DevShell::query(const std::string& what) {
    const auto& window = config::kMainWindow;
    if (what == "inner_size" || what == "outer_size")
        return Json{{"width", window.width}, {"height", window.height}};
    if (what == "position")
        return Json{{"x", 0}, {"y", 0}};
    if (what == "title")
        return Json(std::string(window.title));
    if (what == "is_maximized" || what == "is_fullscreen")
        return Json(false);
    if (what == "scale_factor")
        return Json(1);
    // The error names the question: "minimize" gives "Command shell:window.minimize not allowed by
    // ACL".
    return make_error("Command shell:window." + what + " not allowed by ACL");
}

}  // namespace kirv::devhost
