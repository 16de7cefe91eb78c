/*
 * Overrides two HTTP defaults, the total time-out and the proxy use, and passes on a failure to
 * create the HTTP client.
 */
#include "ollama/ollama_client.h"

namespace kirv {

Result<OllamaClient> OllamaClient::create(std::string base_url) {
    HttpSettings settings;
    settings.total_timeout = kOllamaStateTimeout;
    settings.proxy = ProxyUse::Never;
    return OllamaClient{std::move(base_url), KIRV_TRY(HttpClient::create(settings))};
}

}  // namespace kirv
