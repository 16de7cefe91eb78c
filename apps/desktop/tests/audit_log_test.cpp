// The audit writer on a real audit.db: what one entry holds, failures returned
// as values, and writers on many threads serialised by the audit lock.
#include "audit/audit_log.h"

#include "db/schema.h"
#include "sqlite_probe.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <regex>
#include <thread>

namespace kirv {
namespace {

using testing::SqliteProbe;
using testing::TempDir;

// Runs write_audit_entry against real database files and reads the result back through a separate
// SqliteProbe. This helper opens a file, creates the audit schema unless told not to, and wraps
// the connection in the GuardedDatabase whose lock the writers share. Leaving the schema out gives
// a test a database in which the insert must fail.
GuardedDatabase open_audit(const std::filesystem::path& path, bool with_schema = true) {
    auto db = Database::open(path).release_value();
    // The helper returns a value, so it can't use the fatal ASSERT macros; throwing ends the test
    // instead.
    if (with_schema && !run_audit_schema(*db).ok())
        throw std::runtime_error("audit schema failed");
    return GuardedDatabase(std::move(db));
}

TEST(AuditLog, WritesOneAppendOnlyEntryPerCall) {
    TempDir dir;
    GuardedDatabase audit = open_audit(dir / "audit.db");
    ASSERT_TRUE(write_audit_entry(audit, kActorSystem, "studio_boot", std::nullopt).ok());
    ASSERT_TRUE(write_audit_entry(audit, kActorUser, "project_deleted", "3f2b8c1e-0000-4000-8000-000000000000").ok());
    // An empty subject is not the same as none: this row must store an empty string where the
    // first one stores NULL.
    ASSERT_TRUE(write_audit_entry(audit, kActorUser, "settings_saved", "").ok());

    SqliteProbe probe(dir / "audit.db");
    // Sorting by rowid gives the order of insertion. The probe joins the columns with "|", so the
    // empty subject shows as two bars side by side.
    EXPECT_EQ(probe.rows("SELECT actor, event, subject_id, payload FROM audit_entries ORDER BY rowid"),
              (std::vector<std::string>{"system|studio_boot|NULL|NULL",
                                        "user|project_deleted|3f2b8c1e-0000-4000-8000-000000000000|NULL",
                                        "user|settings_saved||NULL"}));
    // Counts real SQL NULLs. The text "NULL" in the rows above couldn't tell a null from a stored
    // word.
    EXPECT_EQ(probe.one("SELECT count(*) FROM audit_entries WHERE subject_id IS NULL"), "1");

    // The fixed 4 and the [89ab] are the version and variant digits of a random UUID.
    const std::regex uuid(R"(^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$)");
    // The fraction may be missing or have 3, 6 or 9 digits, and the offset must be written
    // "+00:00", not "Z".
    const std::regex time(R"(^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}(\.\d{3}|\.\d{6}|\.\d{9})?\+00:00$)");
    auto ids = probe.rows("SELECT id FROM audit_entries");
    for (const auto& row : ids)
        EXPECT_TRUE(std::regex_match(row, uuid)) << row;
    EXPECT_EQ(probe.one("SELECT count(DISTINCT id) FROM audit_entries"), "3");
    for (const auto& row : probe.rows("SELECT ts FROM audit_entries"))
        EXPECT_TRUE(std::regex_match(row, time)) << row;
}

// Both failures come back as SQLite's own message in the Result: first a missing table, then a
// connection that can't write.
TEST(AuditLog, AnswersTheStorageErrorInsteadOfThrowing) {
    TempDir dir;
    GuardedDatabase no_table = open_audit(dir / "empty.db", false);
    auto written = write_audit_entry(no_table, kActorUser, "settings_saved", std::nullopt);
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.error().message, "no such table: audit_entries");
    // The lock was released with the failed call.
    EXPECT_FALSE(GuardedDatabase::held_by_this_thread());

    // A database that has become read-only.
    {
        // The block closes this writable connection before the file is opened again read-only. Its
        // one entry is the baseline for the count at the end.
        GuardedDatabase audit = open_audit(dir / "audit.db");
        ASSERT_TRUE(write_audit_entry(audit, kActorSystem, "studio_boot", std::nullopt).ok());
    }
    // SQLite takes the mode from the query part of a "file:" URI.
    auto read_only = Database::open("file:" + (dir / "audit.db").string() + "?mode=ro").release_value();
    GuardedDatabase audit(std::move(read_only));
    written = write_audit_entry(audit, kActorUser, "ai_complete", "qwen2.5-coder:14b");
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.error().message, "attempt to write a readonly database");
    // The count is still 1, so the refused write left nothing behind.
    EXPECT_EQ(SqliteProbe(dir / "audit.db").one("SELECT count(*) FROM audit_entries"), "1");
}

// Eight threads with 40 writes each must give 320 rows with 320 distinct ids; a lost write or a
// repeated id changes one of the two numbers.
TEST(AuditLog, SerialisesWritersOnManyThreads) {
    TempDir dir;
    GuardedDatabase audit = open_audit(dir / "audit.db");
    constexpr int kThreads = 8;
    constexpr int kEach = 40;
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The thread number is captured by value because the loop changes t while earlier threads
        // still run. Everything else is shared by reference, which holds since the threads are
        // joined before those variables go away.
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) {
                // The subject depends only on the thread, so 40 rows share it and the distinct
                // count below comes to 8. Failures are counted and checked after the join.
                if (!write_audit_entry(audit, kActorUser, "auto_fix_failed", "attempts=" + std::to_string(t)).ok())
                    ++failures;
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(failures.load(), 0);
    SqliteProbe probe(dir / "audit.db");
    EXPECT_EQ(probe.one("SELECT count(*), count(DISTINCT id) FROM audit_entries"), "320|320");
    EXPECT_EQ(probe.one("SELECT count(DISTINCT subject_id) FROM audit_entries"), "8");
}

}  // namespace
}  // namespace kirv
