// The real development host, over HTTP: the order of answers and events, who
// may call it, the test endpoints, the assets it serves and its command line.
#include "devhost_process.h"

#include "config/assets.h"
#include "devhost/page_injection.h"

#include <gtest/gtest.h>

#include <fstream>

namespace kirv::devhost {
namespace {

using testing::DevHostProcess;
using testing::StreamReader;

// A function that returns a value cannot use ASSERT, so the failure is recorded here and the
// caller gets null. Each test must therefore check the pointer before using it.
std::unique_ptr<DevHostProcess> start(std::vector<std::string> flags) {
    auto host = DevHostProcess::start(std::move(flags));
    if (!host.ok())
        ADD_FAILURE() << host.error().message;
    return host.ok() ? host.release_value() : nullptr;
}

// The stream takes the token in its address, because a browser's EventSource cannot set request
// headers.
std::string stream_target(const DevHostProcess& host, const std::string& page) {
    return "/__kirv/events?client=" + page + "&token=" + host.token;
}

// Page a gets 8 frames: ready, three ticks, three answers and the tock. Page b gets 6: ready,
// three ticks, the tock and its own answer. Events go to both pages, answers only to the caller.
TEST(DevHostProcess, DeliversACallsEventsBeforeItsAnswerAndAnswersOnlyTheCaller) {
    auto host = start({"--port", "0", "--test"});
    ASSERT_TRUE(host);
    StreamReader page_a(host->port, stream_target(*host, "page-a"));
    StreamReader page_b(host->port, stream_target(*host, "page-b"));
    // Waiting for "ready" on both streams makes sure each page is connected before the first event
    // is sent.
    ASSERT_EQ(page_a.wait_for(1).at(0).data, Json::parse(R"({"type":"ready"})"));
    ASSERT_EQ(page_b.wait_for(1).at(0).data, Json::parse(R"({"type":"ready"})"));

    // 202 only says that the call was taken; whether the command worked is told by the answer on
    // the stream.
    EXPECT_EQ(host->call("page-a", 1, "test_emit_events", {{"event", "tick"}, {"payloads", {1, "two", {{"n", 3}}}}}),
              202);
    EXPECT_EQ(host->call("page-a", 2, "ping"), 202);
    // An unknown command is also taken with 202 and fails in its answer.
    EXPECT_EQ(host->call("page-a", 3, "nope", Json::array()), 202);
    // Page b calls once page a has its answers, so that everything before lies before it.
    ASSERT_EQ(page_a.wait_for(7).size(), 7u);
    EXPECT_EQ(host->call("page-b", 1, "test_emit_events", {{"event", "tock"}, {"payloads", {4}}}), 202);

    auto a = page_a.wait_for(8);
    ASSERT_EQ(a.size(), 8u);
    // Maps a short name of each frame to its position, so that order can be compared. The payload
    // 1 of "tick" becomes "tick1", and the answer to call 2 becomes "answer 2". Counting starts at
    // 1 to skip the ready frame.
    std::map<std::string, std::size_t> at;
    for (std::size_t i = 1; i < a.size(); ++i) {
        const Json& d = a[i].data;
        at[d["type"] == "event" ? d["event"].get<std::string>() + to_json_text(d["payload"])
                                : "answer " + to_json_text(d["id"])] = i;
        // A page needs these ids to resume later through Last-Event-ID.
        EXPECT_FALSE(a[i].id.empty());
    }
    EXPECT_LT(at["tick1"], at["tick\"two\""]);
    EXPECT_LT(at["tick\"two\""], at["tick{\"n\":3}"]);
    // The last event of the call must still come before its answer, so a page that awaits the call
    // has already seen its events.
    EXPECT_LT(at["tick{\"n\":3}"], at["answer 1"]);
    // The value is the number of payloads sent: 3 here, and 1 for the single payload of page b. A
    // missing answer would look up position 0, the ready frame, and fail the comparison.
    EXPECT_EQ(a[at["answer 1"]].data, Json::parse(R"({"type":"answer","id":1,"ok":true,"value":3})"));
    EXPECT_EQ(a[at["answer 2"]].data, Json::parse(R"({"type":"answer","id":2,"ok":true,"value":"pong"})"));
    EXPECT_EQ(a[at["answer 3"]].data,
              Json::parse(R"({"type":"answer","id":3,"ok":false,"value":"Command nope not found"})"));
    // Page a did not make this call, so it sees the event but no answer after it.
    EXPECT_EQ(a[7].data, Json::parse(R"({"type":"event","event":"tock","payload":4})"));

    auto b = page_b.wait_for(6);
    // Exactly six: any answer meant for page a would make it more.
    ASSERT_EQ(b.size(), 6u);
    // Compared as text rather than as parsed JSON, so the order of the keys is checked too.
    EXPECT_EQ(to_json_text(b[4].data), R"({"type":"event","event":"tock","payload":4})");
    EXPECT_EQ(to_json_text(b[5].data), R"({"type":"answer","id":1,"ok":true,"value":1})");

    // A page that reconnects resumes after the last frame it saw.
    StreamReader again(host->port, stream_target(*host, "page-b"));
    ASSERT_EQ(again.wait_for(1).size(), 1u);
    httplib::Client client = host->client();
    std::string resumed;
    // b[3] is the third tick, after ready and two others, so the resumed stream should bring the
    // tock and the answer but no tick. The receiver returns false once the answer has arrived,
    // which cancels a request that would otherwise stay open.
    client.Get(stream_target(*host, "page-b"), {{"Last-Event-ID", b[3].id}}, [&](const char* data, std::size_t size) {
        // Collecting the text first lets the search find the end mark even when it is split over
        // two chunks.
        resumed.append(data, size);
        return resumed.find("\"value\":1}") == std::string::npos;
    });
    EXPECT_NE(resumed.find(R"("event":"tock")"), std::string::npos) << resumed;
    EXPECT_EQ(resumed.find(R"("event":"tick")"), std::string::npos) << resumed;
}

TEST(DevHostProcess, RefusesOtherSitesAndCallsWithoutTheToken) {
    auto host = start({"--port", "0", "--test"});
    // A second host that allows a dev server, so the same origin can be shown refused by one and
    // accepted by the other.
    auto with_dev_server = start({"--port", "0", "--test", "--dev-server-port", "1420"});
    ASSERT_TRUE(host && with_dev_server);
    const std::string own = "127.0.0.1:" + std::to_string(host->port);
    // The call would open a link, which leaves a trace: if a refused request got through, the
    // address would show up in the record read below.
    const std::string call = to_json_text(Json{{"id", 1},
                                               {"token", host->token},
                                               {"cmd", "shell:opener.open_url"},
                                               {"args", {{"url", "https://x.example/"}}}});
    struct Case {
        std::string method, target;
        httplib::Headers headers;
        int status;
        std::string body;  // the start of the body
    };
    const httplib::Headers token{{"Kirv-Token", host->token}, {"Kirv-Client", "p"}};
    // Takes the headers by value, so each case extends its own copy and the shared token headers
    // stay as they are.
    auto with = [](httplib::Headers h, std::string key, std::string value) {
        h.emplace(std::move(key), std::move(value));
        return h;
    };
    // Each case that expects a refusal for its origin or site carries the right token, or asks for
    // something that needs none, so the token cannot be the cause. Port 1420 is refused here
    // because this host was started without --dev-server-port. "same-site" is refused too, since
    // another port of the same machine counts as the same site.
    const std::vector<Case> cases{
        {"GET",
         "/",
         {{"Host", "evil.example:" + std::to_string(host->port)}},
         403,
         "refused: host \"evil.example:" + std::to_string(host->port) + "\" is not this development host"},
        {"GET", "/__kirv/bridge.js", {{"Sec-Fetch-Site", "cross-site"}}, 403, "refused: a request from another site"},
        {"GET", "/__kirv/bridge.js", {{"Origin", "http://evil.example"}}, 403, "refused: origin"},
        {"GET",
         "/__kirv/bridge.js",
         {{"Sec-Fetch-Site", "same-origin"}},
         200,
         "// The page side of the development host"},
        {"GET", "/__kirv/events?client=p", {}, 403, "refused: the token of this run is missing or wrong"},
        {"GET", "/__kirv/events?client=p&token=0000", {}, 403, "refused: the token of this run is missing or wrong"},
        {"POST", "/__kirv/invoke", {{"Kirv-Client", "p"}}, 403, "refused: the token of this run is missing or wrong"},
        {"POST", "/__kirv/invoke", {{"Kirv-Client", "p"}, {"Kirv-Token", "0000"}}, 403, "refused: the token"},
        {"POST", "/__kirv/invoke", with(token, "Origin", "http://evil.example"), 403, "refused: origin"},
        {"POST", "/__kirv/invoke", with(token, "Origin", "http://127.0.0.1:1420"), 403, "refused: origin"},
        {"POST", "/__kirv/invoke", with(token, "Sec-Fetch-Site", "same-site"), 403,
         "refused: a request from another site"},
        {"POST", "/__kirv/invoke", {{"Kirv-Token", host->token}}, 400, "a call needs the page's Kirv-Client header"},
        {"POST", "/__kirv/invoke", {{"Kirv-Token", host->token}, {"Kirv-Client", "../x"}}, 400, "a call needs"},
        {"GET", "/__kirv/test/record", {}, 403, "refused: the token"},
        {"POST", "/__kirv/test/dialogs", {}, 403, "refused: the token"},
        {"GET", "/__kirv/other", {}, 404, "no such endpoint"},
    };
    for (const auto& c : cases) {
        // A new client for each case, so that no connection is carried over from a refused
        // request.
        auto client = host->client();
        auto res = c.method == "GET" ? client.Get(c.target, c.headers)
                                     : client.Post(c.target, c.headers, call, "application/json");
        ASSERT_TRUE(res) << c.target;
        EXPECT_EQ(res->status, c.status) << c.method << " " << c.target;
        // Compares only as much of the body as the case gives, because the bridge script is long
        // and some refusals go on with details.
        EXPECT_EQ(res->body.substr(0, c.body.size()), c.body) << c.method << " " << c.target;
        // Checked on refusals and errors as well as on good answers; the header tells browsers not
        // to hand the response to pages of other origins.
        EXPECT_EQ(res->get_header_value("Cross-Origin-Resource-Policy"), "same-origin") << c.target;
    }

    // None of the refused calls reached the back end.
    auto record = host->client().Get("/__kirv/test/record", {{"Kirv-Token", host->token}});
    // This must be read before the accepted calls below, since those do ask to open the link.
    ASSERT_TRUE(record);
    EXPECT_EQ(Json::parse(record->body)["opened"], Json::array());

    // The page's own origin, by either name, and an allowed dev server may call.
    EXPECT_EQ(
        host->client().Post("/__kirv/invoke", with(token, "Origin", "http://" + own), call, "application/json")->status,
        202);
    EXPECT_EQ(host->client()
                  .Post("/__kirv/invoke", with(token, "Origin", "http://localhost:" + std::to_string(host->port)), call,
                        "application/json")
                  ->status,
              202);
    // A page loaded from the dev server regards its calls as same-origin, while its Origin names
    // port 1420 and not the port of this host.
    const httplib::Headers dev_server{{"Kirv-Token", with_dev_server->token},
                                      {"Kirv-Client", "p"},
                                      {"Origin", "http://127.0.0.1:1420"},
                                      {"Sec-Fetch-Site", "same-origin"}};
    // The empty object names no command, yet the status is 202: it shows that the request passed
    // the origin and token checks, not that anything ran.
    EXPECT_EQ(with_dev_server->client().Post("/__kirv/invoke", dev_server, "{}", "application/json")->status, 202);
}

TEST(DevHostProcess, AnswersDialogsFromTheTestQueueAndRecordsTheShellServices) {
    auto host = start({"--port", "0", "--test"});
    ASSERT_TRUE(host);
    auto client = host->client();
    const httplib::Headers token{{"Kirv-Token", host->token}};

    // Positions in the messages count from 1. In the second batch the first entry is valid and
    // only the second is wrong, and the whole batch must be refused.
    const std::vector<std::pair<std::string, std::string>> malformed{
        {"{}", "dialog answers must be a JSON array"},
        {R"([{"dialog":"file","answer":"/a"},{"dialog":"colour","answer":null}])",
         "dialog answer 2: unknown dialog \"colour\""},
        {R"([{"dialog":"confirm","answer":"yes"}])", "dialog answer 1: a confirmation answers true or false"},
        {R"([{"dialog":"folder","answer":"relative/path"}])",
         "dialog answer 1: a picker answers an absolute path or null"},
        {R"([{"dialog":"save"}])", "dialog answer 1: needs \"dialog\" and \"answer\""},
    };
    // None of these batches may leave an answer behind. If "/a" stayed in the queue, the first
    // file dialog further down would answer it instead of "/tmp/plant.L5X".
    for (const auto& [body, text] : malformed) {
        auto res = client.Post("/__kirv/test/dialogs", token, body, "application/json");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 400) << body;
        EXPECT_EQ(res->body, text) << body;
    }
    // The answers are used from the front, each only by a dialog of its own kind. The null for
    // "save" stands for a dialog that the user cancelled.
    auto queued = client.Post("/__kirv/test/dialogs", token,
                              R"([{"dialog":"file","answer":"/tmp/plant.L5X"},{"dialog":"confirm","answer":true},
                                  {"dialog":"save","answer":null}])",
                              "application/json");
    ASSERT_TRUE(queued);
    EXPECT_EQ(queued->status, 204);

    StreamReader page(host->port, stream_target(*host, "p"));
    ASSERT_EQ(page.wait_for(1).size(), 1u);
    // The queue shrinks as the calls go: the first confirm finds a file answer at the head, gets
    // false and leaves all 3; open takes one (2 left), confirm takes one (1 left), save takes the
    // last (0 left). The second open finds nothing and gets null.
    const std::vector<std::pair<std::string, Json>> calls{
        {"shell:dialog.confirm", {{"message", "Skip the file dialog?"}}},  // the queue's head is for a file dialog
        {"shell:dialog.open", {{"title", "Import project"}}},
        {"shell:dialog.confirm", {{"message", "Delete \"Line 4\"?"}}},
        {"shell:dialog.save", {{"title", "Export"}, {"defaultName", "a.st"}}},
        {"shell:dialog.open", {{"title", "Again"}}},
        {"shell:opener.open_url", {{"url", "https://example.com/docs"}}},
        {"shell:opener.open_url", {{"url", "file:///etc/passwd"}}},
        {"shell:opener.reveal_item", {{"path", "/work/projects/01 Plant"}}},
        {"shell:dialog.message", {{"message", "Saved."}}},
    };
    // One after the other, as a page awaits each dialog before the next.
    std::vector<std::string> answers;
    // Call i has id i + 1, and its answer is frame i + 2 because the ready frame came first.
    // Waiting for it before the next call keeps the dialogs in the order of the queue.
    for (std::size_t i = 0; i < calls.size(); ++i) {
        ASSERT_EQ(host->call("p", static_cast<std::int64_t>(i + 1), calls[i].first, calls[i].second), 202);
        auto frames = page.wait_for(i + 2);
        ASSERT_EQ(frames.size(), i + 2);
        const Json& answer = frames.back().data;
        // Makes sure the newest frame answers this call and not an earlier one.
        ASSERT_EQ(answer["id"], i + 1);
        // Marks failed calls with "error: " so that successes and failures fit in one list of
        // texts.
        answers.push_back((answer["ok"] == true ? "" : "error: ") + to_json_text(answer["value"]));
    }
    // The values are JSON text, which is why strings keep their quotes while false and null stand
    // bare.
    EXPECT_EQ(answers, (std::vector<std::string>{
                           "false", R"("/tmp/plant.L5X")", "true", "null", "null", "null",
                           R"(error: "only http, https, mailto and tel links are opened outside: file:///etc/passwd")",
                           "null", "null"}));

    auto record = client.Get("/__kirv/test/record", token);
    ASSERT_TRUE(record);
    // The file: link was refused, so it is missing from "opened". Dialogs that found no matching
    // answer are recorded all the same, with the false or null they returned.
    EXPECT_EQ(Json::parse(record->body), Json::parse(R"({
        "opened": ["https://example.com/docs"],
        "revealed": ["/work/projects/01 Plant"],
        "messages": ["Saved."],
        "dialogs": [
            {"dialog": "confirm", "text": "Skip the file dialog?", "answer": false},
            {"dialog": "file", "title": "Import project", "answer": "/tmp/plant.L5X"},
            {"dialog": "confirm", "text": "Delete \"Line 4\"?", "answer": true},
            {"dialog": "save", "title": "Export", "answer": null},
            {"dialog": "file", "title": "Again", "answer": null}
        ],
        "queued": 0
    })"));
}

