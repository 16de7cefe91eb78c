// A pool of threads that grows when every thread is busy, so that a few long
// tasks (chat streams, compiler runs) never keep a quick one waiting. Threads
// start on first use; `base` of them stay, extra ones leave after a minute idle.
#pragma once

#include <kirv/json.h>
#include <kirv/result.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>

namespace kirv {

class TaskPool {
public:
    explicit TaskPool(std::size_t base);
    TaskPool(const TaskPool&) = delete;
    TaskPool& operator=(const TaskPool&) = delete;
    // Lets idle threads go; a thread still running a task finishes it first.
    ~TaskPool();

    void submit(std::function<void()> task);

    // Runs one call's `work` on this pool and hands its result to `answer` on the
    // same thread. An exception that escapes `work` is answered as a refusal of
    // the call with its message, so a fault in one call never ends the process.
    void submit_call(std::function<Result<Json>()> work, std::function<void(Result<Json>)> answer);

    // Runs `fn` on this pool and waits for its result on the calling thread.
    template<typename F>
    auto run_and_wait(F fn) -> decltype(fn()) {
        std::packaged_task<decltype(fn())()> task(std::move(fn));
        auto result = task.get_future();
        submit([&task] { task(); });
        return result.get();
    }

    std::size_t thread_count() const;

private:
    // Shared with the threads, so it outlives the pool object while they run.
    struct State {
        std::size_t base;
        std::mutex mutex;
        std::condition_variable ready;
        std::deque<std::function<void()>> queue;
        std::size_t threads = 0;
        std::size_t idle = 0;
        bool stopping = false;
    };
    static void worker_loop(std::shared_ptr<State> state);

    std::shared_ptr<State> m_state;
};

}  // namespace kirv
