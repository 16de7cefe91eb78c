/*
 * Shows the studio's page in a WebKit view inside one GTK window and carries messages between the
 * page and the back end. A call from the page goes through on_script_message to the attached
 * channel and returns through answer; events leave through emit. Both end in run_script, which
 * does nothing unless the view shows the page's own origin. Tasks from other threads are queued
 * and run in order on the main loop. attach must come before create_main_window, which writes the
 * token into the injected script; run_loop comes last.
 */
#include "shell/gtk/gtk_shell.h"

#include "config/app_config.h"
#include "page_scripts.h"
#include "shell/gtk/context_menu.h"
#include "shell/gtk/render_policy.h"

namespace kirv {

namespace {

// The search resumes after the inserted text, so a replacement containing `from` is not replaced
// again: "a" to "aa" turns "aba" into "aabaa". `from` must not be empty, as it would match
// forever.
std::string replace_all(std::string text, std::string_view from, std::string_view to) {
    for (auto pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
        text.replace(pos, from.size(), to);
    return text;
}

std::string page_origin() {
#ifdef KIRV_DEV_SERVER
    return std::string(config::kDevServerOrigin);
#else
    return std::string(config::kAssetOrigin);
#endif
}

}  // namespace

GtkShell::GtkShell(const AssetTable& assets) : m_assets(assets), m_main_thread(std::this_thread::get_id()) {}

GtkShell::~GtkShell() {
    // The timer's callback holds a bare pointer to this shell, so a pending timer must not outlive
    // it.
    if (m_show_timer)
        g_source_remove(m_show_timer);
}

// The channel is kept as a plain pointer, so its owner must keep it alive while the shell uses it.
void GtkShell::attach(MessageChannel& channel, std::string token) {
    m_channel = &channel;
    m_token = std::move(token);
}

void GtkShell::post_to_main(std::function<void()> task) {
    std::lock_guard lock(m_queue_mutex);
    m_queue.push_back(std::move(task));
    // One idle source serves the whole queue. The flag is guarded by the queue's lock and stays
    // set while a drain is pending or running, so no second source is added.
    if (!m_drain_scheduled) {
        m_drain_scheduled = true;
        g_idle_add_full(G_PRIORITY_DEFAULT, drain_main_queue, this, nullptr);
    }
}

gboolean GtkShell::drain_main_queue(gpointer data) {
    auto* self = static_cast<GtkShell*>(data);
    for (;;) {
        std::function<void()> task;
        {
            std::lock_guard lock(self->m_queue_mutex);
            // The flag is cleared under the same lock that found the queue empty. A task posted
            // right afterwards sees it cleared and schedules a new drain, so none is left waiting.
            if (self->m_queue.empty()) {
                self->m_drain_scheduled = false;
                return G_SOURCE_REMOVE;
            }
            task = std::move(self->m_queue.front());
            self->m_queue.pop_front();
        }
        // Runs without the lock, so a task may itself call post_to_main; this loop then picks up
        // the new task too.
        task();
    }
}

Result<std::filesystem::path> GtkShell::app_data_dir() {
    const char* base = g_get_user_data_dir();
    if (!base || !*base)
        return make_error("no data directory for this user");
    // Only names the folder; nothing is created here.
    return std::filesystem::path(base) / config::kIdentifier;
}

bool GtkShell::page_is_trusted() const {
    if (!m_view)
        return false;
    const char* uri = webkit_web_view_get_uri(m_view);
    // The slash ends the host and port. Without it an origin on port 80 written as ":80" would
    // also match an address on ":8080".
    const std::string prefix = page_origin() + "/";
    return uri && std::string_view(uri).substr(0, prefix.size()) == prefix;
}

void GtkShell::run_script(const std::string& script) {
    // A page the window navigated to elsewhere never sees the back end's replies or events.
    if (!page_is_trusted())
        return;
    // No callback is given, so the script's result and any error in it are ignored.
    webkit_web_view_evaluate_javascript(m_view, script.data(), static_cast<gssize>(script.size()), nullptr, nullptr,
                                        nullptr, nullptr, nullptr);
}

// Settles the page's call `id` with the value or, on failure, with the error message as a JSON
// string: the value 5 for call 7 runs settle(7,true,5). Unlike emit it bypasses the queue and runs
// the script at once, so it belongs on the main loop's thread.
void GtkShell::answer(std::int64_t id, Result<Json> result) {
    // For start-up timing (KIRV_LOG=kirv-startup=info): the wall clock of the first answer.
    if (!m_answered) {
        m_answered = true;
        g_log("kirv-startup", G_LOG_LEVEL_INFO, "first call answered at %" G_GINT64_FORMAT " us", g_get_real_time());
    }
    const bool ok = result.ok();
    const std::string value = ok ? to_json_text(result.value()) : to_json_text(Json(result.error().message));
    run_script("window.__KIRV__&&window.__KIRV__.settle(" + std::to_string(id) + "," + (ok ? "true" : "false") + "," +
               value + ")");
}

void GtkShell::emit(const std::string& event, Json payload) {
    // The text is built on the caller's thread and shared, so copying the queued task does not
    // copy the payload.
    auto script = std::make_shared<std::string>("window.__KIRV__&&window.__KIRV__.dispatch(" +
                                                to_json_text(Json(event)) + "," + to_json_text(payload) + ")");
    post_to_main([this, script] { run_script(*script); });
}

void GtkShell::on_script_message(WebKitUserContentManager*, WebKitJavascriptResult* result, gpointer data) {
    auto* self = static_cast<GtkShell*>(data);
    // Such a message is dropped without an answer, as is one that is not a string.
    if (!self->m_channel || !self->page_is_trusted())
        return;
    JSCValue* value = webkit_javascript_result_get_js_value(result);
    if (!jsc_value_is_string(value))
        return;
    gchar* text = jsc_value_to_string(value);
    std::string message(text ? text : "");
    g_free(text);
    // The reply callback captures the shell, which must still exist when the channel answers.
    self->m_channel->receive(message, [self](std::int64_t id, Result<Json> r) { self->answer(id, std::move(r)); });
}

void GtkShell::on_scheme_request(WebKitURISchemeRequest* request, gpointer data) {
    auto* self = static_cast<GtkShell*>(data);
    auto served = self->m_assets.serve(webkit_uri_scheme_request_get_path(request));
    if (!served.ok()) {
        // A failed lookup ends as a "not found" load error carrying the asset table's message.
        GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, served.error().message.c_str());
        webkit_uri_scheme_request_finish_error(request, error);
        g_error_free(error);
        return;
    }
    auto& asset = served.value();
    // The bytes move to the heap because WebKit may read the stream after this function returns.
    // The GBytes deletes the vector with its last reference. Only `bytes` is moved out, so
    // asset.content_type is still valid below.
    auto* bytes = new std::vector<unsigned char>(std::move(asset.bytes));
    GBytes* gbytes = g_bytes_new_with_free_func(
        bytes->data(), bytes->size(), [](gpointer p) { delete static_cast<std::vector<unsigned char>*>(p); }, bytes);
    GInputStream* stream = g_memory_input_stream_new_from_bytes(gbytes);
    webkit_uri_scheme_request_finish(request, stream, static_cast<gint64>(g_bytes_get_size(gbytes)),
                                     asset.content_type.c_str());
    // WebKit holds the stream and the stream holds the bytes, so both local references can go.
    g_object_unref(stream);
    g_bytes_unref(gbytes);
}

Result<void> GtkShell::create_main_window() {
    // Decides further down whether hardware acceleration is turned off.
    const bool gpu = prepare_web_view_rendering("/dev/dri");

    const auto state_dir = std::filesystem::path(g_get_user_state_dir()) / config::kIdentifier;
    WebKitWebsiteDataManager* data_manager =
        webkit_website_data_manager_new("base-data-directory", (state_dir / "data").c_str(), "base-cache-directory",
                                        (state_dir / "cache").c_str(), nullptr);
    WebKitWebContext* context = webkit_web_context_new_with_website_data_manager(data_manager);
    g_object_unref(data_manager);

    // The scheme has to be registered before the view loads its first address, which may be served
    // by on_scheme_request.
    const std::string scheme(config::kAssetScheme);
    webkit_web_context_register_uri_scheme(context, scheme.c_str(), on_scheme_request, this, nullptr);
    WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
    // Lets the page use the web features that are limited to secure contexts.
    webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
    g_signal_connect(context, "download-started", G_CALLBACK(on_download_started), this);

    WebKitUserContentManager* content = webkit_user_content_manager_new();
    // Limits the injected scripts to addresses under the page's origin; together with the
    // top-frame setting this keeps the token out of embedded frames and other sites' pages.
    const std::string allowed = page_origin() + "/*";
    const gchar* allow_list[] = {allowed.c_str(), nullptr};
    // The token replaces its placeholder here, once, so a later attach would not reach the script.
    // Injection at document start puts the bridge ahead of the page's own scripts.
    const std::string scripts = replace_all(std::string(page_scripts::kBridge), "__KIRV_CHANNEL_TOKEN__", m_token) +
                                "\n" + std::string(page_scripts::kPageServices);
    WebKitUserScript* script = webkit_user_script_new(scripts.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                      WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allow_list, nullptr);
    webkit_user_content_manager_add_script(content, script);
    webkit_user_script_unref(script);
    // Connected before the handler is registered, so that no early message is missed.
    g_signal_connect(content, "script-message-received::kirv", G_CALLBACK(on_script_message), this);
    if (!webkit_user_content_manager_register_script_message_handler(content, "kirv"))
        return make_error("the page's message channel could not be registered");

    m_view = WEBKIT_WEB_VIEW(
        g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "user-content-manager", content, nullptr));
    // The view keeps its own references to both.
    g_object_unref(content);
    g_object_unref(context);
    // A file dropped where the page takes no drop would otherwise replace the app with the file.
    g_signal_connect(m_view, "decide-policy",
                     G_CALLBACK(+[](WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                    gpointer) -> gboolean {
                         // FALSE leaves the decision to WebKit's default; only navigations to
                         // "file:" addresses are refused.
                         if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION)
                             return FALSE;
                         auto* action = webkit_navigation_policy_decision_get_navigation_action(
                             WEBKIT_NAVIGATION_POLICY_DECISION(decision));
                         const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
                         if (uri && g_str_has_prefix(uri, "file:")) {
                             webkit_policy_decision_ignore(decision);
                             return TRUE;
                         }
                         return FALSE;
                     }),
                     nullptr);
    // Only the editing entries of the web view's menu; none at all where there are none.
    g_signal_connect(m_view, "context-menu",
                     G_CALLBACK(+[](WebKitWebView*, WebKitContextMenu* menu, GdkEvent*, WebKitHitTestResult*,
                                    gpointer) -> gboolean { return !keep_editing_entries(menu); }),
                     nullptr);
    WebKitSettings* settings = webkit_web_view_get_settings(m_view);
    // WebKit leaves clipboard access for scripts off by default.
    webkit_settings_set_javascript_can_access_clipboard(settings, TRUE);
    if (!gpu)
        webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
