/*
 * Downloads one file into memory with a blocking libcurl transfer. The options set the limits,
 * libcurl hands each received block to `on_body`, and the outcome is judged in order: size,
 * transfer error, then HTTP status. Only a reply that passes all three gives up its body.
 */
#include "update/https_fetch.h"

#include <curl/curl.h>
#include <kirv/inference/curl_global.h>

#include <memory>

namespace kirv {

namespace {

struct EasyHandleDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
using EasyHandle = std::unique_ptr<CURL, EasyHandleDeleter>;

struct Download {
    std::string body;
    std::size_t max_bytes = 0;
    bool too_large = false;
};

// Returning a count other than `bytes` makes libcurl abort with a write error, so `too_large`
// records the real reason. A body of exactly `max_bytes` is accepted; one byte more is refused
// before it is stored.
std::size_t on_body(char* data, std::size_t size, std::size_t count, void* user) {
    auto* download = static_cast<Download*>(user);
    const std::size_t bytes = size * count;
    if (download->body.size() + bytes > download->max_bytes) {
        download->too_large = true;
        return 0;  // stops the transfer
    }
    download->body.append(data, bytes);
    return bytes;
}

}  // namespace

Result<std::string> fetch_https(const std::string& url, const FetchLimits& limits) {
    KIRV_TRY(inference::initialise_curl());
    EasyHandle handle(curl_easy_init());
    if (!handle)
        return make_error("the HTTP client could not be initialised");
    CURL* curl = handle.get();
    Download download;
    download.max_bytes = limits.max_bytes;
    char detail[CURL_ERROR_SIZE] = {};

    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (limits.ca_file)
        curl_easy_setopt(curl, CURLOPT_CAINFO, limits.ca_file->c_str());
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connect_timeout.count()));
    // Left unset, libcurl applies no limit to the whole transfer, and the low-speed pair below is
    // what ends a stalled one.
    if (limits.total_timeout)
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.total_timeout->count()));
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1024L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits.stall_timeout.count()));
    // Refuses early when the server announces too large a size; `on_body` covers replies that
    // announce none.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.max_bytes));
    // Keeps libcurl from using signals for its timeouts, which is needed when several threads run.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, detail);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, on_body);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &download);

    const CURLcode rc = curl_easy_perform(curl);
    // Must come before the general check, which would report the aborted transfer as a write
    // error.
    if (download.too_large || rc == CURLE_FILESIZE_EXCEEDED)
        return make_error("the file is larger than " + std::to_string(limits.max_bytes) + " bytes");
    // Some failures leave the detail buffer empty, and the generic text for the code then stands
    // in.
    if (rc != CURLE_OK)
        return make_error(detail[0] ? std::string(detail) : std::string(curl_easy_strerror(rc)));

    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    // libcurl counts a completed 404 as success, so the status needs its own check.
    if (status < 200 || status > 299)
        return make_error("the server answered with status " + std::to_string(status));
    return std::move(download.body);
}

}  // namespace kirv
