// One item of a streamed reply: a chunk of text, or an error.
#pragma once

#include "kirv/inference/inference_error.h"

#include <optional>
#include <string>
#include <variant>

namespace kirv::inference {

struct ChatChunk {
    std::string delta;                         // empty when the line carried no message
    std::optional<std::string> finish_reason;  // "stop" on the line whose "done" is true

    bool operator==(const ChatChunk&) const = default;
};

using StreamItem = std::variant<ChatChunk, InferenceError>;

}  // namespace kirv::inference
