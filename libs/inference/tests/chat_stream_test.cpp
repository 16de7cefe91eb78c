// `chat_stream` over real HTTP: against the scripted model server (request
// bodies, statuses, broken and slow replies, nothing listening, a configured
// proxy) and against a bare socket that shows the bytes sent and the moment
// the connection closes.
#include "kirv/inference/ollama.h"

#include "scratch.h"
#include "scripted_model_server.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <thread>

namespace kirv::inference {
namespace {

using fixtures::ScriptedModelServer;
using validator::testing::ScopedEnv;

// Sends requests through `chat_stream` and compares what the stream yields, flattened to text,
// with the expected items. A test on the scripted server queues its replies first, then makes the
// request, then pulls items until the stream ends or the reply is settled. The bare server instead
// runs one connection on its own thread and hands its findings back through futures, so a test can
// wait for what the other side saw. Failures before the reply starts show up in the result of
// `chat_stream`, later ones as items of the stream.
std::string show(const StreamItem& item) {
    if (const auto* error = std::get_if<InferenceError>(&item))
        return error->display_text();
    const auto& chunk = std::get<ChatChunk>(item);
    return "delta [" + chunk.delta + "]" + (chunk.finish_reason ? " " + *chunk.finish_reason : "");
}

// Stops only when `next()` answers nothing. An error is collected like a chunk and reading goes
// on, so a test can see what follows it.
std::vector<std::string> drain(ChatStream& stream) {
    std::vector<std::string> items;
    while (auto item = stream.next())
        items.push_back(show(*item));
    return items;
}

// Uses EXPECT because the ASSERT macros return without a value, which a function with a result
// can't do.
OllamaProvider provider_for(const std::string& base_url) {
    auto client = StreamingHttpClient::create();
    EXPECT_TRUE(client.ok());
    return {base_url, client.release_value()};
}

// The quotes and the line feed in the user turn make the body test cover escaping as well.
ChatRequest hello_request() {
    return {"llama3:8b", {{ChatRole::System, "ctx"}, {ChatRole::User, "hi \"there\"\n"}}, 6000, 0.2f};
}

// Starts a new server for each test, so queued replies and recorded requests never leak from one
// test into another. The provider is optional because its base URL is known only once the server
// runs.
class ChatStreamAgainstModelServer : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests may use
        // `server` and `provider` unchecked.
        auto started = ScriptedModelServer::start();
        ASSERT_TRUE(started.ok()) << started.error().message;
        server = started.release_value();
        provider = provider_for(server->base_url());
    }

    // Accepts a single reply object or an array of them; an array serves several requests in turn.
    void queue(const Json& replies) { ASSERT_TRUE(server->queue(replies).ok()); }

    std::unique_ptr<ScriptedModelServer> server;
    std::optional<OllamaProvider> provider;
};

TEST_F(ChatStreamAgainstModelServer, PostsTheRequestAndYieldsTheReplyLineByLine) {
    queue({{"path", "/api/chat"}, {"chat", {"Hel", "lo", " wörld"}}});
    auto stream = chat_stream(*provider, hello_request());
    ASSERT_TRUE(stream.ok()) << stream.error().message;
    // Three pieces give four items: the server closes a full reply with a line that has an empty
    // delta and says done.
    EXPECT_EQ(drain(stream.value()),
              (std::vector<std::string>{"delta [Hel]", "delta [lo]", "delta [ wörld]", "delta [] stop"}));

    auto requests = server->requests().value();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]["method"], "POST");
    EXPECT_EQ(requests[0]["path"], "/api/chat");
    // Comparing the serialised text, not the parsed value, also pins the key order. Inside the raw
    // string `\n` is a backslash and an n, the JSON escape of the line feed.
    EXPECT_EQ(to_json_text(requests[0]["body"]),
              R"({"model":"llama3:8b","messages":[{"role":"system","content":"ctx"},)"
              R"({"role":"user","content":"hi \"there\"\n"}],"stream":true,)"
              R"("options":{"num_predict":6000,"temperature":0.2}})");
}

