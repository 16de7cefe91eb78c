/*
 * Turns the argument list into Options in one pass from left to right, stopping at the first
 * error. Options that take a value pull the next argument through a shared lambda, and ports and
 * the model server URL then go through helpers that check them. The URL helper borrows the port
 * check but answers with its own refusal text. An option given twice keeps the later value.
 */
#include "devhost/options.h"

#include <charconv>

namespace kirv::devhost {

namespace {

// The lower bound is the caller's: 0 for --port, where it asks for a free port, and 1 where a real
// port must be named.
Result<int> port_number(const std::string& flag, const std::string& text, int lowest) {
    int port = -1;
    // from_chars stops at the first character that is not part of the number, so the end must be
    // checked too: "80x" reads 80 but leaves the x and is refused. Empty text gives an error code,
    // and "-1" parses but falls below the lowest port.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), port);
    if (ec != std::errc() || end != text.data() + text.size() || port < lowest || port > 65535)
        return make_error(flag + " needs a port number from " + std::to_string(lowest) + " to 65535, not " + text);
    return port;
}

}  // namespace

std::string usage_text() {
    return "usage: kirv-devhost [options]\n"
           "Serves the studio's front end and back end on http://127.0.0.1 for development and tests.\n"
           "  --port N              port to listen on (default 1421; 0 picks a free one)\n"
           "  --assets DIR          serve this built front end instead of the embedded one\n"
           "  --dev-server-port N   let pages of the Vite dev server on 127.0.0.1:N call the host\n"
           "  --test                enable the test endpoints and print the run's token\n"
           "  --app-data-dir DIR    app data directory (tests)\n"
           "  --model-server URL    local model server base URL, loopback only (tests)\n"
           "  --matiec PATH         compiler binary, sets KIRV_MATIEC_BIN (tests)\n";
}

Result<std::string> loopback_base_url(const std::string& text) {
    const std::string refused =
        "--model-server needs http://127.0.0.1[:port], http://localhost[:port] or "
        "http://[::1][:port], not " +
        text;
    constexpr std::string_view kScheme = "http://";
    if (text.rfind(kScheme, 0) != 0)
        return make_error(refused);
    std::string rest = text.substr(kScheme.size());
    if (!rest.empty() && rest.back() == '/')
        rest.pop_back();
    std::string host = rest;
    std::string port;
    // The IPv6 address contains colons itself, so it must be matched before the search for the
    // colon that starts a port.
    if (rest.rfind("[::1]", 0) == 0) {
        host = "[::1]";
        port = rest.substr(host.size());
    } else if (auto colon = rest.find(':'); colon != std::string::npos) {
        host = rest.substr(0, colon);
        // The port keeps its colon, here and in the IPv6 case. A bare "localhost:" thus gives ":"
        // and is refused for its empty number, and the parts can simply be joined at the end.
        port = rest.substr(colon);
    } else {
        port.clear();
    }
    if (host != "127.0.0.1" && host != "localhost" && host != "[::1]")
        return make_error(refused);
    if (!port.empty()) {
        // Text straight after "[::1]" that does not start with a colon, as in "[::1]8080", is
        // refused by the first test. Only the outcome of port_number() counts; its message is
        // dropped for the full one.
        if (port.front() != ':' || !port_number("--model-server", port.substr(1), 1).ok())
            return make_error(refused);
    }
    return std::string(kScheme) + host + port;
}

Result<Options> parse_options(std::span<const std::string> args) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // Advances i, so the loop's own increment then steps past the value. The next argument is
        // taken whatever it looks like: "--assets --test" reads "--test" as the folder. The
        // reference flag stays bound to the option itself, so messages still name it.
        auto value = [&]() -> Result<std::string> {
            if (i + 1 >= args.size())
                return make_error(flag + " needs a value");
            return args[++i];
        };
        if (flag == "--help" || flag == "-h") {
            // Parsing goes on after this, so a bad option later in the list still gives an error
            // instead of the help.
            options.help = true;
        } else if (flag == "--test") {
            options.test = true;
        } else if (flag == "--port") {
            options.port = KIRV_TRY(port_number(flag, KIRV_TRY(value()), 0));
        } else if (flag == "--dev-server-port") {
            options.dev_server_port = KIRV_TRY(port_number(flag, KIRV_TRY(value()), 1));
        } else if (flag == "--assets") {
            auto dir = std::filesystem::absolute(KIRV_TRY(value()));
            std::error_code ec;
            // With the error code overload a missing or unreachable folder answers false instead
            // of throwing, and ends in the message below.
            if (!std::filesystem::is_regular_file(dir / "index.html", ec))
                return make_error("--assets needs a built front end with an index.html: " + dir.string());
            options.assets_dir = dir;
        } else if (flag == "--app-data-dir") {
            auto dir = KIRV_TRY(value());
            if (dir.empty())
                return make_error("--app-data-dir needs a folder");
            options.app_data_dir = std::filesystem::absolute(dir);
        } else if (flag == "--model-server") {
            options.model_server_url = KIRV_TRY(loopback_base_url(KIRV_TRY(value())));
        } else if (flag == "--matiec") {
            auto path = KIRV_TRY(value());
            if (path.empty())
                return make_error("--matiec needs a path");
            options.matiec = std::filesystem::path(path);
        } else {
            return make_error("unknown option " + flag);
        }
    }
    return options;
}

}  // namespace kirv::devhost
