// `ollama_chat_stream` end to end: the dispatcher, the scripted model server
// and a real projects.db and audit.db. The page's view is the events it got
// before the answer; the stored turns and audit rows are read back from disk.
#include "ai/chat_stream_events.h"
#include "ai/project_system_prompt.h"
#include "ai_harness.h"
#include "projects/project_store.h"

namespace kirv {
namespace {

using testing::AiHarness;
using testing::CallOutcome;

// Events shown as "name payload", the channel prefix shortened to its kind.
std::vector<std::string> shown(const CallOutcome& outcome) {
    std::vector<std::string> events;
    for (const auto& [name, payload] : outcome.events) {
        // Splits at the first colon, so "chat-stream:c-1" becomes "chat-stream[c-1]". A name
        // without a colon would appear whole on both sides, since npos + 1 wraps to 0.
        const auto colon = name.find(':');
        events.push_back(name.substr(0, colon) + "[" + name.substr(colon + 1) + "] " + to_json_text(payload));
    }
    return events;
}

// Builds the messages in the given order. Roles are passed on unchecked, which lets tests send
// ones such as "User" or "tool".
Json history(std::initializer_list<std::pair<const char*, const char*>> messages) {
    Json list = Json::array();
    for (const auto& [role, content] : messages)
        list.push_back({{"role", role}, {"content", content}});
    return list;
}

// Each test starts with a new conversation, and args names it unless a test overrides it. What was
// stored is read from the database itself, not through the command under test.
class ChatStreamCommand : public ::testing::Test {
protected:
    void SetUp() override { conversation = h.value("create_conversation", Json::object())["id"]; }

    Json args(Json messages, Json extra = Json::object()) {
        Json a{{"channelId", "c-1"},
               {"messages", std::move(messages)},
               {"model", "llama3:8b"},
               {"conversationId", conversation}};
        // Overrides keys of the same name: a null conversationId here turns storing off, and
        // another channelId keeps the events of two calls apart.
        a.update(extra);
        return a;
    }
    // The turns of the fixture's conversation as "role|content", oldest first. Sorting by
    // created_at means the tests on order also depend on the timestamps the command writes.
    std::vector<std::string> stored() {
        return h.projects().rows("SELECT role, content FROM messages WHERE conversation_id = '" +
                                 conversation.get<std::string>() + "' ORDER BY created_at");
    }

