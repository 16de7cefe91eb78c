#include "ollama/http_response.h"

#include <kirv/inference/ollama.h>

namespace kirv {

Result<void> HttpResponse::error_for_status() const {
    // The same text as the streaming client's, for the model list and the chat alike.
    if (auto text = inference::http_status_error_text(status, reason, url))
        return make_error(std::move(*text));
    return {};
}

}  // namespace kirv
