// Both schemas on real files: every object is created, running the scripts again
// changes nothing and loses nothing, a missing table is added, and the rules the
// schema enforces (cascade, one ladder program per project, append-only audit).
#include "db/schema.h"

#include "sqlite_probe.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

namespace kirv {
namespace {

using testing::SqliteProbe;
using testing::TempDir;

// Opens the file and runs the schema, so each call is also a new run of the script on whatever the
// file already holds. The caller owns the connection, and ignoring the returned pointer closes it
// at once. Failures throw, because the function has to return a database.
std::unique_ptr<Database> open_projects(const std::filesystem::path& path) {
    auto db = Database::open(path).release_value();
    auto schema = run_projects_schema(*db);
    if (!schema.ok())
        throw std::runtime_error(schema.error().message);
    return db;
}

std::unique_ptr<Database> open_audit(const std::filesystem::path& path) {
    auto db = Database::open(path).release_value();
    auto schema = run_audit_schema(*db);
    if (!schema.ok())
        throw std::runtime_error(schema.error().message);
    return db;
}

// Turns both outcomes into text so that one EXPECT_EQ can check either. For a statement that
// worked, the number is the count of rows it changed, for example "ok: 1".
std::string error_of(const Result<std::int64_t>& result) {
    return result.ok() ? "ok: " + std::to_string(result.value()) : result.error().message;
}

// Sorting by type and then name gives a fixed order: indexes, then tables, then triggers.
const char* kObjects = "SELECT type || ' ' || name || ' on ' || tbl_name FROM sqlite_master ORDER BY type, name";

TEST(Schema, CreatesEveryTableIndexAndTrigger) {
    TempDir dir;
    // The returned connections are dropped straight away, so the probes below look at closed files
    // and see what was really stored.
    open_audit(dir / "audit.db");
    open_projects(dir / "projects.db");

    SqliteProbe audit(dir / "audit.db");
    // The sqlite_autoindex entry is made by SQLite itself to back the text primary key. It appears
    // although the schema does not name it.
    EXPECT_EQ(audit.rows(kObjects), (std::vector<std::string>{
                                        "index sqlite_autoindex_audit_entries_1 on audit_entries",
                                        "table audit_entries on audit_entries",
                                        "trigger audit_entries_no_delete on audit_entries",
                                        "trigger audit_entries_no_update on audit_entries",
                                    }));
    // Write-ahead logging is recorded in the database file, so the probe's new connection sees the
    // mode that the earlier one set.
    EXPECT_EQ(audit.one("PRAGMA journal_mode"), "wal");
    // The columns are name, type, not-null flag and position in the primary key. The id shows 0
    // for not-null because SQLite does not add that rule to a text primary key by itself.
    EXPECT_EQ(audit.rows("SELECT name, type, \"notnull\", pk FROM pragma_table_info('audit_entries')"),
              (std::vector<std::string>{"id|TEXT|0|1", "ts|TEXT|1|0", "actor|TEXT|1|0", "event|TEXT|1|0",
                                        "subject_id|TEXT|0|0", "payload|TEXT|0|0"}));

    SqliteProbe projects(dir / "projects.db");
    EXPECT_EQ(projects.one("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(projects.rows("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"),
              (std::vector<std::string>{"cad_drawings", "conversations", "hmi_projects", "kv", "ladder_programs",
                                        "messages", "projects"}));
    // Indexes that SQLite makes on its own have no SQL text, so this condition keeps just those
    // created by the schema.
    EXPECT_EQ(projects.rows("SELECT name || ' on ' || tbl_name FROM sqlite_master WHERE type = 'index' "
                            "AND sql IS NOT NULL ORDER BY name"),
              (std::vector<std::string>{
                  "cad_drawings_project_idx on cad_drawings",
                  "conversations_project_idx on conversations",
                  "hmi_projects_project_idx on hmi_projects",
                  "hmi_projects_updated_idx on hmi_projects",
                  "ladder_programs_project_idx on ladder_programs",
                  "ladder_programs_scratch_idx on ladder_programs",
                  "messages_conversation_idx on messages",
                  "projects_parsed_at_idx on projects",
              }));
    // Origin "c" selects indexes made with CREATE INDEX. Both are unique and partial (1|1): each
    // applies its rule to part of the rows, which is what lets a project have one program while
    // documents without a project are unlimited.
    EXPECT_EQ(projects.rows("SELECT name, \"unique\", partial FROM pragma_index_list('ladder_programs') "
                            "WHERE origin = 'c' ORDER BY name"),
              (std::vector<std::string>{"ladder_programs_project_idx|1|1", "ladder_programs_scratch_idx|1|1"}));
    // The key condition drops the extra row id column that SQLite adds to an index. The 1 means
    // descending, which suits a list with the newest project first.
    EXPECT_EQ(projects.rows("SELECT name, desc FROM pragma_index_xinfo('projects_parsed_at_idx') WHERE key"),
              std::vector<std::string>{"parsed_at|1"});
    EXPECT_EQ(projects.rows("SELECT \"table\", \"from\", \"to\", on_delete FROM pragma_foreign_key_list('messages')"),
              std::vector<std::string>{"conversations|conversation_id|id|CASCADE"});
    for (const char* table : {"ladder_programs", "hmi_projects", "cad_drawings"}) {
        // dflt_value holds the default as SQL source text, so the expected names include their
        // single quotes, while a column without a default gives NULL. The three tables have the
        // same columns and differ here only in the default name.
        EXPECT_EQ(projects.rows(std::string("SELECT name, dflt_value FROM pragma_table_info('") + table + "')"),
                  (std::vector<std::string>{"id|NULL", "project_id|NULL",
                                            std::string("name|'") +
                                                (table == std::string("ladder_programs") ? "Untitled program"
                                                 : table == std::string("hmi_projects")  ? "Untitled HMI"
                                                                                         : "Untitled drawing") +
                                                "'",
                                            "doc|NULL", "created_at|NULL", "updated_at|NULL"}))
            << table;
    }
}

TEST(Schema, RunningAgainChangesNothingAndAddsOnlyWhatIsMissing) {
    TempDir dir;
    {
        // The block closes this connection before the next run, so the script is run again on a
        // file as a restarted program would find it.
        auto db = open_projects(dir / "projects.db");
        ASSERT_TRUE(db->execute("INSERT INTO projects (id, name, vendor, source_filename, size_bytes, parsed_at, "
                                "manifest_json) VALUES ('p1', 'Line 4', 'rockwell', 'line4.L5X', 10, 't', '{}')")
                        .ok());
        ASSERT_TRUE(db->execute("INSERT INTO kv (key, value, updated_at) VALUES ('k', 'v', 't')").ok());
    }
    // Takes the SQL of every object as one text. An index made by SQLite has no SQL and gives a
    // NULL row, so even an additional one of those would change the result.
    const std::string before = [&] {
        SqliteProbe probe(dir / "projects.db");
        std::string all;
        for (auto& row : probe.rows("SELECT sql FROM sqlite_master ORDER BY name"))
            all += row + "\n";
        return all;
    }();

    // This is the second run on the same file. Without its guards for existing objects the script
    // would fail here, and open_projects would throw.
    open_projects(dir / "projects.db");
    {
        SqliteProbe probe(dir / "projects.db");
        std::string after;
        for (auto& row : probe.rows("SELECT sql FROM sqlite_master ORDER BY name"))
            after += row + "\n";
        EXPECT_EQ(after, before);
        // The text comparison above covers the definitions alone. This row shows that the tables
        // were kept and not dropped and created again.
        EXPECT_EQ(probe.rows("SELECT key, value FROM kv"), std::vector<std::string>{"k|v"});
        // Inserted without the counts: each is 0.
        EXPECT_EQ(probe.one("SELECT tag_count, routine_count, udt_count, aoi_count FROM projects"), "0|0|0|0");

        // An older file without the key-value table.
        probe.rows("DROP TABLE kv");
    }
    open_projects(dir / "projects.db");
    SqliteProbe probe(dir / "projects.db");
    // The table is back but empty: the script restores the structure, not the rows that went with
    // it.
    EXPECT_EQ(probe.rows("SELECT count(*) FROM kv"), std::vector<std::string>{"0"});
    // Adding the missing table must not touch the others, so the project from the first run is
    // still there.
    EXPECT_EQ(probe.rows("SELECT id, name FROM projects"), std::vector<std::string>{"p1|Line 4"});
}

TEST(Schema, EnforcesCascadeOneLadderProgramPerProjectAndAnAppendOnlyAudit) {
    TempDir dir;
    auto projects = open_projects(dir / "projects.db");
    auto audit = open_audit(dir / "audit.db");
    // The statements go through the app's own connection and not through a probe, because SQLite
    // switches foreign keys on for each connection separately.
    auto& db = *projects;

    // Messages go with their conversation (needs foreign keys on); projects tie nothing.
    ASSERT_TRUE(db.execute("INSERT INTO conversations (id, project_id, created_at, updated_at) VALUES "
                           "('c1', 'p1', 't', 't'), ('c2', 'p1', 't', 't')")
                    .ok());
    ASSERT_TRUE(db.execute("INSERT INTO messages (id, conversation_id, role, content, created_at) VALUES "
                           "('m1', 'c1', 'user', 'hi', 't'), ('m2', 'c1', 'assistant', 'ho', 't'), "
                           "('m3', 'c2', 'user', 'other', 't')")
                    .ok());
    // The conversation "nope" does not exist, so the refusal shows that foreign keys are really
    // enforced on this connection. SQLite accepts the declaration without checking it when they
    // are off.
    EXPECT_EQ(error_of(db.execute("INSERT INTO messages (id, conversation_id, role, content, created_at) VALUES "
                                  "('m4', 'nope', 'user', 'x', 't')")),
              "FOREIGN KEY constraint failed");
    // The count is 1 although two messages go too, because SQLite does not count rows deleted by a
    // cascade.
    EXPECT_EQ(error_of(db.execute("DELETE FROM conversations WHERE id = ?", "c1")), "ok: 1");
    // m1 and m2 belonged to c1 and are gone. m3 belongs to c2 and stays, so the cascade reaches no
    // further than the deleted conversation.
    EXPECT_EQ(SqliteProbe(dir / "projects.db").rows("SELECT id FROM messages"), std::vector<std::string>{"m3"});

    // One ladder program per project; any number of documents without a project.
    const char* insert_ladder =
        "INSERT INTO ladder_programs (id, project_id, doc, created_at, updated_at) VALUES (?, ?, '{}', 't', 't')";
    EXPECT_EQ(error_of(db.execute(insert_ladder, "l1", "p1")), "ok: 1");
    // p1 already has l1, so l2 is refused. The next insert, for p2, shows that the limit applies
    // to each project and not to the whole table.
    EXPECT_EQ(error_of(db.execute(insert_ladder, "l2", "p1")), "UNIQUE constraint failed: ladder_programs.project_id");
    EXPECT_EQ(error_of(db.execute(insert_ladder, "l3", "p2")), "ok: 1");
    // An empty optional is bound as NULL. Two such rows in a row are accepted, so documents
    // without a project do not count against each other.
    EXPECT_EQ(error_of(db.execute(insert_ladder, "s1", std::nullopt)), "ok: 1");
    EXPECT_EQ(error_of(db.execute(insert_ladder, "s2", std::nullopt)), "ok: 1");
    // Unlike ladder programs, these two kinds may have several documents for one project: a and b
    // both belong to p1. The ids can be used again because each table has its own primary key.
    for (const char* table : {"hmi_projects", "cad_drawings"}) {
        const std::string insert = std::string("INSERT INTO ") + table +
                                   " (id, project_id, doc, created_at, updated_at) VALUES (?, 'p1', '{}', 't', 't')";
        EXPECT_EQ(error_of(db.execute(insert, "a")), "ok: 1");
        EXPECT_EQ(error_of(db.execute(insert, "b")), "ok: 1");
    }
    // The insert above left the name out, so the default is read here as a stored value, without
    // the quotes seen in the table description.
    EXPECT_EQ(SqliteProbe(dir / "projects.db").rows("SELECT name FROM ladder_programs WHERE id = 'l1'"),
              std::vector<std::string>{"Untitled program"});

    // The audit log refuses changes; the row stays as written.
    ASSERT_TRUE(audit
                    ->execute("INSERT INTO audit_entries (id, ts, actor, event, subject_id, payload) "
                              "VALUES ('a1', 't', 'user', 'settings_saved', NULL, NULL)")
                    .ok());
    // The triggers abort the statement, and their text comes through as the error message.
    // Changing the wording in the schema therefore also changes what callers see.
    EXPECT_EQ(error_of(audit->execute("UPDATE audit_entries SET actor = 'system'")),
              "audit_entries is append-only, no UPDATE");
    EXPECT_EQ(error_of(audit->execute("DELETE FROM audit_entries WHERE id = 'a1'")),
              "audit_entries is append-only, no DELETE");
    // Read through a second connection: the actor is still "user" and the row still exists, so
    // neither refused statement changed anything.
    EXPECT_EQ(SqliteProbe(dir / "audit.db").rows("SELECT id, actor, event FROM audit_entries"),
              std::vector<std::string>{"a1|user|settings_saved"});
}

}  // namespace
}  // namespace kirv
