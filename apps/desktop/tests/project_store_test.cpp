// The imported project store: rows written by `insert_project`, read back by
// `list_projects`, `get_project` and `get_project_row`, and deleted with an
// audit entry; on a real projects.db and audit.db.
#include "projects/project_store.h"
#include "command_harness.h"

namespace kirv {
namespace {

using testing::CommandHarness;

// The list lengths are 1 routine, 2 tags, 1 type and 0 instructions. Tags and routines differ so
// that swapped counts would show, and the last list is empty to cover a count of 0.
const ProjectManifest manifest{
    {{"MainRoutine", "RLL"}},
    {{"Start", "BOOL"}, {"Spare", std::nullopt}},
    {"Motor"},
    {},
};

// Written out by hand instead of being produced by the manifest writer, so a change in the stored
// form is noticed here.
const std::string manifest_text =
    R"({"routines":[{"name":"MainRoutine","language":"RLL"}],)"
    R"("tags":[{"name":"Start","data_type":"BOOL"},{"name":"Spare","data_type":null}],"udts":["Motor"],"aois":[]})";

// The size of 5,000,000,000 bytes does not fit in 32 bits, so a narrower type anywhere between the
// call and the column would change it. The function throws on failure because it returns a value
// and cannot use ASSERT.
ProjectSummary insert(CommandHarness& app, const std::string& name) {
    auto inserted = insert_project(app.state->projects_db, name, "rockwell", name + ".L5X", 5'000'000'000, manifest);
    if (!inserted.ok())
        throw std::runtime_error(inserted.error().message);
    return inserted.release_value();
}

// Builds the expected reply as text, which fixes the key names, their order and the plain integer
// form of the size. Only the id, name and time come from the summary; the rest repeats what
// insert() passes in. Names are put in unescaped, so tests must use names that need no escaping in
// JSON.
std::string summary_text(const ProjectSummary& p) {
    return R"({"id":")" + p.id + R"(","name":")" + p.name + R"(","vendor":"rockwell","sourceFilename":")" + p.name +
           R"(.L5X","sizeBytes":5000000000,"tagCount":2,"routineCount":1,"udtCount":1,"aoiCount":0,"parsedAt":")" +
           p.parsed_at + R"(","manifest":)" + manifest_text + "}";
}

TEST(ProjectStore, AnswersSummariesInKeyOrderNewestFirst) {
    CommandHarness app;
    EXPECT_EQ(app.call("list_projects"), "ok: []");

    const ProjectSummary older = insert(app, "Line 3");
    const ProjectSummary newer = insert(app, "Line 4");
    ASSERT_TRUE(testing::is_uuid_v4(older.id)) << older.id;
    ASSERT_TRUE(testing::is_rfc3339_utc(older.parsed_at)) << older.parsed_at;
    // The row inserted second is listed first.
    EXPECT_EQ(app.call("list_projects"), "ok: [" + summary_text(newer) + "," + summary_text(older) + "]");
    EXPECT_EQ(app.call("get_project", {{"id", older.id}}), "ok: " + summary_text(older));
    // An unknown id is an ordinary answer of null and not an error, unlike a row that exists but
    // cannot be read.
    EXPECT_EQ(app.call("get_project", {{"id", "no-such-id"}}), "ok: null");

    // The row as stored: compact manifest, counts equal to its list lengths.
    EXPECT_EQ(app.projects_db().one("SELECT vendor, size_bytes, tag_count, routine_count, udt_count, aoi_count, "
                                    "manifest_json FROM projects WHERE id = '" +
                                    older.id + "'"),
              "rockwell|5000000000|2|1|1|0|" + manifest_text);

    // The lookup the AI commands use answers the same summary, also off the main thread.
    std::optional<Result<std::optional<ProjectSummary>>> looked_up;
    // The thread is joined in the same statement, so the result is complete before the lines below
    // read it.
    std::thread([&] { looked_up = get_project_row(app.state->projects_db, newer.id); }).join();
    ASSERT_TRUE(looked_up->ok()) << looked_up->error().message;
    ASSERT_TRUE(looked_up->value().has_value());
    EXPECT_EQ(to_json_text(project_summary_to_json(*looked_up->value())), summary_text(newer));
    EXPECT_FALSE(looked_up->value()->manifest.tags[1].data_type.has_value());
}

