// The page's message channel: one call is a JSON text {id, token, cmd, args}.
// The channel checks it, hands it to the service router or the dispatcher, and
// answers through `Answer(id, result)` exactly once when the call has an id.
#pragma once

#include "dispatch/dispatcher.h"
#include "shell/service_router.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace kirv {

class MessageChannel {
public:
    using Answer = std::function<void(std::int64_t id, Result<Json> result)>;

    // Larger messages are refused unread.
    static constexpr std::size_t kMaxMessageBytes = std::size_t{256} * 1024 * 1024;

    MessageChannel(Dispatcher& dispatcher, ServiceRouter& services, std::string token);

    // Called on the main loop for every message of a trusted sender.
    void receive(std::string_view text, const Answer& answer);

private:
    Dispatcher& m_dispatcher;
    ServiceRouter& m_services;
    std::string m_token;
};

// Reads the call id from the start of a message that could not be parsed, so
// that the refusal still reaches the waiting call.
std::optional<std::int64_t> salvage_call_id(std::string_view text);

}  // namespace kirv
