// One turn at a time per conversation: the user's message and the reply to it
// are stored before the next turn of the same conversation stores anything, so
// the stored thread reads in the order the page showed it, even when the page
// stopped reading a reply and sent the next question at once. Turns of one
// conversation go in the order they began; other conversations never wait.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace kirv {

class ConversationTurns {
public:
    // Held for one turn; the next turn of its conversation begins when it goes.
    class Turn {
    public:
        Turn() = default;
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;
        Turn(Turn&& other) noexcept;
        Turn& operator=(Turn&&) = delete;
        ~Turn();

    private:
        friend class ConversationTurns;
        Turn(ConversationTurns* owner, std::string conversation_id)
            : m_owner(owner), m_conversation_id(std::move(conversation_id)) {}
        ConversationTurns* m_owner = nullptr;
        std::string m_conversation_id;
    };

    // Waits until every earlier turn of the conversation has ended. Without a
    // conversation nothing is stored, so nothing waits.
    Turn begin(const std::optional<std::string>& conversation_id);

private:
    struct Queue {
        std::uint64_t next = 0;     // the ticket the next turn takes
        std::uint64_t serving = 0;  // the ticket whose turn it is
    };
    void end(const std::string& conversation_id);

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::map<std::string, Queue> m_queues;
};

}  // namespace kirv
