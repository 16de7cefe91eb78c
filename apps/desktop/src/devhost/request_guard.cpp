/*
 * Judges a request by comparing its facts with lists built once from the ports. The checks run in
 * the order host, origin, fetch site, token, and the first that fails supplies the message. An
 * absent origin or fetch site is passed over, whereas an absent token refuses a back end request.
 */
#include "devhost/request_guard.h"

#include <algorithm>
#include <random>

namespace kirv::devhost {

namespace {

bool contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Compares without stopping at the first difference.
bool same_secret(const std::string& a, const std::string& b) {
    if (a.size() != b.size())
        return false;
    // The XOR of two bytes is zero only when they are equal, and OR keeps every bit once set, so
    // diff ends at zero only if all bytes matched.
    unsigned char diff = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

}  // namespace

RequestGuard::RequestGuard(int port, std::optional<int> dev_server_port, std::string token)
    : m_token(std::move(token)) {
    // The port must be the one really bound, not the 0 that asks for a free one, since it is
    // compared as text. The dev server's port joins the origins but not the hosts: its pages may
    // call, yet the request must still be addressed to this host. With both ports set there are
    // two hosts and four origins.
    for (const char* name : {"127.0.0.1", "localhost"}) {
        m_hosts.push_back(std::string(name) + ":" + std::to_string(port));
        m_origins.push_back("http://" + std::string(name) + ":" + std::to_string(port));
        if (dev_server_port)
            m_origins.push_back("http://" + std::string(name) + ":" + std::to_string(*dev_server_port));
    }
}

Result<void> RequestGuard::check(Access access, const RequestFacts& facts) const {
    if (!contains(m_hosts, facts.host))
        return make_error("refused: host \"" + facts.host + "\" is not this development host");
    // Front end files need only the right host, so a page can load before it has a token.
    if (access == Access::Asset)
        return {};
    if (facts.origin && !contains(m_origins, *facts.origin))
        return make_error("refused: origin \"" + *facts.origin + "\" may not call this development host");
    if (facts.fetch_site && *facts.fetch_site != "same-origin" &&
        !(access == Access::BridgeScript && *facts.fetch_site == "none"))
        return make_error("refused: a request from another site (" + *facts.fetch_site + ")");
    if (access == Access::Backend && (!facts.token || !same_secret(*facts.token, m_token)))
        return make_error("refused: the token of this run is missing or wrong");
    return {};
}

std::string new_run_token() {
    std::random_device random;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string token;
    // Each draw keeps its low four bits, a number from 0 to 15 that indexes the sixteen digits
    // evenly.
    for (int i = 0; i < 32; ++i)
        token.push_back(kHex[random() & 15]);
    return token;
}

}  // namespace kirv::devhost
