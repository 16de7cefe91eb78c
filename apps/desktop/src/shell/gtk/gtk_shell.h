// The desktop shell on Linux: one GTK window with a WebKitGTK web view showing
// the embedded assets from the "kirv" scheme, the page's message channel, and
// the shell services (link opener, dialogs, downloads).
#pragma once

#include "config/assets.h"
#include "shell/message_channel.h"
#include "shell/service_router.h"
#include "shell/shell.h"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace kirv {

class GtkShell final : public Shell, public WindowQueries {
public:
    explicit GtkShell(const AssetTable& assets);
    ~GtkShell() override;

    // Connects the page's calls to the back end; set before the window exists.
    void attach(MessageChannel& channel, std::string token);

    // Creates window "main" and starts loading the page.
    Result<void> create_main_window();

    // Runs the event loop until the main window closes.
    void run_loop();

    // Shell
    void post_to_main(std::function<void()> task) override;
    void emit(const std::string& event, Json payload) override;
    Result<std::filesystem::path> app_data_dir() override;
    Result<void> open_url(const std::string& url) override;
    Result<void> reveal(const std::filesystem::path& path) override;
    void message(const std::string& text) override;
    bool confirm(const std::string& text) override;
    std::optional<std::filesystem::path> pick_folder(const FileDialogOptions& options) override;
    std::optional<std::filesystem::path> pick_file(const FileDialogOptions& options) override;
    std::optional<std::filesystem::path> save_file(const FileDialogOptions& options) override;

    // WindowQueries
    Result<Json> query(const std::string& what) override;

private:
    static void on_scheme_request(WebKitURISchemeRequest* request, gpointer self);
    static void on_script_message(WebKitUserContentManager*, WebKitJavascriptResult* result, gpointer self);
    static void on_download_started(WebKitWebContext*, WebKitDownload* download, gpointer self);
    static gboolean drain_main_queue(gpointer self);
    void show_window_when_page_starts();
    void ask_page_before_closing();
    void show_window();

    bool on_main_thread() const { return std::this_thread::get_id() == m_main_thread; }
    // Runs `fn` on the main loop and waits for it (runs it at once on the main thread).
    template<typename T>
    T call_on_main(std::function<T()> fn);

    bool page_is_trusted() const;
    void run_script(const std::string& script);
    void answer(std::int64_t id, Result<Json> result);
    std::optional<std::filesystem::path> run_file_chooser(GtkFileChooserAction action,
                                                          const FileDialogOptions& options);

    const AssetTable& m_assets;
    MessageChannel* m_channel = nullptr;
    std::string m_token;
    std::thread::id m_main_thread;
    GtkWidget* m_window = nullptr;
    WebKitWebView* m_view = nullptr;
    bool m_page_gone = false;  // the web process ended: closing cannot ask the page

    std::mutex m_queue_mutex;
    std::deque<std::function<void()>> m_queue;
    bool m_drain_scheduled = false;
    bool m_answered = false;
    guint m_show_timer = 0;
};

template<typename T>
T GtkShell::call_on_main(std::function<T()> fn) {
    if (on_main_thread())
        return fn();
    auto task = std::make_shared<std::packaged_task<T()>>(std::move(fn));
    auto result = task->get_future();
    post_to_main([task] { (*task)(); });
    return result.get();
}

}  // namespace kirv
