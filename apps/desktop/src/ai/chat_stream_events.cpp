/*
 * Sends one reply's deltas, at most one error and one end event through the shell, with the
 * channel id ending each event name. An error stops further deltas but not the end event, which
 * the destructor sends if nobody has.
 */
#include "ai/chat_stream_events.h"

#include "shell/event_name.h"

namespace kirv {

ChatStreamEvents::ChatStreamEvents(Shell& shell, const std::string& channel_id)
    : m_shell(shell), m_channel_id(channel_id), m_sendable(is_valid_event_name(channel_id)) {}

ChatStreamEvents::~ChatStreamEvents() {
    end();
}

void ChatStreamEvents::delta(const std::string& text) {
    if (!m_ended && !m_error_sent && !text.empty())
        send("chat-stream:", Json(text));
}

void ChatStreamEvents::error(const std::string& text) {
    if (m_ended || m_error_sent)
        return;
    m_error_sent = true;
    send("chat-stream-error:", Json(text));
}

void ChatStreamEvents::end() {
    if (m_ended)
        return;
    m_ended = true;
    send("chat-stream-end:", Json(nullptr));
}

void ChatStreamEvents::send(const std::string& prefix, Json payload) {
    if (!m_sendable)
        return;
    // A failed send never fails the command.
    try {
        // end() also runs in the destructor, where an exception escaping from emit would terminate
        // the program.
        m_shell.emit(prefix + m_channel_id, std::move(payload));
    } catch (...) {
    }
}

}  // namespace kirv