TEST_F(ChatStreamAgainstModelServer, RefusesErrorStatusesWithoutReadingTheBody) {
    const std::string url = server->base_url() + "/api/chat";
    // One reply is used up per request, in this order: 404, 500 and 599 meet the three expected
    // texts, and 204 is left for the accepted request after the loop.
    queue(Json::array({{{"path", "/api/chat"}, {"status", 404}, {"json", {{"error", "model 'x' not found"}}}},
                       {{"path", "/api/chat"}, {"status", 500}, {"text", "boom"}},
                       {{"path", "/api/chat"}, {"status", 599}},
                       {{"path", "/api/chat"}, {"status", 204}}}));
    // The texts name only the status and the URL; neither the JSON error nor "boom" from the
    // bodies appears. 599 has no standard reason phrase and is shown with that of 500.
    const std::vector<std::string> expected{
        "HTTP error: HTTP status client error (404 Not Found) for url (" + url + ")",
        "HTTP error: HTTP status server error (500 Internal Server Error) for url (" + url + ")",
        "HTTP error: HTTP status server error (599 Internal Server Error) for url (" + url + ")",
    };
    for (const auto& text : expected) {
        auto stream = chat_stream(*provider, hello_request());
        ASSERT_FALSE(stream.ok());
        EXPECT_EQ(stream.error().message, text);
    }
    // Any other status is accepted; an empty body is an empty sequence.
    auto accepted = chat_stream(*provider, hello_request());
    ASSERT_TRUE(accepted.ok()) << accepted.error().message;
    EXPECT_EQ(drain(accepted.value()), std::vector<std::string>{});
}

TEST_F(ChatStreamAgainstModelServer, EndsWithAnHttpItemWhenTheReplyBreaksOff) {
    // The server hangs up after two of the three pieces, so two deltas arrive and the break
    // becomes the third and last item.
    queue({{"path", "/api/chat"}, {"chat", {"a", "b", "c"}}, {"hangUpAfter", 2}});
    auto stream = chat_stream(*provider, hello_request());
    ASSERT_TRUE(stream.ok()) << stream.error().message;
    auto items = drain(stream.value());
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0], "delta [a]");
    EXPECT_EQ(items[1], "delta [b]");
    // Only the start is compared, because the detail after the last colon comes from the
    // transport.
    EXPECT_TRUE(
        items[2].starts_with("HTTP error: error reading response body for url (" + server->base_url() + "/api/chat): "))
        << items[2];
}

TEST_F(ChatStreamAgainstModelServer, GoesOnAfterAJsonErrorAndEndsWithTheBodyWhenNothingSaysDone) {
    // An object is sent as its JSON text, a string as it stands, which allows a line that isn't
    // JSON. Four lines give four items: the broken one fails at its second character,
    // `{"error":"overloaded"}` is 22 bytes long and so reports column 22, and the null message
    // gives an empty delta.
    queue({{"path", "/api/chat"},
           {"lines",
            {{{"message", {{"content", "x"}}}, {"done", false}},
             "{broken",
             {{"error", "overloaded"}},
             {{"message", nullptr}, {"done", false}}}}});
    auto stream = chat_stream(*provider, hello_request());
    ASSERT_TRUE(stream.ok()) << stream.error().message;
    auto items = drain(stream.value());
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0], "delta [x]");
    EXPECT_TRUE(items[1].starts_with("JSON error: parse error at line 1, column 2")) << items[1];
    EXPECT_EQ(items[2], "JSON error: missing field `done` at line 1, column 22");
    EXPECT_EQ(items[3], "delta []");

    // A caller stops at the first finish, error or end.
    queue({{"path", "/api/chat"},
           {"lines",
            {{{"message", {{"content", "one"}}}, {"done", true}},
             {{"message", {{"content", "two"}}}, {"done", false}}}}});
    auto finished = chat_stream(*provider, hello_request());
    ASSERT_TRUE(finished.ok());
    // Reading stops at the line that says done, so "two" never reaches the text.
    Reply reply = read_reply(finished.value());
    EXPECT_EQ(reply.text, "one");
    EXPECT_FALSE(reply.error);

    queue({{"path", "/api/chat"},
           {"lines",
            {{{"message", {{"content", "a"}}}, {"done", false}},
             "{bad",
             {{"message", {{"content", "b"}}}, {"done", false}}}}});
    auto broken = chat_stream(*provider, hello_request());
    ASSERT_TRUE(broken.ok());
    std::vector<std::string> seen;
    // The callback gets each delta before the error ends the reading. The text gathered so far is
    // kept beside the error, and "b" is never read.
    reply = read_reply(broken.value(), [&seen](const std::string& delta) { seen.push_back(delta); });
    EXPECT_EQ(reply.text, "a");
    EXPECT_EQ(seen, std::vector<std::string>{"a"});
    ASSERT_TRUE(reply.error);
    EXPECT_EQ(reply.error->kind, InferenceError::Kind::Json);

    queue({{"path", "/api/chat"},
           {"lines",
            {{{"message", {{"content", "all "}}}, {"done", false}},
             {{"message", {{"content", "of it"}}}, {"done", false}}}}});
    auto unfinished = chat_stream(*provider, hello_request());
    ASSERT_TRUE(unfinished.ok());
    reply = read_reply(unfinished.value());
    // A body that ends without a done line is no error for `read_reply`; the pieces received are
    // joined.
    EXPECT_EQ(reply.text, "all of it");
    EXPECT_FALSE(reply.error);
}

