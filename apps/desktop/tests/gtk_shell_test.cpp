// The GTK shell's own widgets under a virtual display: native dialogs are modal
// to the studio window, the web view's menu keeps only editing entries, and the
// web view paints on the GPU only where there is one.
#include "shell/gtk/gtk_shell.h"
#include "shell/gtk/context_menu.h"
#include "shell/gtk/render_policy.h"

#include "temp_dir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <thread>

namespace kirv {
namespace {

using testing::TempDir;

// Every warning and critical that GTK, GDK or GObject logs while a test runs.
class LoggedFaults {
public:
    LoggedFaults() {
        for (const char* domain : kDomains)
            m_handlers.push_back(g_log_set_handler(
                domain, GLogLevelFlags(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING),
                +[](const gchar* domain, GLogLevelFlags, const gchar* message, gpointer self) {
                    static_cast<LoggedFaults*>(self)->m_text += std::string(domain) + ": " + message + "\n";
                },
                this));
    }
    ~LoggedFaults() {
        for (std::size_t i = 0; i < m_handlers.size(); ++i)
            g_log_remove_handler(kDomains[i], m_handlers[i]);
    }
    const std::string& text() const { return m_text; }

private:
    static constexpr const char* kDomains[] = {"Gtk", "Gdk", "GLib-GObject"};
    std::vector<guint> m_handlers;
    std::string m_text;
};

// Runs the main loop until `done` holds or ten seconds have passed; answers `done`.
bool spin_until(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < deadline)
        g_main_context_iteration(nullptr, FALSE);
    return done();
}

// The shown toplevel window, other than `except`, that `is_kind` accepts.
GtkWindow* shown_window(const std::function<bool(GtkWidget*)>& is_kind, GtkWindow* except = nullptr) {
    GList* windows = gtk_window_list_toplevels();
    GtkWindow* found = nullptr;
    for (GList* node = windows; node && !found; node = node->next) {
        auto* widget = GTK_WIDGET(node->data);
        if (GTK_WINDOW(widget) != except && gtk_widget_get_mapped(widget) && is_kind(widget))
            found = GTK_WINDOW(widget);
    }
    g_list_free(windows);
    return found;
}

// Hands GTK a press of `keyval` on `widget`'s window, as the display server would, and
// then its release while the window still exists.
void press_key(GtkWidget* widget, guint keyval) {
    GdkWindow* window = gtk_widget_get_window(widget);
    GdkDisplay* display = gdk_window_get_display(window);
    GdkKeymapKey* keys = nullptr;
    gint count = 0;
    gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(display), keyval, &keys, &count);
    const guint16 keycode = count > 0 ? static_cast<guint16>(keys[0].keycode) : 36;
    g_free(keys);
    g_object_ref(window);
    for (GdkEventType type : {GDK_KEY_PRESS, GDK_KEY_RELEASE}) {
        if (gdk_window_is_destroyed(window))
            break;
        GdkEvent* event = gdk_event_new(type);
        event->key.window = GDK_WINDOW(g_object_ref(window));
        event->key.time = GDK_CURRENT_TIME;
        event->key.keyval = keyval;
        event->key.hardware_keycode = keycode;
        const gunichar c = gdk_keyval_to_unicode(keyval);
        if (c >= 0x20) {
            gchar text[8] = {};
            g_unichar_to_utf8(c, text);
            event->key.string = g_strdup(text);
            event->key.length = static_cast<gint>(strlen(text));
        }
        gdk_event_set_device(event, gdk_seat_get_keyboard(gdk_display_get_default_seat(display)));
        gtk_main_do_event(event);
        gdk_event_free(event);
        for (int i = 0; i < 20; ++i)
            g_main_context_iteration(nullptr, FALSE);
    }
    g_object_unref(window);
}

void press_enter(GtkWidget* widget) {
    press_key(widget, GDK_KEY_Return);
}

class GtkShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gtk_init_check(nullptr, nullptr)) << "needs a display (run under xvfb-run)";
        m_shell = std::make_unique<GtkShell>(m_assets);
        ASSERT_TRUE(m_shell->create_main_window().ok());
        ASSERT_TRUE(spin_until([&] {
            m_window = shown_window(
                [](GtkWidget* w) { return g_strcmp0(gtk_window_get_title(GTK_WINDOW(w)), "KIRV Studio") == 0; });
            return m_window != nullptr;
        }));
    }

    // Each test's window goes with its shell, so the next test finds its own, and a page
    // request still on its way never reaches the scheme handler of a shell that is gone.
    void TearDown() override {
        if (!m_window)
            return;
        g_signal_handlers_disconnect_by_func(m_window, reinterpret_cast<gpointer>(gtk_main_quit), nullptr);
        gtk_widget_destroy(GTK_WIDGET(m_window));
    }

    AssetTable m_assets{std::span<const EmbeddedAsset>{}};
    std::unique_ptr<GtkShell> m_shell;
    GtkWindow* m_window = nullptr;
};