#ifdef KIRV_DEV_SERVER
    webkit_settings_set_enable_developer_extras(settings, TRUE);
#endif

    m_window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_widget_set_name(m_window, std::string(config::kMainWindow.label).c_str());
    gtk_window_set_title(GTK_WINDOW(m_window), std::string(config::kMainWindow.title).c_str());
    gtk_window_set_default_size(GTK_WINDOW(m_window), config::kMainWindow.width, config::kMainWindow.height);
    GdkGeometry geometry{};
    geometry.min_width = config::kMainWindow.min_width;
    geometry.min_height = config::kMainWindow.min_height;
    gtk_window_set_geometry_hints(GTK_WINDOW(m_window), nullptr, &geometry, GDK_HINT_MIN_SIZE);

    const auto& icon = config::window_icon_rgba();
    // The pixels are not copied, so the icon array must outlive the pixbuf. A row is four bytes a
    // pixel: 32 pixels would take 128 bytes.
    GBytes* icon_bytes = g_bytes_new_static(icon.data(), icon.size());
    GdkPixbuf* pixbuf = gdk_pixbuf_new_from_bytes(icon_bytes, GDK_COLORSPACE_RGB, TRUE, 8, config::kIconSize,
                                                  config::kIconSize, config::kIconSize * 4);
    gtk_window_set_icon(GTK_WINDOW(m_window), pixbuf);
    g_object_unref(pixbuf);
    g_bytes_unref(icon_bytes);

    // Both handlers run when the window goes: the first ends run_loop, the second sets m_window to
    // null, which show_window, query and the "close" handler test before using it.
    g_signal_connect(m_window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    g_signal_connect(m_window, "destroy", G_CALLBACK(gtk_widget_destroyed), &m_window);
    ask_page_before_closing();
    gtk_container_add(GTK_CONTAINER(m_window), GTK_WIDGET(m_view));
    gtk_widget_show(GTK_WIDGET(m_view));
    // Connects its signals before the load below starts, so an early commit or failure is not
    // missed.
    show_window_when_page_starts();

    // "index.html" is the root of the asset origin; the lookup serves it for "/".
    webkit_web_view_load_uri(m_view, (page_origin() + "/").c_str());
    return {};
}

