// The chat request over libcurl's multi interface, driven by the reader: each
// read runs the transfer until the next item is ready, so the reply is split
// and decoded as it arrives and nothing is read ahead of the caller by more
// than what one network read brings.
#include "kirv/inference/ndjson.h"
#include "kirv/inference/ollama.h"

#include <curl/curl.h>

#include <strings.h>
#include <deque>
#include <functional>

namespace kirv::inference {

namespace {

// The longest single wait for network activity, not a limit on the reply: when it runs out, the
// loop in run_until goes round again.
constexpr int kPollMilliseconds = 1000;
// A long because curl_easy_setopt is variadic and reads this option as a long.
constexpr long kMaxRedirects = 10;

InferenceError http_error(std::string text) {
    return {InferenceError::Kind::Http, std::move(text)};
}

}  // namespace

// One request in flight: the libcurl handles, the buffers libcurl points into, and the items
// decoded but not yet taken. libcurl holds raw pointers to this object and to `detail` and `body`,
// so it must stay at one address until the handles are gone. Hence it lives behind a unique_ptr
// and cannot be copied or moved.
struct ChatStream::Transfer {
    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    // The order matters: the easy handle leaves the multi handle before either is cleaned up, and
    // the header list goes last because libcurl uses it without copying. The checks cover a set-up
    // that failed halfway.
    ~Transfer() {
        if (multi && easy)
            curl_multi_remove_handle(multi, easy);
        if (easy)
            curl_easy_cleanup(easy);
        if (multi)
            curl_multi_cleanup(multi);
        curl_slist_free_all(headers);
    }

    // Runs the transfer until `satisfied` holds or the transfer has ended.
    void run_until(const std::function<bool()>& satisfied) {
        // Each round lets libcurl do what it can without blocking, collects the end of the
        // transfer if there is one, and then tests the condition. The callbacks run inside
        // curl_multi_perform, on the caller's thread, so the state they share with next() needs no
        // lock.
        for (;;) {
            int running = 0;
            const CURLMcode code = curl_multi_perform(multi, &running);
            if (code != CURLM_OK) {
                finished = true;
                failure = curl_multi_strerror(code);
            }
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
                if (message->msg != CURLMSG_DONE)
                    continue;
                finished = true;
                // `detail` is the more specific text, but libcurl may leave it empty; the general
                // text for the code then stands in.
                if (message->data.result != CURLE_OK)
                    failure = detail[0] ? detail : curl_easy_strerror(message->data.result);
            }
            // Tested before polling, so an item that has just been decoded is not held back by a
            // wait of up to a second.
            if (finished || satisfied())
                return;
            curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
        }
    }

    std::optional<StreamItem> next() {
        // Queued items go out first, even when the transfer has ended, because one network read
        // can bring the last lines and the end together.
        for (;;) {
            if (!items.empty()) {
                StreamItem item = std::move(items.front());
                items.pop_front();
                return item;
            }
            if (over)
                return std::nullopt;
            if (finished) {
                std::vector<StreamItem> last;
                // When on_body stopped the transfer over a Stream error, that error is already
                // queued, and the write failure libcurl reports for the stop must not follow it as
                // a second error.
                if (!decoder.ended()) {
                    if (failure.empty())
                        decoder.finish(last);
                    else
                        last.emplace_back(http_error("error reading response body for url (" + url + "): " + failure));
                }
                items.insert(items.end(), std::make_move_iterator(last.begin()), std::make_move_iterator(last.end()));
                // Set before going round again: the next rounds hand out what was just queued, and
                // then the sequence ends.
                over = true;
                continue;
            }
            run_until([this] { return !items.empty(); });
        }
    }

    // Called by libcurl with each piece of the body, cut at any byte. Returning a count other than
    // the one received makes libcurl abort the transfer, which is how the 0 below works.
    static std::size_t on_body(char* data, std::size_t size, std::size_t count, void* user) {
        auto* self = static_cast<Transfer*>(user);
        self->head_done = true;
        std::vector<StreamItem> decoded;
        self->decoder.feed(std::string_view(data, size * count), decoded);
        self->items.insert(self->items.end(), std::make_move_iterator(decoded.begin()),
                           std::make_move_iterator(decoded.end()));
        // A fault that ended the sequence stops the transfer.
        return self->decoder.ended() ? 0 : size * count;
    }

