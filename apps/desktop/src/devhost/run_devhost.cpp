#include "devhost/run_devhost.h"

#include "devhost/dev_shell.h"
#include "devhost/http_host.h"
#include "devhost/options.h"
#include "devhost/test_commands.h"
#include "dispatch/dispatcher.h"
#include "shell/message_channel.h"
#include "shell/service_router.h"
#include "startup/app_context.h"
#include "startup/run.h"

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace kirv::devhost {

namespace {

[[noreturn]] void leave(int status, const std::string& message) {
    std::cerr << message << std::endl;
    std::fflush(stdout);
    _exit(status);
}

}  // namespace

void run_devhost(std::span<const std::string> args) {
    auto parsed = parse_options(args);
    if (!parsed.ok())
        leave(2, "kirv-devhost: " + parsed.error().message + "\n" + usage_text());
    const Options options = parsed.release_value();
    if (options.help) {
        std::cout << usage_text() << std::flush;
        _exit(0);
    }
    if (options.test) {
        // A test's host never outlives the test that started it.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() == 1)
            _exit(0);
    }
    if (options.matiec)
        setenv("KIRV_MATIEC_BIN", options.matiec->c_str(), 1);

    auto built = build_app_context_on_thread();
    if (!built.ok())
        leave(kStartupFailureStatus, built.error().message);
    // Lives until the process leaves: nothing is torn down.
    AppContext* context = built.release_value().release();
    if (options.test)
        register_test_commands(context->commands);

    AssetSource assets;
    if (options.assets_dir)
        assets = [folder = FolderAssets(*options.assets_dir)](std::string_view path) { return folder.serve(path); };
    else
        assets = [context](std::string_view path) { return context->assets.serve(path); };

    auto* loop = new MainLoop;
    auto* stream = new StreamLog;
    auto* record = new ShellRecord;
    auto* shell = new DevShell(*loop, *stream, *record,
                               {options.app_data_dir.value_or(studio_app_data_dir()),
                                options.model_server_url.value_or(std::string(config::kModelServerUrl))});
    auto* dispatcher = new Dispatcher(std::move(context->commands), *shell);
    auto* services = new ServiceRouter(*shell, *shell, dispatcher->workers());
    const std::string token = new_run_token();
    auto* channel = new MessageChannel(*dispatcher, *services, token);
    auto* host = new HttpHost({std::move(assets), *channel, *loop, *stream, options.test ? record : nullptr});

    auto port = host->bind(options.port);
    if (!port.ok())
        leave(kStartupFailureStatus, "Failed to setup app: " + port.error().message);
    host->serve(std::make_unique<RequestGuard>(port.value(), options.dev_server_port, token));

    // The studio's setup hook runs here, as in the studio: after the page can be
    // reached and before the main loop delivers the page's first call.

    if (options.test)
        std::cout << "KIRV development host token: " << token << "\n";
    std::cout << "KIRV development host: http://127.0.0.1:" << port.value() << "/" << std::endl;

    // Calls that arrived meanwhile wait in the loop's queue until here.
    loop->run();
}

}  // namespace kirv::devhost