TEST(ProjectStore, ListSkipsRowsThatDoNotReadWhileGetRejectsThem) {
    CommandHarness app;
    const ProjectSummary good = insert(app, "Good");
    // Describes one unreadable row and the exact error it must give when asked for by id.
    struct Damage {
        const char* id;
        const char* columns;  // values for size_bytes, the four counts and manifest_json; name aside
        const char* error;
    };
    // The index in each message is the column's position in the query, counted from 0: size_bytes
    // is 4, tag_count 5 and manifest_json 10. 4294967296 is one more than an unsigned 32-bit count
    // can hold. SQLite keeps 'many' as text in a number column, so the reader has to check the
    // type of each value itself.
    const std::vector<Damage> damaged{
        {"repeated-key", R"(1, 0, 0, 0, 0, '{"routines":[],"tags":[],"udts":[],"aois":[],"aois":[]}')",
         "Invalid value at index: 10, name: manifest_json: duplicate key `aois`"},
        {"missing-list", R"(1, 0, 0, 0, 0, '{"routines":[],"tags":[],"udts":[]}')",
         "Invalid value at index: 10, name: manifest_json: missing field `aois`"},
        {"manifest-blob", R"(1, 0, 0, 0, 0, X'7B7D')", "Invalid column type Blob at index: 10, name: manifest_json"},
        {"negative-count", R"(1, -1, 0, 0, 0, '{"routines":[],"tags":[],"udts":[],"aois":[]}')",
         "Invalid value at index: 5, name: tag_count: -1 is not an unsigned 32-bit integer"},
        {"count-too-large", R"(1, 0, 0, 0, 4294967296, '{"routines":[],"tags":[],"udts":[],"aois":[]}')",
         "Invalid value at index: 8, name: aoi_count: 4294967296 is not an unsigned 32-bit integer"},
        {"negative-size", R"(-5, 0, 0, 0, 0, '{"routines":[],"tags":[],"udts":[],"aois":[]}')",
         "Invalid value at index: 4, name: size_bytes: -5 is not an unsigned 64-bit integer"},
        {"text-count", R"(1, 0, 'many', 0, 0, '{"routines":[],"tags":[],"udts":[],"aois":[]}')",
         "Invalid column type Text at index: 6, name: routine_count"},
    };
    auto probe = app.projects_db();
    for (const Damage& d : damaged) {
        // Later than the good row, so each would be listed first.
        probe.rows(std::string("INSERT INTO projects (id, name, vendor, source_filename, size_bytes, tag_count, "
                               "routine_count, udt_count, aoi_count, manifest_json, parsed_at) VALUES ('") +
                   d.id + "', 'n', 'rockwell', 'f.L5X', " + d.columns + ", '9999-01-01T00:00:00+00:00')");
    }
    // The name is not part of the Damage columns, so this row has an insert of its own. Its counts
    // are left out and take their default of 0, which leaves the name as the one unreadable value.
    probe.rows(
        "INSERT INTO projects (id, name, vendor, source_filename, size_bytes, parsed_at, manifest_json) "
        R"(VALUES ('blob-name', X'4142', 'rockwell', 'f.L5X', 1, '9999-01-01T00:00:00+00:00', '{"routines":[],"tags":[],"udts":[],"aois":[]}'))");

    // One bad row must not hide the readable projects, so the list answers ok with what it can
    // read.
    EXPECT_EQ(app.call("list_projects"), "ok: [" + summary_text(good) + "]");
    // Asked for by id, the same rows give their reason, so the damage can still be found although
    // the list passes over it.
    for (const Damage& d : damaged)
        EXPECT_EQ(app.call("get_project", {{"id", d.id}}), std::string("error: ") + d.error) << d.id;
    EXPECT_EQ(app.call("get_project", {{"id", "blob-name"}}),
              "error: Invalid column type Blob at index: 1, name: name");
    // The direct lookup gives the same message as the command, without the "error: " put in front
    // of command replies.
    auto looked_up = get_project_row(app.state->projects_db, "repeated-key");
    ASSERT_FALSE(looked_up.ok());
    EXPECT_EQ(looked_up.error().message, damaged[0].error);
}