// In test mode these endpoints refuse a request without a token with 403; here they answer 404, as
// if they did not exist.
TEST(DevHostProcess, HasNoTestEndpointsOrCommandsWithoutTheTestFlag) {
    auto host = start({"--port", "0"});
    ASSERT_TRUE(host);
    EXPECT_TRUE(host->token.empty()) << "the token is printed only in test mode";
    auto client = host->client();
    EXPECT_EQ(client.Get("/__kirv/test/record")->status, 404);
    EXPECT_EQ(client.Post("/__kirv/test/dialogs", "[]", "application/json")->status, 404);

    // Its page gets the token through the bridge script.
    auto bridge = client.Get("/__kirv/bridge.js", {{"Sec-Fetch-Site", "same-origin"}});
    ASSERT_TRUE(bridge);
    std::smatch match;
    // The script carries the token as 32 hexadecimal digits in a constant; the group picks out the
    // digits alone.
    ASSERT_TRUE(std::regex_search(bridge->body, match, std::regex(R"re(const token = "([0-9a-f]{32})";)re")));
    // Nothing was printed for start() to find, so the token is put in by hand for call() and
    // stream_target() to use.
    host->token = match[1];
    StreamReader page(host->port, stream_target(*host, "p"));
    ASSERT_EQ(page.wait_for(1).size(), 1u);
    // The token is right, so the call is taken; that the command is absent shows only in the
    // answer.
    ASSERT_EQ(host->call("p", 1, "test_emit_events", {{"event", "x"}, {"payloads", {1}}}), 202);
    auto frames = page.wait_for(2);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(to_json_text(frames[1].data),
              R"({"type":"answer","id":1,"ok":false,"value":"Command test_emit_events not found"})");
}