TEST_F(ChatStreamAgainstModelServer, YieldsEachItemAsItArrivesWithNoTimeLimit) {
    // The server holds the reply after its first piece: that piece is handed out
    // while the rest has not been sent.
    queue({{"path", "/api/chat"}, {"chat", {"1", "2", "3", "4"}}, {"holdAfter", 1}});
    auto stream = chat_stream(*provider, hello_request());
    ASSERT_TRUE(stream.ok()) << stream.error().message;
    // The server sends the rest only after `release()` below, so a client that collected the whole
    // body before handing out items would block here.
    auto first = stream.value().next();
    ASSERT_TRUE(first);
    std::string text = std::get<ChatChunk>(*first).delta;
    EXPECT_EQ(text, "1");
    // A pause longer than any short time-out; it can only make the test slower.
    std::this_thread::sleep_for(std::chrono::milliseconds(3500));
    EXPECT_EQ(server->release().value(), 1u);
    // Starts at 1 for the item already taken. The four pieces and the closing done line make 5.
    std::size_t items = 1;
    while (auto item = stream.value().next()) {
        ++items;
        text += std::get<ChatChunk>(*item).delta;
    }
    EXPECT_EQ(text, "1234");
    EXPECT_EQ(items, 5u);
}

TEST_F(ChatStreamAgainstModelServer, NeverGoesThroughAConfiguredProxy) {
    // A proxy that refuses every connection: used, it would fail the request.
    ScopedEnv http("http_proxy", "http://127.0.0.1:9");
    // Libraries differ in which spelling they read and whether they honour the catch-all variable,
    // so all three are set.
    ScopedEnv upper("HTTP_PROXY", "http://127.0.0.1:9");
    ScopedEnv all("ALL_PROXY", "http://127.0.0.1:9");
    queue({{"path", "/api/chat"}, {"chat", {"direct"}}});
    auto stream = chat_stream(*provider, hello_request());
    ASSERT_TRUE(stream.ok()) << stream.error().message;
    // The text can arrive only if the request reached the scripted server directly.
    EXPECT_EQ(read_reply(stream.value()).text, "direct");
}

TEST(ChatStream, FailsWithTheSendingErrorWhenNothingListens) {
    // A port that was just free.
    int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The zeroed address has port 0, which asks the system to choose a free port.
    ASSERT_EQ(bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    // Reads back the port chosen by `bind`. `length` must hold the buffer size on entry and is
    // overwritten with the size of the address.
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    // The socket never listened, and closing it gives the port back, so a connection to it is
    // refused.
    close(probe);
    const std::string base = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));

    auto stream = chat_stream(provider_for(base), hello_request());
    ASSERT_FALSE(stream.ok());
    EXPECT_TRUE(
        stream.error().message.starts_with("HTTP error: error sending request for url (" + base + "/api/chat): "))
        << stream.error().message;
}

// A one-connection HTTP server on a bare socket: records the request bytes,
// answers a head and one chunk of reply, then reports whether and when the
// client closed the connection.
class BareServer {
public:
    // Binds to a system-chosen port and is ready for a client when the constructor returns.
    BareServer() {
        m_listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        // Listening starts before the thread and before anyone can ask for the URL, so a client
        // that connects ahead of `accept` waits in the queue instead of being refused.
        listen(m_listener, 1);
        // Started last, because `serve` reads `m_listener` and sets the promises. Those are
        // declared after `m_thread`, but all members are constructed by the time this body runs.
        m_thread = std::thread([this] { serve(); });
    }
    // The join comes first because the thread still uses the listener and the promises. It returns
    // only after a client has connected, since `accept` waits without a limit; a test must
    // therefore make its one request.
    ~BareServer() {
        m_thread.join();
        close(m_listener);
    }

