// The provider of one AI command call: its own copy of the model server's base
// URL (the state client's) and a new HTTP client without any time limit, kept
// for the call and dropped with it. The state's 3-second client is never used
// for chat requests.
#pragma once

#include "state/app_state.h"

#include <kirv/inference/ollama.h>
#include <kirv/result.h>

namespace kirv {

// Fails only when the HTTP client cannot be built, with the Http kind's text.
Result<inference::OllamaProvider> make_ai_provider(const AppState& state);

}  // namespace kirv
