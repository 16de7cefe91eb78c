// The client of the local model server that the application state keeps for the
// model list and the server status: the server's base URL and an HTTP client
// whose every request must finish within 3 seconds. The AI commands that talk to
// the model at length build clients of their own without that limit. The server
// is on this machine, so no request of either goes through a proxy: a proxy
// would carry project names and code off the machine.
#pragma once

#include "ollama/http_client.h"

#include <chrono>
#include <string>

namespace kirv {

inline constexpr std::chrono::milliseconds kOllamaStateTimeout{3000};

struct OllamaClient {
    std::string base_url;
    HttpClient http_client;

    // Builds the client for the server at `base_url` (the studio's is
    // config::kModelServerUrl) without contacting it; fails only when the HTTP client
    // cannot be initialised.
    static Result<OllamaClient> create(std::string base_url);
};

}  // namespace kirv
