/*
 * Puts the embedded assets and the command table into one AppContext on a short-lived thread with
 * a larger stack. The caller blocks until that thread ends, and the outcome comes back through a
 * job struct on the caller's own stack.
 */
#include "startup/app_context.h"

#include <pthread.h>

#include <exception>

namespace kirv {

namespace {

constexpr std::size_t kContextStackBytes = std::size_t{8} * 1024 * 1024;

struct ContextJob {
    Result<std::unique_ptr<AppContext>> result = make_error("not built");
};

void* build_context(void* arg) {
    auto* job = static_cast<ContextJob*>(arg);
    job->result = app_context();
    return nullptr;
}

}  // namespace

Result<std::unique_ptr<AppContext>> app_context() {
    try {
        auto table = build_command_table();
        auto assets = AssetTable(embedded_assets());
        // Checked here so that a build without its start page ends as a start-up error.
        if (!assets.resolve("/index.html"))
            return make_error("the embedded assets have no index.html");
        return std::make_unique<AppContext>(AppContext{std::move(assets), std::move(table)});
    } catch (const std::exception& e) {
        // An exception that escaped the thread's start routine would end the process, so it
        // becomes an error result.
        return make_error(e.what());
    }
}

Result<std::unique_ptr<AppContext>> build_app_context_on_thread() {
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, kContextStackBytes);
    ContextJob job;
    pthread_t thread;
    const int rc = pthread_create(&thread, &attr, build_context, &job);
    pthread_attr_destroy(&attr);
    if (rc != 0)
        return make_error("unable to create thread with 8MiB stack");
    // The thread writes into `job`, which lives in this frame, so the join must come before the
    // result is read or the function returns.
    pthread_join(thread, nullptr);
    if (!job.result.ok())
        return make_error("the generated application context failed during its creation: " +
                          job.result.error().message);
    return std::move(job.result);
}

}  // namespace kirv
