// Fetching one file over HTTPS with libcurl for the updater: HTTPS only, also
// for redirects; the server's certificate and host name are always verified;
// every wait is bounded, so a missing network fails instead of hanging.
#pragma once

#include <kirv/result.h>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace kirv {

struct FetchLimits {
    std::chrono::milliseconds connect_timeout{10'000};
    // The whole transfer; none for large downloads, which the stall limit guards.
    std::optional<std::chrono::milliseconds> total_timeout;
    // Fails when fewer than 1024 bytes a second arrive for this long.
    std::chrono::seconds stall_timeout{30};
    std::size_t max_bytes = std::size_t{1024} * 1024;
    // Certificates to trust instead of the system's store.
    std::optional<std::filesystem::path> ca_file;
};

// The body of a 2xx reply. Errors: libcurl's description of the failure, "the
// server answered with status {code}", or "the file is larger than {n} bytes".
Result<std::string> fetch_https(const std::string& url, const FetchLimits& limits);

}  // namespace kirv
