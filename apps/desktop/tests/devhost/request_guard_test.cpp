// Who may reach the development host: Host, Origin, Sec-Fetch-Site and the token.
#include "devhost/request_guard.h"

#include <gtest/gtest.h>

namespace kirv::devhost {
namespace {

// The three kinds of access ask for more in turn: Asset looks at the host alone, BridgeScript also
// at origin and site, and Backend at the token as well. Each expected text is the complete
// refusal, so a case also fixes which check turns the request away.
TEST(RequestGuard, AdmitsOnlyTheHostsOwnPagesAndTheAllowedDevServer) {
    RequestGuard guard(4000, 1420, "t0k3n");
    // With no dev server port, the guard has only its own port 4000 to accept origins from.
    RequestGuard without_dev_server(4000, std::nullopt, "t0k3n");
    const std::string ok = "ok";
    // A missing, an empty and a wrong token all get this one text, so the reply does not tell them
    // apart.
    const std::string bad_token = "refused: the token of this run is missing or wrong";
    // The facts are listed as host, origin, fetch site and token. An empty pair of braces for
    // origin or fetch site means the request did not carry that header, which is not the same as
    // an empty value.
    struct Case {
        Access access;
        RequestFacts facts;
        std::string expected;
    };
    // The near misses matter most. `t0k3m` differs in the last character and `t0k3n0` begins with
    // the right token, so the comparison must cover the full length. An origin must match as a
    // whole too: another scheme, or the right origin followed by `.evil.example`, is refused. Site
    // `none` passes for the bridge script but not for Backend, even with the right token.
    const std::vector<Case> cases{
        // Host names this host and nothing else (DNS rebinding).
        {Access::Asset, {"127.0.0.1:4000", {}, {}, {}}, ok},
        {Access::Asset, {"localhost:4000", {}, {}, {}}, ok},
        {Access::Asset,
         {"evil.example:4000", {}, {}, {}},
         "refused: host \"evil.example:4000\" is not this development host"},
        {Access::Asset,
         {"127.0.0.1:4001", {}, {}, {}},
         "refused: host \"127.0.0.1:4001\" is not this development host"},
        {Access::Asset, {"", {}, {}, {}}, "refused: host \"\" is not this development host"},
        // Files of the front end may be linked from anywhere; they carry no secret.
        {Access::Asset, {"127.0.0.1:4000", "http://evil.example", "cross-site", {}}, ok},
        // The bridge script: the host's own pages, or the user opening it.
        {Access::BridgeScript, {"127.0.0.1:4000", {}, "same-origin", {}}, ok},
        {Access::BridgeScript, {"127.0.0.1:4000", {}, "none", {}}, ok},
        {Access::BridgeScript,
         {"127.0.0.1:4000", {}, "cross-site", {}},
         "refused: a request from another site (cross-site)"},
        {Access::BridgeScript,
         {"127.0.0.1:4000", {}, "same-site", {}},
         "refused: a request from another site (same-site)"},
        {Access::BridgeScript,
         {"127.0.0.1:4000", "http://evil.example", {}, {}},
         "refused: origin \"http://evil.example\" may not call this development host"},
        // Calls and the stream: the token, and no other origin or site.
        {Access::Backend, {"127.0.0.1:4000", "http://127.0.0.1:4000", "same-origin", "t0k3n"}, ok},
        {Access::Backend, {"localhost:4000", "http://localhost:4000", {}, "t0k3n"}, ok},
        {Access::Backend, {"127.0.0.1:4000", "http://127.0.0.1:1420", "same-origin", "t0k3n"}, ok},
        {Access::Backend, {"127.0.0.1:4000", {}, {}, "t0k3n"}, ok},
        {Access::Backend, {"127.0.0.1:4000", {}, {}, {}}, bad_token},
        {Access::Backend, {"127.0.0.1:4000", {}, {}, "t0k3m"}, bad_token},
        {Access::Backend, {"127.0.0.1:4000", {}, {}, "t0k3n0"}, bad_token},
        {Access::Backend, {"127.0.0.1:4000", {}, {}, ""}, bad_token},
        {Access::Backend,
         {"127.0.0.1:4000", "null", {}, "t0k3n"},
         "refused: origin \"null\" may not call this development host"},
        {Access::Backend,
         {"127.0.0.1:4000", "http://127.0.0.1:4000.evil.example", {}, "t0k3n"},
         "refused: origin \"http://127.0.0.1:4000.evil.example\" may not call this development host"},
        {Access::Backend,
         {"127.0.0.1:4000", "https://127.0.0.1:4000", {}, "t0k3n"},
         "refused: origin \"https://127.0.0.1:4000\" may not call this development host"},
        {Access::Backend, {"127.0.0.1:4000", {}, "none", "t0k3n"}, "refused: a request from another site (none)"},
        {Access::Backend,
         {"127.0.0.1:4000", {}, "same-site", "t0k3n"},
         "refused: a request from another site (same-site)"},
    };
    for (const auto& c : cases) {
        auto result = guard.check(c.access, c.facts);
        // The error is read only when the check failed; an admitted request is shown as "ok" so
        // that one comparison serves both outcomes.
        EXPECT_EQ(result.ok() ? ok : result.error().message, c.expected)
            << c.facts.host << " " << c.facts.origin.value_or("-") << " " << c.facts.fetch_site.value_or("-");
    }
    // Without a dev server port, its origin is as foreign as any other.
    auto refused = without_dev_server.check(Access::Backend, {"127.0.0.1:4000", "http://127.0.0.1:1420", {}, "t0k3n"});
    // Stops the test here if the request was admitted, since there would be no error message to
    // read below.
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().message, "refused: origin \"http://127.0.0.1:1420\" may not call this development host");
}

TEST(RequestGuard, MakesAFreshUnguessableTokenPerRun) {
    const std::string a = new_run_token(), b = new_run_token();
    // 32 lowercase hex digits spell out 16 bytes.
    EXPECT_EQ(a.size(), 32u);
    EXPECT_EQ(a.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_NE(a, b);
}

}  // namespace
}  // namespace kirv::devhost
