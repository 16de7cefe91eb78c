// The page's message channel: routing, the sender token, the grants of the
// shell's services and bad input that must never crash the process.
#include "shell/message_channel.h"

#include "test_shell.h"

#include <gtest/gtest.h>

namespace kirv {
namespace {

using testing::TestShell;

class Channel : public ::testing::Test, public WindowQueries {
protected:
    Result<Json> query(const std::string& what) override {
        if (what == "inner_size")
            return Json{{"width", 1280}, {"height", 800}};
        return make_error("no " + what);
    }

    // Sends one message; answers by id.
    std::map<std::int64_t, std::string> send(const std::string& text, int expected_answers = 1) {
        std::map<std::int64_t, std::string> answers;
        channel.receive(text, [&](std::int64_t id, Result<Json> r) {
            answers[id] = r.ok() ? to_json_text(r.value()) : "error: " + r.error().message;
        });
        shell.drain_until([&] { return static_cast<int>(answers.size()) >= expected_answers; },
                          std::chrono::milliseconds(expected_answers ? 5000 : 50));
        return answers;
    }

    TestShell shell;
    Dispatcher dispatcher{build_command_table(), shell};
    ServiceRouter services{shell, *this, dispatcher.workers()};
    MessageChannel channel{dispatcher, services, "secret"};
};

TEST_F(Channel, RoutesCommandsAndServiceCalls) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"id":1,"token":"secret","cmd":"ping","args":{}})", R"("pong")"},
        {R"({"id":2,"token":"secret","cmd":"ping"})", R"("pong")"},
        {R"({"id":3,"token":"secret","cmd":"pong","args":{}})", "error: Command pong not found"},
        {R"({"id":4,"token":"secret","cmd":"shell:window.inner_size"})", R"({"width":1280,"height":800})"},
        {R"({"id":5,"token":"secret","cmd":"shell:window.close"})",
         "error: Command shell:window.close not allowed by ACL"},
        {R"({"id":6,"token":"secret","cmd":"shell:window.set_size","args":{"width":1}})",
         "error: Command shell:window.set_size not allowed by ACL"},
        {R"({"id":7,"token":"secret","cmd":"shell:app.version"})", R"("0.3.4")"},
        {R"({"id":8,"token":"secret","cmd":"shell:opener.open_url","args":{"url":"https://example.com"}})", "null"},
        {R"({"id":9,"token":"secret","cmd":"shell:opener.open_url","args":{"url":"file:///etc/passwd"}})",
         "error: refused file:///etc/passwd"},
        {R"({"id":10,"token":"secret","cmd":"shell:dialog.confirm","args":{"message":"%s%n"}})", "false"},
        {R"({"id":11,"token":"secret","cmd":"shell:dialog.open","args":{"filters":[{"name":"PLC project","extensions":["l5x","xml"]}]}})",
         "null"},
    };
    for (const auto& [message, expected] : cases) {
        auto answers = send(message);
        ASSERT_EQ(answers.size(), 1u) << message;
        EXPECT_EQ(answers.begin()->second, expected) << message;
    }
    EXPECT_EQ(shell.opened, std::vector<std::string>{"https://example.com"});
    EXPECT_EQ(shell.messages, std::vector<std::string>{"%s%n"});
}

TEST_F(Channel, RefusesBadMessagesWithoutCrashing) {
    const std::vector<std::tuple<std::string, std::int64_t, std::string>> answered{
        {R"({"id":20,"token":"wrong","cmd":"ping"})", 20, "error: message refused: unknown sender"},
        {R"({"id":21,"cmd":"ping"})", 21, "error: message refused: unknown sender"},
        {R"({"id":22,"token":"secret"})", 22, "error: message refused: no command name"},
        {R"({"id":23,"token":"secret","cmd":5})", 23, "error: message refused: no command name"},
        {R"({"id":24,"token":"secret","cmd":"ping","args":)", 24, "error: message refused: not a JSON object"},
    };
    for (const auto& [message, id, expected] : answered) {
        auto answers = send(message);
        ASSERT_EQ(answers.size(), 1u) << message;
        EXPECT_EQ(answers[id], expected) << message;
    }
    // Nothing to answer to: dropped quietly.
    for (const std::string message : {"", "not json", "[1,2]", R"({"token":"secret","cmd":"ping"})", "\xff\xfe"})
        EXPECT_TRUE(send(message, 0).empty()) << message;

    std::string huge = R"({"id":30,"token":"secret","cmd":"ping","args":{"pad":")";
    huge.append(MessageChannel::kMaxMessageBytes, 'x');
    huge += "\"}}";
    auto answers = send(huge);
    EXPECT_EQ(answers[30], "error: message refused: larger than 268435456 bytes");
}

TEST(SalvageCallId, ReadsOnlyALeadingId) {
    EXPECT_EQ(salvage_call_id(R"({"id":42,"token")"), 42);
    EXPECT_EQ(salvage_call_id(R"({"token":"x","id":42})"), std::nullopt);
    EXPECT_EQ(salvage_call_id(R"({"id":"42"})"), std::nullopt);
}

}  // namespace
}  // namespace kirv
