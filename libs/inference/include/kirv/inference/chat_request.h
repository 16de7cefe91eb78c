// One chat request to the model server, as each caller builds it: the model,
// the turns in the order they are sent, and the two optional sampling options.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kirv::inference {

enum class ChatRole {
    System,
    User,
    Assistant,
};

// The role's text on the wire: "system", "user" or "assistant".
std::string_view wire_text(ChatRole role);

struct ChatTurn {
    ChatRole role = ChatRole::User;
    std::string content;  // UTF-8

    bool operator==(const ChatTurn&) const = default;
};

struct ChatRequest {
    std::string model;  // sent as is; no default is applied here
    std::vector<ChatTurn> messages;
    std::optional<std::uint32_t> max_tokens;  // the option "num_predict", only when present
    std::optional<float> temperature;         // the option "temperature", only when present
};

// The request body: one compact JSON object with the keys "model", "messages"
// (each turn as "role" then "content"), "stream" (true) and "options" (always
// present; "num_predict" then "temperature", each only when given). The
// temperature is the shortest decimal that reads back as the same 32-bit value
// (0.2 is written 0.2), or null when it is NaN or infinite. Strings use the
// standard JSON escapes; other characters below 0x20 are written \u00xx, and
// everything else, non-ASCII included, as its UTF-8 bytes.
std::string chat_request_body(const ChatRequest& request);

// The shortest decimal text that reads back as `value` when read as a 32-bit
// float; "null" for NaN and the infinities.
std::string shortest_f32_text(float value);

}  // namespace kirv::inference
