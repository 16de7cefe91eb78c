// The model server client's HTTP layer against a local stand-in server: whole
// replies, status errors, refused connections, the total time-out, redirects
// and concurrent requests on one client.
#include "ollama/ollama_client.h"

#include <httplib.h>

#include <gtest/gtest.h>

#include <thread>

namespace kirv {
namespace {

// A server on a free loopback port, served by its own thread for as long as the object lives. The
// routes are registered before that thread starts, and the constructor returns only when the
// server reports that it is running, so a test can send at once.
class StandInServer {
public:
    StandInServer() {
        m_server.Get("/api/tags", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"models":[]})", "application/json");
        });
        // The number comes back in the reply, which lets a caller tell whether a reply belongs to
        // its own request.
        m_server.Get(R"(/echo/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content("echo " + req.matches[1].str(), "text/plain");
        });
        m_server.Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.status = std::stoi(req.matches[1].str());
            // The body differs from every standard reason phrase, so the expected error texts show
            // that the client builds them from the status and the url, not from the server's
            // words.
            res.set_content("the server's own explanation", "text/plain");
        });
        m_server.Get("/old", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/api/tags"); });
        m_server.Get("/to-file",
                     [](const httplib::Request&, httplib::Response& res) { res.set_redirect("file:///etc/passwd"); });
        m_server.Get("/slow-head", [](const httplib::Request&, httplib::Response& res) {
            // The handler has not returned yet, so the client gets no status line during this
            // time.
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            res.set_content("late", "text/plain");
        });
        m_server.Get("/slow-body", [](const httplib::Request&, httplib::Response& res) {
            // The provider is called repeatedly with the number of bytes sent so far. At 0 it
            // sends 11 bytes, which gets the head and a first piece to the client; at 11 it waits
            // and then ends the body.
            res.set_chunked_content_provider("text/plain", [](std::size_t offset, httplib::DataSink& sink) {
                if (offset == 0) {
                    sink.write("first piece", 11);
                    return true;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(1500));
                sink.done();
                return true;
            });
        });
        // Binding happens here and not on the thread, so the port is known before any url is
        // built.
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~StandInServer() {
        // Stopping makes listen_after_bind return; without it the join would not end. The join
        // must come before the members go, because the thread works on m_server.
        m_server.stop();
        m_thread.join();
    }

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }

private:
    httplib::Server m_server;
    int m_port = 0;
    std::thread m_thread;
};

HttpClient client_with_timeout(std::chrono::milliseconds timeout) {
    HttpSettings settings;
    settings.total_timeout = timeout;
    return HttpClient::create(settings).release_value();
}

// Puts a reply into one comparable line: a request that failed outright, a reply whose status
// counts as an error, or the status and body. A successful reply without a body keeps the space,
// as in "204 ".
std::string outcome(const Result<HttpResponse>& response) {
    if (!response.ok())
        return "error: " + response.error().message;
    auto status = response.value().error_for_status();
    if (!status.ok())
        return "status error: " + status.error().message;
    return std::to_string(response.value().status) + " " + response.value().body;
}

