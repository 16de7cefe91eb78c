/*
 * Runs queued tasks on detached threads that share one State with the pool object. `submit` queues
 * a task and either wakes a waiting thread or starts a new one; `worker_loop` takes tasks in order
 * until it stops or has idled too long. The counters, the queue and the stop flag are read and
 * changed under the one mutex.
 */
#include "dispatch/task_pool.h"

#include <chrono>
#include <exception>
#include <thread>

namespace kirv {

TaskPool::TaskPool(std::size_t base) : m_state(std::make_shared<State>()) {
    m_state->base = base == 0 ? 1 : base;
}

TaskPool::~TaskPool() {
    {
        std::lock_guard lock(m_state->mutex);
        m_state->stopping = true;
    }
    m_state->ready.notify_all();
}

void TaskPool::submit(std::function<void()> task) {
    bool spawn = false;
    {
        std::lock_guard lock(m_state->mutex);
        m_state->queue.push_back(std::move(task));
        // One idle thread per queued task; otherwise grow.
        if (m_state->idle < m_state->queue.size()) {
            ++m_state->threads;
            spawn = true;
        }
    }
    if (spawn)
        std::thread(worker_loop, m_state).detach();
    else
        m_state->ready.notify_one();
}

void TaskPool::submit_call(std::function<Result<Json>()> work, std::function<void(Result<Json>)> answer) {
    submit([work = std::move(work), answer = std::move(answer)] {
        Result<Json> result = Json(nullptr);
        try {
            result = work();
        } catch (const std::exception& e) {
            result = make_error(e.what());
        } catch (...) {
            result = make_error("unexpected failure in a background task");
        }
        answer(std::move(result));
    });
}

std::size_t TaskPool::thread_count() const {
    std::lock_guard lock(m_state->mutex);
    return m_state->threads;
}

void TaskPool::worker_loop(std::shared_ptr<State> state) {
    std::unique_lock lock(state->mutex);
    for (;;) {
        if (state->queue.empty()) {
            // Tested only once the queue is empty, so tasks already queued still run after the
            // pool object is gone.
            if (state->stopping)
                break;
            ++state->idle;
            bool woke = state->ready.wait_for(lock, std::chrono::minutes(1),
                                              [&] { return !state->queue.empty() || state->stopping; });
            --state->idle;
            // `woke` is false only when the minute ended with an empty queue and no stop. With a
            // base of 4 and 6 threads, two can leave, since each lowers the count before releasing
            // the lock.
            if (!woke && state->threads > state->base)
                break;
            continue;
        }
        auto task = std::move(state->queue.front());
        state->queue.pop_front();
        // The task runs unlocked, so it can itself submit to this pool and other threads can go
        // on.
        lock.unlock();
        task();
        lock.lock();
    }
    --state->threads;
}

}  // namespace kirv
