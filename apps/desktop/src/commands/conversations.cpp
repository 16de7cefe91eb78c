// Chat conversations and messages: the five synchronous commands over the
// conversation store. Each locks the projects connection for its own
// statements only.
#include "commands/command_state.h"
#include "commands/register.h"
#include "db/conversation_store.h"

namespace kirv {

namespace {

// Inserts without looking first, so two calls with the same projectId make two conversations;
// ensure_conversation is the one that reuses an existing conversation.
Result<Json> create_conversation(const Args& args, CommandContext& context) {
    const auto project_id = KIRV_TRY(args.optional_text("projectId"));
    auto db = state_of(context).projects_db.lock();
    return conversation_to_json(KIRV_TRY(insert_conversation(*db, project_id)));
}

Result<Json> ensure_conversation(const Args& args, CommandContext& context) {
    const auto project_id = KIRV_TRY(args.optional_text("projectId"));
    // One hold covers both the lookup and the insert, so two overlapping calls for a project
    // cannot both find nothing and both insert.
    auto db = state_of(context).projects_db.lock();
    // For a project with no conversation the first call falls through to the insert; a second call
    // finds that row and answers it, adding nothing.
    if (auto newest = KIRV_TRY(find_newest_conversation(*db, project_id)))
        return conversation_to_json(*newest);
    return conversation_to_json(KIRV_TRY(insert_conversation(*db, project_id)));
}

Result<Json> list_messages(const Args& args, CommandContext& context) {
    const auto conversation_id = KIRV_TRY(args.text("conversationId"));
    auto db = state_of(context).projects_db.lock();
    Json list = Json::array();
    // A failed query ends the command here, before anything is pushed, so the page never gets a
    // partial list.
    for (const auto& message : KIRV_TRY(list_conversation_messages(*db, conversation_id)))
        list.push_back(message_to_json(message));
    return list;
}

Result<Json> append_message(const Args& args, CommandContext& context) {
    const auto conversation_id = KIRV_TRY(args.text("conversationId"));
    const auto role = KIRV_TRY(args.text("role"));
    const auto content = KIRV_TRY(args.text("content"));
    // All three arguments are read before the lock is taken, so a missing one ends the command
    // without holding the connection.
    auto db = state_of(context).projects_db.lock();
    return message_to_json(KIRV_TRY(insert_message(*db, conversation_id, role, content)));
}

Result<Json> delete_conversation(const Args& args, CommandContext& context) {
    const auto conversation_id = KIRV_TRY(args.text("conversationId"));
    auto db = state_of(context).projects_db.lock();
    // Only a failure is passed on; whatever a successful delete yields is dropped, and the page
    // gets null.
    KIRV_TRY(delete_conversation_row(*db, conversation_id));
    return Json(nullptr);
}

}  // namespace

void register_conversations(CommandTable& table) {
    table.add({"create_conversation", RunsOn::MainThread, create_conversation});
    table.add({"ensure_conversation", RunsOn::MainThread, ensure_conversation});
    table.add({"list_messages", RunsOn::MainThread, list_messages});
    table.add({"append_message", RunsOn::MainThread, append_message});
    table.add({"delete_conversation", RunsOn::MainThread, delete_conversation});
}

}  // namespace kirv
