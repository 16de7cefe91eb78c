// The dispatcher: exact names, decoding before the body, where commands run,
// and one answer per call.
#include "dispatch/dispatcher.h"

#include "test_shell.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

namespace kirv {
namespace {

using testing::TestShell;

// What one call led to: `served` is what invoke returned, `answers` counts the replies, and
// `result` keeps the latest one. It stays empty for a name that is not served.
struct Answer {
    bool served = false;
    int answers = 0;
    std::optional<Result<Json>> result;
};

// Makes one call and waits for its reply. The reply callback shares ownership of the Answer, so a
// reply that comes after this function has returned still writes to live memory. The caller gets a
// copy, which such a late reply no longer changes.
Answer call(Dispatcher& dispatcher, TestShell& shell, const std::string& name, const char* args) {
    auto answer = std::make_shared<Answer>();
    answer->served = dispatcher.invoke(name, Json::parse(args), [answer](Result<Json> r) {
        ++answer->answers;
        answer->result = std::move(r);
    });
    // Replies of worker commands arrive through the shell's loop, so it has to be drained here. A
    // call that was not served has no reply to wait for.
    if (answer->served)
        shell.drain_until([&] { return answer->answers > 0; });
    return *answer;
}

// Turns every outcome into one string, so that the case table can hold refusals, errors and JSON
// results side by side.
std::string show(const Answer& a) {
    if (!a.served)
        return "not served";
    if (!a.result)
        return "unanswered";
    return a.result->ok() ? to_json_text(a.result->value()) : "error: " + a.result->error().message;
}

// Commands shaped like the real ones, answering what they decoded.
CommandTable shaped_table() {
    // Starting from the full table keeps `ping` and `memory_get` as they are. The names added
    // below must be new to it, because add throws on a duplicate.
    CommandTable table = build_command_table();
    table.add({"ai_complete", RunsOn::Worker, [](const Args& a, CommandContext&) -> Result<Json> {
                   // A failed decode leaves the body at once with its error, so the first bad
                   // argument in this order is the one reported: `{"prompt":"p"}` is answered with
                   // the missing `system`.
                   auto system = KIRV_TRY(a.text("system"));
                   auto prompt = KIRV_TRY(a.text("prompt"));
                   auto model = KIRV_TRY(a.optional_text("model"));
                   // The bounds are those of an unsigned 32-bit number: 4294967295 is accepted,
                   // while 4294967296 and -1 are errors and are not wrapped round.
                   auto max_tokens = KIRV_TRY(a.optional_u32("maxTokens"));
                   // Empty optionals are written as null, so the answer shows that an absent
                   // `model` and an explicit null decode alike.
                   return Json{{"system", system},
                               {"prompt", prompt},
                               {"model", model ? Json(*model) : Json(nullptr)},
                               {"maxTokens", max_tokens ? Json(*max_tokens) : Json(nullptr)}};
               }});
    table.add({"explodes", RunsOn::Worker,
               [](const Args&, CommandContext&) -> Result<Json> { throw std::runtime_error("internal fault"); }});
    // The unfinished object makes the JSON library throw inside the body. The message is the
    // library's own, which is why the test checks only the "error: " prefix.
    table.add({"explodes_sync", RunsOn::MainThread,
               [](const Args&, CommandContext&) -> Result<Json> { return Json::parse("{"); }});
    return table;
}

TEST(Dispatcher, AnswersEveryCallOnceWithTheExactTexts) {
    TestShell shell;
    Dispatcher dispatcher(shaped_table(), shell);
    const std::vector<std::tuple<std::string, const char*, std::string>> cases{
        {"ping", "{}", R"("pong")"},
        {"ping", R"({"any":"thing"})", R"("pong")"},
        {"ping", "null", R"("pong")"},
        {"Ping", "{}", "not served"},
        {"ping ", "{}", "not served"},
        {"", "{}", "not served"},
        {"memory_get", "{}",
         "error: invalid args `key` for command `memory_get`: command memory_get missing required key key"},
        // Decoded arguments reach the body, which needs the state that no setup hook registered here.
        {"memory_get", R"({"key":"kirv.ai.thread.x"})", "error: the application state is not registered"},
        {"ai_complete", R"({"system":"s","prompt":"p","maxTokens":4294967295})",
         R"({"system":"s","prompt":"p","model":null,"maxTokens":4294967295})"},
        {"ai_complete", R"({"system":"s","prompt":"p","maxTokens":-1})",
         "error: invalid args `maxTokens` for command `ai_complete`: invalid value: integer `-1`, expected u32"},
        {"ai_complete", R"({"system":"s","prompt":"p","maxTokens":4294967296})",
         "error: invalid args `maxTokens` for command `ai_complete`: invalid value: integer `4294967296`, expected "
         "u32"},
        {"ai_complete", R"({"prompt":"p"})",
         "error: invalid args `system` for command `ai_complete`: command ai_complete missing required key system"},
        {"ai_complete", R"({"system":"s","prompt":"p","model":null})",
         R"({"system":"s","prompt":"p","model":null,"maxTokens":null})"},
        {"explodes", "{}", "error: internal fault"},
    };
    for (const auto& [name, args, expected] : cases) {
        auto answer = call(dispatcher, shell, name, args);
        EXPECT_EQ(show(answer), expected) << name << " " << args;
        if (answer.served) {
            // Catches a second reply that came while the loop was being drained.
            EXPECT_EQ(answer.answers, 1) << name;
        }
    }
    EXPECT_EQ(Dispatcher::not_found_text("Ping"), "Command Ping not found");
    // A JSON exception inside a synchronous body is answered, not thrown out of the loop.
    EXPECT_TRUE(show(call(dispatcher, shell, "explodes_sync", "{}")).starts_with("error: "));
}

// Fills the pool with calls that cannot finish, then checks that a main-thread command still gets
// through.
TEST(Dispatcher, AnswersSynchronousCallsWhileAsynchronousOnesWait) {
    TestShell shell;
    CommandTable table = build_command_table();
    std::promise<void> release;
    // A shared future lets all the blocked bodies wait for the same release.
    auto released = release.get_future().share();
    std::atomic<int> waiting{0};
    // The body uses the counter and the future by reference, so these locals must stay alive until
    // the last worker has finished.
    table.add({"ollama_models", RunsOn::Worker, [&](const Args&, CommandContext&) -> Result<Json> {
                   ++waiting;
                   released.wait();
                   return Json("models");
               }});
    Dispatcher dispatcher(std::move(table), shell);

    // More long waits than the pool has threads: the pool grows for the quick one.
    const int long_calls = static_cast<int>(std::thread::hardware_concurrency()) + 2;
    std::vector<std::string> order;
    for (int i = 0; i < long_calls; ++i)
        ASSERT_TRUE(dispatcher.invoke("ollama_models", Json::object(),
                                      [&](Result<Json> r) { order.push_back(r.value().get<std::string>()); }));
    // Goes on only when every long body is really running. Without this, `ping` could be answered
    // before the workers were blocked, and the test would prove nothing.
    while (waiting.load() < long_calls)
        std::this_thread::yield();

    ASSERT_TRUE(dispatcher.invoke("ping", Json::object(), [&](Result<Json> r) { order.push_back(r.value()); }));
    // The loop has not been drained since the call, so `ping` must have been answered inside
    // invoke itself.
    EXPECT_EQ(order, std::vector<std::string>{"pong"});

    release.set_value();
    // All long answers plus the one for `ping`: 10 long calls make 11 entries.
    ASSERT_TRUE(shell.drain_until([&] { return order.size() == static_cast<std::size_t>(long_calls) + 1; }));
    EXPECT_EQ(order.back(), "models");
}

TEST(Dispatcher, AnswersAsynchronousCommandsOnTheMainLoopAfterTheirEvents) {
    TestShell shell;
    CommandTable table;
    table.add({"stream", RunsOn::Worker, [](const Args&, CommandContext& context) -> Result<Json> {
                   for (int i = 0; i < 50; ++i)
                       context.shell.emit("chat-stream:c", Json(i));
                   context.shell.emit("chat-stream-end:c", Json(nullptr));
                   return Json(nullptr);
               }});
    Dispatcher dispatcher(std::move(table), shell);
    std::size_t events_at_answer = 0;
    bool answered = false;
    ASSERT_TRUE(dispatcher.invoke("stream", Json::object(), [&](Result<Json>) {
        // Counted at the moment of the answer. If the answer overtook any event, the number would
        // be below 51, that is 50 chunks and one end event.
        events_at_answer = shell.events.size();
        answered = true;
    }));
    ASSERT_TRUE(shell.drain_until([&] { return answered; }));
    EXPECT_EQ(events_at_answer, 51u);
    EXPECT_EQ(shell.events.back().first, "chat-stream-end:c");
}

TEST(CommandTable, RefusesADuplicateName) {
    CommandTable table = build_command_table();
    // The null body is never run: the name alone makes add throw.
    EXPECT_THROW(table.add({"ping", RunsOn::MainThread, nullptr}), std::logic_error);
}

}  // namespace
}  // namespace kirv
