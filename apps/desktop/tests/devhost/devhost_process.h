// Test helpers: the real development host as a child process, and a reader of
// its event stream.
#pragma once

#include "child_process.h"

#include <kirv/json.h>

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace kirv::devhost::testing {

// Owns the child process and keeps the port and token read from what it printed. Tests use these
// to build their own requests next to call().
class DevHostProcess {
public:
    // The binary's path goes in front of the flags, as the first argument of the command line. The
    // address line is the pattern that start-up is tied to, because the port is read from it next.
    static Result<std::unique_ptr<DevHostProcess>> start(std::vector<std::string> flags) {
        flags.insert(flags.begin(), KIRV_DEVHOST_BIN);
        auto process = KIRV_TRY(fixtures::ChildProcess::start(flags, std::regex(R"(development host: http://)")));
        auto host = std::unique_ptr<DevHostProcess>(new DevHostProcess);
        host->port = std::stoi(process->find(std::regex(R"(development host: http://127\.0\.0\.1:(\d+)/)")));
        // Stays empty when the host runs without --test, since it then prints no token.
        host->token = process->find(std::regex(R"(development host token: ([0-9a-f]+))"));
        host->process = std::move(process);
        return host;
    }

    // Makes a new client on each use, so a request never waits behind an open event stream.
    httplib::Client client() const { return httplib::Client("127.0.0.1", port); }

    // Posts one call of page `page`; answers the HTTP status.
    int call(const std::string& page, std::int64_t id, const std::string& cmd, const Json& args = Json::object()) {
        // The token travels in the header and again in the body. The answer to the command is not
        // in this response; it arrives on the event stream of the page.
        auto res = client().Post("/__kirv/invoke", {{"Kirv-Token", token}, {"Kirv-Client", page}},
                                 to_json_text(Json{{"id", id}, {"token", token}, {"cmd", cmd}, {"args", args}}),
                                 "application/json");
        // -1 means that no HTTP response came at all, which no real status can be confused with.
        return res ? res->status : -1;
    }

    int port = 0;
    std::string token;
    std::unique_ptr<fixtures::ChildProcess> process;
};

// Reads one page's event stream on a thread of its own and keeps its frames.
class StreamReader {
public:
    struct Frame {
        std::string id;  // empty when the frame has none
        Json data;       // null for a frame without data
    };

    // Get blocks for as long as the stream is open, so it runs on its own thread. That thread
    // starts in the constructor's body, when the mutex and the other members already exist.
    StreamReader(int port, std::string target) : m_client("127.0.0.1", port) {
        m_thread = std::thread([this, target] {
            auto res = m_client.Get(
                target,
                [this](const httplib::Response& r) {
                    // The headers come before any frame, so status() can return while the stream
                    // is still open.
                    std::lock_guard lock(m_mutex);
                    m_status = r.status;
                    m_changed.notify_all();
                    return true;
                },
                [this](const char* data, std::size_t size) {
                    std::lock_guard lock(m_mutex);
                    m_text.append(data, size);
                    // A chunk may hold part of a frame or several. A blank line ends a frame:
                    // "data: 1\n\ndata: 2" yields one frame and leaves "data: 2" in m_text for the
                    // next chunk.
                    for (auto end = m_text.find("\n\n"); end != std::string::npos; end = m_text.find("\n\n")) {
                        parse_frame(m_text.substr(0, end));
                        m_text.erase(0, end + 2);
                    }
                    m_changed.notify_all();
                    return true;
                });
            // Wakes the waiters when the stream closes or was refused, so they need not sit out
            // the 10 seconds.
            std::lock_guard lock(m_mutex);
            m_ended = true;
            m_changed.notify_all();
        });
    }

    ~StreamReader() {
        // The stop must come before the join: it makes the blocked Get return, and without it the
        // join would wait on a stream that stays open.
        m_client.stop();
        m_thread.join();
    }

    // The frames with data, once there are `count` of them (fewer after 10 s).
    std::vector<Frame> wait_for(std::size_t count) {
        std::unique_lock lock(m_mutex);
        // An ended stream also finishes the wait, so callers check the size of the result before
        // they index into it.
        m_changed.wait_for(lock, std::chrono::seconds(10), [&] { return m_frames.size() >= count || m_ended; });
        return m_frames;
    }

    int status() {
        std::unique_lock lock(m_mutex);
        // Still 0 when the connection failed or no headers came in time.
        m_changed.wait_for(lock, std::chrono::seconds(10), [&] { return m_status != 0 || m_ended; });
        return m_status;
    }

private:
    // Runs with m_mutex held by the receiver, so it must not lock it again. Lines with other
    // prefixes are skipped.
    void parse_frame(const std::string& text) {
        Frame frame;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("id: ", 0) == 0)
                frame.id = line.substr(4);
            else if (line.rfind("data: ", 0) == 0)
                frame.data = Json::parse(line.substr(6));
        }
        // Frames without data are dropped, so the counts given to wait_for() are counts of data
        // frames only.
        if (!frame.data.is_null())
            m_frames.push_back(std::move(frame));
    }

    httplib::Client m_client;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::string m_text;
    std::vector<Frame> m_frames;
    int m_status = 0;
    bool m_ended = false;
};

}  // namespace kirv::devhost::testing
