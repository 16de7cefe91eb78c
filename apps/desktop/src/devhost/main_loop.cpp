/*
 * Any thread pushes a task under the mutex and signals. The loop thread sleeps until the queue
 * holds something, then moves the front task out.
 */
#include "devhost/main_loop.h"

namespace kirv::devhost {

void MainLoop::post(std::function<void()> task) {
    {
        std::lock_guard lock(m_mutex);
        m_queue.push_back(std::move(task));
    }
    m_posted.notify_one();
}

void MainLoop::run() {
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(m_mutex);
            m_posted.wait(lock, [this] { return !m_queue.empty(); });
            task = std::move(m_queue.front());
            m_queue.pop_front();
        }
        // The lock is released by now, so a task may call post() itself without deadlocking, and
        // other threads can post while it runs.
        task();
    }
}

}  // namespace kirv::devhost
