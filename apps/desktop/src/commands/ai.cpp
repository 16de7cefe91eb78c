// `ai_complete`: one system prompt and one user prompt in, the whole reply out.
// The back end of every tool that does not stream; each completion is audited.
#include "ai/ai_provider.h"
#include "ai/default_model.h"
#include "audit/audit_log.h"
#include "commands/command_state.h"
#include "commands/register.h"

#include <algorithm>

namespace kirv {

namespace {

// Limits what the page asks for: a maxTokens of 20000 becomes 16000, while 500 or 0 is passed on
// as it is.
constexpr std::uint32_t kMaxTokensCap = 16000;
constexpr std::uint32_t kDefaultMaxTokens = 6000;
constexpr float kTemperature = 0.2f;

// Blocks until the whole reply is in, so it is registered to run on a worker.
Result<Json> ai_complete(const Args& args, CommandContext& context) {
    const auto system = KIRV_TRY(args.text("system"));
    const auto prompt = KIRV_TRY(args.text("prompt"));
    const auto model = KIRV_TRY(args.optional_text("model")).value_or(kDefaultModel);
    const auto max_tokens = KIRV_TRY(args.optional_u32("maxTokens"));
    AppState& state = state_of(context);

    inference::ChatRequest request{model,
                                   {{inference::ChatRole::System, system}, {inference::ChatRole::User, prompt}},
                                   max_tokens ? std::min(*max_tokens, kMaxTokensCap) : kDefaultMaxTokens,
                                   kTemperature};
    // Declared outside the block so that it outlives the provider and the stream, which are gone
    // before the audit write.
    inference::Reply reply;
    {
        const auto provider = KIRV_TRY(make_ai_provider(state));
        auto stream = KIRV_TRY(inference::chat_stream(provider, request));
        reply = inference::read_reply(stream);
    }
    // A reply that breaks off fails as a whole: the text received so far is dropped and no audit
    // entry is written.
    if (reply.error)
        return reply.error->to_error();

    (void)write_audit_entry(state.audit_db, kActorUser, "ai_complete", model);
    // The model goes back too, since it may be the default.
    return Json{{"text", reply.text}, {"model", model}};
}

}  // namespace

void register_ai(CommandTable& table) {
    table.add({"ai_complete", RunsOn::Worker, ai_complete});
}

}  // namespace kirv
