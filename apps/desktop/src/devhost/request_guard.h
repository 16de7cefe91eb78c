// Who may talk to the development host. Only the host's own pages (and, when
// allowed, those of the Vite dev server on 127.0.0.1) reach the back end:
//  - Host must name the host itself (127.0.0.1:PORT or localhost:PORT), so that
//    a foreign name resolving to the loopback address (DNS rebinding) is refused;
//  - Origin, when the browser sends one, must be an allowed origin;
//  - Sec-Fetch-Site, when the browser sends it, must say the request comes from
//    the same origin (the bridge script may also be opened by the user directly);
//  - calls, the event stream and the test endpoints carry the run's token, which
//    only the bridge script hands out.
#pragma once

#include <kirv/result.h>

#include <optional>
#include <string>
#include <vector>

namespace kirv::devhost {

struct RequestFacts {
    std::string host;
    std::optional<std::string> origin;
    std::optional<std::string> fetch_site;  // Sec-Fetch-Site
    std::optional<std::string> token;
};

enum class Access {
    Asset,         // the front end's files
    BridgeScript,  // the script that carries the token
    Backend,       // calls, the event stream, the test endpoints
};

class RequestGuard {
public:
    RequestGuard(int port, std::optional<int> dev_server_port, std::string token);

    Result<void> check(Access access, const RequestFacts& facts) const;

    const std::string& token() const { return m_token; }

private:
    std::vector<std::string> m_hosts;
    std::vector<std::string> m_origins;
    std::string m_token;
};

// A fresh random token of 32 hex digits (128 bits) for one run.
std::string new_run_token();

}  // namespace kirv::devhost