    std::string base_url() const { return "http://127.0.0.1:" + std::to_string(m_port); }
    // A promise gives out its future once and throws on a second call, so a test takes each future
    // one time and keeps it.
    std::future<std::string> request() { return m_request.get_future(); }
    // True when the client closed the connection within 5 seconds of the reply's first chunk.
    std::future<bool> closed() { return m_closed.get_future(); }

private:
    // Handles one connection from start to end: reads the whole request, publishes it, sends an
    // unfinished reply, then watches for the client to close.
    void serve() {
        int connection = accept(m_listener, nullptr, nullptr);
        std::string received;
        char buffer[4096];
        for (;;) {
            // A request may arrive in several reads, so completeness is checked anew before each
            // one. With the blank line found at 100 and a length of 50, the loop ends at 100 + 4 +
            // 50 = 154 bytes.
            auto head_end = received.find("\r\n\r\n");
            if (head_end != std::string::npos) {
                auto at = received.find("Content-Length: ");
                // 16 is the length of "Content-Length: "; `stoul` stops at the carriage return
                // after the digits. Without the header the request counts as having no body.
                std::size_t length = at == std::string::npos ? 0 : std::stoul(received.substr(at + 16));
                if (received.size() >= head_end + 4 + length)
                    break;
            }
            // Zero means the client closed, a negative value an error. Both end the loop, and what
            // has arrived is still published, so a waiting test doesn't hang.
            auto n = recv(connection, buffer, sizeof buffer, 0);
            if (n <= 0)
                break;
            received.append(buffer, static_cast<std::size_t>(n));
        }
        m_request.set_value(received);
        const std::string line = R"({"message":{"content":"first"},"done":false})"
                                 "\n";
        char size[16];
        // Chunked coding gives the size in hexadecimal: this line has 44 bytes and a line feed, 45
        // in all, written as "2d".
        snprintf(size, sizeof size, "%zx", line.size());
        // The closing chunk of size 0 is left out on purpose of the test: to the client, the reply
        // is still going on.
        const std::string reply =
            "HTTP/1.1 200 OK\r\nContent-Type: application/x-ndjson\r\n"
            "Transfer-Encoding: chunked\r\n\r\n" +
            std::string(size) + "\r\n" + line + "\r\n";
        // With MSG_NOSIGNAL a client that has already gone makes `send` fail instead of ending the
        // test process with SIGPIPE.
        send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
        pollfd watch{connection, POLLIN, 0};
        // `poll` also wakes for data or an error, so the read decides: 0 bytes is an orderly
        // close. A time-out, further data or a failed read all count as not closed.
        bool closed = poll(&watch, 1, 5000) == 1 && recv(connection, buffer, sizeof buffer, 0) == 0;
        m_closed.set_value(closed);
        close(connection);
    }

    int m_listener = -1;
    int m_port = 0;
    std::thread m_thread;
    std::promise<std::string> m_request;
    std::promise<bool> m_closed;
};

TEST(ChatStream, SendsExactlyTheBodyAndClosesTheConnectionWhenDropped) {
    BareServer server;
    auto request_bytes = server.request();
    auto closed = server.closed();
    // The accented letter takes two bytes, and the control character and the backslash need
    // escapes, so a length counted in characters or before escaping would not fit the body.
    ChatRequest request{"m", {{ChatRole::User, "é \x01 \\"}}, std::nullopt, std::nullopt};
    {
        // The provider is a temporary that is gone after this statement, so the stream has to work
        // without it. The inner block drops the stream before the futures are read.
        auto stream = chat_stream(provider_for(server.base_url()), request);
        ASSERT_TRUE(stream.ok()) << stream.error().message;
        auto first = stream.value().next();
        ASSERT_TRUE(first);
        EXPECT_EQ(show(*first), "delta [first]");
        // The reply goes on (the server never ends it); dropping the stream must not wait for it.
    }
    const std::string sent = request_bytes.get();
    EXPECT_TRUE(sent.starts_with("POST /api/chat HTTP/1.1\r\n")) << sent;
    EXPECT_NE(sent.find("\r\nContent-Type: application/json\r\n"), std::string::npos) << sent;
    // The body follows the blank line directly and nothing comes after it, so it is sent neither
    // in chunks nor with a trailing line feed.
    EXPECT_TRUE(sent.ends_with("\r\n\r\n" + chat_request_body(request))) << sent;
    // Waits for the server thread's verdict, which comes after 5 seconds at the latest once the
    // reply is sent.
    EXPECT_TRUE(closed.get());
}

}  // namespace
}  // namespace kirv::inference
