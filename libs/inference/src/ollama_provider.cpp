/*
 * Readies the HTTP layer for a command and words the error for a refused status. The client holds
 * no state, so creating one just reports whether the set-up worked.
 */
#include "kirv/inference/ollama.h"

#include "kirv/inference/curl_global.h"

namespace kirv::inference {

Result<StreamingHttpClient> StreamingHttpClient::create() {
    if (auto ready = initialise_curl(); !ready.ok())
        return InferenceError{InferenceError::Kind::Http, ready.error().message}.to_error();
    return StreamingHttpClient();
}

std::optional<std::string> http_status_error_text(long status, std::string_view reason, std::string_view url) {
    if (status < 400 || status > 599)
        return std::nullopt;
    std::string text = status < 500 ? "HTTP status client error (" : "HTTP status server error (";
    text += std::to_string(status);
    // HTTP/2 has no reason phrase; the text then reads "(404)" without a trailing space.
    if (!reason.empty()) {
        text += ' ';
        text += reason;
    }
    text += ") for url (";
    text += url;
    text += ')';
    return text;
}

}  // namespace kirv::inference
