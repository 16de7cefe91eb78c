// A small HTTP client over libcurl for requests that are read whole. Its
// settings are fixed when it is built; every request uses an easy handle of its
// own, so concurrent requests on one client never share a handle (and no
// connection is kept between requests). Requests go through the system proxy
// settings (the usual proxy environment variables) unless the settings say never.
//
// Error texts: "error sending request for url ({url}): {detail}" when no reply
// arrived, "error reading response body for url ({url}): {detail}" when the reply
// broke off; status errors come from `HttpResponse::error_for_status`.
#pragma once

#include "ollama/http_response.h"

#include <kirv/result.h>

#include <chrono>
#include <optional>
#include <string>

namespace kirv {

enum class ProxyUse {
    System,  // the usual proxy environment variables
    Never,   // always straight to the server
};

struct HttpSettings {
    // From the start of connecting to the end of the reply body; none when absent.
    std::optional<std::chrono::milliseconds> total_timeout;
    long max_redirects = 10;
    // TCP keep-alive: first probe after this much idleness, then every interval, at most `probes`.
    std::chrono::seconds keepalive_idle{15};
    std::chrono::seconds keepalive_interval{15};
    int keepalive_probes = 3;
    ProxyUse proxy = ProxyUse::System;
};

class HttpClient {
public:
    // Fails only when libcurl's network or TLS layer cannot be initialised.
    static Result<HttpClient> create(HttpSettings settings);

    const HttpSettings& settings() const { return m_settings; }

    // GET `url` with no body and no header of our own; follows redirects and
    // reads the whole reply. Any final status is a response, 2xx or not.
    Result<HttpResponse> get(const std::string& url) const;

private:
    explicit HttpClient(HttpSettings settings) : m_settings(settings) {}

    HttpSettings m_settings;
};

}  // namespace kirv
