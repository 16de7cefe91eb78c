// The shell services of the GTK shell: link opener, native dialogs and downloads.
// Every GTK call runs on the main loop; blocking services wait on the caller's thread.
#include "shell/download_names.h"
#include "shell/gtk/gtk_shell.h"

#include <future>

namespace kirv {

namespace {

// Opens `uri` with the desktop's default program for it. The message is copied out of the GError
// before that is freed.
Result<void> launch_uri(const std::string& uri) {
    GError* error = nullptr;
    if (!g_app_info_launch_default_for_uri(uri.c_str(), nullptr, &error)) {
        std::string message = error ? error->message : "no program opens " + uri;
        if (error)
            g_error_free(error);
        return make_error(message);
    }
    return {};
}

// Asks the desktop's file manager to show `path` selected in its folder.
bool show_in_file_manager(const std::filesystem::path& path) {
    GError* error = nullptr;
    // These D-Bus calls block the calling thread. Any failure answers false, which sends reveal()
    // to its fallback, so the error texts are dropped.
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (!bus) {
        if (error)
            g_error_free(error);
        return false;
    }
    // The conversion fails for a path that is not absolute.
    gchar* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
    if (!uri) {
        g_object_unref(bus);
        return false;
    }
    // The "^as" in the format below reads a null-terminated array, hence the closing nullptr.
    const gchar* uris[] = {uri, nullptr};
    // Waits at most 5000 ms for the file manager. The call takes over the floating GVariant, so
    // the arguments need no release here.
    GVariant* reply = g_dbus_connection_call_sync(
        bus, "org.freedesktop.FileManager1", "/org/freedesktop/FileManager1", "org.freedesktop.FileManager1",
        "ShowItems", g_variant_new("(^ass)", uris, ""), nullptr, G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, &error);
    g_free(uri);
    g_object_unref(bus);
    if (error)
        g_error_free(error);
    if (!reply)
        return false;
    g_variant_unref(reply);
    return true;
}

// Every dialog is transient for the studio window and modal to it.
constexpr auto kModalToWindow = GtkDialogFlags(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT);

}  // namespace

// The address is checked on the caller's thread and handed to the main loop as a copy.
Result<void> GtkShell::open_url(const std::string& url) {
    if (!is_openable_url(url))
        return make_error("only http, https, mailto and tel links are opened outside: " + url);
    return call_on_main<Result<void>>([url] { return launch_uri(url); });
}

// Tries to show the file selected in its folder, and otherwise just opens the folder: for
// "/home/me/pump.json" the fallback opens "/home/me".
Result<void> GtkShell::reveal(const std::filesystem::path& path) {
    if (show_in_file_manager(path))
        return {};
    auto folder = path.has_parent_path() ? path.parent_path() : path;
    gchar* uri = g_filename_to_uri(folder.c_str(), nullptr, nullptr);
    if (!uri)
        return make_error("cannot reveal " + path.string());
    // Copied so that GLib's string can be freed before the task runs.
    std::string text(uri);
    g_free(uri);
    return call_on_main<Result<void>>([text] { return launch_uri(text); });
}

// Returns without waiting for the user. The text is captured by value because the caller's string
// may be gone when the task runs.
void GtkShell::message(const std::string& text) {
    post_to_main([this, text] {
        // The page's text is data: passed through "%s", never as a format.
        GtkWidget* dialog = gtk_message_dialog_new(GTK_WINDOW(m_window), kModalToWindow, GTK_MESSAGE_INFO,
                                                   GTK_BUTTONS_OK, "%s", text.c_str());
        // The signal passes the dialog as first argument, so gtk_widget_destroy can serve as the
        // handler itself.
        g_signal_connect(dialog, "response", G_CALLBACK(gtk_widget_destroy), nullptr);
        gtk_widget_show(dialog);
    });
}

// Blocks the caller until the user answers. Only OK gives true; Cancel and closing the dialog give
// false.
bool GtkShell::confirm(const std::string& text) {
    if (on_main_thread())
        return false;  // waiting here would stop the loop that shows the dialog
    // Shared because std::function needs a copyable task and a promise can only be moved.
    auto answer = std::make_shared<std::promise<bool>>();
    auto result = answer->get_future();
    post_to_main([this, text, answer] {
        GtkWidget* dialog = gtk_message_dialog_new(GTK_WINDOW(m_window), kModalToWindow, GTK_MESSAGE_QUESTION,
                                                   GTK_BUTTONS_OK_CANCEL, "%s", text.c_str());
        // The signal handler takes a plain pointer, so it gets a heap copy of the shared_ptr,
        // which keeps the promise alive after the task has ended. The notify function below
        // deletes that copy when the handler is disconnected.
        auto* holder = new std::shared_ptr<std::promise<bool>>(answer);
        g_signal_connect_data(
            dialog, "response", G_CALLBACK(+[](GtkDialog* d, gint response, gpointer data) {
                auto* promise = static_cast<std::shared_ptr<std::promise<bool>>*>(data);
                (*promise)->set_value(response == GTK_RESPONSE_OK);
                // Destroying the dialog also disconnects this handler, and the holder goes with
                // it, so the answer is set before.
                gtk_widget_destroy(GTK_WIDGET(d));
            }),
            holder, [](gpointer data, GClosure*) { delete static_cast<std::shared_ptr<std::promise<bool>>*>(data); },
            GConnectFlags(0));
        gtk_widget_show(dialog);
    });
    return result.get();
}

// Shows a native chooser on the main loop and blocks the caller until it is answered. An empty
// result means that the user cancelled, that no file name could be had, or that the call came from
// the main thread, where waiting would stop the loop the chooser needs.
std::optional<std::filesystem::path> GtkShell::run_file_chooser(GtkFileChooserAction action,
                                                                const FileDialogOptions& options) {
    if (on_main_thread())
        return std::nullopt;
    using Answer = std::promise<std::optional<std::filesystem::path>>;
    auto answer = std::make_shared<Answer>();
    auto result = answer->get_future();
    post_to_main([this, action, options, answer] {
        // The underscore marks the letter used as the keyboard shortcut.
        const char* accept = action == GTK_FILE_CHOOSER_ACTION_SAVE ? "_Save" : "_Open";
        GtkFileChooserNative* chooser = gtk_file_chooser_native_new(
            options.title.empty() ? nullptr : options.title.c_str(), GTK_WINDOW(m_window), action, accept, "_Cancel");
        // Modal to the studio window: the page behind takes no input while it is up.
        gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(chooser), TRUE);
        GtkFileChooser* fc = GTK_FILE_CHOOSER(chooser);
        for (const auto& filter : options.filters) {
            GtkFileFilter* f = gtk_file_filter_new();
            gtk_file_filter_set_name(f, filter.name.c_str());
            for (const auto& ext : filter.extensions) {
                // A case-insensitive glob: "*.[lL][5][xX]".
                std::string pattern = "*.";
                // For "json" the pattern becomes "*.[jJ][sS][oO][nN]"; a character that is not a
                // letter is added as it is. The bytes are read as unsigned because std::isalpha is
                // undefined for negative values.
                for (unsigned char c : ext) {
                    if (std::isalpha(c))
                        pattern += std::string("[") + char(std::tolower(c)) + char(std::toupper(c)) + "]";
                    else
                        pattern += char(c);
                }
                gtk_file_filter_add_pattern(f, pattern.c_str());
            }
            // The chooser takes over the filter's floating reference, so the filter is not
            // released here.
            gtk_file_chooser_add_filter(fc, f);
        }
        if (options.start_folder)
            gtk_file_chooser_set_current_folder(fc, options.start_folder->c_str());
        // The name and the overwrite question apply to saving only.
        if (action == GTK_FILE_CHOOSER_ACTION_SAVE) {
            gtk_file_chooser_set_do_overwrite_confirmation(fc, TRUE);
            if (!options.suggested_name.empty())
                gtk_file_chooser_set_current_name(fc, options.suggested_name.c_str());
        }
        // Has the same role as the holder in confirm(): it keeps the promise alive until the
        // handler is disconnected.
        auto* holder = new std::shared_ptr<Answer>(answer);
        g_signal_connect_data(
            chooser, "response", G_CALLBACK(+[](GtkNativeDialog* dialog, gint response, gpointer data) {
                auto* promise = static_cast<std::shared_ptr<Answer>*>(data);
                std::optional<std::filesystem::path> picked;
                if (response == GTK_RESPONSE_ACCEPT) {
                    // The returned name is ours to free. It is null when the choice has no local
                    // path, and the result then stays empty.
                    gchar* name = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog));
                    if (name)
                        picked = std::filesystem::path(name);
                    g_free(name);
                }
                (*promise)->set_value(std::move(picked));
                // Freed once the key or click that answered it has been handled: freeing it here
                // destroyed the chooser under that event ("gtk_widget_event: assertion
                // 'WIDGET_REALIZED_FOR_EVENT (widget, event)' failed" on Enter).
                g_idle_add(
                    +[](gpointer chooser) {
                        // A native chooser belongs to its creator. This drops the reference taken
                        // when it was made, and with it go the handler and the holder.
                        g_object_unref(chooser);
                        return G_SOURCE_REMOVE;
                    },
                    dialog);
            }),
            holder, [](gpointer data, GClosure*) { delete static_cast<std::shared_ptr<Answer>*>(data); },
            GConnectFlags(0));
        gtk_native_dialog_show(GTK_NATIVE_DIALOG(chooser));
    });
    return result.get();
}

