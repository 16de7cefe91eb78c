/*
 * Performs one blocking GET per call on a libcurl easy handle made for that call. During the
 * transfer libcurl calls back into a Transfer on the caller's stack: the socket callback tunes a
 * new connection, the header callback follows the latest reply head and the body callback gathers
 * bytes. Afterwards `get` moves these into a response, or uses what the Transfer saw to tell a
 * request without a reply from a reply that broke off.
 */
#include "ollama/http_client.h"

#include <curl/curl.h>
#include <kirv/inference/curl_global.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <memory>

namespace kirv {

namespace {

struct EasyHandleDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
using EasyHandle = std::unique_ptr<CURL, EasyHandleDeleter>;

// The state of one transfer, filled by libcurl's callbacks.
struct Transfer {
    std::string body;
    std::string reason;
    CURL* handle = nullptr;
    long head_status = 0;  // the status of the last head read to its end
    bool body_started = false;
    int keepalive_probes = 0;

    // Whether the reply that the caller gets had begun to arrive: its head was
    // complete and is not a redirect that libcurl goes on to follow.
    bool reply_started() const {
        // A complete 200 or 404 head counts even before the first body byte, while a 302 or an
        // interim 1xx head does not, since another head is expected. `body_started` covers a 3xx
        // reply that is not followed and delivers its body.
        return body_started || (head_status >= 200 && (head_status < 300 || head_status >= 400));
    }
};

// Can be called many times for one reply, with data that is not null-terminated. Returning any
// other count than the bytes received would make libcurl abort the transfer.
std::size_t on_body(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    transfer->body_started = true;
    transfer->body.append(data, size * count);
    return size * count;
}

// Keeps the reason phrase of the last status line ("HTTP/1.1 404 Not Found").
std::size_t on_header(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    std::string_view line(data, size * count);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
        line.remove_suffix(1);
    if (line.starts_with("HTTP/")) {
        // A status line opens a new head, so whatever a redirect or an interim reply left behind
        // is dropped.
        transfer->head_status = 0;
        transfer->reason.clear();
        auto code = line.find(' ');
        // In "HTTP/1.1 404 Not Found" the spaces are at 8 and 12, so the reason starts at 13. A
        // line without a second space leaves the reason empty.
        auto reason = code == std::string_view::npos ? code : line.find(' ', code + 1);
        if (reason != std::string_view::npos)
            transfer->reason = line.substr(reason + 1);
    } else if (line.empty()) {
        // The blank line ends the head, and only now does its status count. A connection lost
        // among the headers is therefore still reported as a failed request.
        long status = 0;
        curl_easy_getinfo(transfer->handle, CURLINFO_RESPONSE_CODE, &status);
        transfer->head_status = status;
    }
    return size * count;
}

// libcurl 7.88 has no option for the keep-alive probe count; set it on the socket.
int on_socket(void* user, curl_socket_t socket, curlsocktype purpose) {
    const int probes = static_cast<Transfer*>(user)->keepalive_probes;
    // The result of setsockopt is ignored: if it fails, the connection goes on with the system's
    // own probe count.
    if (purpose == CURLSOCKTYPE_IPCXN && probes > 0)
        setsockopt(socket, IPPROTO_TCP, TCP_KEEPCNT, &probes, sizeof probes);
    return CURL_SOCKOPT_OK;
}

}  // namespace

Result<HttpClient> HttpClient::create(HttpSettings settings) {
    // Comes before the first easy handle, because curl_easy_init would otherwise run libcurl's
    // global set-up by itself on whichever thread came first.
    KIRV_TRY(inference::initialise_curl());
    // A trial handle, freed at once, makes a failure show here rather than at the first request.
    if (!EasyHandle(curl_easy_init()))
        return make_error("the HTTP client could not be initialised");
    return HttpClient(settings);
}

Result<HttpResponse> HttpClient::get(const std::string& url) const {
    // Declared before the handle, which points at them until it is cleaned up.
    Transfer transfer;
    transfer.keepalive_probes = m_settings.keepalive_probes;
    char detail[CURL_ERROR_SIZE] = {};

    EasyHandle handle(curl_easy_init());
    if (!handle)
        return make_error("error sending request for url (" + url + "): the HTTP client could not be initialised");
    CURL* curl = handle.get();
    transfer.handle = curl;

    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    // libcurl can be built with other schemes, such as file or ftp; these two options hold the
    // request and its redirects to HTTP and HTTPS.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, m_settings.max_redirects);
    curl_easy_setopt(curl, CURLOPT_TCP_KEEPALIVE, 1L);
    curl_easy_setopt(curl, CURLOPT_TCP_KEEPIDLE, static_cast<long>(m_settings.keepalive_idle.count()));
    curl_easy_setopt(curl, CURLOPT_TCP_KEEPINTVL, static_cast<long>(m_settings.keepalive_interval.count()));
    curl_easy_setopt(curl, CURLOPT_SOCKOPTFUNCTION, on_socket);
    curl_easy_setopt(curl, CURLOPT_SOCKOPTDATA, &transfer);
    // "*" matches every host, so the proxy variables of the environment have no effect on this
    // handle.
    if (m_settings.proxy == ProxyUse::Never)
        curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
    // Without this option libcurl puts no limit on the transfer as a whole; its own default limit
    // on connecting still applies.
    if (m_settings.total_timeout)
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(m_settings.total_timeout->count()));
    // Worker threads: no signals for time-outs.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, detail);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, on_body);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, on_header);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);

    const CURLcode rc = curl_easy_perform(curl);
    if (rc != CURLE_OK) {
        // The buffer stays empty when libcurl has no detail to give; the general text for the code
        // is used then.
        const std::string why = detail[0] ? detail : curl_easy_strerror(rc);
        if (transfer.reply_started())
            return make_error("error reading response body for url (" + url + "): " + why);
        return make_error("error sending request for url (" + url + "): " + why);
    }

    HttpResponse response;
    // libcurl writes through a pointer to long, so `status` must keep that type. After redirects
    // this is the code of the last reply.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    response.reason = std::move(transfer.reason);
    response.url = url;
    response.body = std::move(transfer.body);
    return response;
}

}  // namespace kirv
