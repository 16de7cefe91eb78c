// The page's message channel: routing, the sender token, the grants of the
// shell's services and bad input that must never crash the process.
#include "shell/message_channel.h"

#include "test_shell.h"

#include <gtest/gtest.h>

namespace kirv {
namespace {

using testing::TestShell;

// Sends raw message texts into a MessageChannel and compares the answers that come back by id. The
// fixture wires a real dispatcher, service router and channel to a TestShell, and serves as the
// router's source of window queries itself. Plain commands and shell: services share the one entry
// point, receive(), and answers arrive through a callback while send() drains the shell. Tests
// then check the answers and, where it matters, what the TestShell recorded.
class Channel : public ::testing::Test, public WindowQueries {
protected:
    Result<Json> query(const std::string& what) override {
        // One known query is enough for the routing test; any other name becomes an error result,
        // not a crash.
        if (what == "inner_size")
            return Json{{"width", 1280}, {"height", 800}};
        return make_error("no " + what);
    }

    // Sends one message; answers by id.
    std::map<std::int64_t, std::string> send(const std::string& text, int expected_answers = 1) {
        std::map<std::int64_t, std::string> answers;
        channel.receive(text, [&](std::int64_t id, Result<Json> r) {
            // Values and errors become one string form, so a single comparison covers both.
            // Answers are keyed by id, so a second answer to the same id would replace the first
            // and not raise the count.
            answers[id] = r.ok() ? to_json_text(r.value()) : "error: " + r.error().message;
        });
        // Answers may come after receive() has returned, so the shell is drained until enough have
        // arrived. The time allowed is 5000 ms when an answer is due and 50 ms when none is.
        shell.drain_until([&] { return static_cast<int>(answers.size()) >= expected_answers; },
                          std::chrono::milliseconds(expected_answers ? 5000 : 50));
        return answers;
    }

