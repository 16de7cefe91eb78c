// The development host's command line.
//
//   kirv-devhost [--port N] [--assets DIR] [--dev-server-port N] [--test]
//                [--app-data-dir DIR] [--model-server URL] [--matiec PATH]
//
// The last three are for tests: the studio keeps its fixed values.
#pragma once

#include <kirv/result.h>

#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace kirv::devhost {

inline constexpr int kDefaultPort = 1421;

struct Options {
    bool help = false;
    int port = kDefaultPort;  // 0: any free port
    // A built front end to serve in place of the embedded one.
    std::optional<std::filesystem::path> assets_dir;
    // The port of a Vite dev server on 127.0.0.1 whose pages may call the host.
    std::optional<int> dev_server_port;
    // Test endpoints (dialog queue, record), the event command, the token printed.
    bool test = false;
    std::optional<std::filesystem::path> app_data_dir;
    std::optional<std::string> model_server_url;  // http on a loopback host, no path
    std::optional<std::filesystem::path> matiec;  // becomes KIRV_MATIEC_BIN
};

Result<Options> parse_options(std::span<const std::string> args);

std::string usage_text();

// "http://" + a loopback host (127.0.0.1, localhost, [::1]) + an optional port,
// without a trailing slash; anything else is refused.
Result<std::string> loopback_base_url(const std::string& text);

}  // namespace kirv::devhost