TEST(DevHostProcess, ServesTheEmbeddedAssetsWithTheStudiosLookup) {
    auto host = start({"--port", "0"});
    ASSERT_TRUE(host);
    // The expected answers come from the same embedded assets, looked up in this process, so the
    // test holds whichever front end was built in.
    AssetTable table(embedded_assets());
    // Besides plain files these cover a name without its extension, a query, an unknown page, a
    // hidden file and an encoded climb out of the root. All must answer 200, since the lookup
    // falls back to a page.
    std::vector<std::string> targets{
        "/",           "/index.html", "/ladder", "/hmi?id=4", "/no/such/page", "/.gitkeep", "/%2e%2e/%2e%2e/etc/passwd",
        "/favicon.ico"};
    // Adds each embedded file under its own path.
    for (const auto& entry : embedded_assets())
        targets.emplace_back(entry.path);
    for (const auto& target : targets) {
        auto expected = table.serve(target);
        ASSERT_TRUE(expected.ok()) << target;
        std::string body(expected.value().bytes.begin(), expected.value().bytes.end());
        // The host puts its bridge tag into HTML pages, so the expected body needs the same change
        // before the two are compared.
        if (expected.value().content_type == "text/html")
            body = with_bridge_tag(body);
        // The client unpacks Brotli before it hands over the body, so the plain text can be
        // compared even when Content-Encoding says "br".
        auto res = host->client().Get(target, httplib::Headers{{"Accept-Encoding", "br"}});
        ASSERT_TRUE(res) << target;
        EXPECT_EQ(res->status, 200) << target;
        EXPECT_EQ(res->get_header_value("Content-Type"), expected.value().content_type) << target;
        EXPECT_EQ(res->get_header_value("X-Frame-Options"), "DENY") << target;
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing two whole assets into the
        // log.
        EXPECT_TRUE(res->body == body) << target << " differs from the embedded " << expected.value().path;
        // Scripts and styles come in their kept Brotli form to a client that takes it.
        const auto& type = expected.value().content_type;
        if (type == "text/javascript" || type == "text/css")
            EXPECT_EQ(res->get_header_value("Content-Encoding"), "br") << target;
    }
}

