// The events of one chat stream call on the page's channel:
//   "chat-stream:{id}"        one non-empty text delta, in order
//   "chat-stream-error:{id}"  the error's display text, at most once
//   "chat-stream-end:{id}"    null, exactly once, after all the others
// Nothing but the end follows an error. The end event is also sent when the
// object goes without having sent it, so a call that fails unexpectedly still
// ends the page's stream. A channel id that
// makes an event name break the naming rule sends nothing at all.
#pragma once

#include "shell/shell.h"

#include <string>

namespace kirv {

class ChatStreamEvents {
public:
    ChatStreamEvents(Shell& shell, const std::string& channel_id);
    ChatStreamEvents(const ChatStreamEvents&) = delete;
    ChatStreamEvents& operator=(const ChatStreamEvents&) = delete;
    ~ChatStreamEvents();

    void delta(const std::string& text);
    void error(const std::string& text);
    void end();

private:
    void send(const std::string& prefix, Json payload);

    Shell& m_shell;
    std::string m_channel_id;
    bool m_sendable;
    bool m_error_sent = false;
    bool m_ended = false;
};

}  // namespace kirv
