// A child process for the crash test: starts the storage as the studio does
// (setup hook on the given app data directory), then writes until it is killed.
// After each key-value row and its audit entry have been written it prints the
// number on its own line, so the parent knows which writes had returned. It
// stops by itself after kMaxRows, or when the parent has gone (SIGPIPE).
#include "audit/audit_log.h"
#include "data_dir_shell.h"
#include "startup/setup_app.h"

#include <cstdio>
#include <string>

constexpr long kMaxRows = 20000;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: db_writer APP_DATA_DIR\n");
        return 2;
    }
    kirv::testing::DataDirShell shell{std::filesystem::path(argv[1])};
    auto setup = kirv::setup_app(shell);
    if (!setup.ok()) {
        std::fprintf(stderr, "%s\n", setup.error().message.c_str());
        return 1;
    }
    kirv::AppState& state = *setup.value();
    const std::string payload(2000, 'p');
    for (long i = 0; i < kMaxRows; ++i) {
        const std::string key = "row-" + std::to_string(i);
        {
            auto db = state.projects_db.lock();
            auto written = db->execute("INSERT INTO kv (key, value, updated_at) VALUES (?, ?, ?)", key, payload, "t");
            if (!written.ok()) {
                std::fprintf(stderr, "%s\n", written.error().message.c_str());
                return 1;
            }
        }
        auto audited = kirv::write_audit_entry(state.audit_db, kirv::kActorUser, "crash_probe", key);
        if (!audited.ok()) {
            std::fprintf(stderr, "%s\n", audited.error().message.c_str());
            return 1;
        }
        std::printf("%ld\n", i);
        std::fflush(stdout);
    }
    return 0;
}