TEST(DevHostProcess, TakesItsFlagsAndReportsABadStart) {
    namespace fs = std::filesystem;
    // The process id in the name keeps test runs that go on at the same time out of each other's
    // folder.
    const fs::path dist = fs::temp_directory_path() / ("kirv-dist-" + std::to_string(::getpid()));
    fs::create_directories(dist);
    // The page needs a head element because the bridge tag goes right behind its opening tag, as
    // the check on "/" shows.
    std::ofstream(dist / "index.html") << "<head></head>folder page";
    std::ofstream(dist / "app.js") << "folder()";

    // The start must succeed with all these flags together; what the test then looks at is the
    // folder given by --assets.
    auto host = start({"--port", "0", "--assets", dist.string(), "--app-data-dir", "/tmp/kirv-app-data",
                       "--model-server", "http://127.0.0.1:9", "--matiec", "/opt/matiec/iec2c"});
    ASSERT_TRUE(host);
    EXPECT_EQ(host->client().Get("/app.js")->body, "folder()");
    EXPECT_EQ(host->client().Get("/")->body, "<head>" + std::string(kBridgeTag) + "</head>folder page");
    // Removed only after the last request, since the pages come from this folder.
    fs::remove_all(dist);

    // The first host is still running and holds this port, so a second one cannot listen on it. It
    // must stay alive until the loop below is done.
    const std::string taken = std::to_string(host->port);
    // The exit status tells the two kinds of failure apart: 101 when the set-up fails, 2 when the
    // command line is wrong.
    const std::vector<std::tuple<std::vector<std::string>, int, std::string>> bad{
        {{"--port", taken}, 101, "Failed to setup app: could not listen on 127.0.0.1:" + taken},
        {{"--model-server", "http://example.com"}, 2, "kirv-devhost: --model-server needs http://127.0.0.1[:port]"},
        {{"--frobnicate"}, 2, "kirv-devhost: unknown option --frobnicate"},
    };
    for (const auto& [flags, status, text] : bad) {
        std::vector<std::string> argv{KIRV_DEVHOST_BIN};
        argv.insert(argv.end(), flags.begin(), flags.end());
        // Each of these must exit by itself; a host that started after all would keep running.
        auto finished = fixtures::run_to_end(argv);
        ASSERT_TRUE(finished.ok());
        EXPECT_EQ(finished.value().status, status) << flags.front();
        // Only the start of the error output is compared, so more text may follow it.
        EXPECT_EQ(finished.value().err.substr(0, text.size()), text) << flags.front();
    }
}

}  // namespace
}  // namespace kirv::devhost