TEST_F(GtkShellTest, AFolderChooserIsModalToTheWindowAndEnterConfirmsItCleanly) {
    TempDir folder;
    LoggedFaults faults;
    std::atomic<bool> answered = false;
    std::optional<std::filesystem::path> picked;
    FileDialogOptions options;
    options.title = "Choose a folder";
    options.start_folder = folder.path();
    std::thread picker([&] {
        picked = m_shell->pick_folder(options);
        answered = true;
    });

    GtkWindow* chooser = nullptr;
    ASSERT_TRUE(spin_until([&] {
        chooser = shown_window([](GtkWidget* w) { return GTK_IS_FILE_CHOOSER(w); }, m_window);
        return chooser != nullptr;
    })) << "no chooser was shown";
    EXPECT_EQ(gtk_window_get_transient_for(chooser), m_window);
    EXPECT_TRUE(gtk_window_get_modal(chooser));

    // Enter takes the folder the chooser shows; the chooser goes without a fault logged.
    press_enter(GTK_WIDGET(chooser));
    const bool done = spin_until([&] { return answered.load(); });
    if (!done) {
        gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_CANCEL);  // lets the picker thread finish
        spin_until([&] { return answered.load(); });
    }
    picker.join();
    ASSERT_TRUE(done) << "Enter did not confirm the chooser";
    spin_until([&] { return shown_window([](GtkWidget* w) { return GTK_IS_FILE_CHOOSER(w); }, m_window) == nullptr; });
    for (int i = 0; i < 50; ++i)
        g_main_context_iteration(nullptr, FALSE);
    EXPECT_EQ(picked, folder.path());
    EXPECT_EQ(faults.text(), "");
}

// Typing a path where the chooser lists files opens its location entry; Enter there
// answers with the typed path, and the chooser goes without a fault logged.
TEST_F(GtkShellTest, AChooserConfirmedFromItsTypedLocationGoesCleanly) {
    struct Case {
        const char* what;
        GtkFileChooserAction action;
        const char* name;  // in the start folder; its whole path is typed, so "/" opens the location entry
    };
    const Case cases[] = {
        {"a folder", GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER, "inner"},
        {"a file", GTK_FILE_CHOOSER_ACTION_OPEN, "plant.L5X"},
        {"the folder whose entries the completion lists", GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER, ""},
    };
    for (const auto& c : cases) {
        TempDir folder;
        std::filesystem::create_directory(folder / "inner");
        std::ofstream(folder / "plant.L5X") << "<RSLogix5000Content/>";
        LoggedFaults faults;
        std::atomic<bool> answered = false;
        std::optional<std::filesystem::path> picked;
        FileDialogOptions options;
        options.start_folder = folder.path();
        std::thread picker([&] {
            picked =
                c.action == GTK_FILE_CHOOSER_ACTION_OPEN ? m_shell->pick_file(options) : m_shell->pick_folder(options);
            answered = true;
        });
        GtkWindow* chooser = nullptr;
        ASSERT_TRUE(spin_until([&] {
            chooser = shown_window([](GtkWidget* w) { return GTK_IS_FILE_CHOOSER(w); }, m_window);
            return chooser != nullptr;
        })) << c.what;
        for (int i = 0; i < 50; ++i)  // the chooser has read its folder and taken the focus
            g_main_context_iteration(nullptr, FALSE);
        for (char k : (folder / c.name).string())
            press_key(GTK_WIDGET(chooser), gdk_unicode_to_keyval(static_cast<guchar>(k)));
        press_enter(GTK_WIDGET(chooser));
        const bool done = spin_until([&] { return answered.load(); });
        if (!done) {
            gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_CANCEL);
            spin_until([&] { return answered.load(); });
        }
        picker.join();
        ASSERT_TRUE(done) << c.what << ": Enter in the typed location did not confirm the chooser";
        for (int i = 0; i < 50; ++i)
            g_main_context_iteration(nullptr, FALSE);
        EXPECT_EQ(picked, *c.name ? folder / c.name : folder.path()) << c.what;
        EXPECT_EQ(faults.text(), "") << c.what;
    }
}

TEST_F(GtkShellTest, MessageBoxesAreModalToTheWindow) {
    m_shell->message("Saved.");
    GtkWindow* box = nullptr;
    ASSERT_TRUE(spin_until([&] {
        box = shown_window([](GtkWidget* w) { return GTK_IS_MESSAGE_DIALOG(w); }, m_window);
        return box != nullptr;
    }));
    EXPECT_EQ(gtk_window_get_transient_for(box), m_window);
    EXPECT_TRUE(gtk_window_get_modal(box));
    gtk_widget_destroy(GTK_WIDGET(box));
}

// A menu of the given stock entries (NO_ACTION is a separator) and what is left of it.
std::vector<WebKitContextMenuAction> kept_of(const std::vector<WebKitContextMenuAction>& actions, bool* any) {
    WebKitContextMenu* menu = webkit_context_menu_new();
    for (auto action : actions)
        webkit_context_menu_append(menu, action == WEBKIT_CONTEXT_MENU_ACTION_NO_ACTION
                                             ? webkit_context_menu_item_new_separator()
                                             : webkit_context_menu_item_new_from_stock_action(action));
    *any = keep_editing_entries(menu);
    std::vector<WebKitContextMenuAction> kept;
    for (GList* node = webkit_context_menu_get_items(menu); node; node = node->next)
        kept.push_back(webkit_context_menu_item_get_stock_action(WEBKIT_CONTEXT_MENU_ITEM(node->data)));
    g_object_unref(menu);
    return kept;
}

