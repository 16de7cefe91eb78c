// The real GTK shell and WebKitGTK web view: a page served from the asset
// scheme calls the back end through the injected bridge and reports what it saw;
// the window appears once its page starts, or when the page cannot load.
#include "shell/gtk/gtk_shell.h"

#include <brotli/encode.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <set>

namespace kirv {
namespace {

// The size variable works both ways: it gives the encoder the room in the buffer and comes back as
// the number of bytes written, to which the buffer is then cut.
std::vector<unsigned char> brotli(const std::string& text) {
    size_t size = BrotliEncoderMaxCompressedSize(text.size()) + 16;
    std::vector<unsigned char> out(size);
    BrotliEncoderCompress(BROTLI_DEFAULT_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, text.size(),
                          reinterpret_cast<const uint8_t*>(text.data()), &size, out.data());
    out.resize(size);
    return out;
}

// The script is a module so that it can use await at the top level. It starts listening before it
// calls "stream", and slice() copies the events at the moment the answer arrives, so one that came
// later would be missing from the report. localStorage needs a real origin and crypto.randomUUID a
// secure context, so both show how the asset scheme is treated. An exception outside the two try
// blocks ends the script before "report", which the test sees as a page that never reported. The
// download is clicked first, as the report ends the script.
constexpr const char* kPage = R"(<!doctype html><html><body><script type="module">
const shell = window.__KIRV__;
const results = {};
const seen = [];
const stop = shell.listen("test-event", (n) => seen.push(n));
results.ping = await shell.invoke("ping");
try { await shell.invoke("nope", {}); } catch (e) { results.notFound = e; results.notFoundIsText = typeof e === "string"; }
try { await shell.invoke("shell:window.close"); } catch (e) { results.acl = e; }
results.size = await shell.invoke("shell:window.inner_size");
results.answer = await shell.invoke("stream", {});
results.eventsBeforeAnswer = seen.slice();
stop();
results.bridgeKeys = Object.keys(shell).sort();
results.bridgeFrozen = Object.isFrozen(shell);
results.asset = await (await fetch("/data.txt")).text();
results.uuid = typeof crypto.randomUUID();
localStorage.setItem("k", "v");
results.storage = localStorage.getItem("k");
const link = document.createElement("a");
link.href = URL.createObjectURL(new Blob(["panel body"], { type: "text/html" }));
link.download = "panel.html";
document.body.appendChild(link);
link.click();
await shell.invoke("report", { results });
</script></body></html>)";

TEST(WebKitBridge, PageReachesTheBackEndThroughTheInjectedBridge) {
    // gtk_init_check returns false without a display, where gtk_init would end the whole test
    // program.
    ASSERT_TRUE(gtk_init_check(nullptr, nullptr)) << "needs a display (run under xvfb-run)";
    // Downloads go to $HOME/Downloads here (no user-dirs configuration); one name is taken.
    const std::filesystem::path downloads = std::filesystem::path(g_get_home_dir()) / "Downloads";
    // The folder is emptied first because a "panel (2).html" left by an earlier run would satisfy
    // the wait below before this page had downloaded anything.
    std::filesystem::remove_all(downloads);
    std::filesystem::create_directories(downloads);
    std::ofstream(downloads / "panel.html") << "older";

    std::vector<std::pair<std::string, std::vector<unsigned char>>> blobs{{"/index.html", brotli(kPage)},
                                                                          {"/data.txt", brotli("asset body")}};
    std::vector<EmbeddedAsset> entries;
    for (const auto& [path, bytes] : blobs)
        entries.push_back({path, bytes});
    AssetTable assets(entries);
    GtkShell shell(assets);

    // Stays null until the page calls "report", which is how the timer and the assertion after the
    // loop tell that nothing has come.
    Json report;
    CommandTable table = build_command_table();
    // Emits from a worker thread and returns straight after the last event, the tightest case for
    // the rule that events sent before an answer reach the page before it.
    table.add({"stream", RunsOn::Worker, [](const Args&, CommandContext& context) -> Result<Json> {
                   for (int i = 0; i < 20; ++i)
                       context.shell.emit("test-event", Json(i));
                   return Json("done");
               }});
    // Runs on the main thread, where the timer below also reads the report, so the two need no
    // lock. The converter passes the value on as it is, whatever its shape.
    table.add({"report", RunsOn::MainThread, [&](const Args& args, CommandContext&) -> Result<Json> {
                   report = KIRV_TRY(args.structured<Json>("results", [](const Json& v) -> Result<Json> { return v; }));
                   return Json(nullptr);
               }});
    // The dispatcher, the router and the channel are all built on the shell or on each other, so
    // they are declared after it and destroyed before it.
    Dispatcher dispatcher(std::move(table), shell);
    ServiceRouter services(shell, shell, dispatcher.workers());
    MessageChannel channel(dispatcher, services, "token-for-test");
    shell.attach(channel, "token-for-test");

    // The window has to come after attach, since its page starts to call the back end as soon as
    // it loads.
    ASSERT_TRUE(shell.create_main_window().ok());
    // Runs until the page has reported and its download has landed, or a minute has passed.
    struct Wait {
        // The timer takes a plain C function, which cannot capture, so what it needs travels in
        // this struct. It is a local, and stays valid because run_loop does not return before the
        // timer has quit the loop.
        const Json* report;
        std::filesystem::path download;
        int ticks = 0;
    } wait{&report, downloads / "panel (2).html"};
    g_timeout_add(
        100,
        [](gpointer data) -> gboolean {
            auto* w = static_cast<Wait*>(data);
            // The tick is counted only while something is still outstanding, as || stops at a true
            // left side. At 100 ms a tick, passing 600 takes about a minute.
            if ((!w->report->is_null() && std::filesystem::exists(w->download)) || ++w->ticks > 600) {
                gtk_main_quit();
                // Removes the timer along with the loop, so it cannot fire again with a pointer to
                // a local that is gone.
                return G_SOURCE_REMOVE;
            }
            return G_SOURCE_CONTINUE;
        },
        &wait);
    shell.run_loop();

    // Tells a timeout apart from a wrong answer, and stops before a null report is indexed.
    ASSERT_FALSE(report.is_null()) << "the page never reported";
    EXPECT_EQ(report["ping"], "pong");
    EXPECT_EQ(report["notFound"], "Command nope not found");
    // The page catches a plain string, not an Error object, so its code can show the text as it
    // is.
    EXPECT_EQ(report["notFoundIsText"], true);
    // The window has this command in principle, but the page may not call it; the refusal has
    // another text than the one for an unknown name.
    EXPECT_EQ(report["acl"], "Command shell:window.close not allowed by ACL");
    EXPECT_GT(report["size"]["width"].get<int>(), 0);
    EXPECT_EQ(report["answer"], "done");
    Json expected_events = Json::array();
    for (int i = 0; i < 20; ++i)
        expected_events.push_back(i);
    // All twenty, in the order they were sent, and none behind the answer.
    EXPECT_EQ(report["eventsBeforeAnswer"], expected_events);
    // The token stays inside the bridge's closure.
    EXPECT_EQ(report["bridgeKeys"], Json::parse(R"(["dispatch","invoke","listen","settle"])"));
    // Frozen, so a script in the page cannot replace invoke or listen with its own function.
    EXPECT_EQ(report["bridgeFrozen"], true);
    EXPECT_EQ(report["asset"], "asset body");
    EXPECT_EQ(report["uuid"], "string");
    EXPECT_EQ(report["storage"], "v");

    // The page's download kept the older file and took the next free name.
    auto read = [](const std::filesystem::path& p) {
        std::ifstream in(p);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_EQ(read(downloads / "panel.html"), "older");
    EXPECT_EQ(read(downloads / "panel (2).html"), "panel body");
}

// The top-level windows titled as the studio's, shown or not.
std::set<GtkWidget*> studio_windows() {
    // The caller owns the list but not the windows in it, so only the list is freed. A window may
    // have no title, which g_strcmp0 accepts where strcmp would not.
    GList* windows = gtk_window_list_toplevels();
    std::set<GtkWidget*> found;
    for (GList* node = windows; node; node = node->next)
        if (g_strcmp0(gtk_window_get_title(GTK_WINDOW(node->data)), "KIRV Studio") == 0)
            found.insert(GTK_WIDGET(node->data));
    g_list_free(windows);
    return found;
}

TEST(WebKitBridge, TheWindowIsShownWhenItsPageStartsOrCannotLoad) {
    ASSERT_TRUE(gtk_init_check(nullptr, nullptr)) << "needs a display (run under xvfb-run)";
    struct Case {
        const char* what;
        // An empty list makes a table without /index.html, so the load has to fail.
        std::vector<std::pair<std::string, std::string>> files;
        const char* signal;  // the view's signal by which the window must be shown
    };
    const Case cases[] = {
        {"a page that loads", {{"/index.html", "<!doctype html><p>ready</p>"}}, "load-changed"},
        {"no page to load", {}, "load-failed"},
    };
    for (const auto& c : cases) {
        std::vector<std::vector<unsigned char>> blobs;
        std::vector<EmbeddedAsset> entries;
        for (const auto& [path, text] : c.files)
            blobs.push_back(brotli(text));
        for (std::size_t i = 0; i < c.files.size(); ++i)
            entries.push_back({c.files[i].first, blobs[i]});
        AssetTable assets(entries);
        GtkShell shell(assets);
        // Windows that were there already, such as one left by another test, have the same title.
        // The new one is found as the difference between this set and the next.
        const auto before = studio_windows();
        ASSERT_TRUE(shell.create_main_window().ok()) << c.what;
        GtkWidget* window = nullptr;
        for (GtkWidget* w : studio_windows())
            if (!before.contains(w))
                window = w;
        ASSERT_NE(window, nullptr) << c.what;
        // The main loop has not run since the window was made, so no load signal can have been
        // handled yet.
        EXPECT_FALSE(gtk_widget_get_visible(window)) << c.what << ": shown before its page started";

        // Connected after the shell's own handler, so this one sees what that one did.
        struct Seen {
            GtkWidget* window;
            bool fired = false;
            bool shown = false;
        } seen{window};
        // The web view is the window's single child.
        auto* view = gtk_bin_get_child(GTK_BIN(window));
        if (std::string_view(c.signal) == "load-changed")
            g_signal_connect(view, "load-changed", G_CALLBACK(+[](WebKitWebView*, WebKitLoadEvent event, Seen* s) {
                                 // load-changed also fires when a load starts, is redirected and
                                 // finishes. Only the commit counts, the point at which content
                                 // begins to arrive, and only the first one is recorded.
                                 if (event == WEBKIT_LOAD_COMMITTED && !s->fired) {
                                     s->fired = true;
                                     s->shown = gtk_widget_get_visible(s->window);
                                 }
                             }),
                             &seen);
        else
            g_signal_connect_swapped(view, "load-failed", G_CALLBACK(+[](Seen* s) -> gboolean {
                                         // The swapped connection passes the data first and the
                                         // view after it, so the handler can leave out the
                                         // signal's other arguments.
                                         if (!s->fired) {
                                             s->fired = true;
                                             s->shown = gtk_widget_get_visible(s->window);
                                         }
                                         // FALSE leaves the failure unhandled, so that WebKit goes
                                         // on with its own treatment of it.
                                         return FALSE;
                                     }),
                                     &seen);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // The loop is turned by hand, because it has to stop at the signal and not when something
        // quits it.
        while (!seen.fired && std::chrono::steady_clock::now() < deadline)
            g_main_context_iteration(nullptr, TRUE);
        // If the signal never came, shown would still be false and the next check would blame the
        // window.
        ASSERT_TRUE(seen.fired) << c.what << ": " << c.signal << " never came";
        EXPECT_TRUE(seen.shown) << c.what << ": not shown by " << c.signal;
        // A gtk_main_quit handler on the window would be called by the destroy below, but no
        // gtk_main is running here for it to end. It has to come off first.
        g_signal_handlers_disconnect_by_func(window, reinterpret_cast<gpointer>(gtk_main_quit), nullptr);
        gtk_widget_destroy(window);
    }
}

}  // namespace
}  // namespace kirv
