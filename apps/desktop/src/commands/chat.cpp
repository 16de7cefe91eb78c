// `ollama_chat_stream`: sends the page's chat history to the model and streams
// the reply back as events on the page's channel while the model writes. With a
// conversation given, the newest user message is stored before the model is
// asked and the whole reply (as far as it came) afterwards. A turn of a
// conversation begins only once the previous turn's reply is stored, so the
// stored thread keeps the order the page showed. The projects lock is held only
// around each single insert, never while waiting for the model.
#include "ai/ai_provider.h"
#include "ai/chat_messages.h"
#include "ai/chat_stream_events.h"
#include "ai/project_context.h"
#include "audit/audit_log.h"
#include "commands/command_state.h"
#include "commands/register.h"
#include "db/conversation_store.h"

namespace kirv {

namespace {

struct ChatStreamCall {
    std::string channel_id;
    std::vector<ChatMessage> messages;
    std::string model;
    std::optional<float> temperature;
    std::optional<std::uint32_t> max_tokens;
    std::optional<std::string> project_id;
    std::optional<std::string> conversation_id;
};

// A failed store is neither reported nor retried (an unknown conversation
// fails on its foreign key).
void store_message(AppState& state, const std::optional<std::string>& conversation_id, std::string_view role,
                   std::string_view content) {
    if (!conversation_id)
        return;
    auto db = state.projects_db.lock();
    (void)insert_message(*db, *conversation_id, role, content);
}

Result<Json> stream_reply(const ChatStreamCall& call, AppState& state, ChatStreamEvents& events) {
    inference::ChatRequest request{call.model, {}, call.max_tokens, call.temperature};
    if (auto context = project_context_prompt(state, call.project_id))
        request.messages.push_back({inference::ChatRole::System, std::move(*context)});

    const auto turn = state.chat_turns.begin(call.conversation_id);
    if (auto user = last_user_content(call.messages))
        store_message(state, call.conversation_id, "user", *user);

    for (auto& turn : history_turns(call.messages))
        request.messages.push_back(std::move(turn));

    inference::Reply reply;
    {
        auto provider = make_ai_provider(state);
        auto stream = provider.ok() ? inference::chat_stream(provider.value(), request) : provider.release_error();
        if (!stream.ok()) {
            events.error(stream.error().message);
            events.end();
            return stream.release_error();
        }
        reply = inference::read_reply(stream.value(), [&events](const std::string& delta) { events.delta(delta); });
    }
    if (reply.error)
        events.error(reply.error->display_text());
    events.end();

    if (!reply.text.empty())
        store_message(state, call.conversation_id, "assistant", reply.text);
    (void)write_audit_entry(state.audit_db, kActorUser, "ollama_chat_stream_completed",
                            "model=" + call.model + ", chars=" + std::to_string(reply.text.size()));
    return Json(nullptr);
}

Result<Json> ollama_chat_stream(const Args& args, CommandContext& context) {
    ChatStreamCall call;
    call.channel_id = KIRV_TRY(args.text("channelId"));
    call.messages = KIRV_TRY(args.structured<std::vector<ChatMessage>>("messages", read_chat_messages));
    call.model = KIRV_TRY(args.text("model"));
    call.temperature = KIRV_TRY(args.optional_f32("temperature"));
    call.max_tokens = KIRV_TRY(args.optional_u32("maxTokens"));
    call.project_id = KIRV_TRY(args.optional_text("projectId"));
    call.conversation_id = KIRV_TRY(args.optional_text("conversationId"));
    AppState& state = state_of(context);

    // From here on the page's stream always ends: on a fault, with the fault's
    // text as its error event.
    ChatStreamEvents events(context.shell, call.channel_id);
    try {
        return stream_reply(call, state, events);
    } catch (const std::exception& fault) {
        events.error(fault.what());
        throw;
    }
}

}  // namespace

void register_chat(CommandTable& table) {
    table.add({"ollama_chat_stream", RunsOn::Worker, ollama_chat_stream});
}

}  // namespace kirv
