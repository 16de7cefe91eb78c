// The development host's main loop: tasks posted from any thread run one at a
// time, in the order posted, on the thread that runs the loop. It stands in for
// the studio's window event loop: synchronous commands, answers and events all
// pass through it.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

namespace kirv::devhost {

class MainLoop {
public:
    void post(std::function<void()> task);

    // Runs posted tasks for as long as the process lives.
    [[noreturn]] void run();

private:
    std::mutex m_mutex;
    std::condition_variable m_posted;
    std::deque<std::function<void()>> m_queue;
};

}  // namespace kirv::devhost
