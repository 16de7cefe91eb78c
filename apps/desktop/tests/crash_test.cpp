// A writer killed with SIGKILL in the middle of its writes: on reopen every row
// whose write had returned is there, and both databases open and check cleanly.
#include "startup/setup_app.h"

#include "data_dir_shell.h"
#include "sqlite_probe.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>

extern char** environ;

namespace kirv {
namespace {

using testing::DataDirShell;
using testing::SqliteProbe;
using testing::TempDir;

// Starts the writer with its standard output on a pipe; answers its pid and the read end.
std::pair<pid_t, int> start_writer(const std::filesystem::path& app) {
    int out[2];
    if (pipe(out) != 0)
        throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    const std::string tool = KIRV_DB_WRITER;
    const std::string dir = app.string();
    char* args[] = {const_cast<char*>(tool.c_str()), const_cast<char*>(dir.c_str()), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, tool.c_str(), &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (rc != 0)
        throw std::runtime_error("cannot start " + tool);
    return {pid, out[0]};
}

TEST(Storage, KeepsEveryReturnedWriteWhenTheProcessIsKilled) {
    TempDir home;
    const auto app = home / "app";
    auto [pid, out] = start_writer(app);

    // Read the numbers of returned writes until a few hundred have come back.
    std::set<std::string> returned;
    std::string pending;
    char buffer[4096];
    while (returned.size() < 300) {
        const ssize_t n = read(out, buffer, sizeof buffer);
        ASSERT_GT(n, 0) << "the writer stopped early";
        pending.append(buffer, static_cast<std::size_t>(n));
        for (auto end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
            returned.insert("row-" + pending.substr(0, end));
            pending.erase(0, end + 1);
        }
    }
    ASSERT_EQ(kill(pid, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    close(out);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    // The studio starts again on the same files.
    DataDirShell shell(app);
    auto reopened = setup_app(shell);
    ASSERT_TRUE(reopened.ok()) << reopened.error().message;

    SqliteProbe projects(app / "projects.db");
    SqliteProbe audit(app / "audit.db");
    EXPECT_EQ(projects.one("PRAGMA integrity_check"), "ok");
    EXPECT_EQ(audit.one("PRAGMA integrity_check"), "ok");
    auto keys = projects.rows("SELECT key FROM kv");
    auto subjects = audit.rows("SELECT subject_id FROM audit_entries WHERE event = 'crash_probe'");
    const std::set<std::string> stored(keys.begin(), keys.end());
    const std::set<std::string> audited(subjects.begin(), subjects.end());
    for (const auto& key : returned) {
        EXPECT_TRUE(stored.contains(key)) << key;
        EXPECT_TRUE(audited.contains(key)) << key;
    }
    EXPECT_EQ(audit.one("SELECT count(*) FROM audit_entries WHERE event = 'studio_boot'"), "2");
}

}  // namespace
}  // namespace kirv
