/*
 * Keeps a numbered window of recent entries that writers extend and readers poll by position.
 * add() evicts from the front only, so the kept numbers have no gaps, and read_after() relies on
 * that to index directly. Readers hold their own position and remove nothing, so several can read
 * the same entry.
 */
#include "devhost/stream_log.h"

namespace kirv::devhost {

StreamLog::StreamLog(std::size_t budget_bytes) : m_budget(budget_bytes) {}

std::uint64_t StreamLog::add(std::string client, std::string data) {
    std::uint64_t seq;
    {
        std::lock_guard lock(m_mutex);
        seq = ++m_newest;
        // Must be counted before the strings are moved from. Eviction subtracts the same two
        // sizes, which keeps the total equal to the text held.
        m_bytes += client.size() + data.size();
        m_entries.push_back({seq, std::move(client), std::move(data)});
        // The newest entry always stays, however large.
        while (m_bytes > m_budget && m_entries.size() > 1) {
            m_bytes -= m_entries.front().client.size() + m_entries.front().data.size();
            m_entries.pop_front();
        }
    }
    // Wakes every reader, because the one woken by a single signal might be waiting for another
    // client's entries.
    m_added.notify_all();
    return seq;
}

std::uint64_t StreamLog::newest() const {
    std::lock_guard lock(m_mutex);
    return m_newest;
}

StreamLog::Batch StreamLog::read_after(std::uint64_t position, const std::string& client,
                                       std::chrono::milliseconds wait) const {
    std::unique_lock lock(m_mutex);
    Batch batch;
    batch.position = position;
    // Fixed once, so entries for other clients, which wake the reader in vain, do not prolong the
    // wait.
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (position > m_newest) {
            // A position from another run of the host.
            batch.lost = true;
            position = m_newest;
        } else if (!m_entries.empty() && position + 1 < m_entries.front().seq) {
            batch.lost = true;
            position = m_entries.front().seq - 1;
        }
        // Numbers are consecutive, so the first unread entry is found by index.
        const std::size_t first = m_entries.empty() ? 0 : position + 1 - m_entries.front().seq;
        for (std::size_t i = first; i < m_entries.size(); ++i) {
            const auto& entry = m_entries[i];
            if (entry.client.empty() || entry.client == client)
                batch.entries.push_back(entry);
        }
        // Moves past entries meant for other clients too, so they are not scanned again, even when
        // the wait ends with nothing to deliver.
        batch.position = m_newest > position ? m_newest : position;
        if (!batch.entries.empty() || batch.lost)
            return batch;
        position = batch.position;
        if (!m_added.wait_until(lock, deadline, [&] { return m_newest > position; }))
            return batch;
    }
}

}  // namespace kirv::devhost
