#include "startup/run.h"

#include "dispatch/dispatcher.h"
#include "shell/gtk/gtk_shell.h"
#include "shell/message_channel.h"
#include "shell/service_router.h"
#include "startup/app_context.h"
#include "startup/logger.h"
#include "startup/setup_app.h"
#include "update/studio_updater.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <random>

namespace kirv {

namespace {

[[noreturn]] void fail(const std::string& message) {
    std::cerr << message << std::endl;
    std::fflush(stdout);
    _exit(kStartupFailureStatus);
}

// A random token that only the app's own pages receive; calls without it are refused.
std::string channel_token() {
    std::random_device random;
    std::string token;
    static constexpr char kHex[] = "0123456789abcdef";
    for (int i = 0; i < 32; ++i)
        token.push_back(kHex[random() & 15]);
    return token;
}

}  // namespace

void run() {
    // A write to a closed pipe or socket fails with EPIPE instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);

    if (auto logger = install_logger(); !logger.ok())
        fail(logger.error().message);

    auto built = build_app_context_on_thread();
    if (!built.ok())
        fail(built.error().message);
    // run() never returns, so everything below lives until the process leaves.
    std::unique_ptr<AppContext> context = built.release_value();

    if (!gtk_init_check(nullptr, nullptr))
        fail("running the application failed: the display could not be opened");

    GtkShell shell(context->assets);
    Dispatcher dispatcher(std::move(context->commands), shell);
    Updater updater(studio_updater_settings());
    ServiceRouter services(shell, shell, dispatcher.workers(), &updater);
    const std::string token = channel_token();
    MessageChannel channel(dispatcher, services, token);
    shell.attach(channel, token);

    if (auto window = shell.create_main_window(); !window.ok())
        fail("Failed to setup app: " + window.error().message);

    // The setup hook; the state is registered before any page message is delivered.
    auto setup = setup_app(shell);
    if (!setup.ok())
        fail("Failed to setup app: error encountered during setup hook: " + setup.error().message);
    std::unique_ptr<AppState> state = setup.release_value();
    dispatcher.set_state(state.get());

    // Page messages wait in the loop's queue until here.
    shell.run_loop();

    // A clean close leaves whole database files: each log folded in and emptied.
    for (GuardedDatabase* database : {&state->audit_db, &state->projects_db})
        (void)database->lock()->checkpoint();

    // Workers may still be running a long command; leave without teardown.
    std::fflush(stdout);
    _exit(0);
}

}  // namespace kirv
