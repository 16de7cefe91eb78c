// The request body is written by hand rather than through a JSON value so that
// the key order and the temperature's text are exactly as specified.
#include "kirv/inference/chat_request.h"

#include <kirv/json.h>

#include <charconv>
#include <cmath>

namespace kirv::inference {

namespace {

void append_string(std::string& out, std::string_view text) {
    out += to_json_text(Json(std::string(text)));
}

}  // namespace

std::string shortest_f32_text(float value) {
    if (!std::isfinite(value))
        return "null";
    char text[64];
    auto [end, error] = std::to_chars(text, text + sizeof text, value);
    if (error != std::errc())
        return "null";
    return std::string(text, end);
}

std::string chat_request_body(const ChatRequest& request) {
    std::string out = "{\"model\":";
    append_string(out, request.model);
    out += ",\"messages\":[";
    for (std::size_t i = 0; i < request.messages.size(); ++i) {
        if (i > 0)
            out += ',';
        out += "{\"role\":";
        append_string(out, wire_text(request.messages[i].role));
        out += ",\"content\":";
        append_string(out, request.messages[i].content);
        out += '}';
    }
    out += "],\"stream\":true,\"options\":{";
    if (request.max_tokens)
        out += "\"num_predict\":" + std::to_string(*request.max_tokens);
    if (request.temperature) {
        if (request.max_tokens)
            out += ',';
        out += "\"temperature\":" + shortest_f32_text(*request.temperature);
    }
    out += "}}";
    return out;
}

}  // namespace kirv::inference
