// What the pages receive over the server-sent-events stream, numbered in the
// order the main loop produced it: the back end's events (for every page) and
// the answers to one page's calls (for that page only). Since events and answers
// are both added on the main loop, a command's events come before its answer, as
// in the desktop shell.
//
// Entries stay for pages that reconnect; the oldest leave once the kept text
// passes a budget. A page that asks for entries that have left is told it lost
// messages.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace kirv::devhost {

class StreamLog {
public:
    struct Entry {
        std::uint64_t seq;
        std::string client;  // empty: for every page
        std::string data;    // one line of JSON text
    };

    struct Batch {
        bool lost = false;           // entries after the reader's position had already left
        std::uint64_t position = 0;  // read on from here next time
        std::vector<Entry> entries;  // those meant for the reader
    };

    explicit StreamLog(std::size_t budget_bytes = kDefaultBudgetBytes);

    static constexpr std::size_t kDefaultBudgetBytes = std::size_t{32} * 1024 * 1024;

    // Adds an entry for `client` (empty: every page); answers its number.
    std::uint64_t add(std::string client, std::string data);

    // The number of the newest entry (0 before the first).
    std::uint64_t newest() const;

    // The entries after `position` meant for `client`; waits up to `wait` while
    // there are none.
    Batch read_after(std::uint64_t position, const std::string& client, std::chrono::milliseconds wait) const;

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_added;
    std::deque<Entry> m_entries;
    std::uint64_t m_newest = 0;
    std::size_t m_bytes = 0;
    std::size_t m_budget;
};

}  // namespace kirv::devhost
