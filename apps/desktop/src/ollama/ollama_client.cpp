#include "ollama/ollama_client.h"

namespace kirv {

Result<OllamaClient> OllamaClient::create() {
    HttpSettings settings;
    settings.total_timeout = kOllamaStateTimeout;
    return OllamaClient{kOllamaBaseUrl, KIRV_TRY(HttpClient::create(settings))};
}

}  // namespace kirv