TEST(ProjectStore, DeleteRemovesOnlyTheRowAndIsAuditedAlsoForAnUnknownId) {
    CommandHarness app;
    const ProjectSummary kept = insert(app, "Kept");
    const ProjectSummary gone = insert(app, "Gone");
    // Gives the project a ladder program and, below, a conversation, so that the checks after the
    // delete can show what happens to rows that refer to it.
    ASSERT_TRUE(app.call("ladder_save", {{"projectId", gone.id}, {"name", "L"}, {"doc", "{}"}}).starts_with("ok: "));
    app.projects_db().rows("INSERT INTO conversations (id, project_id, created_at, updated_at) VALUES ('c', '" +
                           gone.id + "', 't', 't')");

    EXPECT_EQ(app.call("delete_project", {{"id", gone.id}}), "ok: null");
    EXPECT_EQ(app.call("delete_project", {{"id", "no-such-id"}}), "ok: null");
    // A call without an id is refused while its arguments are read. It therefore leaves no audit
    // entry, as the list of two entries at the end shows.
    EXPECT_EQ(app.call("delete_project", Json::object()),
              "error: invalid args `id` for command `delete_project`: command delete_project missing required key id");

    EXPECT_EQ(app.call("list_projects"), "ok: [" + summary_text(kept) + "]");
    EXPECT_EQ(app.call("get_project", {{"id", gone.id}}), "ok: null");
    auto probe = app.projects_db();
    // The ladder program and the conversation keep the id of the deleted project. Code that reads
    // them must expect a project_id with no matching row.
    EXPECT_EQ(probe.one("SELECT project_id FROM ladder_programs"), gone.id);
    EXPECT_EQ(probe.one("SELECT project_id FROM conversations"), gone.id);
    // The studio_boot entry is filtered out, which leaves exactly the two deletes in the order
    // they were called. The unknown id is recorded as it was given.
    EXPECT_EQ(app.audit_db().rows("SELECT actor, event, subject_id, payload FROM audit_entries "
                                  "WHERE event <> 'studio_boot' ORDER BY rowid"),
              (std::vector<std::string>{"user|project_deleted|" + gone.id + "|NULL",
                                        "user|project_deleted|no-such-id|NULL"}));
}

TEST(ProjectStore, DeleteAnswersWhenTheAuditFailsAndIsNotAuditedWhenItFails) {
    CommandHarness app;
    const ProjectSummary project = insert(app, "P");
    // Makes each insert into the audit table fail, while projects.db goes on working.
    app.audit_db().rows(
        "CREATE TRIGGER refuse_entries BEFORE INSERT ON audit_entries BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_EQ(app.call("delete_project", {{"id", project.id}}), "ok: null");
    // The row is gone although the audit entry was refused, so the delete does not depend on the
    // audit.
    EXPECT_EQ(app.projects_db().one("SELECT count(*) FROM projects"), "0");
    // The trigger has to go before the next part. Otherwise the count of 0 at the end could come
    // from a refused entry and would not show that none was written.
    app.audit_db().rows("DROP TRIGGER refuse_entries");

    app.projects_db().rows("DROP TABLE projects");
    // The delete itself now fails and its error reaches the caller, in contrast to the audit
    // failure above.
    EXPECT_EQ(app.call("delete_project", {{"id", project.id}}), "error: no such table: projects");
    EXPECT_EQ(app.call("list_projects"), "error: no such table: projects");
    EXPECT_EQ(app.audit_db().one("SELECT count(*) FROM audit_entries WHERE event = 'project_deleted'"), "0");
}

}  // namespace
}  // namespace kirv
