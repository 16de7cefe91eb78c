// `ai_complete` through the dispatcher against the scripted model server: the
// request it sends, the reply it answers, the audit entry, and its failures.
#include "ai_harness.h"

namespace kirv {
namespace {

using testing::AiHarness;

// Spells out the expected request as text, so the comparison also pins the order of the keys. The
// strings go through `to_json_text` to be quoted and escaped as JSON.
std::string body(const std::string& model, const std::string& system, const std::string& prompt,
                 std::uint32_t num_predict) {
    return R"({"model":)" + to_json_text(Json(model)) + R"(,"messages":[{"role":"system","content":)" +
           to_json_text(Json(system)) + R"(},{"role":"user","content":)" + to_json_text(Json(prompt)) +
           R"(}],"stream":true,"options":{"num_predict":)" + std::to_string(num_predict) + R"(,"temperature":0.2}})";
}

TEST(AiComplete, SendsTwoTurnsWithTheDefaultsAndAnswersTheWholeReply) {
    AiHarness h;
    struct Case {
        Json args;
        std::string request;
        std::string answer;
    };
    // The cases pin how arguments are filled in. A missing or null model gives the default, while
    // "" is kept as it is. A missing `maxTokens` gives 6000, 16001 is cut to 16000, and 0 goes
    // through unchanged.
    const std::vector<Case> cases{
        {{{"system", "sys"}, {"prompt", "Write a timer."}},
         body("qwen2.5-coder:14b", "sys", "Write a timer.", 6000),
         R"(ok: {"text":"\n\nTON t1;\n\n","model":"qwen2.5-coder:14b"})"},
        {{{"system", ""}, {"prompt", "p"}, {"model", "llama3:8b"}, {"maxTokens", 4000}},
         body("llama3:8b", "", "p", 4000),
         R"(ok: {"text":"\n\nTON t1;\n\n","model":"llama3:8b"})"},
        {{{"system", "s"}, {"prompt", "p"}, {"model", nullptr}, {"maxTokens", 16001}},
         body("qwen2.5-coder:14b", "s", "p", 16000),
         R"(ok: {"text":"\n\nTON t1;\n\n","model":"qwen2.5-coder:14b"})"},
        {{{"system", "s"}, {"prompt", "p"}, {"model", ""}, {"maxTokens", 0}},
         body("", "s", "p", 0),
         R"(ok: {"text":"\n\nTON t1;\n\n","model":""})"},
    };
    for (const auto& c : cases) {
        // Clears the server between cases, so the single body expected below is this case's own
        // and a second request would show.
        ASSERT_TRUE(h.server->reset().ok());
        // The reply arrives in four pieces, one of them empty. They are joined untouched, so the
        // line feeds at both ends must survive into the answer.
        h.queue({{"path", "/api/chat"}, {"chat", {"\n\nTON", " t1;", "", "\n\n"}}});
        EXPECT_EQ(h.answer("ai_complete", c.args), c.answer) << c.args;
        auto bodies = h.request_bodies();
        ASSERT_EQ(bodies.size(), 1u);
        EXPECT_EQ(to_json_text(bodies[0]), c.request);
    }
    // The audit trail runs across all four cases, since the reset concerns only the server. The
    // subject is the model really used: the default name where none was given, and nothing after
    // the last bar for "".
    EXPECT_EQ(h.audit(), (std::vector<std::string>{"user|ai_complete|qwen2.5-coder:14b", "user|ai_complete|llama3:8b",
                                                   "user|ai_complete|qwen2.5-coder:14b", "user|ai_complete|"}));
}

TEST(AiComplete, AnswersWhatArrivedWhenTheReplyNeverSaysDoneAndStopsAtDone) {
    AiHarness h;
    // One reply for each call, in order: the first ends without a `done` of true, the second
    // carries a line after it that must not reach the answer.
    h.queue(Json::array({{{"path", "/api/chat"},
                          {"lines",
                           {{{"message", {{"content", "partial "}}}, {"done", false}},
                            {{"message", {{"content", "reply"}}}, {"done", false}}}}},
                         {{"path", "/api/chat"},
                          {"lines",
                           {{{"message", {{"content", "kept"}}}, {"done", true}},
                            {{"message", {{"content", " not kept"}}}, {"done", false}}}}}}));
    EXPECT_EQ(h.answer("ai_complete", {{"system", "s"}, {"prompt", "p"}}),
              R"(ok: {"text":"partial reply","model":"qwen2.5-coder:14b"})");
    EXPECT_EQ(h.answer("ai_complete", {{"system", "s"}, {"prompt", "p"}}),
              R"(ok: {"text":"kept","model":"qwen2.5-coder:14b"})");
    // The reply without a final `done` counts as a completed call, so it is audited like the
    // other.
    EXPECT_EQ(h.audit().size(), 2u);
}

TEST(AiComplete, FailsWithTheStreamingClientsTextAndAuditsNothing) {
    AiHarness h;
    // Built before the server is destroyed below, because the last failure's text still names this
    // address.
    const std::string url = h.server->base_url() + "/api/chat";
    // The replies fail at three stages, in the order of the calls below: the status, the
    // connection midway through the body, and a line that is not JSON.
    h.queue(Json::array(
        {{{"path", "/api/chat"}, {"status", 404}, {"json", {{"error", "model \"x\" not found"}}}},
         {{"path", "/api/chat"}, {"chat", {"some ", "text"}}, {"hangUpAfter", 1}},
         {{"path", "/api/chat"}, {"lines", {{{"message", {{"content", "a"}}}, {"done", false}}, "oops"}}}}));
    EXPECT_EQ(h.answer("ai_complete", {{"system", "s"}, {"prompt", "p"}, {"model", "x"}}),
              "error: HTTP error: HTTP status client error (404 Not Found) for url (" + url + ")");
    const std::string broken = h.answer("ai_complete", {{"system", "s"}, {"prompt", "p"}});
    // A connection that breaks midway is an error, unlike a reply that ends cleanly without
    // `done`, which answers what arrived. Only the start is compared, as the rest is the
    // transport's own wording.
    EXPECT_TRUE(broken.starts_with("error: HTTP error: error reading response body for url (" + url + "): ")) << broken;
    const std::string bad_line = h.answer("ai_complete", {{"system", "s"}, {"prompt", "p"}});
    EXPECT_EQ(bad_line,
              "error: JSON error: parse error at line 1, column 1: syntax error while parsing value - invalid "
              "literal; last read: 'o'");
    // Refused while the arguments are read, so no reply is queued for this call.
    EXPECT_EQ(h.answer("ai_complete", {{"system", "s"}, {"prompt", "p"}, {"maxTokens", -1}}),
              "error: invalid args `maxTokens` for command `ai_complete`: invalid value: integer `-1`, expected u32");
    // Resets the pointer and so destroys the server, unlike `server->reset()` in the first test.
    // The next call finds nothing listening, so this case has to come last.
    h.server.reset();
    EXPECT_TRUE(h.answer("ai_complete", {{"system", "s"}, {"prompt", "p"}})
                    .starts_with("error: HTTP error: error sending request for url (" + url + "): "));
    // Checked once for all five failures above, so a single entry from any of them fails the test.
    EXPECT_TRUE(h.audit().empty());
}

}  // namespace
}  // namespace kirv
