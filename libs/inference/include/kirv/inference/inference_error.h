// The error of the streaming client. Its display text is what the AI commands
// hand on to the user unchanged.
#pragma once

#include <kirv/result.h>

#include <string>

namespace kirv::inference {

struct InferenceError {
    enum class Kind {
        Http,      // "HTTP error: {}" with the HTTP client's own text
        Json,      // "JSON error: {}" with the JSON reader's message
        Config,    // "Configuration error: {}"
        Provider,  // "Provider error: {}"
        Stream,    // "Stream parsing error: {}"
    };

    Kind kind = Kind::Http;
    std::string detail;

    std::string display_text() const;
    // The display text as the error value of a command.
    Error to_error() const { return make_error(display_text()); }

    bool operator==(const InferenceError&) const = default;
};

}  // namespace kirv::inference
