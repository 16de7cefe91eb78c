/*
 * Fetches the model server's tags, checks the JSON into TagModel values and turns them into the
 * page's answer with a suggested model. list_models hands the body to read_tags_response, which
 * reads the entries through read_tag_model; model_list_to_json calls suggest_model on the finished
 * list. One malformed entry fails the whole list with the same error as an unreadable body.
 */
#include "ai/model_list.h"

#include <kirv/json_reader.h>

#include <array>

namespace kirv {

namespace {

// The order is the priority. The sized tags stand before the bare family name, which as a prefix
// would match them too.
constexpr std::array<std::string_view, 6> kPreferences{
    "qwen2.5-coder:32b", "qwen2.5-coder:14b", "qwen2.5-coder:7b", "qwen2.5-coder", "deepseek-coder", "codellama",
};

Error decoding_error() {
    return make_error("error decoding response body");
}

Result<TagModel> read_tag_model(const Json& value) {
    if (!value.is_object())
        return decoding_error();
    TagModel model;
    auto name = value.find("name");
    if (name == value.end() || !name->is_string())
        return decoding_error();
    model.name = name->get<std::string>();
    // A missing size keeps 0, but a null, negative or fractional one fails the entry.
    if (auto size = value.find("size"); size != value.end()) {
        if (!size->is_number_unsigned())
            return decoding_error();
        model.size = size->get<std::uint64_t>();
    }
    // Unlike for size, null counts as absent here.
    if (auto modified = value.find("modified_at"); modified != value.end() && !modified->is_null()) {
        if (!modified->is_string())
            return decoding_error();
        model.modified_at = modified->get<std::string>();
    }
    return model;
}

}  // namespace

Result<std::vector<TagModel>> read_tags_response(std::string_view body) {
    auto parsed = read_json(body, DuplicateKeys::Refuse);
    if (!parsed.ok() || !parsed.value().is_object())
        return decoding_error();
    auto models = parsed.value().find("models");
    if (models == parsed.value().end() || !models->is_array())
        return decoding_error();
    std::vector<TagModel> list;
    for (const auto& entry : *models)
        list.push_back(KIRV_TRY(read_tag_model(entry)));
    return list;
}

Result<std::vector<TagModel>> list_models(const OllamaClient& client) {
    auto response = KIRV_TRY(client.http_client.get(client.base_url + "/api/tags"));
    // An error status stops here, so its body is not read as a model list.
    KIRV_TRY(response.error_for_status());
    return read_tags_response(response.body);
}

std::optional<std::string> suggest_model(const std::vector<TagModel>& models) {
    // Preferences form the outer loop, so a 7b model listed first still loses to a 14b listed
    // last.
    for (auto preference : kPreferences) {
        for (const auto& model : models) {
            if (std::string_view(model.name).starts_with(preference))
                return model.name;
        }
    }
    if (models.empty())
        return std::nullopt;
    return models.front().name;
}

Json model_list_to_json(const std::vector<TagModel>& models) {
    Json list = Json::array();
    for (const auto& model : models) {
        list.push_back(Json{{"name", model.name},
                            {"sizeBytes", model.size},
                            {"modifiedAt", model.modified_at ? Json(*model.modified_at) : Json(nullptr)}});
    }
    auto suggested = suggest_model(models);
    return Json{{"models", std::move(list)}, {"suggested", suggested ? Json(*suggested) : Json(nullptr)}};
}

}  // namespace kirv
