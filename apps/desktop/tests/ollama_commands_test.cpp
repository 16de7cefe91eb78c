// `ollama_status` and `ollama_models` against the scripted model server: the
// model list, the suggestion, and every way the list can fail, including the
// state client's 3-second limit.
#include "ai/model_list.h"
#include "ai_harness.h"

#include "scratch.h"

#include <regex>

namespace kirv {
namespace {

using testing::AiHarness;
using validator::testing::ScopedEnv;

// Builds models with size 0 and no modification time, since the suggestion cases differ only in
// names and their order. The list is taken by value so that its strings can be moved out.
std::vector<TagModel> named(std::vector<std::string> names) {
    std::vector<TagModel> models;
    for (auto& name : names)
        models.push_back({std::move(name), 0, std::nullopt});
    return models;
}

TEST(ModelSuggestion, PrefersByListOrderBeforeServerOrder) {
    struct Case {
        std::vector<std::string> names;
        std::optional<std::string> suggested;
    };
    // A preferred name wins wherever the server lists it: qwen2.5-coder:32b comes last in the
    // first row and is still chosen over the 14b model before it. A longer name such as
    // qwen2.5-coder:7b-instruct also counts. When two names fit equally well, the earlier one
    // wins. The two rows with Qwen2.5-Coder in capitals show that case matters: it is suggested
    // only when it stands first, as any unpreferred model would be.
    const std::vector<Case> cases{
        {{"llama3:8b", "qwen2.5-coder:14b-instruct-q4_K_M", "qwen2.5-coder:32b"}, "qwen2.5-coder:32b"},
        {{"codellama:7b", "qwen2.5-coder:7b-instruct"}, "qwen2.5-coder:7b-instruct"},
        {{"mistral:7b", "phi3:mini"}, "mistral:7b"},
        {{"Qwen2.5-Coder:14b", "phi3:mini"}, "Qwen2.5-Coder:14b"},
        {{"phi3:mini", "Qwen2.5-Coder:14b"}, "phi3:mini"},
        {{"deepseek-coder:6.7b", "qwen2.5-coder:1.5b"}, "qwen2.5-coder:1.5b"},
        {{"codellama", "deepseek-coder-v2"}, "deepseek-coder-v2"},
        {{"qwen2.5-coder:14b", "qwen2.5-coder:14b-q8"}, "qwen2.5-coder:14b"},
        {{}, std::nullopt},
    };
    // The leading :: is needed, because inside kirv a plain testing means kirv::testing.
    for (const auto& c : cases)
        EXPECT_EQ(suggest_model(named(c.names)), c.suggested) << ::testing::PrintToString(c.names);
}

TEST(OllamaCommands, ListTheInstalledModelsAndReportTheServerRunning) {
    AiHarness h;
    // The reply repeats because both commands below ask for the same path. The second model has
    // only a name, which shows the defaults: size 0 and a null modification time.
    h.queue({{"path", "/api/tags"},
             {"json",
              {{"models",
                {{{"name", "llama3:8b"},
                  {"size", 4661224676ull},
                  {"modified_at", "2024-05-01T10:00:00.1+02:00"},
                  {"digest", "abc"}},
                 {{"name", "qwen2.5-coder:14b"}}}}}},
             {"repeat", true}});
    EXPECT_EQ(
        h.answer("ollama_models", Json::object()),
        R"(ok: {"models":[{"name":"llama3:8b","sizeBytes":4661224676,"modifiedAt":"2024-05-01T10:00:00.1+02:00"},)"
        R"({"name":"qwen2.5-coder:14b","sizeBytes":0,"modifiedAt":null}],"suggested":"qwen2.5-coder:14b"})");
    // The address comes from the running server, so the expected text holds wherever it listens.
    EXPECT_EQ(h.answer("ollama_status", Json::object()),
              R"(ok: {"running":true,"baseUrl":")" + h.server->base_url() + R"(","modelCount":2,"error":null})");
    // Nothing is cached: each call asks again.
    EXPECT_EQ(h.server->requests().value().size(), 2u);
    EXPECT_EQ(h.server->requests().value()[0]["method"], "GET");
    EXPECT_EQ(h.server->requests().value()[0]["path"], "/api/tags");

    // The repeating reply with two models must be gone before the empty list is queued, so the
    // test stops here if the reset fails.
    ASSERT_TRUE(h.server->reset().ok());
    h.queue({{"path", "/api/tags"}, {"json", {{"models", Json::array()}}}, {"repeat", true}});
    EXPECT_EQ(h.answer("ollama_models", Json::object()), R"(ok: {"models":[],"suggested":null})");
    // An empty list is a success: the server counts as running with 0 models, and the error stays
    // null.
    EXPECT_EQ(h.answer("ollama_status", Json::object()),
              R"(ok: {"running":true,"baseUrl":")" + h.server->base_url() + R"(","modelCount":0,"error":null})");
    // Checked after all four calls, so neither command may leave an audit entry, with models or
    // without.
    EXPECT_TRUE(h.audit().empty());
}

TEST(OllamaCommands, PassOnTheClientsErrorTexts) {
    AiHarness h;
    const std::string url = h.server->base_url() + "/api/tags";
    struct Case {
        // Holds no path; the loop adds it, since it is the same for every row.
        Json reply;
        std::string error;
    };
    // A list that is null or missing, a model without a name and a negative size all give the same
    // decoding error. A missing size is accepted as 0, so the row with -1 shows that a size that
    // is present must still be valid.
    const std::vector<Case> cases{
        {{{"status", 500}, {"text", "boom"}},
         "HTTP status server error (500 Internal Server Error) for url (" + url + ")"},
        {{{"status", 404}}, "HTTP status client error (404 Not Found) for url (" + url + ")"},
        {{{"json", {{"models", nullptr}}}}, "error decoding response body"},
        {{{"json", Json::object()}}, "error decoding response body"},
        {{{"json", {{"models", {{{"size", 1}}}}}}}, "error decoding response body"},
        {{{"json", {{"models", {{{"name", "a"}, {"size", -1}}}}}}}, "error decoding response body"},
        {{{"text", "not json"}}, "error decoding response body"},
    };
    for (const auto& c : cases) {
        Json reply = c.reply;
        reply["path"] = "/api/tags";
        // One copy for each of the two calls below. Without a repeat, no reply of this row is left
        // over to answer the next one.
        h.queue(Json::array({reply, reply}));
        // The same failure shows in two ways: ollama_models fails with the text, while
        // ollama_status still answers, with running false, a count of 0 and the text in its error
        // field. Even a server that replies with status 500 is therefore reported as not running.
        EXPECT_EQ(h.answer("ollama_models", Json::object()), "error: " + c.error) << reply;
        EXPECT_EQ(h.value("ollama_status", Json::object()),
                  Json({{"running", false}, {"baseUrl", h.server->base_url()}, {"modelCount", 0}, {"error", c.error}}))
            << reply;
    }
}

TEST(OllamaCommands, GiveUpAfterThreeSecondsAndWhenNothingListens) {
    AiHarness h;
    // A body that never ends (held, never released): the state client stops at 3 seconds.
    h.queue({{"path", "/api/tags"}, {"lines", {{{"models", Json::array()}}, ""}}, {"holdAfter", 1}});
    // A steady clock, so that a change of the system time during the wait cannot distort the
    // measured span.
    const auto start = std::chrono::steady_clock::now();
    const Json status = h.value("ollama_status", Json::object());
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(status["running"], false);
    EXPECT_NE(status["error"].get<std::string>().find("timed out"), std::string::npos) << status;
    // It waited its limit, and it is that limit that ended the call (not the client's much
    // longer default); the upper bound leaves room for a busy machine.
    EXPECT_GE(took, std::chrono::milliseconds(2900));
    EXPECT_LT(took, std::chrono::seconds(15));

    // Copied first, because the server object is gone after the reset and the expected error still
    // needs its address.
    const std::string base = h.server->base_url();
    h.server.reset();
    const std::string error = h.value("ollama_status", Json::object())["error"].get<std::string>();
    // Only the start is compared; what follows the colon is the transport's own reason.
    EXPECT_TRUE(error.starts_with("error sending request for url (" + base + "/api/tags): ")) << error;
    // The same error from both calls; curl's own "after N ms" may differ by a millisecond.
    const auto untimed = [](const std::string& text) {
        // Turns "after 0 ms" and "after 1 ms" into the same text, so that only the timing is
        // ignored and any other difference still fails.
        return std::regex_replace(text, std::regex("after [0-9]+ ms"), "after N ms");
    };
    EXPECT_EQ(untimed(h.answer("ollama_models", Json::object())), untimed("error: " + error));
}

TEST(OllamaCommands, NeverGoThroughAConfiguredProxy) {
    // curl takes http_proxy for http addresses and ALL_PROXY as the general fallback, so both are
    // set. They stand before the harness in order to be in place when it is built and to outlive
    // it.
    ScopedEnv http("http_proxy", "http://127.0.0.1:9");
    ScopedEnv all("ALL_PROXY", "http://127.0.0.1:9");
    AiHarness h;
    h.queue({{"path", "/api/tags"}, {"json", {{"models", Json::array()}}}});
    // The scripted list can arrive only over a direct connection, since the proxy address does not
    // lead to the scripted server.
    EXPECT_EQ(h.answer("ollama_models", Json::object()), R"(ok: {"models":[],"suggested":null})");
}

}  // namespace
}  // namespace kirv