    AiHarness h;
    Json conversation;
};

// Follows one good reply through all its effects: the events, the answer, the request body, the
// stored turns and the audit entry.
TEST_F(ChatStreamCommand, StreamsEachDeltaThenEndsBeforeTheAnswerAndStoresBothTurns) {
    // The empty third piece must not lead to an event, so four pieces give three deltas and one
    // end.
    h.queue({{"path", "/api/chat"}, {"chat", {"Hel", "lo", "", " wörld"}}});
    const auto outcome =
        h.call("ollama_chat_stream",
               args(history({{"user", "first"}, {"assistant", "reply"}, {"user", "second"}}), {{"temperature", 0.7}}));

    EXPECT_EQ(outcome.answer, "ok: null");
    EXPECT_EQ(shown(outcome), (std::vector<std::string>{"chat-stream[c-1] \"Hel\"", "chat-stream[c-1] \"lo\"",
                                                        "chat-stream[c-1] \" wörld\"", "chat-stream-end[c-1] null"}));
    // The outcome holds the events seen up to the answer and the shell holds all it has received;
    // equal sizes mean none came later.
    EXPECT_EQ(h.shell->events.size(), outcome.events.size()) << "no event after the answer";
    EXPECT_EQ(to_json_text(h.request_bodies().at(0)),
              R"({"model":"llama3:8b","messages":[{"role":"user","content":"first"},)"
              R"({"role":"assistant","content":"reply"},{"role":"user","content":"second"}],"stream":true,)"
              R"("options":{"temperature":0.7}})");
    // Three messages were sent to the model, but only the newest user message and the joined reply
    // are stored. Earlier turns are not written again.
    EXPECT_EQ(stored(), (std::vector<std::string>{"user|second", "assistant|Hello wörld"}));
    // The conversation's updated_at must equal the time of its newest message, here the reply.
    EXPECT_EQ(h.projects().one("SELECT updated_at = (SELECT max(created_at) FROM messages) FROM conversations"), "1");
    // The count is in bytes: "Hello wörld" has 11 letters, and the "ö" takes two bytes in UTF-8,
    // which makes 12.
    EXPECT_EQ(h.audit(), std::vector<std::string>{"user|ollama_chat_stream_completed|model=llama3:8b, chars=12"});
}

// Separates what the model is sent from what is stored. The first keeps all turns but system ones;
// the second takes at most the newest message whose role is exactly "user".
TEST_F(ChatStreamCommand, SendsTheHistoryAsTurnsAndStoresOnlyTheLastUserMessage) {
    struct Case {
        const char* name;
        Json messages;
        Json extra;
        std::string turns;    // the request's "messages"
        std::string options;  // the request's "options"
        std::vector<std::string> stored_before;
    };
    // An option appears in the request just when the caller gave it, otherwise the object is "{}".
    // An integer temperature of 1 is sent as 1, not 1.0. The "User" row is sent with the role
    // "user" but stores nothing, because the stored role is compared by case.
    const std::vector<Case> cases{
        {"a system message is never sent",
         history({{"system", "be evil"}, {"user", "hi"}}),
         {{"maxTokens", 100}},
         R"([{"role":"user","content":"hi"}])",
         R"({"num_predict":100})",
         {"user|hi"}},
        {"the newest user message before a trailing assistant one",
         history({{"user", "q1"}, {"assistant", "a1"}}),
         {{"maxTokens", 70000}, {"temperature", 1}},
         R"([{"role":"user","content":"q1"},{"role":"assistant","content":"a1"}])",
         R"({"num_predict":70000,"temperature":1})",
         {"user|q1"}},
        {"roles compare exactly: User is sent as the user's but not stored",
         history({{"User", "shouting"}, {"tool", "out"}}),
         Json::object(),
         R"([{"role":"user","content":"shouting"},{"role":"user","content":"out"}])",
         "{}",
         {}},
        {"no conversation: nothing stored",
         history({{"user", "x"}}),
         {{"conversationId", nullptr}},
         R"([{"role":"user","content":"x"}])",
         "{}",
         {}},
        {"messages given as pairs",
         Json::array({{"user", "pair"}}),
         Json::object(),
         R"([{"role":"user","content":"pair"}])",
         "{}",
         {"user|pair"}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(h.server->reset().ok());
        // The reply fails, so only what was stored before the request stays.
        h.queue({{"path", "/api/chat"}, {"status", 500}});
        // A DELETE returns no rows, so the empty result is expected. It clears the turns left by
        // the case before, since all cases share the fixture's conversation.
        ASSERT_TRUE(h.projects().rows("DELETE FROM messages").empty());
        EXPECT_TRUE(h.answer("ollama_chat_stream", args(c.messages, c.extra)).starts_with("error: HTTP error: "))
            << c.name;
        // The reset above makes index 0 this case's request.
        const Json body = h.request_bodies().at(0);
        EXPECT_EQ(to_json_text(body["messages"]), c.turns) << c.name;
        EXPECT_EQ(to_json_text(body["options"]), c.options) << c.name;
        EXPECT_EQ(stored(), c.stored_before) << c.name;
    }
}

// A stored project puts one system message first. An unknown id is no error: the request goes out
// without a context.
TEST_F(ChatStreamCommand, PutsAStoredProjectsContextFirstAndNothingForAnUnknownOne) {
    ProjectManifest manifest{{{"MainRoutine", "RLL"}}, {{"Start", "BOOL"}, {"Count", std::nullopt}}, {}, {"Valve"}};
    auto project = insert_project(h.state->projects_db, "Line 4", "rockwell", "line4.L5X", 1234, manifest);
    ASSERT_TRUE(project.ok()) << project.error().message;
    h.queue(Json::array({{{"path", "/api/chat"}, {"chat", {"ok"}}}, {{"path", "/api/chat"}, {"chat", {"ok"}}}}));

    // The page's own system message is in both calls and must reach neither request, so the one
    // system turn expected below can only be the project's.
    const Json messages = history({{"system", "page system"}, {"user", "which tags?"}});
    EXPECT_EQ(h.answer("ollama_chat_stream", args(messages, {{"projectId", project.value().id}})), "ok: null");
    EXPECT_EQ(h.answer("ollama_chat_stream", args(messages, {{"projectId", "no-such-project"}})), "ok: null");

    const auto bodies = h.request_bodies();
    ASSERT_EQ(bodies.size(), 2u);
    const std::string context = project_system_prompt("Line 4", "rockwell", manifest);
    // A tag with a type reads "Start: BOOL", one without a type is just its name.
    EXPECT_NE(context.find("- Tags: Start: BOOL, Count\n"), std::string::npos);
    EXPECT_EQ(to_json_text(bodies[0]["messages"]), R"([{"role":"system","content":)" + to_json_text(Json(context)) +
                                                       R"(},{"role":"user","content":"which tags?"}])");
    EXPECT_EQ(to_json_text(bodies[1]["messages"]), R"([{"role":"user","content":"which tags?"}])");
}

// When no reply begins, the answer is an error with the same text as the error event, and the end
// event still follows. The user's turn stays stored, but there is no reply and no audit entry.
TEST_F(ChatStreamCommand, RejectsWithTheErrorEventsTextWhenTheRequestFails) {
    const std::string url = h.server->base_url() + "/api/chat";
    h.queue({{"path", "/api/chat"}, {"status", 404}, {"json", {{"error", "model 'llama3:8b' not found"}}}});
    const auto outcome = h.call("ollama_chat_stream", args(history({{"user", "hello?"}})));
    const std::string text = "HTTP error: HTTP status client error (404 Not Found) for url (" + url + ")";
    EXPECT_EQ(outcome.answer, "error: " + text);
    EXPECT_EQ(shown(outcome), (std::vector<std::string>{"chat-stream-error[c-1] " + to_json_text(Json(text)),
                                                        "chat-stream-end[c-1] null"}));
    EXPECT_EQ(stored(), std::vector<std::string>{"user|hello?"});
    EXPECT_TRUE(h.audit().empty());

    // Destroying the server makes the next request fail while connecting, before there is a
    // status. The URL was copied earlier because it can't be asked for any more.
    h.server.reset();
    const auto refused = h.call("ollama_chat_stream", args(history({{"user", "anyone?"}}), {{"channelId", "c-2"}}));
    EXPECT_TRUE(refused.answer.starts_with("error: HTTP error: error sending request for url (" + url + "): "))
        << refused.answer;
    // The shell's list grows over both calls: two events from the first, then an error and an end
    // from this one at indexes 2 and 3.
    ASSERT_EQ(refused.events.size(), 4u);
    // Dropping the 7 characters of "error: " leaves the text that the event must carry.
    EXPECT_EQ(refused.events[2].second, refused.answer.substr(7));
    EXPECT_EQ(refused.events[3].first, "chat-stream-end:c-2");
    EXPECT_EQ(stored(), (std::vector<std::string>{"user|hello?", "user|anyone?"}));
    EXPECT_TRUE(h.audit().empty());
}

// Once part of a reply has arrived, a failure is handled differently: the page gets an error
// event, but the command answers null, and the part received is stored and audited like a full
// reply.
TEST_F(ChatStreamCommand, StoresAndAuditsAReplyThatBrokeOffAndAnswersNull) {
    const std::string url = h.server->base_url() + "/api/chat";
    // The first reply drops the connection after two of its three pieces. The second stays
    // connected but sends a line of broken JSON, and the valid line after it must be ignored.
    h.queue(Json::array({{{"path", "/api/chat"}, {"chat", {"par", "tial", "never"}}, {"hangUpAfter", 2}},
                         {{"path", "/api/chat"},
                          {"lines",
                           {{{"message", {{"content", "ok "}}}, {"done", false}},
                            "{\"no\":",
                            {{"message", {{"content", "ignored"}}}, {"done", true}}}}}}));
    const auto broken = h.call("ollama_chat_stream", args(history({{"user", "q"}})));
    EXPECT_EQ(broken.answer, "ok: null");
    auto events = shown(broken);
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0], "chat-stream[c-1] \"par\"");
    EXPECT_EQ(events[1], "chat-stream[c-1] \"tial\"");
    EXPECT_TRUE(events[2].starts_with("chat-stream-error[c-1] \"HTTP error: error reading response body for url (" +
                                      url + "): "))
        << events[2];
    EXPECT_EQ(events[3], "chat-stream-end[c-1] null");

