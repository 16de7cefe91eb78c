// The reply of one chat request as a single-consumer sequence of items, read
// from the connection as the model writes. The stream owns the response:
// dropping it closes the connection, also in the middle of the reply.
#pragma once

#include "kirv/inference/chat_chunk.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kirv::inference {

class ChatStream {
public:
    struct Transfer;

    explicit ChatStream(std::unique_ptr<Transfer> transfer);
    ChatStream(ChatStream&&) noexcept;
    ChatStream& operator=(ChatStream&&) noexcept;
    ~ChatStream();

    // Waits for the next item; none at the end of the sequence. Items may follow
    // a Json error item; a Stream or Http error item is the last one. The
    // sequence ends with the body, not with the line whose "done" is true.
    std::optional<StreamItem> next();

private:
    std::unique_ptr<Transfer> m_transfer;
};

// What a caller read of one reply.
struct Reply {
    std::string text;                     // every delta, joined in order
    std::optional<InferenceError> error;  // the error item that stopped the reading
};

// Reads `stream` up to the first chunk that carries a finish reason, the first
// error item or the end of the sequence, whichever comes first. `on_delta` sees
// each non-empty delta the moment its line has been read.
Reply read_reply(ChatStream& stream, const std::function<void(const std::string&)>& on_delta = {});

}  // namespace kirv::inference