TEST(GtkContextMenu, KeepsEditingEntriesOnly) {
    ASSERT_TRUE(gtk_init_check(nullptr, nullptr)) << "needs a display (run under xvfb-run)";
    constexpr auto kSeparator = WEBKIT_CONTEXT_MENU_ACTION_NO_ACTION;
    constexpr auto kBack = WEBKIT_CONTEXT_MENU_ACTION_GO_BACK;
    constexpr auto kForward = WEBKIT_CONTEXT_MENU_ACTION_GO_FORWARD;
    constexpr auto kStop = WEBKIT_CONTEXT_MENU_ACTION_STOP;
    constexpr auto kReload = WEBKIT_CONTEXT_MENU_ACTION_RELOAD;
    constexpr auto kCut = WEBKIT_CONTEXT_MENU_ACTION_CUT;
    constexpr auto kCopy = WEBKIT_CONTEXT_MENU_ACTION_COPY;
    constexpr auto kPaste = WEBKIT_CONTEXT_MENU_ACTION_PASTE;
    constexpr auto kSelectAll = WEBKIT_CONTEXT_MENU_ACTION_SELECT_ALL;
    constexpr auto kOpenLink = WEBKIT_CONTEXT_MENU_ACTION_OPEN_LINK_IN_NEW_WINDOW;
    constexpr auto kDownloadImage = WEBKIT_CONTEXT_MENU_ACTION_DOWNLOAD_IMAGE_TO_DISK;
    struct Case {
        const char* where;
        std::vector<WebKitContextMenuAction> offered;
        std::vector<WebKitContextMenuAction> kept;
    };
    const Case cases[] = {
        {"the page's background", {kBack, kForward, kStop, kReload}, {}},
        {"a text field",
         {kCut, kCopy, kPaste, kSeparator, kSelectAll, kSeparator, kReload},
         {kCut, kCopy, kPaste, kSeparator, kSelectAll}},
        {"selected text in a link", {kOpenLink, kSeparator, kCopy, kSeparator, kSeparator, kBack}, {kCopy}},
        {"an image", {kDownloadImage, kSeparator, kReload}, {}},
    };
    for (const auto& c : cases) {
        bool any = false;
        EXPECT_EQ(kept_of(c.offered, &any), c.kept) << c.where;
        EXPECT_EQ(any, !c.kept.empty()) << c.where;
    }
}

TEST(RenderPolicy, ARenderNodeMeansAGpu) {
    struct Case {
        const char* where;
        std::vector<const char*> entries;  // files made in the folder; none: the folder is missing
        bool gpu;
    };
    const Case cases[] = {
        {"no /dev/dri (a virtual machine, a container)", {}, false},
        {"a display card without a render node", {"card0", "by-path"}, false},
        {"a render node", {"card0", "renderD128"}, true},
        {"a second render node only", {"renderD129"}, true},
    };
    for (const auto& c : cases) {
        TempDir root;
        const auto dri = root / "dri";
        if (!c.entries.empty())
            std::filesystem::create_directory(dri);
        for (const char* name : c.entries)
            std::ofstream(dri / name).put('\n');
        EXPECT_EQ(has_render_node(dri), c.gpu) << c.where;
    }
}

// Without a GPU the engine's GL renderer is switched off before it starts, unless the user chose.
TEST(RenderPolicy, WithoutAGpuTheGlRendererIsSwitchedOffUnlessTheUserChose) {
    constexpr const char* kVariable = "WEBKIT_DISABLE_DMABUF_RENDERER";
    struct Case {
        const char* where;
        const char* entry;  // made in the dri folder, or nullptr for an empty folder
        const char* set_by_user;
        const char* expected;  // the variable afterwards, or nullptr when unset
        bool gpu;
    };
    const Case cases[] = {
        {"no GPU", nullptr, nullptr, "1", false},
        {"no GPU, the user's choice", nullptr, "0", "0", false},
        {"a GPU", "renderD128", nullptr, nullptr, true},
    };
    const char* before = g_getenv(kVariable);
    const std::string kept = before ? before : "";
    for (const auto& c : cases) {
        TempDir root;
        if (c.entry)
            std::ofstream(root / c.entry).put('\n');
        if (c.set_by_user)
            g_setenv(kVariable, c.set_by_user, TRUE);
        else
            g_unsetenv(kVariable);
        EXPECT_EQ(prepare_web_view_rendering(root.path()), c.gpu) << c.where;
        const char* now = g_getenv(kVariable);
        EXPECT_EQ(now ? std::string(now) : "<unset>", c.expected ? c.expected : "<unset>") << c.where;
    }
    if (before)
        g_setenv(kVariable, kept.c_str(), TRUE);
    else
        g_unsetenv(kVariable);
}

}  // namespace
}  // namespace kirv
