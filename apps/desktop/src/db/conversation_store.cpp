/*
 * Creates, finds, lists and deletes chat conversations and their messages with plain SQL, and
 * turns them into JSON for the page. Inserts fill the struct first and bind its fields, so the
 * caller gets back the values that were written without a second read. Reads go through one row
 * mapper per table, which looks columns up by name and passes on the first error. No function
 * opens a transaction of its own, so a caller that needs several steps to stand or fall together
 * must supply one.
 */
#include "db/conversation_store.h"

#include "common/timestamp.h"
#include "common/uuid.h"

namespace kirv {

namespace {

constexpr std::string_view kConversationColumns = "id, project_id, title, created_at, updated_at";

// Keeps the key in the JSON with an explicit null when there is no value, so the object has the
// same keys for every conversation.
Json optional_text(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json(nullptr);
}

// Columns are found by name, so their order in the SELECT is free, but each name used here must be
// among the selected columns. Only the project and the title may be NULL; a NULL elsewhere fails
// the read.
Result<Conversation> read_conversation(const Statement& row) {
    Conversation conversation;
    conversation.id = KIRV_TRY(row.text("id"));
    conversation.project_id = KIRV_TRY(row.optional_text("project_id"));
    conversation.title = KIRV_TRY(row.optional_text("title"));
    conversation.created_at = KIRV_TRY(row.text("created_at"));
    conversation.updated_at = KIRV_TRY(row.text("updated_at"));
    return conversation;
}

Result<Message> read_message(const Statement& row) {
    Message message;
    message.id = KIRV_TRY(row.text("id"));
    message.conversation_id = KIRV_TRY(row.text("conversation_id"));
    message.role = KIRV_TRY(row.text("role"));
    message.content = KIRV_TRY(row.text("content"));
    message.created_at = KIRV_TRY(row.text("created_at"));
    return message;
}

}  // namespace

Json conversation_to_json(const Conversation& conversation) {
    return Json{{"id", conversation.id},
                {"projectId", optional_text(conversation.project_id)},
                {"title", optional_text(conversation.title)},
                {"createdAt", conversation.created_at},
                {"updatedAt", conversation.updated_at}};
}

Json message_to_json(const Message& message) {
    return Json{{"id", message.id},
                {"conversationId", message.conversation_id},
                {"role", message.role},
                {"content", message.content},
                {"createdAt", message.created_at}};
}

Result<Conversation> insert_conversation(Database& db, const std::optional<std::string>& project_id) {
    Conversation conversation{new_uuid_v4(), project_id, std::nullopt, now_rfc3339(), {}};
    conversation.updated_at = conversation.created_at;
    // The title is a literal NULL in the SQL, so five columns need only four bound values, given
    // in placeholder order.
    KIRV_TRY(
        db.execute("INSERT INTO conversations (id, project_id, title, created_at, updated_at) "
                   "VALUES (?, ?, NULL, ?, ?)",
                   conversation.id, conversation.project_id, conversation.created_at, conversation.updated_at));
    return conversation;
}

Result<std::optional<Conversation>> find_newest_conversation(Database& db,
                                                             const std::optional<std::string>& project_id) {
    // In SQL, NULL = NULL is not true, so free-form conversations need the IS NULL pair. Both uses
    // of ?1 are one parameter, which is why a single bind is enough.
    Statement statement = KIRV_TRY(db.prepare("SELECT " + std::string(kConversationColumns) +
                                              " FROM conversations"
                                              " WHERE (project_id IS NULL AND ?1 IS NULL) OR project_id = ?1"
                                              " ORDER BY updated_at DESC LIMIT 1"));
    KIRV_TRY(statement.bind(project_id));
    if (!KIRV_TRY(statement.step()))
        return std::optional<Conversation>{};
    return std::optional<Conversation>{KIRV_TRY(read_conversation(statement))};
}

Result<Message> insert_message(Database& db, std::string_view conversation_id, std::string_view role,
                               std::string_view content) {
    Message message{new_uuid_v4(), std::string(conversation_id), std::string(role), std::string(content),
                    now_rfc3339()};
    KIRV_TRY(db.execute("INSERT INTO messages (id, conversation_id, role, content, created_at) VALUES (?, ?, ?, ?, ?)",
                        message.id, message.conversation_id, message.role, message.content, message.created_at));
    KIRV_TRY(db.execute("UPDATE conversations SET updated_at = ? WHERE id = ?", message.created_at,
                        message.conversation_id));
    return message;
}

Result<std::vector<Message>> list_conversation_messages(Database& db, std::string_view conversation_id) {
    // Messages with the same created_at text are ordered by rowid, which normally follows the
    // order of insertion.
    Statement statement = KIRV_TRY(
        db.prepare("SELECT id, conversation_id, role, content, created_at FROM messages WHERE conversation_id = ? "
                   "ORDER BY created_at, rowid"));
    KIRV_TRY(statement.bind(conversation_id));
    std::vector<Message> messages;
    while (KIRV_TRY(statement.step()))
        messages.push_back(KIRV_TRY(read_message(statement)));
    return messages;
}

Result<void> delete_conversation_row(Database& db, std::string_view conversation_id) {
    // The count of deleted rows is dropped, so an id that matches nothing still succeeds.
    KIRV_TRY(db.execute("DELETE FROM conversations WHERE id = ?", conversation_id));
    return {};
}

}  // namespace kirv
