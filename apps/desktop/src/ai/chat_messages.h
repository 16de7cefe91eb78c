// The chat history that the page hands to the chat stream: each message's role
// and content, as the page wrote them.
#pragma once

#include <kirv/inference/chat_request.h>
#include <kirv/json.h>
#include <kirv/result.h>

#include <optional>
#include <string>
#include <vector>

namespace kirv {

struct ChatMessage {
    std::string role;  // compared exactly: "system", "assistant", anything else is the user's
    std::string content;

    bool operator==(const ChatMessage&) const = default;
};

// Reads the `messages` argument: a list whose elements are objects with "role"
// and "content" (other keys ignored) or two-element arrays, role first. The
// refusal is the detail of the invalid-args text, e.g. "missing field `role`".
Result<std::vector<ChatMessage>> read_chat_messages(const Json& value);

// The turns sent for `history`: "system" messages dropped, "assistant" as the
// assistant's turn, every other role as the user's.
std::vector<inference::ChatTurn> history_turns(const std::vector<ChatMessage>& history);

// The content of the last message whose role is exactly "user", if any.
std::optional<std::string> last_user_content(const std::vector<ChatMessage>& history);

}  // namespace kirv
