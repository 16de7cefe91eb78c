// The conversation commands on a real projects.db: the newest conversation of a
// project, messages in time order, the cascade, and the storage errors.
#include "ai_harness.h"
#include "db/conversation_store.h"

#include <regex>

namespace kirv {
namespace {

using testing::AiHarness;

// Runs the conversation commands through AiHarness and compares whole JSON answers, error texts
// and the rows left in the database. Each test starts with its own harness, so row counts over a
// whole table cover just what that test stored. The last test calls the store functions directly
// on the locked database.
const std::regex kUuid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
// The fraction is absent or has exactly 3, 6 or 9 digits, and the offset is written out: a time
// ending in "Z" does not match.
const std::regex kTime(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d(\.\d{3}|\.\d{6}|\.\d{9})?\+00:00)");

TEST(Conversations, EnsureFindsTheNewestConversationOfAProjectOrMakesOne) {
    AiHarness h;
    const Json free1 = h.value("ensure_conversation", Json::object());
    EXPECT_TRUE(std::regex_match(free1["id"].get<std::string>(), kUuid));
    EXPECT_TRUE(std::regex_match(free1["createdAt"].get<std::string>(), kTime));
    // Comparing text rather than parsed JSON also fixes the key order. createdAt is used for both
    // times, so a new conversation must have updatedAt equal to it.
    EXPECT_EQ(to_json_text(free1), R"({"id":)" + to_json_text(free1["id"]) + R"(,"projectId":null,"title":null,)" +
                                       R"("createdAt":)" + to_json_text(free1["createdAt"]) + R"(,"updatedAt":)" +
                                       to_json_text(free1["createdAt"]) + "}");
    // A null projectId means the same as a missing one, and the second call finds the first
    // conversation instead of adding another.
    EXPECT_EQ(h.value("ensure_conversation", {{"projectId", nullptr}}), free1);

    // A project id that names no imported project is accepted as it is.
    const Json older = h.value("ensure_conversation", {{"projectId", "p-1"}});
    EXPECT_EQ(older["projectId"], "p-1");
    EXPECT_NE(older["id"], free1["id"]);
    const Json newer = h.value("create_conversation", {{"projectId", "p-1"}});
    EXPECT_EQ(h.value("ensure_conversation", {{"projectId", "p-1"}}), newer);

    // A message in the older conversation makes it the newest.
    const Json message =
        h.value("append_message", {{"conversationId", older["id"]}, {"role", "narrator"}, {"content", "once"}});
    const Json ensured = h.value("ensure_conversation", {{"projectId", "p-1"}});
    EXPECT_EQ(ensured["id"], older["id"]);
    // The message's own time becomes updatedAt, which is what moves this conversation ahead of the
    // newer one; createdAt stays as it was.
    EXPECT_EQ(ensured["updatedAt"], message["createdAt"]);
    EXPECT_EQ(ensured["createdAt"], older["createdAt"]);
    EXPECT_EQ(h.value("ensure_conversation", Json::object())["id"], free1["id"]);
    // Six ensure calls and one create leave three rows: the one without a project, the older and
    // the newer. The other four ensure calls inserted nothing.
    EXPECT_EQ(h.projects().one("SELECT count(*) FROM conversations"), "3");
}

TEST(Conversations, KeepMessagesInTimeOrderAndDeleteThemWithTheirConversation) {
    AiHarness h;
    const Json conversation = h.value("create_conversation", Json::object());
    const Json id = conversation["id"];
    std::vector<Json> stored;
    for (int i = 0; i < 20; ++i) {
        // Roles alternate from "user" at i = 0. The quotes, the accented letter and the line break
        // check that content survives storage and JSON escaping.
        stored.push_back(h.value("append_message", {{"conversationId", id},
                                                    {"role", i % 2 ? "assistant" : "user"},
                                                    {"content", "turn " + std::to_string(i) + " \"é\"\n"}}));
    }
    EXPECT_EQ(to_json_text(stored[0]), R"({"id":)" + to_json_text(stored[0]["id"]) + R"(,"conversationId":)" +
                                           to_json_text(id) + R"(,"role":"user","content":"turn 0 \"é\"\n",)" +
                                           R"("createdAt":)" + to_json_text(stored[0]["createdAt"]) + "}");
    // Whole objects are compared in the order they were appended, so a changed field fails as
    // surely as a wrong order.
    EXPECT_EQ(h.value("list_messages", {{"conversationId", id}}), Json(stored));
    // An unknown conversation gives an empty list, not an error.
    EXPECT_EQ(h.value("list_messages", {{"conversationId", "no-such"}}), Json::array());