// The window is shown once the page has started to arrive, not as an empty white frame
// first: showing it earlier draws the view while the page's first requests wait on this
// thread, and delayed them by 0.1 s (at times 0.5 s). A load that fails, a web process
// that ends, or a page that has not started after a while still shows the window.
void GtkShell::show_window_when_page_starts() {
    constexpr guint kShowAtLatestMs = 2000;
    g_signal_connect(m_view, "load-changed", G_CALLBACK(+[](WebKitWebView*, WebKitLoadEvent event, gpointer self) {
                         if (event == WEBKIT_LOAD_COMMITTED)
                             static_cast<GtkShell*>(self)->show_window();
                     }),
                     this);
    // FALSE lets WebKit go on to show its own error page.
    g_signal_connect_swapped(m_view, "load-failed", G_CALLBACK(+[](GtkShell* self) -> gboolean {
                                 self->show_window();
                                 return FALSE;
                             }),
                             this);
    g_signal_connect_swapped(m_view, "web-process-terminated", G_CALLBACK(+[](GtkShell* self) { self->show_window(); }),
                             this);
    // The id is kept so that show_window or the destructor can cancel the timer.
    m_show_timer = g_timeout_add(
        kShowAtLatestMs,
        +[](gpointer self) -> gboolean {
            auto* shell = static_cast<GtkShell*>(self);
            // Cleared before show_window runs, which would otherwise remove the source;
            // G_SOURCE_REMOVE already does that.
            shell->m_show_timer = 0;
            shell->show_window();
            return G_SOURCE_REMOVE;
        },
        this);
}

