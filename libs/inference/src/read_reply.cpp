/*
 * Pulls items one by one and joins their deltas; text read before an error stays in the reply
 * beside it.
 */
#include "kirv/inference/stream.h"

namespace kirv::inference {

Reply read_reply(ChatStream& stream, const std::function<void(const std::string&)>& on_delta) {
    Reply reply;
    while (auto item = stream.next()) {
        if (auto* error = std::get_if<InferenceError>(&*item)) {
            reply.error = std::move(*error);
            break;
        }
        auto& chunk = std::get<ChatChunk>(*item);
        if (!chunk.delta.empty()) {
            reply.text += chunk.delta;
            if (on_delta)
                on_delta(chunk.delta);
        }
        // Tested after the delta is added, so text on the closing line is kept.
        if (chunk.finish_reason)
            break;
    }
    return reply;
}

}  // namespace kirv::inference
