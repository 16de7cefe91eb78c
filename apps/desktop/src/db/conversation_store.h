// Chat conversations and their messages in projects.db. A conversation belongs
// to one imported project (its id) or to none (free-form chat); its messages go
// with it when it is deleted. Every function runs on a connection whose lock
// the caller holds, and errors are SQLite's own texts.
#pragma once

#include "db/database.h"

#include <kirv/json.h>
#include <kirv/result.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kirv {

struct Conversation {
    std::string id;
    std::optional<std::string> project_id;
    std::optional<std::string> title;  // never set by this program
    std::string created_at;
    std::string updated_at;
};

struct Message {
    std::string id;
    std::string conversation_id;
    std::string role;
    std::string content;
    std::string created_at;
};

// {"id","projectId","title","createdAt","updatedAt"}, in this order.
Json conversation_to_json(const Conversation& conversation);
// {"id","conversationId","role","content","createdAt"}, in this order.
Json message_to_json(const Message& message);

// A new conversation with a fresh id; one reading of the clock is both its
// creation and its update time.
Result<Conversation> insert_conversation(Database& db, const std::optional<std::string>& project_id);

// The conversation of `project_id` (or the free-form one, for none) with the
// largest update time, or none.
Result<std::optional<Conversation>> find_newest_conversation(Database& db,
                                                             const std::optional<std::string>& project_id);

// Stores one message with a fresh id and the current time, then moves the
// conversation's update time to that same time. A failed update leaves the
// message stored and answers the error. An unknown conversation fails on its
// foreign key and stores nothing.
Result<Message> insert_message(Database& db, std::string_view conversation_id, std::string_view role,
                               std::string_view content);

// The conversation's messages, oldest first (times compared as text).
Result<std::vector<Message>> list_conversation_messages(Database& db, std::string_view conversation_id);

// Deletes the conversation and, through the foreign key, its messages.
Result<void> delete_conversation_row(Database& db, std::string_view conversation_id);

}  // namespace kirv
