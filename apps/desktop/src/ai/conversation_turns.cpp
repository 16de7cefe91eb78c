/*
 * A ticket queue per conversation: begin() takes the next number and blocks until it is served,
 * and the destructor of the Turn it returns serves the following one.
 */
#include "ai/conversation_turns.h"

namespace kirv {

ConversationTurns::Turn::Turn(Turn&& other) noexcept
    : m_owner(other.m_owner), m_conversation_id(std::move(other.m_conversation_id)) {
    // The moved-from Turn must not end the turn a second time.
    other.m_owner = nullptr;
}

ConversationTurns::Turn::~Turn() {
    if (m_owner)
        m_owner->end(m_conversation_id);
}

ConversationTurns::Turn ConversationTurns::begin(const std::optional<std::string>& conversation_id) {
    if (!conversation_id)
        return Turn();
    std::unique_lock lock(m_mutex);
    // Until this ticket has been served, serving stays below next, so end() cannot erase the entry
    // under this reference.
    Queue& queue = m_queues[*conversation_id];
    const std::uint64_t ticket = queue.next++;
    m_changed.wait(lock, [&] { return queue.serving == ticket; });
    return Turn(this, *conversation_id);
}

void ConversationTurns::end(const std::string& conversation_id) {
    {
        std::lock_guard lock(m_mutex);
        auto found = m_queues.find(conversation_id);
        if (found == m_queues.end())
            return;
        Queue& queue = found->second;
        ++queue.serving;
        if (queue.serving == queue.next)
            m_queues.erase(found);
    }
    m_changed.notify_all();
}

}  // namespace kirv