    EXPECT_EQ(h.answer("delete_conversation", {{"conversationId", id}}), "ok: null");
    // No command deleted the messages themselves; they go with the only conversation.
    EXPECT_EQ(h.projects().one("SELECT count(*) FROM messages"), "0");
    EXPECT_EQ(h.value("list_messages", {{"conversationId", id}}), Json::array());
    // Deleting a conversation that is already gone still succeeds.
    EXPECT_EQ(h.answer("delete_conversation", {{"conversationId", id}}), "ok: null");
}

TEST(Conversations, AnswerStorageErrorsAndBadArgumentsAsText) {
    AiHarness h;
    EXPECT_EQ(h.answer("append_message", {{"conversationId", "ghost"}, {"role", "user"}, {"content", "x"}}),
              "error: FOREIGN KEY constraint failed");
    EXPECT_EQ(h.projects().one("SELECT count(*) FROM messages"), "0");
    // Conversation "c" does not exist either, yet the missing key is what gets reported: arguments
    // are checked before the insert can fail on the foreign key.
    EXPECT_EQ(h.answer("append_message", {{"conversationId", "c"}, {"role", "user"}}),
              "error: invalid args `content` for command `append_message`: command append_message missing required "
              "key content");
    EXPECT_EQ(h.answer("ensure_conversation", {{"projectId", 7}}),
              "error: invalid args `projectId` for command `ensure_conversation`: invalid type: integer `7`, "
              "expected a string");
    EXPECT_EQ(h.answer("list_messages", Json::object()),
              "error: invalid args `conversationId` for command `list_messages`: command list_messages missing "
              "required key conversationId");

    // A failed update after the insert answers the error and keeps the message.
    const Json id = h.value("create_conversation", Json::object())["id"];
    // The trigger stops updates of conversations but not inserts into messages, so append_message
    // fails only at its second write.
    ASSERT_TRUE(h.state->projects_db.lock()
                    ->execute_batch("CREATE TRIGGER no_touch BEFORE UPDATE ON conversations "
                                    "BEGIN SELECT RAISE(ABORT, 'conversations are frozen'); END")
                    .ok());
    EXPECT_EQ(h.answer("append_message", {{"conversationId", id}, {"role", "user"}, {"content", "kept"}}),
              "error: conversations are frozen");
    // The insert is not rolled back with the failed update, so a caller that gets this error may
    // still find its message stored.
    EXPECT_EQ(h.projects().rows("SELECT content FROM messages"), std::vector<std::string>{"kept"});
}

TEST(ConversationStore, StoresTheMessageTimeAsTheConversationsUpdateTime) {
    AiHarness h;
    auto db = h.state->projects_db.lock();
    auto conversation = insert_conversation(*db, std::string("p"));
    ASSERT_TRUE(conversation.ok());
    auto message = insert_message(*db, conversation.value().id, "user", "hi");
    ASSERT_TRUE(message.ok()) << message.error().message;
    auto newest = find_newest_conversation(*db, std::string("p"));
    // ok() covers a failed query and the inner optional covers no match; the order matters, as
    // value() is read only after ok().
    ASSERT_TRUE(newest.ok() && newest.value());
    EXPECT_EQ(newest.value()->updated_at, message.value().created_at);
    // Rules out the case where the times agree merely because updated_at never moved from its
    // first value.
    EXPECT_NE(newest.value()->updated_at, conversation.value().updated_at);
}

}  // namespace
}  // namespace kirv