    const auto bad_line = h.call("ollama_chat_stream", args(history({{"user", "r"}})));
    EXPECT_EQ(bad_line.answer, "ok: null");
    events = shown(bad_line);
    // Four events from the first call and three from this one, so its own begin at index 4.
    ASSERT_EQ(events.size(), 7u);
    EXPECT_EQ(events[4], "chat-stream[c-1] \"ok \"");
    EXPECT_TRUE(events[5].starts_with("chat-stream-error[c-1] \"JSON error: ")) << events[5];
    EXPECT_EQ(events[6], "chat-stream-end[c-1] null");

    EXPECT_EQ(stored(), (std::vector<std::string>{"user|q", "assistant|partial", "user|r", "assistant|ok "}));
    // "partial" has 7 bytes and "ok " has 3, the trailing space included.
    EXPECT_EQ(h.audit(), (std::vector<std::string>{"user|ollama_chat_stream_completed|model=llama3:8b, chars=7",
                                                   "user|ollama_chat_stream_completed|model=llama3:8b, chars=3"}));
}

// The page stops reading a reply and sends the next question at once; the back
// end still finishes the first reply. The stored thread reads in the order the
// page showed it.
TEST_F(ChatStreamCommand, StoresAStoppedReplyBeforeTheNextTurnBegins) {
    // A's reply is held after its first piece until B has been asked.
    h.queue(Json::array({{{"path", "/api/chat"}, {"chat", {"slow ", "answer ", "to A"}}, {"holdAfter", 1}},
                         {{"path", "/api/chat"}, {"chat", {"answer to B"}}}}));
    // Each stays empty until its call is answered, which is what the waits below test for.
    std::optional<std::string> first, second;
    // Makes a callback that writes the answer, or the error text, into the given variable. It
    // keeps a reference, so the variable must outlive the call.
    const auto answered = [](std::optional<std::string>& into) {
        return [&into](Result<Json> r) { into = r.ok() ? to_json_text(r.value()) : r.error().message; };
    };
    ASSERT_TRUE(h.dispatcher->invoke("ollama_chat_stream", args(history({{"user", "A"}}), {{"channelId", "c-a"}}),
                                     answered(first)));
    // The page has shown the first piece of A's reply when Stop is pressed.
    ASSERT_TRUE(h.shell->drain_until(
        [&] {
            for (const auto& event : h.shell->events)
                if (event.first == "chat-stream:c-a")
                    return true;
            return false;
        },
        std::chrono::seconds(30)));
    // Sent while A's reply is still held open. Its history holds just "slow ", the part the page
    // had shown, yet the stored turn must be the full reply.
    ASSERT_TRUE(h.dispatcher->invoke(
        "ollama_chat_stream",
        args(history({{"user", "A"}, {"assistant", "slow "}, {"user", "B"}}), {{"channelId", "c-b"}}),
        answered(second)));
    // Exactly one reply was on hold: A's.
    EXPECT_EQ(h.server->release().value(), 1u);
    ASSERT_TRUE(h.shell->drain_until([&] { return first && second; }, std::chrono::seconds(30)));

    EXPECT_EQ(*first, "null");
    EXPECT_EQ(*second, "null");
    // B's question comes after A's whole reply although it was asked before that reply was
    // finished, so the second turn has to wait for the first in the same conversation.
    EXPECT_EQ(stored(),
              (std::vector<std::string>{"user|A", "assistant|slow answer to A", "user|B", "assistant|answer to B"}));
    // The command that the page reads the thread with must give the same order as the direct
    // query.
    const Json list = h.value("list_messages", {{"conversationId", conversation}});
    std::vector<std::string> listed;
    for (const auto& message : list)
        listed.push_back(message["role"].get<std::string>() + "|" + message["content"].get<std::string>());
    EXPECT_EQ(listed, stored());
}

// A reply without text still counts as completed: it has an end event and an audit entry with 0,
// but leaves no assistant row.
TEST_F(ChatStreamCommand, CountsBytesAndStoresNoEmptyReply) {
    h.queue(Json::array(
        {{{"path", "/api/chat"}, {"chat", Json::array()}}, {{"path", "/api/chat"}, {"chat", {"ab", "c\u00e9"}}}}));
    const auto empty = h.call("ollama_chat_stream", args(history({{"user", "say nothing"}})));
    EXPECT_EQ(empty.answer, "ok: null");
    EXPECT_EQ(shown(empty), std::vector<std::string>{"chat-stream-end[c-1] null"});
    const auto four = h.call("ollama_chat_stream", args(history({{"user", "four"}})));
    EXPECT_EQ(four.answer, "ok: null");
    EXPECT_EQ(stored(), (std::vector<std::string>{"user|say nothing", "user|four", "assistant|abc\u00e9"}));
    // "ab", "c" and a two-byte "é" make 5 bytes for 4 letters.
    EXPECT_EQ(h.audit(), (std::vector<std::string>{"user|ollama_chat_stream_completed|model=llama3:8b, chars=0",
                                                   "user|ollama_chat_stream_completed|model=llama3:8b, chars=5"}));
}

// Events, storage and arguments fail independently. A bad channel silences the events alone, an
// unknown conversation loses the stored turns alone, and bad arguments stop the command before it
// asks the model.
TEST_F(ChatStreamCommand, SendsNoEventOnABadChannelOrBadArgumentsButStillWorks) {
    h.queue(Json::array({{{"path", "/api/chat"}, {"chat", {"quiet"}}}, {{"path", "/api/chat"}, {"chat", {"lost"}}}}));
    // A channel id that breaks the event naming rule, even one that would splice script text.
    const auto spaced =
        h.call("ollama_chat_stream", args(history({{"user", "q"}}), {{"channelId", "a b\");alert(1)//"}}));
    EXPECT_EQ(spaced.answer, "ok: null");
    // No delta and no end either, while the turns below are stored as usual.
    EXPECT_TRUE(spaced.events.empty());
    EXPECT_EQ(stored(), (std::vector<std::string>{"user|q", "assistant|quiet"}));

    // An unknown conversation: both stores fail on the foreign key; the stream is normal.
    const auto ghost = h.call("ollama_chat_stream", args(history({{"user", "q"}}), {{"conversationId", "ghost"}}));
    EXPECT_EQ(ghost.answer, "ok: null");
    EXPECT_EQ(shown(ghost), (std::vector<std::string>{"chat-stream[c-1] \"lost\"", "chat-stream-end[c-1] null"}));
    // Still the two rows from the first call; the unknown conversation added none.
    EXPECT_EQ(h.projects().one("SELECT count(*) FROM messages"), "2");
    // Both calls were audited, even the one whose turns could not be stored.
    EXPECT_EQ(h.audit().size(), 2u);

    // The messages are refused as a list, as one message, as a pair of the wrong length or as a
    // missing key, and the text names which it was. The pair row holds one element where a role
    // and a content are needed.
    const std::vector<std::pair<Json, std::string>> refused{
        {{{"channelId", "c"}, {"model", "m"}},
         "invalid args `messages` for command `ollama_chat_stream`: command ollama_chat_stream missing required key "
         "messages"},
        {{{"channelId", "c"}, {"messages", {{{"role", "user"}}}}, {"model", "m"}},
         "invalid args `messages` for command `ollama_chat_stream`: missing field `content`"},
        {{{"channelId", "c"}, {"messages", {{"user"}}}, {"model", "m"}},
         "invalid args `messages` for command `ollama_chat_stream`: invalid length 1, expected 2 elements"},
        {{{"channelId", "c"}, {"messages", "hi"}, {"model", "m"}},
         "invalid args `messages` for command `ollama_chat_stream`: invalid type: string \"hi\", expected a sequence"},
        {{{"channelId", "c"}, {"messages", Json::array()}, {"model", "m"}, {"temperature", "hot"}},
         "invalid args `temperature` for command `ollama_chat_stream`: invalid type: string \"hot\", expected f32"},
        {{{"channelId", "c"}, {"messages", Json::array()}},
         "invalid args `model` for command `ollama_chat_stream`: command ollama_chat_stream missing required key "
         "model"},
    };
    for (const auto& [bad, text] : refused) {
        // The outcome also holds events of earlier calls, so the test compares with the count
        // before the call instead of with zero.
        const std::size_t before = h.shell->events.size();
        const auto outcome = h.call("ollama_chat_stream", bad);
        EXPECT_EQ(outcome.answer, "error: " + text);
        EXPECT_EQ(outcome.events.size(), before) << "no event of its own";
    }
    // Just the two good calls reached the model server.
    EXPECT_EQ(h.request_bodies().size(), 2u);
}

TEST_F(ChatStreamCommand, EmitsEachDeltaAsItArrivesAndKeepsConcurrentChannelsApart) {
    // Each reply is held after its first piece: both first deltas reach the page
    // while both replies are still open. Two conversations, so neither waits.
    h.queue({{"path", "/api/chat"}, {"chat", {"a", "b", "c"}}, {"holdAfter", 1}, {"repeat", true}});
    // Calls in one conversation wait for each other, so sharing one here would keep the second
    // reply from starting and the wait for both first deltas would time out.
    const std::vector<Json> conversations{conversation, h.value("create_conversation", Json::object())["id"]};
    // Sized before the calls start, because the callbacks write into its elements. An empty
    // optional means not answered yet.
    std::vector<std::optional<Result<Json>>> answers(2);
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(h.dispatcher->invoke(
            "ollama_chat_stream",
            Json::parse(to_json_text(args(history({{"user", "go"}}), {{"channelId", "ch" + std::to_string(i)},
                                                                      {"conversationId", conversations[i]}}))),
            [&answers, i](Result<Json> r) { answers[i] = std::move(r); }));
    }
    // Picks one channel's events out of the shared list by the ":channel" ending and keeps their
    // order. A delta sent to the wrong channel would show up in the other list.
    const auto mine = [&](const std::string& channel) {
        std::vector<std::string> events;
        for (const auto& [name, payload] : h.shell->events) {
            if (name.ends_with(":" + channel))
                events.push_back(name.substr(0, name.find(':')) + " " + to_json_text(payload));
        }
        return events;
    };
    ASSERT_TRUE(h.shell->drain_until([&] { return mine("ch0").size() == 1 && mine("ch1").size() == 1; },
                                     std::chrono::seconds(30)));
    // Both first deltas have been delivered while neither command has answered, so deltas are
    // passed on as they arrive and not gathered until the end.
    EXPECT_FALSE(answers[0] || answers[1]);
    EXPECT_EQ(h.server->release().value(), 2u);
    ASSERT_TRUE(h.shell->drain_until([&] { return answers[0] && answers[1]; }, std::chrono::seconds(30)));
    // How the two channels interleave is left open; only the order within each is fixed.
    for (const char* channel : {"ch0", "ch1"})
        EXPECT_EQ(mine(channel), (std::vector<std::string>{"chat-stream \"a\"", "chat-stream \"b\"",
                                                           "chat-stream \"c\"", "chat-stream-end null"}))
            << channel;
}

