// The model server's list of installed models, read on the state's client
// (3-second total time-out): GET "{base_url}/api/tags".
#pragma once

#include "ollama/ollama_client.h"

#include <kirv/json.h>
#include <kirv/result.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kirv {

struct TagModel {
    std::string name;
    std::uint64_t size = 0;                  // 0 when the server leaves it out
    std::optional<std::string> modified_at;  // passed on as text, not parsed

    bool operator==(const TagModel&) const = default;
};

// Reads the reply body {"models":[{"name", "size"?, "modified_at"?}, …]}; other
// keys are ignored. Anything else fails with "error decoding response body".
Result<std::vector<TagModel>> read_tags_response(std::string_view body);

// The installed models, in the server's order. Errors are the HTTP client's
// own texts: not sent or too slow ("error sending request for url (…): …"),
// status 400-599 (the status error), or a body that does not read.
Result<std::vector<TagModel>> list_models(const OllamaClient& client);

// The model to offer: the first model whose name starts with the first
// preference that any model matches ("qwen2.5-coder:32b", "qwen2.5-coder:14b",
// "qwen2.5-coder:7b", "qwen2.5-coder", "deepseek-coder", "codellama"; byte-wise,
// case-sensitive); else the first model; none for an empty list.
std::optional<std::string> suggest_model(const std::vector<TagModel>& models);

// {"models":[{"name","sizeBytes","modifiedAt"}],"suggested"}.
Json model_list_to_json(const std::vector<TagModel>& models);

}  // namespace kirv