TEST(HttpClient, ReadsWholeRepliesAndNamesStatusErrors) {
    StandInServer server;
    auto ollama = OllamaClient::create("http://localhost:11434");
    ASSERT_TRUE(ollama.ok());
    const HttpClient& client = ollama.value().http_client;

    struct Case {
        std::string path;
        std::string expected;
    };
    // The redirect is followed, so /old ends with the reply of /api/tags. 204 allows no body, so
    // the server's text is missing there. 600 is neither a client error (4xx) nor a server error
    // (5xx) and passes as an ordinary reply.
    const std::vector<Case> cases{
        {"/api/tags", R"(200 {"models":[]})"},
        {"/old", R"(200 {"models":[]})"},
        {"/status/204", "204 "},
        {"/status/404",
         "status error: HTTP status client error (404 Not Found) for url (" + server.url("/status/404") + ")"},
        {"/status/500", "status error: HTTP status server error (500 Internal Server Error) for url (" +
                            server.url("/status/500") + ")"},
        {"/status/600", "600 the server's own explanation"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(outcome(client.get(server.url(c.path))), c.expected) << c.path;

    // get() itself succeeds on a 404; the status becomes an error only when error_for_status is
    // asked. The reason and url stay readable on the response.
    auto response = client.get(server.url("/status/404"));
    ASSERT_TRUE(response.ok());
    EXPECT_EQ(response.value().reason, "Not Found");
    EXPECT_EQ(response.value().url, server.url("/status/404"));
}

TEST(HttpClient, FailsWithTheSendingErrorWhenNothingAnswers) {
    std::string url;
    {
        // Started only to obtain a port that is closed again at the end of the block, so that
        // nothing listens at the url kept from it.
        StandInServer gone;
        url = gone.url("/api/tags");
    }
    auto client = client_with_timeout(std::chrono::milliseconds(3000));
    auto response = client.get(url);
    ASSERT_FALSE(response.ok());
    EXPECT_TRUE(response.error().message.starts_with("error sending request for url (" + url + "): "))
        << response.error().message;

    // Only http and https, also after a redirect.
    StandInServer server;
    // The first address is refused as given, the second only after the server redirects to a file
    // url. The message names the url that was asked for, so for the second it is /to-file and not
    // the target of the redirect.
    for (const std::string& refused : {std::string("file:///etc/passwd"), server.url("/to-file")}) {
        auto followed = client.get(refused);
        ASSERT_FALSE(followed.ok()) << refused;
        EXPECT_TRUE(followed.error().message.starts_with("error sending request for url (" + refused + "): "))
            << followed.error().message;
    }
}

TEST(HttpClient, StopsAtTheTotalTimeOutWhetherTheHeadOrTheBodyIsLate) {
    StandInServer server;
    // 300 ms is well below the 1500 ms that both slow routes wait, so the limit is reached in the
    // middle of the wait.
    auto client = client_with_timeout(std::chrono::milliseconds(300));
    auto head = client.get(server.url("/slow-head"));
    ASSERT_FALSE(head.ok());
    EXPECT_TRUE(head.error().message.starts_with("error sending request for url (" + server.url("/slow-head") + "): "))
        << head.error().message;
    EXPECT_NE(head.error().message.find("timed out"), std::string::npos) << head.error().message;

    // Here the head and the first piece arrive in time, so the error speaks of reading the body
    // and not of sending. The piece already received must not be passed off as a whole reply.
    auto body = client.get(server.url("/slow-body"));
    ASSERT_FALSE(body.ok());
    EXPECT_TRUE(
        body.error().message.starts_with("error reading response body for url (" + server.url("/slow-body") + "): "))
        << body.error().message;
}

TEST(HttpClient, ServesConcurrentRequestsOnOneClient) {
    StandInServer server;
    auto client = client_with_timeout(std::chrono::milliseconds(3000));
    constexpr int kThreads = 8;
    constexpr int kEach = 10;
    // Sized before the threads start. Each thread appends only to its own inner vector, so no lock
    // is needed.
    std::vector<std::vector<std::string>> seen(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // t is captured by value because the loop goes on changing it; the rest may be captured by
        // reference, since the threads are joined before those objects go.
        threads.emplace_back([&, t] {
            // With kEach at 10, t * 100 + i is different for every request: thread 3 sends 307 as
            // its eighth.
            for (int i = 0; i < kEach; ++i)
                seen[t].push_back(outcome(client.get(server.url("/echo/" + std::to_string(t * 100 + i)))));
        });
    }
    for (auto& thread : threads)
        thread.join();
    // Read only after all the joins. A reply handed to the wrong request would show here as a
    // foreign number, for instance anything but "200 echo 307" at seen[3][7].
    for (int t = 0; t < kThreads; ++t)
        for (int i = 0; i < kEach; ++i)
            EXPECT_EQ(seen[t][i], "200 echo " + std::to_string(t * 100 + i));
}

}  // namespace
}  // namespace kirv
