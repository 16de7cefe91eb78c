/*
 * Pairs the state's current base URL with a newly created streaming client, whose creation error
 * is passed on.
 */
#include "ai/ai_provider.h"

namespace kirv {

Result<inference::OllamaProvider> make_ai_provider(const AppState& state) {
    return inference::OllamaProvider{state.ollama.base_url, KIRV_TRY(inference::StreamingHttpClient::create())};
}

}  // namespace kirv