    // The order of these members matters: each one is built from those above it, and destruction
    // runs the other way.
    TestShell shell;
    Dispatcher dispatcher{build_command_table(), shell};
    ServiceRouter services{shell, *this, dispatcher.workers()};
    MessageChannel channel{dispatcher, services, "secret"};
};

TEST_F(Channel, RoutesCommandsAndServiceCalls) {
    // Message 2 shows that args may be left out. Window calls differ by grant: inner_size is
    // answered from query(), while close and set_size are refused by name, with or without
    // arguments.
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
    // The file: address was refused before it reached the shell, so only the https one is
    // recorded.
    EXPECT_EQ(shell.opened, std::vector<std::string>{"https://example.com"});
    // The text arrives with its percent signs intact, so it was not treated as a format string.
    EXPECT_EQ(shell.messages, std::vector<std::string>{"%s%n"});
}

TEST_F(Channel, RefusesBadMessagesWithoutCrashing) {
    // The token is checked for being wrong and for being absent, with the same answer. Message 24
    // breaks off in the middle and cannot be parsed, yet its answer still carries the id.
    const std::vector<std::tuple<std::string, std::int64_t, std::string>> answered{
        {R"({"id":20,"token":"wrong","cmd":"ping"})", 20, "error: message refused: unknown sender"},
        {R"({"id":21,"cmd":"ping"})", 21, "error: message refused: unknown sender"},
        {R"({"id":22,"token":"secret"})", 22, "error: message refused: no command name"},
        {R"({"id":23,"token":"secret","cmd":5})", 23, "error: message refused: no command name"},
        {R"({"id":24,"token":"secret","cmd":"ping","args":)", 24, "error: message refused: not a JSON object"},
    };
    for (const auto& [message, id, expected] : answered) {
        auto answers = send(message);
        // This check must come first: indexing the map with a missing id would insert an empty
        // answer.
        ASSERT_EQ(answers.size(), 1u) << message;
        EXPECT_EQ(answers[id], expected) << message;
    }
    // Nothing to answer to: dropped quietly.
    for (const std::string message : {"", "not json", "[1,2]", R"({"token":"secret","cmd":"ping"})", "\xff\xfe"})
        EXPECT_TRUE(send(message, 0).empty()) << message;

    std::string huge = R"({"id":30,"token":"secret","cmd":"ping","args":{"pad":")";
    // The padding alone fills the limit of 268435456 bytes, which is 256 * 1024 * 1024, so the
    // text around it pushes the message over. The refusal must still be addressed to id 30.
    huge.append(MessageChannel::kMaxMessageBytes, 'x');
    huge += "\"}}";
    auto answers = send(huge);
    EXPECT_EQ(answers[30], "error: message refused: larger than 268435456 bytes");
}

// `levels` arrays, one inside the other.
std::string nested(std::size_t levels) {
    return std::string(levels, '[') + std::string(levels, ']');
}

// {"id":…,"token":"secret","cmd":…,"args":…}
std::string call(int id, const std::string& cmd, const std::string& args) {
    // args is pasted in as it stands and must already be JSON. The id comes first, the one place
    // from which salvage_call_id can read it.
    return R"({"id":)" + std::to_string(id) + R"(,"token":"secret","cmd":")" + cmd + R"(","args":)" + args + "}";
}

// Each malformed call must be answered with its exact error, and a ping must succeed straight
// after it.
TEST_F(Channel, RefusesMalformedCallsAndStaysAlive) {
    // The message is one level and its arguments another: 510 arrays inside
    // them reach the limit of 512, one more passes it.
    const std::string deepest = R"({"a":)" + nested(510) + R"(,"b":0})";
    const std::string too_deep = R"({"a":)" + nested(511) + R"(,"b":0})";
    const std::string far_too_deep = R"({"a":)" + nested(60'000) + R"(,"b":0})";
    const std::string refused_deep = "error: message refused: nested deeper than 512 levels";
    // Errors name the argument and, inside filters, the path to the bad element, such as
    // filters[0].extensions[1] for the 7. The temperature 1e308 is a valid double but far above
    // the largest 32-bit float, about 3.4e38, so it is refused rather than turned into infinity.
    const std::vector<std::tuple<std::string, std::string, std::string>> cases{
        {"shell:dialog.open", R"({"title":5})",
         "error: invalid args `title` for command `shell:dialog.open`: invalid type: integer `5`, expected a string"},
        {"shell:dialog.save", R"({"defaultName":{}})",
         "error: invalid args `defaultName` for command `shell:dialog.save`: invalid type: map, expected a string"},
        {"shell:dialog.save", R"({"filters":[{"name":5}]})",
         "error: invalid args `filters` for command `shell:dialog.save`: invalid type: integer `5`, expected a "
         "string at filters[0].name"},
        {"shell:dialog.open", R"({"filters":[{"name":"PLC","extensions":["l5x",7]}]})",
         "error: invalid args `filters` for command `shell:dialog.open`: invalid type: integer `7`, expected a "
         "string at filters[0].extensions[1]"},
        {"shell:dialog.open", R"({"filters":[{"name":"PLC"}]})",
         "error: invalid args `filters` for command `shell:dialog.open`: missing field `extensions` at filters[0]"},
        {"shell:dialog.open", R"({"filters":[{"extensions":[]}]})",
         "error: invalid args `filters` for command `shell:dialog.open`: missing field `name` at filters[0]"},
        {"shell:dialog.open", R"({"filters":["l5x"]})",
         "error: invalid args `filters` for command `shell:dialog.open`: invalid type: string \"l5x\", expected a "
         "map at filters[0]"},
        {"shell:dialog.open", R"({"filters":"l5x"})",
         "error: invalid args `filters` for command `shell:dialog.open`: invalid type: string \"l5x\", expected a "
         "sequence"},
        {"shell:dialog.confirm", R"({"message":[]})",
         "error: invalid args `message` for command `shell:dialog.confirm`: invalid type: sequence, expected a "
         "string"},
        {"shell:dialog.message", "{}",
         "error: invalid args `message` for command `shell:dialog.message`: command shell:dialog.message missing "
         "required key message"},
        {"shell:opener.open_url", R"({"url":null})",
         "error: invalid args `url` for command `shell:opener.open_url`: invalid type: null, expected a string"},
        {"shell:opener.reveal_item", R"({"path":1})",
         "error: invalid args `path` for command `shell:opener.reveal_item`: invalid type: integer `1`, expected a "
         "string"},
        {"ollama_chat_stream", R"({"channelId":"c","messages":[],"model":"m","temperature":1e308})",
         "error: invalid args `temperature` for command `ollama_chat_stream`: invalid value: floating point "
         "`1e+308`, expected f32"},
        // Nesting up to the limit is served, past it refused before anything is built.
        {"ping", deepest, R"("pong")"},
        {"shell:dialog.open", deepest, "null"},
        {"ping", too_deep, refused_deep},
        {"ping", far_too_deep, refused_deep},
        {"shell:dialog.open", far_too_deep, refused_deep},
        {"test_emit_events", R"({"event":"e","payloads":)" + nested(60'000) + "}", refused_deep},
    };
    int id = 100;
    // Each round uses two ids, one for the case and one for the ping: 101 and 102, then 103 and
    // 104. No answer can be mistaken for another.
    for (const auto& [cmd, args, expected] : cases) {
        auto answers = send(call(++id, cmd, args));
        // Some arguments run to more than 120,000 characters, so failure output shows just the
        // first 80.
        ASSERT_EQ(answers.size(), 1u) << cmd << " " << args.substr(0, 80);
        EXPECT_EQ(answers[id], expected) << cmd << " " << args.substr(0, 80);
        // Still alive and serving.
        EXPECT_EQ(send(call(++id, "ping", "{}"))[id], R"("pong")");
    }
    // None of the refused dialog or opener calls may have reached the shell.
    EXPECT_TRUE(shell.messages.empty());
    EXPECT_TRUE(shell.opened.empty());
}

TEST(SalvageCallId, ReadsOnlyALeadingId) {
    // The text need not be complete JSON: it stops after a key, and the id is read all the same.
    EXPECT_EQ(salvage_call_id(R"({"id":42,"token")"), 42);
    // An id further in is ignored, even though this text is valid JSON.
    EXPECT_EQ(salvage_call_id(R"({"token":"x","id":42})"), std::nullopt);
    // A quoted number is not accepted as an id.
    EXPECT_EQ(salvage_call_id(R"({"id":"42"})"), std::nullopt);
}

}  // namespace
}  // namespace kirv
