// Benchmark of the chat stream: a long reply streamed through
// `ollama_chat_stream` (dispatcher, streaming client, line decoder, events) on
// a real projects.db and audit.db, timed at the moment each event leaves the
// command.
//
//   throughput  the scripted model server sends N deltas as fast as it can;
//               prints deltas per second, the time per delta and when the first
//               and the last event left (the first must leave long before the
//               reply ends: nothing waits for the whole reply)
//   latency     a stand-in server on a loopback port writes M deltas at a steady
//               pace, each carrying the monotonic time it was written; prints the
//               median and 99th percentile from write to event
//
// usage: kirv_chat_stream_bench [--deltas N] [--paced M] [--pace-us U]
#include "data_dir_shell.h"
#include "dispatch/dispatcher.h"
#include "scripted_model_server.h"
#include "startup/setup_app.h"
#include "temp_dir.h"

#include <httplib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace {

using namespace kirv;
using Clock = std::chrono::steady_clock;

std::int64_t now_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

// Notes when each event leaves the command, then queues it like the studio's shell.
class TimingShell : public testing::DataDirShell {
public:
    TimingShell(std::filesystem::path dir, std::string url) : DataDirShell(std::move(dir)), m_url(std::move(url)) {}
    std::string model_server_url() const override { return m_url; }
    void set_model_server_url(std::string url) { m_url = std::move(url); }

    void emit(const std::string&, Json payload) override {
        const std::int64_t at = now_ns();
        {
            std::lock_guard lock(m_mutex);
            if (payload.is_string())
                deltas.push_back({at, payload.get<std::string>()});
        }
        post_to_main([] {});
    }

    struct Delta {
        std::int64_t at_ns;
        std::string text;
    };
    std::mutex m_mutex;
    std::vector<Delta> deltas;

private:
    std::string m_url;
};

struct Run {
    std::int64_t started_ns = 0;
    std::int64_t answered_ns = 0;
    std::string answer;
};

Run stream_once(Dispatcher& dispatcher, TimingShell& shell) {
    Run run;
    bool done = false;
    run.started_ns = now_ns();
    dispatcher.invoke(
        "ollama_chat_stream",
        Json{{"channelId", "bench"}, {"messages", {{{"role", "user"}, {"content", "go"}}}}, {"model", "m"}},
        [&](Result<Json> r) {
            run.answered_ns = now_ns();
            run.answer = r.ok() ? to_json_text(r.value()) : r.error().message;
            done = true;
        });
    shell.drain_until([&] { return done; }, std::chrono::minutes(10));
    return run;
}

double ms(std::int64_t ns) {
    return static_cast<double>(ns) / 1e6;
}

std::int64_t percentile(std::vector<std::int64_t> values, double p) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<std::size_t>(p * static_cast<double>(values.size())))];
}

int run_bench(int argc, char** argv) {
    std::size_t deltas = 100000;
    std::size_t paced = 10000;
    int pace_us = 100;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--deltas")
            deltas = std::strtoul(argv[i + 1], nullptr, 10);
        else if (flag == "--paced")
            paced = std::strtoul(argv[i + 1], nullptr, 10);
        else if (flag == "--pace-us")
            pace_us = std::atoi(argv[i + 1]);
    }

    auto server = fixtures::ScriptedModelServer::start();
    if (!server.ok()) {
        std::fprintf(stderr, "%s\n", server.error().message.c_str());
        return 1;
    }
    testing::TempDir home;
    TimingShell shell(home / "app", server.value()->base_url());
    auto state = setup_app(shell);
    if (!state.ok()) {
        std::fprintf(stderr, "%s\n", state.error().message.c_str());
        return 1;
    }
    Dispatcher dispatcher(build_command_table(), shell);
    dispatcher.set_state(state.value().get());

    // Throughput through the scripted model server.
    Json pieces = Json::array();
    std::string expected;
    for (std::size_t i = 0; i < deltas; ++i) {
        pieces.push_back("t" + std::to_string(i) + " ");
        expected += pieces.back().get<std::string>();
    }
    if (auto queued = server.value()->queue({{"path", "/api/chat"}, {"chat", pieces}}); !queued.ok()) {
        std::fprintf(stderr, "%s\n", queued.error().message.c_str());
        return 1;
    }
    Run run = stream_once(dispatcher, shell);
    std::string joined;
    for (const auto& d : shell.deltas)
        joined += d.text;
    const double total_ms = ms(run.answered_ns - run.started_ns);
    std::printf("throughput: %zu deltas in %.1f ms: %.0f deltas/s, %.2f us per delta (answer %s, text %s)\n",
                shell.deltas.size(), total_ms, static_cast<double>(shell.deltas.size()) / (total_ms / 1e3),
                total_ms * 1e3 / static_cast<double>(std::max<std::size_t>(1, shell.deltas.size())), run.answer.c_str(),
                joined == expected ? "complete" : "WRONG");
    if (!shell.deltas.empty()) {
        std::printf("            first event after %.1f ms, last after %.1f ms\n",
                    ms(shell.deltas.front().at_ns - run.started_ns), ms(shell.deltas.back().at_ns - run.started_ns));
    }

    // Latency from a paced stand-in server that stamps each delta with its write time.
    httplib::Server paced_server;
    paced_server.Post("/api/chat", [&](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider(
            "application/x-ndjson", [&, next = std::size_t{0}](std::size_t, httplib::DataSink& sink) mutable {
                if (next == paced) {
                    const std::string done = R"({"message":{"content":""},"done":true})"
                                             "\n";
                    sink.write(done.data(), done.size());
                    sink.done();
                    return true;
                }
                ++next;
                const auto due = Clock::now() + std::chrono::microseconds(pace_us);
                while (Clock::now() < due) {
                }
                const std::string line = R"({"message":{"content":")" + std::to_string(now_ns()) +
                                         R"("},"done":false})"
                                         "\n";
                return sink.write(line.data(), line.size());
            });
    });
    const int port = paced_server.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { paced_server.listen_after_bind(); });
    while (!paced_server.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    state.value()->ollama.base_url = "http://127.0.0.1:" + std::to_string(port);

    shell.deltas.clear();
    run = stream_once(dispatcher, shell);
    std::vector<std::int64_t> latencies;
    for (const auto& d : shell.deltas)
        latencies.push_back(d.at_ns - std::stoll(d.text));
    std::printf("latency:    %zu deltas every %d us: write to event median %.1f us, p99 %.1f us, max %.1f us\n",
                latencies.size(), pace_us, static_cast<double>(percentile(latencies, 0.5)) / 1e3,
                static_cast<double>(percentile(latencies, 0.99)) / 1e3,
                static_cast<double>(percentile(latencies, 1.0)) / 1e3);

    paced_server.stop();
    serving.join();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    int status = 1;
    try {
        status = run_bench(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "chat stream benchmark: %s\n", e.what());
    }
    // Leaves without tearing down the dispatcher's idle threads.
    std::fflush(stdout);
    _exit(status);
}
