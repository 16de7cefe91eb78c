// A shell for tests: the "main loop" is a queue the test drains, dialogs answer
// from lists the test fills, and opened links and events are recorded.
#pragma once

#include "shell/shell.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <vector>

namespace kirv::testing {

// Takes tasks posted from other threads into a locked queue and runs them on the thread that calls
// drain_until, which so plays the main thread. Events pass through the same queue and show up in
// `events` only after a drain, whereas links, revealed paths and messages are recorded at once by
// the call itself.
class TestShell : public Shell {
public:
    void post_to_main(std::function<void()> task) override {
        std::lock_guard lock(m_mutex);
        m_queue.push_back(std::move(task));
        m_posted.notify_all();
    }

    // Runs queued main-loop tasks until `done` holds (waits for posts meanwhile).
    template<typename Pred>
    bool drain_until(Pred done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        auto deadline = std::chrono::steady_clock::now() + limit;
        for (;;) {
            std::function<void()> task;
            {
                std::unique_lock lock(m_mutex);
                // Tested before each task, so tasks queued behind the one that fulfils `done` stay
                // for the next drain. It runs with m_mutex held: a predicate that posts or picks a
                // file would lock the mutex twice.
                if (done())
                    return true;
                // Only a post wakes this wait; a condition that turns true without one is noticed
                // at the deadline, where `done` gets its last look.
                if (!m_posted.wait_until(lock, deadline, [&] { return !m_queue.empty(); }))
                    return done();
                task = std::move(m_queue.front());
                m_queue.pop_front();
            }
            // Runs with the lock released, so that a task may itself post more work.
            task();
        }
    }

    void emit(const std::string& event, Json payload) override {
        post_to_main([this, event, payload] { events.emplace_back(event, payload); });
    }
    Result<std::filesystem::path> app_data_dir() override { return std::filesystem::path("/nonexistent"); }
    Result<void> open_url(const std::string& url) override {
        if (!is_openable_url(url))
            return make_error("refused " + url);
        opened.push_back(url);
        return {};
    }
    Result<void> reveal(const std::filesystem::path& path) override {
        revealed.push_back(path);
        return {};
    }
    void message(const std::string& text) override { messages.push_back(text); }
    bool confirm(const std::string& text) override {
        messages.push_back(text);
        return confirm_answer;
    }
    std::optional<std::filesystem::path> pick_folder(const FileDialogOptions&) override { return next_pick(); }
    std::optional<std::filesystem::path> pick_file(const FileDialogOptions&) override { return next_pick(); }
    std::optional<std::filesystem::path> save_file(const FileDialogOptions&) override { return next_pick(); }

    std::vector<std::pair<std::string, Json>> events;
    std::vector<std::string> opened;
    std::vector<std::filesystem::path> revealed;
    std::vector<std::string> messages;
    std::deque<std::optional<std::filesystem::path>> picks;
    bool confirm_answer = false;

private:
    // Serves all three dialogs from one list, first in, first out. An empty list answers like a
    // stored nullopt, that is, with no path chosen.
    std::optional<std::filesystem::path> next_pick() {
        std::lock_guard lock(m_mutex);
        if (picks.empty())
            return std::nullopt;
        auto p = picks.front();
        picks.pop_front();
        return p;
    }

    std::mutex m_mutex;
    std::condition_variable m_posted;
    std::deque<std::function<void()>> m_queue;
};

}  // namespace kirv::testing
