// The client of the local model server that the application state keeps for the
// model list and the server status: the server's base URL and an HTTP client
// whose every request must finish within 3 seconds. The AI commands that talk to
// the model at length build clients of their own without that limit.
#pragma once

#include "ollama/http_client.h"

#include <chrono>
#include <string>

namespace kirv {

// Scheme http, the loopback host by name, port 11434, no trailing slash.
inline constexpr const char* kOllamaBaseUrl = "http://localhost:11434";
inline constexpr std::chrono::milliseconds kOllamaStateTimeout{3000};

struct OllamaClient {
    std::string base_url;
    HttpClient http_client;

    // Builds the client without contacting the server; fails only when the
    // HTTP client cannot be initialised.
    static Result<OllamaClient> create();
};

}  // namespace kirv
