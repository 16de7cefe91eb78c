/*
 * Turns the page's JSON history into messages, then derives from them the turns to send and the
 * latest user text. Reading is all or nothing: the first bad element ends it with that element's
 * error and no partial list. The two derivations only compare role strings, since reading accepts
 * any string as a role.
 */
#include "ai/chat_messages.h"

#include <algorithm>

namespace kirv {

namespace {

Result<std::string> read_text(const Json& value) {
    if (!value.is_string())
        return make_error(invalid_type_text(value, "a string"));
    return value.get<std::string>();
}

Result<ChatMessage> read_chat_message(const Json& value) {
    if (value.is_array()) {
        // The array form needs exactly two elements, while extra keys in the object form are
        // ignored.
        if (value.size() != 2)
            return make_error("invalid length " + std::to_string(value.size()) + ", expected 2 elements");
        return ChatMessage{KIRV_TRY(read_text(value[0])), KIRV_TRY(read_text(value[1]))};
    }
    if (!value.is_object())
        return make_error(invalid_type_text(value, "struct ChatMessage"));
    ChatMessage message;
    // Role is checked first, so an empty object reports the missing `role`, not `content`.
    for (const char* field : {"role", "content"}) {
        auto found = value.find(field);
        if (found == value.end())
            return make_error(std::string("missing field `") + field + "`");
        (std::string_view(field) == "role" ? message.role : message.content) = KIRV_TRY(read_text(*found));
    }
    return message;
}

}  // namespace

Result<std::vector<ChatMessage>> read_chat_messages(const Json& value) {
    if (!value.is_array())
        return make_error(invalid_type_text(value, "a sequence"));
    std::vector<ChatMessage> messages;
    for (const auto& element : value)
        messages.push_back(KIRV_TRY(read_chat_message(element)));
    return messages;
}

std::vector<inference::ChatTurn> history_turns(const std::vector<ChatMessage>& history) {
    std::vector<inference::ChatTurn> turns;
    for (const auto& message : history) {
        if (message.role == "system")
            continue;
        turns.push_back({message.role == "assistant" ? inference::ChatRole::Assistant : inference::ChatRole::User,
                         message.content});
    }
    return turns;
}

std::optional<std::string> last_user_content(const std::vector<ChatMessage>& history) {
    // Searches from the back for the exact role, so it can differ from the last user turn in
    // history_turns: for "user" then "tool", both are sent as user turns, but this returns the
    // first one's content.
    const auto last = std::find_if(history.rbegin(), history.rend(),
                                   [](const ChatMessage& message) { return message.role == "user"; });
    if (last == history.rend())
        return std::nullopt;
    return last->content;
}

}  // namespace kirv
