// The setup hook on a temporary app data directory: first and later starts, and
// each failing step with its exact message.
#include "startup/setup_app.h"

#include "data_dir_shell.h"
#include "sqlite_probe.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include "common/file_writes.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

namespace kirv {
namespace {

using testing::DataDirShell;
using testing::SqliteProbe;
using testing::TempDir;

// Throws when the file is missing, is not a database or has no audit table, so call it only where
// setup got far enough to create that table.
std::vector<std::string> boots(const std::filesystem::path& audit_db) {
    return SqliteProbe(audit_db).rows(
        "SELECT actor, event, subject_id, payload FROM audit_entries WHERE event = 'studio_boot'");
}

TEST(SetupApp, FirstStartCreatesEverythingAndLaterStartsKeepIt) {
    TempDir home;
    const auto app = home / "io.kirv.studio";
    DataDirShell shell(app);

    auto first = setup_app(shell);
    ASSERT_TRUE(first.ok()) << first.error().message;
    // This reference is valid only until the reset further down, which destroys the state.
    const AppState& state = *first.value();
    EXPECT_EQ(state.paths.app_data_dir, app);
    EXPECT_EQ(state.paths.audit_db_path, app / "audit.db");
    EXPECT_EQ(state.paths.projects_db_path, app / "projects.db");
    EXPECT_EQ(state.paths.settings_path, app / "settings.json");
    EXPECT_EQ(state.paths.storage_dir, app / "storage");
    EXPECT_EQ(state.ollama.base_url, "http://localhost:11434");
    EXPECT_EQ(state.ollama.http_client.settings().total_timeout, std::chrono::milliseconds(3000));
    EXPECT_TRUE(std::filesystem::is_directory(app / "storage"));
    EXPECT_TRUE(std::filesystem::is_regular_file(app / "audit.db"));
    EXPECT_TRUE(std::filesystem::is_regular_file(app / "projects.db"));
    // Settings are written on the first save, not at start, so a missing file is the normal state
    // of a new installation.
    EXPECT_FALSE(std::filesystem::exists(app / "settings.json"));
    EXPECT_EQ(SqliteProbe(app / "projects.db").one("SELECT count(*) FROM sqlite_master WHERE type = 'table'"), "7");
    // The boot entry comes from the system, not the user, and has neither subject nor payload.
    EXPECT_EQ(boots(app / "audit.db"), std::vector<std::string>{"system|studio_boot|NULL|NULL"});
    // This row marks the database: if a later start recreated the table or the file, it would be
    // gone.
    ASSERT_TRUE(first.value()
                    ->projects_db.lock()
                    ->execute("INSERT INTO kv (key, value, updated_at) VALUES ('kirv.ai.model', 'x', 't')")
                    .ok());
    // Ends the first run before the second start, so the two do not hold the same databases at
    // once.
    first.value().reset();

    auto second = setup_app(shell);
    ASSERT_TRUE(second.ok()) << second.error().message;
    // Each start adds one boot entry and keeps the earlier ones.
    EXPECT_EQ(boots(app / "audit.db").size(), 2u);
    EXPECT_EQ(SqliteProbe(app / "projects.db").rows("SELECT key, value FROM kv"),
              std::vector<std::string>{"kirv.ai.model|x"});
}

TEST(SetupApp, RecreatesAMissingTableAndLeavesTheRest) {
    TempDir home;
    const auto app = home / "app";
    DataDirShell shell(app);
    {
        // The inner block destroys the state at its end, so the studio no longer has the database
        // open when the probe drops a table from it.
        auto state = setup_app(shell).release_value();
        ASSERT_TRUE(state->projects_db.lock()
                        ->execute("INSERT INTO conversations (id, created_at, updated_at) VALUES ('c', 't', 't')")
                        .ok());
    }
    SqliteProbe(app / "projects.db").rows("DROP TABLE kv");
    ASSERT_TRUE(setup_app(shell).ok());
    SqliteProbe probe(app / "projects.db");
    // The count can be taken only if the table exists again, and 0 shows that it is new. The
    // conversation row shows that the other table was not rebuilt.
    EXPECT_EQ(probe.one("SELECT count(*) FROM kv"), "0");
    EXPECT_EQ(probe.rows("SELECT id FROM conversations"), std::vector<std::string>{"c"});
}

// A directory is listed in no particular order, so the names are sorted to give the same answer on
// each run.
std::vector<std::string> names_in(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Kills a process that rewrites settings.json over and over while a write is
// under way; answers the temporary files it left.
std::vector<std::string> kill_during_settings_writes(const std::filesystem::path& app) {
    // The kill may land between two writes and leave nothing behind, so it is tried up to 20
    // times. Settings.json must already exist in the folder, because the wait below counts names.
    for (int attempt = 0; attempt < 20; ++attempt) {
        const pid_t child = ::fork();
        if (child == 0) {
            // At 32 MiB one write takes long enough for the parent to notice the temporary file
            // and kill the child in the middle. The child never leaves its loop, so it cannot run
            // on into the rest of the test.
            const std::string content(std::size_t{32} * 1024 * 1024, 'x');
            for (;;)
                (void)replace_file(app / "settings.json", content);
        }
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Settings.json is one name, so a second one means a write is under way. The ten seconds
        // keep a child that never gets that far from hanging the test.
        while (names_in(app).size() < 2 && std::chrono::steady_clock::now() < give_up)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        // The child has been waited for by now, so the folder no longer changes while it is
        // listed. SIGKILL cannot be caught, so the child had no chance to tidy up.
        std::vector<std::string> left;
        for (const auto& name : names_in(app))
            if (name != "settings.json")
                left.push_back(name);
        if (!left.empty())
            return left;
    }
    // No attempt left a file; the caller's check for exactly one name then fails.
    return {};
}

TEST(SetupApp, RemovesWhatAKilledSettingsWriteLeftAndNothingElse) {
    TempDir home;
    const auto app = home / "io.kirv.studio";
    std::filesystem::create_directories(app);
    std::ofstream(app / "settings.json") << "{}";
    const auto left = kill_during_settings_writes(app);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_TRUE(left[0].starts_with(".settings.json.") && left[0].ends_with(".tmp")) << left[0];

    // Names like the temporary ones that the studio does not write, and one it
    // writes for another file.
    const std::vector<std::string> kept{
        ".settings.json.0A1B2C3D.tmp",
        ".settings.json.0a1b2c3.tmp",
        ".settings.json.0a1b2c3d9.tmp",
        "settings.json.0a1b2c3d.tmp",
        "..0a1b2c3d.tmp",
        ".settings.json.0a1b2c3g.tmp",
        ".settings.json-0a1b2c3d.tmp",
        ".settings.json.0a1b2c3d.tmp.bak",
    };
    // Temporary names are a dot, the file name, a dot, eight lowercase hex digits and ".tmp". Each
    // kept name breaks this in one place: capitals, seven digits, nine digits, no leading dot, no
    // file name, the letter g, a hyphen for the second dot, and text after the end.
    for (const auto& name : kept)
        std::ofstream(app / name) << "keep";
    // Eight decimal digits are also valid hex and the file name does not matter, so this one has
    // to be removed.
    std::ofstream(app / ".notes.txt.12345678.tmp") << "cut";
    // A matching name is not enough: a folder and a symbolic link are both kept, and so is the
    // file the link points to.
    std::filesystem::create_directory(app / ".folder.0a1b2c3d.tmp");
    std::ofstream(home / "outside") << "outside";
    std::filesystem::create_symlink(home / "outside", app / ".link.0a1b2c3d.tmp");

    DataDirShell shell(app);
    auto state = setup_app(shell);
    ASSERT_TRUE(state.ok()) << state.error().message;
    for (const auto& name : kept)
        EXPECT_TRUE(std::filesystem::exists(app / name)) << name;
    EXPECT_FALSE(std::filesystem::exists(app / left[0]));
    EXPECT_FALSE(std::filesystem::exists(app / ".notes.txt.12345678.tmp"));
    EXPECT_TRUE(std::filesystem::is_directory(app / ".folder.0a1b2c3d.tmp"));
    EXPECT_TRUE(std::filesystem::is_symlink(app / ".link.0a1b2c3d.tmp"));
    EXPECT_TRUE(std::filesystem::exists(home / "outside"));
    // The settings file itself is whole: the old content or a complete new one.
    const auto size = std::filesystem::file_size(app / "settings.json");
    // 2 bytes is the "{}" written at the start, and 33554432 is one complete rewrite. Any other
    // size would mean that a partial write had reached the real file.
    EXPECT_TRUE(size == 2 || size == 32 * 1024 * 1024) << size;
}

TEST(SetupApp, EndsWithTheMessageOfTheFailingStep) {
    struct Case {
        const char* name;
        // Runs before setup, when the temporary folder exists but the app path inside it does not,
        // so each case makes the folders it needs.
        std::function<void(const std::filesystem::path& app)> prepare;
        std::function<std::string(const std::filesystem::path& app)> message;
        // Zero and no value differ: zero means audit.db must be readable and hold no boot entry,
        // while no value means it cannot be queried at all.
        std::optional<int> boots_written;  // checked where audit.db is a usable database
    };
    // The cases follow the order of the steps: the data folder, then audit.db, then projects.db. A
    // folder in a database's place fails on opening and the message names the path, while a text
    // file fails with SQLite's own message. When projects.db fails, audit.db already has its table
    // but no boot entry, so a start is recorded only after both databases work.
    const std::vector<Case> cases{
        {"app data path is a file", [](auto& app) { std::ofstream(app) << "x"; },
         [](auto& app) { return "creating audit dir: " + app.string(); }, std::nullopt},
        {"audit.db is a folder", [](auto& app) { std::filesystem::create_directories(app / "audit.db"); },
         [](auto& app) { return "opening audit db: " + (app / "audit.db").string(); }, std::nullopt},
        {"audit.db is a text file",
         [](auto& app) {
             std::filesystem::create_directories(app);
             std::ofstream(app / "audit.db") << std::string(200, 'a');
         },
         [](auto&) { return std::string("file is not a database"); }, std::nullopt},
        {"projects.db is a folder", [](auto& app) { std::filesystem::create_directories(app / "projects.db"); },
         [](auto& app) { return "opening projects db: " + (app / "projects.db").string(); }, 0},
        {"projects.db is a text file",
         [](auto& app) {
             std::filesystem::create_directories(app);
             std::ofstream(app / "projects.db") << "KIRV notes\n" << std::string(200, 'x');
         },
         [](auto&) { return std::string("file is not a database"); }, 0},
    };
    for (const auto& c : cases) {
        TempDir home;
        const auto app = home / "io.kirv.studio";
        c.prepare(app);
        DataDirShell shell(app);
        auto state = setup_app(shell);
        ASSERT_FALSE(state.ok()) << c.name;
        EXPECT_EQ(state.error().message, c.message(app)) << c.name;
        // This asks whether a count is given, not whether it is above zero, so the cases with 0
        // are checked too.
        if (c.boots_written) {
            EXPECT_EQ(boots(app / "audit.db").size(), static_cast<std::size_t>(*c.boots_written)) << c.name;
        }
    }

    // Here the shell itself cannot name the folder. Its message is passed on behind the name of
    // the step.
    DataDirShell no_dir(make_error("no data directory for this user"));
    auto state = setup_app(no_dir);
    ASSERT_FALSE(state.ok());
    EXPECT_EQ(state.error().message, "app_data_dir: no data directory for this user");
}

}  // namespace
}  // namespace kirv
