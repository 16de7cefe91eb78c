/*
 * Connects browser pages to the studio's backend over HTTP. Each route first asks the request
 * guard, then acts: a call is posted to the main loop, its answer is added to the stream log under
 * the caller's client id, and that page's open event stream picks it up from there. Front end
 * files come from the asset source, with a kept Brotli form where the client takes it. The order
 * of use is construct, `bind`, then `serve`, which stores the guard before the routes refer to it.
 */
#include "devhost/http_host.h"

#include "devhost/dev_shell.h"
#include "devhost/page_injection.h"

#include <kirv/json_reader.h>

#include <cctype>
#include <charconv>
#include <thread>

namespace kirv::devhost {

namespace {

// The longest an idle event stream waits before it writes something.
constexpr auto kKeepAliveEvery = std::chrono::seconds(15);
// An open event stream occupies one pool thread for as long as it lasts, so this limits open
// streams and running requests together.
constexpr std::size_t kServerThreads = 64;

// Keeps an absent header (nullopt) apart from one that is present but empty, which
// `get_header_value` alone would not.
std::optional<std::string> header(const httplib::Request& req, const char* name) {
    if (!req.has_header(name))
        return std::nullopt;
    return req.get_header_value(name);
}

// The token is passed in because its place differs by route: a query parameter for the stream, a
// header for calls, none for assets and the bridge script.
RequestFacts facts_of(const httplib::Request& req, std::optional<std::string> token) {
    return {req.get_header_value("Host"), header(req, "Origin"), header(req, "Sec-Fetch-Site"), std::move(token)};
}

void refuse(httplib::Response& res, int status, const std::string& text) {
    res.status = status;
    res.set_header("Cache-Control", "no-store");
    res.set_content(text, "text/plain; charset=utf-8");
}

// A page's client id: 1 to 64 letters, digits and dashes.
bool valid_client(const std::string& client) {
    if (client.empty() || client.size() > 64)
        return false;
    for (unsigned char c : client)
        if (!std::isalnum(c) && c != '-')
            return false;
    return true;
}

// The whole header must be a number: "12" gives 12, while "12x" or an overflowing value counts as
// no id, and the stream then starts at the newest entry.
std::optional<std::uint64_t> last_event_id(const httplib::Request& req) {
    auto text = header(req, "Last-Event-ID");
    if (!text)
        return std::nullopt;
    std::uint64_t id = 0;
    auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), id);
    if (ec != std::errc() || end != text->data() + text->size())
        return std::nullopt;
    return id;
}

// Entry 7 becomes "id: 7", a "data: " line and a blank line that ends the event. `data` must be a
// single line, since a line break would end the field. The browser sends the last id back when it
// reconnects.
std::string sse_frame(std::uint64_t seq, const std::string& data) {
    return "id: " + std::to_string(seq) + "\ndata: " + data + "\n\n";
}

// Answers a script, style sheet or other text asset in its kept Brotli form when the
// client takes it; HTML (which carries the bridge tag) is left to the server.
bool asset_as_brotli(const httplib::Request& req, httplib::Response& res, const ServedAsset& asset,
                     const std::string& body, CompressedAssets& compressed) {
    if (asset.content_type == "text/html" || !CompressedAssets::compressible(asset.content_type) ||
        req.get_header_value("Accept-Encoding").find("br") == std::string::npos)
        return false;
    auto packed = compressed.brotli(asset.path, body);
    if (!packed)
        return false;
    res.set_header("Content-Encoding", "br");
    // The same address has a plain and a compressed form, so a cache must keep them apart by this
    // request header.
    res.set_header("Vary", "Accept-Encoding");
    // A provider of known length is sent as it is: the server compresses only bodies.
    res.set_content_provider(packed->size(), asset.content_type,
                             [packed](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                 // The captured `packed` keeps the bytes alive until sending ends,
                                 // even if a changed body replaces the cache entry meanwhile.
                                 return sink.write(packed->data() + offset, std::min(length, packed->size() - offset));
                             });
    return true;
}

}  // namespace

