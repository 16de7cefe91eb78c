// The model server's state for the pages: `ollama_status` (never fails) and
// `ollama_models` with a suggested model, both through the state's client with
// its 3-second time-out. Nothing is stored, cached or audited.
#include "ai/model_list.h"
#include "commands/command_state.h"
#include "commands/register.h"

namespace kirv {

namespace {

Result<Json> ollama_status(const Args&, CommandContext& context) {
    const OllamaClient& client = state_of(context).ollama;
    auto models = list_models(client);
    if (!models.ok())
        return Json{
            {"running", false}, {"baseUrl", client.base_url}, {"modelCount", 0}, {"error", models.error().message}};
    return Json{
        {"running", true}, {"baseUrl", client.base_url}, {"modelCount", models.value().size()}, {"error", nullptr}};
}

Result<Json> ollama_models(const Args&, CommandContext& context) {
    return model_list_to_json(KIRV_TRY(list_models(state_of(context).ollama)));
}

}  // namespace

void register_ollama(CommandTable& table) {
    table.add({"ollama_models", RunsOn::Worker, ollama_models});
    table.add({"ollama_status", RunsOn::Worker, ollama_status});
}

}  // namespace kirv