// The three pickers below differ only in the action; blocking and the empty answer work as in
// run_file_chooser().
std::optional<std::filesystem::path> GtkShell::pick_folder(const FileDialogOptions& options) {
    return run_file_chooser(GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER, options);
}

std::optional<std::filesystem::path> GtkShell::pick_file(const FileDialogOptions& options) {
    return run_file_chooser(GTK_FILE_CHOOSER_ACTION_OPEN, options);
}

// The returned path may name an existing file, in which case the user has already agreed to
// overwrite it.
std::optional<std::filesystem::path> GtkShell::save_file(const FileDialogOptions& options) {
    return run_file_chooser(GTK_FILE_CHOOSER_ACTION_SAVE, options);
}

void GtkShell::on_download_started(WebKitWebContext*, WebKitDownload* download, gpointer) {
    // A download of the page (a generated file, a blob or anchor download) goes
    // to the user's download folder under a free name, without asking.
    g_signal_connect(download, "decide-destination",
                     G_CALLBACK(+[](WebKitDownload* d, gchar* suggested, gpointer) -> gboolean {
                         // Null when the desktop defines no download folder; "Downloads" in the
                         // home folder is used then.
                         const char* dir = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD);
                         std::filesystem::path folder =
                             dir ? std::filesystem::path(dir) : std::filesystem::path(g_get_home_dir()) / "Downloads";
                         std::error_code ec;
                         // The error-code form does not throw, as an exception must not pass
                         // through the C code that calls this handler.
                         std::filesystem::create_directories(folder, ec);
                         // A null suggestion becomes an empty string, which plain_file_name()
                         // turns into "download".
                         auto target = free_path_in(folder, plain_file_name(suggested ? suggested : ""));
                         gchar* uri = g_filename_to_uri(target.c_str(), nullptr, nullptr);
                         // If another program takes the name after free_path_in() has looked, the
                         // download fails and that file is kept.
                         webkit_download_set_allow_overwrite(d, FALSE);
                         webkit_download_set_destination(d, uri);
                         g_free(uri);
                         // TRUE tells WebKit that the destination is settled.
                         return TRUE;
                     }),
                     nullptr);
}

}  // namespace kirv
