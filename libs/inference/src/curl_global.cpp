/*
 * Runs libcurl's global set-up once per process and keeps its result, so a failure is answered
 * again on later calls without another try.
 */
#include "kirv/inference/curl_global.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>
#include <string>

namespace kirv::inference {

Result<void> initialise_curl() {
    static std::once_flag once;
    static CURLcode status = CURLE_OK;
    std::call_once(once, [] { status = curl_global_init(CURL_GLOBAL_DEFAULT); });
    if (status != CURLE_OK)
        return make_error(std::string("the HTTP client could not be initialised: ") + curl_easy_strerror(status));
    // Made on each call and freed on return, to show that a handle can be created.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> probe(curl_easy_init(), curl_easy_cleanup);
    if (!probe)
        return make_error("the HTTP client could not be initialised");
    return {};
}

}  // namespace kirv::inference