HttpHost::HttpHost(Parts parts) : m_parts(std::move(parts)) {
    m_server.new_task_queue = [] { return new httplib::ThreadPool(kServerThreads); };
    // The library's default also sets SO_REUSEPORT, which would let a second
    // process listen on the same port and take part of the requests.
    m_server.set_socket_options([](socket_t sock) {
        // Lets a restarted host take its port again while old connections are still in TIME_WAIT.
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    // The library refuses a larger body itself, before a handler sees it.
    m_server.set_payload_max_length(MessageChannel::kMaxMessageBytes);
    // No other site may embed the host's pages or load its files.
    m_server.set_default_headers({{"Cross-Origin-Resource-Policy", "same-origin"},
                                  {"X-Content-Type-Options", "nosniff"},
                                  {"X-Frame-Options", "DENY"}});
}

// Only binds; requests are answered after `serve`. For port 0 the result is the port the system
// chose, which the caller could not know otherwise.
Result<int> HttpHost::bind(int port) {
    if (port == 0) {
        int bound = m_server.bind_to_any_port("127.0.0.1");
        if (bound <= 0)
            return make_error("could not listen on 127.0.0.1");
        return bound;
    }
    if (!m_server.bind_to_port("127.0.0.1", port))
        return make_error("could not listen on 127.0.0.1:" + std::to_string(port));
    return port;
}

// Call once, after `bind` has succeeded. The handlers refer to the stored guard and to this
// object's members, and the detached thread is never joined, so the host must live as long as the
// server runs.
void HttpHost::serve(std::unique_ptr<RequestGuard> guard) {
    m_guard = std::move(guard);
    add_routes();
    std::thread([this] { m_server.listen_after_bind(); }).detach();
}

void HttpHost::add_routes() {
    const RequestGuard& guard = *m_guard;
    Parts& parts = m_parts;

    m_server.Get(std::string(kBridgePath), [&guard](const httplib::Request& req, httplib::Response& res) {
        if (auto ok = guard.check(Access::BridgeScript, facts_of(req, std::nullopt)); !ok.ok())
            return refuse(res, 403, ok.error().message);
        res.set_header("Cache-Control", "no-store");
        res.set_content(bridge_script(guard.token()), "text/javascript; charset=utf-8");
    });

    m_server.Get("/__kirv/events", [&guard, &parts](const httplib::Request& req, httplib::Response& res) {
        // A browser's EventSource cannot set request headers, so the token arrives as a parameter
        // here.
        auto token = req.has_param("token") ? std::optional(req.get_param_value("token")) : std::nullopt;
        if (auto ok = guard.check(Access::Backend, facts_of(req, token)); !ok.ok())
            return refuse(res, 403, ok.error().message);
        const std::string client = req.get_param_value("client");
        if (!valid_client(client))
            return refuse(res, 400, "the event stream needs the page's client id");

        // The stream's state between calls of the content provider. It is shared because the
        // provider is stored as a copyable function, and copies must advance the same position.
        struct Reader {
            std::uint64_t position;
            bool greeted = false;
        };
        // A new stream starts after what is already there; a reconnecting one
        // where it left off.
        auto reader = std::make_shared<Reader>(Reader{last_event_id(req).value_or(parts.stream.newest())});
        res.set_header("Cache-Control", "no-store");
        res.set_chunked_content_provider("text/event-stream", [&parts, client, reader](std::size_t,
                                                                                       httplib::DataSink& sink) {
            std::string out;
            // The first call writes at once, so the page learns that the stream is open without
            // waiting for an entry. "retry: 1000" sets the browser's reconnect delay to one
            // second. The greeting has no id and leaves the resume point alone.
            if (!reader->greeted) {
                reader->greeted = true;
                out = "retry: 1000\ndata: {\"type\":\"ready\"}\n\n";
            } else {
                auto batch = parts.stream.read_after(
                    reader->position, client, std::chrono::duration_cast<std::chrono::milliseconds>(kKeepAliveEvery));
                if (batch.lost)
                    out += "data: {\"type\":\"lost\"}\n\n";
                // Suppose the position is 10, entry 11 is for this page and the batch ends at 14.
                // Frame 11 is sent, then a bare "id: 14", which moves the browser's resume point
                // without raising a message.
                std::uint64_t last_sent = 0;
                for (const auto& entry : batch.entries) {
                    out += sse_frame(entry.seq, entry.data);
                    last_sent = entry.seq;
                }
                // Entries for other pages were passed over: move the page's
                // resume point past them too.
                if (batch.position > last_sent && batch.position > reader->position)
                    out += "id: " + std::to_string(batch.position) + "\n\n";
                reader->position = batch.position;
                // A line starting with a colon is ignored by the browser, but writing it keeps the
                // connection active and reveals a closed one.
                if (out.empty())
                    out = ": keep-alive\n\n";
            }
            return sink.write(out.data(), out.size());
        });
    });

    m_server.Post("/__kirv/invoke", [&guard, &parts](const httplib::Request& req, httplib::Response& res) {
        if (auto ok = guard.check(Access::Backend, facts_of(req, header(req, "Kirv-Token"))); !ok.ok())
            return refuse(res, 403, ok.error().message);
        const std::string client = req.get_header_value("Kirv-Client");
        if (!valid_client(client))
            return refuse(res, 400, "a call needs the page's Kirv-Client header");
        // Calls reach the main loop in the order they arrive; the page sends one
        // at a time, so that is the order it made them.
        parts.loop.post([&parts, client, body = req.body] {
            // `body` and `client` are copies, because the request is gone by the time the main
            // loop runs this task.
            parts.channel.receive(body, [&parts, client](std::int64_t id, const Result<Json>& result) {
                parts.stream.add(client, answer_message(id, result));
            });
        });
        // 202 says only that the call was queued; its success or failure arrives on the stream.
        res.status = 202;
        res.set_header("Cache-Control", "no-store");
    });

    // Without a record these two paths are not registered and fall through to the 404 below.
    if (parts.test_record) {
        ShellRecord& record = *parts.test_record;
        m_server.Post("/__kirv/test/dialogs", [&guard, &record](const httplib::Request& req, httplib::Response& res) {
            if (auto ok = guard.check(Access::Backend, facts_of(req, header(req, "Kirv-Token"))); !ok.ok())
                return refuse(res, 403, ok.error().message);
            auto answers = read_json(req.body, DuplicateKeys::Allow);
            if (!answers.ok())
                return refuse(res, 400, answers.error().message);
            if (auto queued = record.queue_answers(answers.value()); !queued.ok())
                return refuse(res, 400, queued.error().message);
            res.status = 204;
        });
        m_server.Get("/__kirv/test/record", [&guard, &record](const httplib::Request& req, httplib::Response& res) {
            if (auto ok = guard.check(Access::Backend, facts_of(req, header(req, "Kirv-Token"))); !ok.ok())
                return refuse(res, 403, ok.error().message);
            res.set_header("Cache-Control", "no-store");
            res.set_content(to_json_text(record.to_json()), "application/json");
        });
    }

    // Everything else under the host's own prefix does not exist.
    auto unknown = [](const httplib::Request&, httplib::Response& res) { refuse(res, 404, "no such endpoint"); };
    // The library takes the first matching route in order of registration, so these patterns must
    // follow the real endpoints and precede the catch-all GET, which would otherwise look up
    // unknown /__kirv/ paths as assets.
    m_server.Get("/__kirv/.*", unknown);
    m_server.Post(".*", unknown);

    m_server.Get(".*",
                 [&guard, &parts, &compressed = m_compressed](const httplib::Request& req, httplib::Response& res) {
                     if (auto ok = guard.check(Access::Asset, facts_of(req, std::nullopt)); !ok.ok())
                         return refuse(res, 403, ok.error().message);
                     auto served = parts.assets(req.target);
                     if (!served.ok())
                         return refuse(res, 500, served.error().message);
                     auto& asset = served.value();
                     std::string body(asset.bytes.begin(), asset.bytes.end());
                     if (asset.content_type == "text/html") {
                         body = with_bridge_tag(body);
                         res.set_header("Cache-Control", "no-store");
                     }
                     // When this returns true the response is already filled in; otherwise the
                     // plain body is sent, also when compression failed.
                     if (!asset_as_brotli(req, res, asset, body, compressed))
                         res.set_content(body, asset.content_type);
                 });
}

}  // namespace kirv::devhost
