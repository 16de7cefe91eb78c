#include "ollama/http_response.h"

namespace kirv {

Result<void> HttpResponse::error_for_status() const {
    if (status < 400 || status > 599)
        return {};
    std::string text = status < 500 ? "HTTP status client error (" : "HTTP status server error (";
    text += std::to_string(status);
    if (!reason.empty())
        text += " " + reason;
    text += ") for url (" + url + ")";
    return make_error(std::move(text));
}

}  // namespace kirv