    // Keeps the reason phrase of the final status line and notes when its head
    // is complete (a redirect that libcurl follows is not the final one).
    static std::size_t on_header(char* data, std::size_t size, std::size_t count, void* user) {
        auto* self = static_cast<Transfer*>(user);
        std::string_view line(data, size * count);
        // Without its line ending, the blank line that closes a head becomes empty, which the last
        // branch tests for.
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
            line.remove_suffix(1);
        // A new status line starts a new head, after a redirect or an interim response, so what
        // was noted from the previous one is dropped.
        if (line.starts_with("HTTP/")) {
            self->reason.clear();
            self->redirected = false;
            // The reason is what follows the second space: "HTTP/1.1 404 Not Found" gives "Not
            // Found". With no second space it stays empty.
            auto code = line.find(' ');
            auto reason = code == std::string_view::npos ? code : line.find(' ', code + 1);
            if (reason != std::string_view::npos)
                self->reason = line.substr(reason + 1);
        } else if (line.size() > 9 && strncasecmp(line.data(), "location:", 9) == 0) {
            self->redirected = true;
        } else if (line.empty()) {
            long status = 0;
            curl_easy_getinfo(self->easy, CURLINFO_RESPONSE_CODE, &status);
            // A 302 with a Location is followed, so its blank line does not complete the head; a
            // 304 without one does. Interim responses such as 100 fall below 200 and are passed
            // over.
            const bool followed = status >= 300 && status < 400 && self->redirected;
            if (status >= 200 && !followed)
                self->head_done = true;
        }
        return size * count;
    }

    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string url;
    // libcurl does not copy the POST data, so this string must stay unchanged until the transfer
    // is over.
    std::string body;
    // Zeroed so that an empty first character means libcurl wrote no text.
    char detail[CURL_ERROR_SIZE] = {};

    std::string reason;
    bool redirected = false;
    bool head_done = false;
    bool finished = false;  // the transfer has ended
    std::string failure;    // why it ended, when it failed
    bool over = false;      // the sequence has ended
    ReplyDecoder decoder;
    std::deque<StreamItem> items;
};

ChatStream::ChatStream(std::unique_ptr<Transfer> transfer) : m_transfer(std::move(transfer)) {}
// The moves and the destructor are defined here because the header only declares Transfer, and
// destroying a unique_ptr needs the complete type.
ChatStream::ChatStream(ChatStream&&) noexcept = default;
ChatStream& ChatStream::operator=(ChatStream&&) noexcept = default;
ChatStream::~ChatStream() = default;

std::optional<StreamItem> ChatStream::next() {
    // A stream that has been moved from has no transfer and answers the end of the sequence.
    if (!m_transfer)
        return std::nullopt;
    return m_transfer->next();
}

Result<ChatStream> chat_stream(const OllamaProvider& provider, const ChatRequest& request) {
    auto transfer = std::make_unique<ChatStream::Transfer>();
    transfer->url = provider.base_url + "/api/chat";
    transfer->body = chat_request_body(request);
    const std::string& url = transfer->url;
    // The error for failures before a response head has arrived.
    auto not_sent = [&url](const std::string& why) {
        return http_error("error sending request for url (" + url + "): " + why).to_error();
    };

    transfer->easy = curl_easy_init();
    transfer->multi = curl_multi_init();
    transfer->headers = curl_slist_append(nullptr, "Content-Type: application/json");
    if (!transfer->easy || !transfer->multi || !transfer->headers)
        return not_sent("the HTTP client could not be initialised");

    CURL* curl = transfer->easy;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, transfer->body.data());
    // Gives the length explicitly, so libcurl does not measure the body as a C string.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->body.size()));
    // Replaces the form content type libcurl would send with a POST by default.
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, transfer->headers);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    // The asterisk matches every host, so proxies set in environment variables are bypassed too.
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
    // Keeps libcurl from using signals, which are unsafe in a program with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, transfer->detail);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &ChatStream::Transfer::on_body);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &ChatStream::Transfer::on_header);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, transfer.get());
    if (curl_multi_add_handle(transfer->multi, curl) != CURLM_OK)
        return not_sent("the HTTP client could not be initialised");

    ChatStream::Transfer& t = *transfer;
    // Body pieces that arrive along with the head are decoded during this run and wait in `items`
    // for the first next().
    t.run_until([&t] { return t.head_done; });
    // A failure after the head is not reported here: the status check below or next() deals with
    // it.
    if (!t.head_done && !t.failure.empty())
        return not_sent(t.failure);

    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    // Returning here destroys the transfer, which closes the connection.
    if (auto refused = http_status_error_text(status, t.reason, url))
        return http_error(std::move(*refused)).to_error();
    // Moving the unique_ptr leaves the Transfer where it is, so the pointers given to libcurl stay
    // valid.
    return ChatStream(std::move(transfer));
}

}  // namespace kirv::inference