// Closing the window asks the page first: WebKit runs its beforeunload, which asks
// the user while work is unsaved, and emits "close" only when the page may go. A
// web process that has ended cannot answer, so then the window closes at once.
void GtkShell::ask_page_before_closing() {
    // FALSE lets GTK destroy the window now. TRUE keeps it open until the page's "close" signal
    // arrives, which may be never if the user chooses to stay.
    g_signal_connect(m_window, "delete-event", G_CALLBACK(+[](GtkWidget*, GdkEvent*, gpointer self) -> gboolean {
                         auto* shell = static_cast<GtkShell*>(self);
                         if (shell->m_page_gone || !shell->m_view)
                             return FALSE;
                         webkit_web_view_try_close(shell->m_view);
                         return TRUE;
                     }),
                     this);
    // A swapped connection passes the shell as the first argument, ahead of the signal's own.
    g_signal_connect_swapped(m_view, "close", G_CALLBACK(+[](GtkShell* self) {
                                 if (self->m_window)
                                     gtk_widget_destroy(self->m_window);
                             }),
                             this);
    g_signal_connect_swapped(m_view, "web-process-terminated",
                             G_CALLBACK(+[](GtkShell* self) { self->m_page_gone = true; }), this);
    // A new page answers again.
    g_signal_connect_swapped(m_view, "load-changed", G_CALLBACK(+[](GtkShell* self, WebKitLoadEvent event) {
                                 if (event == WEBKIT_LOAD_COMMITTED)
                                     self->m_page_gone = false;
                             }),
                             this);
}

// The page's start, a failure and the timer can each call this. The first call cancels the timer;
// later ones find the window visible and change nothing.
void GtkShell::show_window() {
    if (m_show_timer) {
        g_source_remove(m_show_timer);
        m_show_timer = 0;
    }
    if (!m_window || gtk_widget_get_visible(m_window))
        return;
    gtk_widget_show(m_window);
    gtk_window_present(GTK_WINDOW(m_window));
}

void GtkShell::run_loop() {
    // Returns once the window's "destroy" handler has called gtk_main_quit.
    gtk_main();
}

Result<Json> GtkShell::query(const std::string& what) {
    // The window is read on the main loop, where GTK must be used; the name is copied into the
    // task.
    return call_on_main<Result<Json>>([this, what]() -> Result<Json> {
        if (!m_window)
            return make_error("the window does not exist");
        GtkWindow* window = GTK_WINDOW(m_window);
        GdkWindow* gdk = gtk_widget_get_window(m_window);
        // GTK counts in logical pixels and the answers are in device pixels: a width of 1200 at
        // scale 2 is reported as 2400.
        const int scale = gtk_widget_get_scale_factor(m_window);
        if (what == "inner_size") {
            // The inner size is that of the web view, not of the window.
            int w = gtk_widget_get_allocated_width(GTK_WIDGET(m_view)) * scale;
            int h = gtk_widget_get_allocated_height(GTK_WIDGET(m_view)) * scale;
            return Json{{"width", w}, {"height", h}};
        }
        if (what == "outer_size") {
            int w = 0, h = 0;
            gtk_window_get_size(window, &w, &h);
            return Json{{"width", w * scale}, {"height", h * scale}};
        }
        if (what == "position") {
            int x = 0, y = 0;
            gtk_window_get_position(window, &x, &y);
            return Json{{"x", x * scale}, {"y", y * scale}};
        }
        if (what == "title")
            return Json(gtk_window_get_title(window));
        if (what == "is_maximized")
            return Json(static_cast<bool>(gtk_window_is_maximized(window)));
        // There is no GdkWindow before the window is realized; the answer is then false.
        if (what == "is_fullscreen")
            return Json(gdk && (gdk_window_get_state(gdk) & GDK_WINDOW_STATE_FULLSCREEN) != 0);
        if (what == "scale_factor")
            return Json(scale);
        // A name not handled above is refused with an error.
        return make_error("Command shell:window." + what + " not allowed by ACL");
    });
}

}  // namespace kirv
