// The development host's command line and the values its Shell answers.
#include "devhost/options.h"
#include "devhost/dev_shell.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace kirv::devhost {
namespace {

// Turns the options into one line in a fixed order, whatever the order of the flags. Options that
// are not set are left out, so "port 1421" alone also proves that nothing else was set.
std::string parse(std::vector<std::string> args) {
    auto parsed = parse_options(args);
    if (!parsed.ok())
        return "error: " + parsed.error().message;
    const auto& o = parsed.value();
    std::string out = "port " + std::to_string(o.port);
    if (o.help)
        out += " help";
    if (o.test)
        out += " test";
    if (o.dev_server_port)
        out += " dev " + std::to_string(*o.dev_server_port);
    if (o.app_data_dir)
        out += " data " + o.app_data_dir->string();
    if (o.model_server_url)
        out += " model " + *o.model_server_url;
    if (o.matiec)
        out += " matiec " + o.matiec->string();
    if (o.assets_dir)
        out += " assets";
    return out;
}

TEST(Options, ReadsTheFlagsAndRefusesBadValues) {
    // Port 0 is accepted for --port, where the system then picks a free one, but not for
    // --dev-server-port, which has to name a real port. 65536 is the first number too large, and
    // "12ab" is refused rather than read as 12. The slash at the end of the model server's address
    // is dropped.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{}, "port 1421"},
        {{"--port", "0", "--test"}, "port 0 test"},
        {{"--help"}, "port 1421 help"},
        {{"--dev-server-port", "1420"}, "port 1421 dev 1420"},
        {{"--app-data-dir", "/tmp/kirv data", "--model-server", "http://127.0.0.1:9/", "--matiec", "/opt/iec2c"},
         "port 1421 data /tmp/kirv data model http://127.0.0.1:9 matiec /opt/iec2c"},
        {{"--assets", "/"}, "error: --assets needs a built front end with an index.html: /"},
        {{"--port"}, "error: --port needs a value"},
        {{"--port", "65536"}, "error: --port needs a port number from 0 to 65535, not 65536"},
        {{"--port", "12ab"}, "error: --port needs a port number from 0 to 65535, not 12ab"},
        {{"--dev-server-port", "0"}, "error: --dev-server-port needs a port number from 1 to 65535, not 0"},
        {{"--app-data-dir", ""}, "error: --app-data-dir needs a folder"},
        {{"--verbose"}, "error: unknown option --verbose"},
    };
    // The label guards against the case without arguments, where front() may not be called.
    for (const auto& [args, expected] : cases)
        EXPECT_EQ(parse(args), expected) << (args.empty() ? "(none)" : args.front());
}

TEST(Options, AcceptsOnlyALoopbackModelServer) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"http://127.0.0.1:11434", "http://127.0.0.1:11434"},
        {"http://localhost:11434/", "http://localhost:11434"},
        {"http://[::1]:8080", "http://[::1]:8080"},
        {"http://localhost", "http://localhost"},
        {"https://127.0.0.1:11434", ""},
        {"http://example.com:11434", ""},
        {"http://localhost.example.com", ""},
        {"http://127.0.0.1@example.com", ""},
        {"http://127.0.0.1:11434/api", ""},
        {"http://127.0.0.1:", ""},
        {"http://[::1]x", ""},
        {"127.0.0.1:11434", ""},
    };
    for (const auto& [text, expected] : cases) {
        auto url = loopback_base_url(text);
        EXPECT_EQ(url.ok() ? url.value() : "", expected) << text;
        if (!url.ok()) {
            // The message must quote the address as it was given, so the user can see which value
            // was wrong.
            EXPECT_NE(url.error().message.find(text), std::string::npos);
        }
    }
}

TEST(Options, ShellAnswersTheGivenFoldersAndUrlOrTheStudiosOwn) {
    // These three are declared before the shell that is built on them, so they are destroyed after
    // it.
    MainLoop loop;
    StreamLog stream;
    ShellRecord record;
    DevShell shell(loop, stream, record, {"/tmp/kirv-test-data", "http://127.0.0.1:9"});
    EXPECT_EQ(shell.app_data_dir().value(), "/tmp/kirv-test-data");
    EXPECT_EQ(shell.model_server_url(), "http://127.0.0.1:9");

    const char* saved = std::getenv("XDG_DATA_HOME");
    // Copied at once, because the setenv below may invalidate the pointer; after that, saved only
    // tells whether the variable was set.
    const std::string restore = saved ? saved : "";
    setenv("XDG_DATA_HOME", "/srv/data", 1);
    EXPECT_EQ(studio_app_data_dir(), "/srv/data/io.kirv.studio");
    // A relative folder in this variable is ignored, and the default below the home folder is
    // used.
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    EXPECT_EQ(studio_app_data_dir(), std::filesystem::path(std::getenv("HOME")) / ".local/share/io.kirv.studio");
    // The environment belongs to the whole process, so it is put back for later tests. A variable
    // that was not set is removed again, not left empty.
    if (saved)
        setenv("XDG_DATA_HOME", restore.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace kirv::devhost
