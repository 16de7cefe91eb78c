// The model server provider: its base URL and an HTTP client made for one AI
// command, and `chat_stream`, which sends one chat request and answers the
// reply as a stream of items once the server has answered the request.
#pragma once

#include "kirv/inference/chat_request.h"
#include "kirv/inference/stream.h"

#include <kirv/result.h>

#include <optional>
#include <string>
#include <string_view>

namespace kirv::inference {

// The HTTP client of one AI command: no time limit at all (a chat request may
// run as long as the model writes), up to 10 redirects, and never a proxy: the
// model server is on this machine, and a proxy would carry project names and
// code off it.
class StreamingHttpClient {
public:
    // Fails only when the HTTP layer cannot be initialised; the error is the Http
    // kind's display text.
    static Result<StreamingHttpClient> create();

private:
    StreamingHttpClient() = default;
};

struct OllamaProvider {
    std::string base_url;  // without a trailing slash, e.g. "http://localhost:11434"
    StreamingHttpClient http_client;
};

// POSTs `chat_request_body(request)` to "{base_url}/api/chat" with the header
// Content-Type "application/json" and waits for the response head. Fails with
// the Http kind's display text when the request was not sent ("HTTP error:
// error sending request for url ({url}): {detail}") or the status is 400-599
// ("HTTP error: HTTP status client error ({code} {reason}) for url ({url})", or
// "server error" for 500-599; the body is not read). Any other status gives the
// stream over the body.
Result<ChatStream> chat_stream(const OllamaProvider& provider, const ChatRequest& request);

// The status error text for 400-599; none for any other status.
std::optional<std::string> http_status_error_text(long status, std::string_view reason, std::string_view url);

}  // namespace kirv::inference