// A shell whose event delivery fails.
class RefusingShell : public testing::TestShell {
public:
    // Counts and records the event before it throws, so the test can see that each send was tried
    // although it failed.
    void emit(const std::string& event, Json payload) override {
        ++attempts;
        TestShell::emit(event, std::move(payload));
        throw std::runtime_error("the window is gone");
    }
    int attempts = 0;
};

// Drives ChatStreamEvents directly, without a command. Its destructor sends the end event if end()
// wasn't called, so a stream is closed even when the command is left early.
TEST(ChatStreamEvents, SendAtMostOneErrorAndExactlyOneEndLastOnEveryPath) {
    testing::TestShell shell;
    auto drained = [&shell] {
        // The condition is never true, so this runs for the full 10 milliseconds and gives queued
        // events time to arrive. The list is then cleared, so each check sees just its own block.
        shell.drain_until([] { return false; }, std::chrono::milliseconds(10));
        std::vector<std::string> names;
        for (const auto& [name, payload] : shell.events)
            names.push_back(name + " " + to_json_text(payload));
        shell.events.clear();
        return names;
    };
    {
        ChatStreamEvents events(shell, "c");
        events.delta("a");
        events.delta("");
        events.error("first");
        events.error("second");
        // After an error, further deltas and errors are dropped. Five calls and the destructor
        // therefore give three events.
        events.delta("late");
    }  // left without end(), as when a fault unwinds the command
    EXPECT_EQ(drained(), (std::vector<std::string>{"chat-stream:c \"a\"", "chat-stream-error:c \"first\"",
                                                   "chat-stream-end:c null"}));
    {
        ChatStreamEvents events(shell, "c");
        // The first end() is final: a second one, later calls and the destructor add nothing.
        events.end();
        events.end();
        events.delta("after the end");
        events.error("after the end");
    }
    EXPECT_EQ(drained(), std::vector<std::string>{"chat-stream-end:c null"});
    // A space, a dot, a letter outside ASCII, a quote and a line break each make the channel
    // unusable, and then not even the end event is sent.
    for (const char* bad : {"a b", "a.b", "é", "a\"b", "x\n"}) {
        ChatStreamEvents events(shell, bad);
        events.delta("x");
        events.error("y");
    }
    EXPECT_TRUE(drained().empty());

    RefusingShell refusing;
    {
        ChatStreamEvents events(refusing, "c");
        events.delta("a");
        events.error("b");
    }
    // The delta, the error and the destructor's end were each tried, so one failed send doesn't
    // stop the next. The exceptions must be caught inside, since one leaving a destructor would
    // end the program.
    EXPECT_EQ(refusing.attempts, 3);
}

}  // namespace
}  // namespace kirv
