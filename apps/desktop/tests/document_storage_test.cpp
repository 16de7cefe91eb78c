// HMI applications and CAD drawings through the command table on a real
// projects.db. The two families share their behaviour (many records per
// project, create/get/list/save/delete, the size limit); each case runs for both.
#include "command_harness.h"

namespace kirv {
namespace {

using testing::CommandHarness;

// Holds all that differs between the two families. The table name serves the direct SQL checks,
// and `too_large` is the complete text that call returns, prefix included.
struct Family {
    std::string prefix;  // command names are "{prefix}_create", …
    std::string table;
    std::string too_large;
};

// GoogleTest finds this by argument-dependent lookup and uses it to name the parameter in its
// output; otherwise it would print the raw bytes of the struct.
void PrintTo(const Family& family, std::ostream* out) {
    *out << family.prefix;
}

const std::vector<Family> families{
    {"hmi", "hmi_projects", "error: that application is too large to store"},
    {"cad", "cad_drawings", "error: that drawing is too large to store"},
};

// GoogleTest builds a new fixture for each test and family, so each case has its own harness. The
// tests count on starting with no records, as they compare whole lists.
class DocumentStorage : public ::testing::TestWithParam<Family> {
protected:
    // Gives the outcome as text, "ok: " with the JSON or "error: " with the message, while value
    // gives the JSON itself for a call that should succeed.
    std::string call(const std::string& command, const Json& args = Json::object()) {
        return app.call(GetParam().prefix + "_" + command, args);
    }
    Json value(const std::string& command, const Json& args = Json::object()) {
        return app.value(GetParam().prefix + "_" + command, args);
    }
    // Reads the table directly, past the commands. Rows come in the order they were created,
    // whatever was saved later, so index 0 is the test's first record even when list puts it
    // elsewhere. Columns are joined with `|`.
    std::vector<std::string> rows(const std::string& columns) {
        return app.projects_db().rows("SELECT " + columns + " FROM " + GetParam().table + " ORDER BY rowid");
    }

    CommandHarness app;
};

TEST_P(DocumentStorage, CreatesGetsListsAndDeletesRecordsOfTheExactForm) {
    // The doc contains escaped quotes on purpose. It is kept as plain text and escaped once more
    // in the answer, so `\"q\"` comes back as `\\\"q\\\"`.
    const Json first = value("create", {{"projectId", "p-1"}, {"name", "Line 3"}, {"doc", R"({"a":"\"q\""})"}});
    // The id and the time differ on each run, so their form is checked first and their values are
    // then put into the expected text.
    ASSERT_TRUE(testing::is_uuid_v4(first["id"].get<std::string>())) << first;
    ASSERT_TRUE(testing::is_rfc3339_utc(first["updatedAt"].get<std::string>())) << first;
    const std::string first_text =
        R"({"id":")" + first["id"].get<std::string>() +
        R"(","projectId":"p-1","name":"Line 3","doc":"{\"a\":\"\\\"q\\\"\"}","updatedAt":")" +
        first["updatedAt"].get<std::string>() + R"("})";
    // Comparing text rather than JSON values also fixes the order of the keys.
    EXPECT_EQ(to_json_text(first), first_text);
    EXPECT_EQ(call("get", {{"id", first["id"]}}), "ok: " + first_text);

    // A second record in the same project, and one without a project.
    const Json second = value("create", {{"projectId", "p-1"}, {"name", "Sheet 2"}, {"doc", "not json"}});
    const Json loose = value("create", {{"name", ""}, {"doc", "{}"}});
    EXPECT_EQ(loose["projectId"], nullptr);
    // The list runs from the latest change to the oldest, the reverse of the order of creation
    // here.
    EXPECT_EQ(call("list"), "ok: [" + to_json_text(loose) + "," + to_json_text(second) + "," + first_text + "]");
    // The last column is a comparison that SQLite gives as 1, so a new record has equal creation
    // and update times. A missing project is stored as NULL, but an empty name stays an empty
    // string.
    EXPECT_EQ(rows("project_id, name, doc, created_at = updated_at"),
              (std::vector<std::string>{"p-1|Line 3|{\"a\":\"\\\"q\\\"\"}|1", "p-1|Sheet 2|not json|1", "NULL||{}|1"}));

    EXPECT_EQ(call("get", {{"id", "no-such-id"}}), "ok: null");
    EXPECT_EQ(call("delete", {{"id", second["id"]}}), "ok: null");
    EXPECT_EQ(call("delete", {{"id", "no-such-id"}}), "ok: null");
    EXPECT_EQ(call("get", {{"id", second["id"]}}), "ok: null");
    EXPECT_EQ(call("list"), "ok: [" + to_json_text(loose) + "," + first_text + "]");
}

TEST_P(DocumentStorage, SaveChangesOnlyAnExistingRecordAndLiftsItToTheTop) {
    const Json older = value("create", {{"projectId", "p"}, {"name", "Old"}, {"doc", "1"}});
    const Json newer = value("create", {{"name", "New"}, {"doc", "2"}});
    // Read before the save, to show at the end that saving leaves the creation time alone.
    const std::string created_at = app.projects_db().one("SELECT created_at FROM " + GetParam().table +
                                                         " WHERE id = '" + older["id"].get<std::string>() + "'");

    EXPECT_EQ(call("save", {{"id", older["id"]}, {"name", "Old, edited"}, {"doc", "3"}}), "ok: true");
    const Json listed = value("list");
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0]["id"], older["id"]);
    EXPECT_EQ(listed[0]["projectId"], "p");
    EXPECT_EQ(listed[0]["name"], "Old, edited");
    EXPECT_EQ(listed[0]["doc"], "3");
    // The stamps are compared as text, which follows time as long as they share one format. The
    // save must be stamped strictly later than the newer record.
    EXPECT_GT(listed[0]["updatedAt"].get<std::string>(), newer["updatedAt"].get<std::string>());
    EXPECT_EQ(listed[1], newer);
    EXPECT_EQ(rows("created_at")[0], created_at);

    // An unknown id is no error, and nothing is created.
    EXPECT_EQ(call("save", {{"id", "no-such-id"}, {"name", "x"}, {"doc", "x"}}), "ok: false");
    EXPECT_EQ(rows("id").size(), 2u);

    // A save needs the name even when only the doc changes; leaving it out is an error in
    // decoding, unlike an unknown id.
    EXPECT_EQ(call("save", {{"id", older["id"]}, {"doc", "x"}}),
              "error: invalid args `name` for command `" + GetParam().prefix + "_save`: command " + GetParam().prefix +
                  "_save missing required key name");
}

// The limit counts bytes, not characters, and is inclusive: 4,000,000 bytes pass and 4,000,001 do
// not.
TEST_P(DocumentStorage, RefusesADocOverFourMillionBytesOnCreateAndSave) {
    const Json kept = value("create", {{"name", "Kept"}, {"doc", "kept"}});
    // One character that takes two bytes in UTF-8, so 2,000,000 of them reach the limit exactly.
    const std::string two_byte = "\xC3\xA9";
    std::string four_million_in_two_byte_characters;
    four_million_in_two_byte_characters.reserve(4'000'000);
    for (int i = 0; i < 2'000'000; ++i)
        four_million_in_two_byte_characters += two_byte;

    for (const std::string& doc : {std::string(4'000'000, 'x'), four_million_in_two_byte_characters}) {
        EXPECT_TRUE(call("create", {{"name", "Big"}, {"doc", doc}}).starts_with("ok: "));
        EXPECT_EQ(call("save", {{"id", kept["id"]}, {"name", "Big"}, {"doc", doc}}), "ok: true");
    }
    // Puts the small doc back, so that the last check can tell whether a refused save changed
    // anything.
    EXPECT_EQ(call("save", {{"id", kept["id"]}, {"name", "Kept"}, {"doc", "kept"}}), "ok: true");

    const std::string over(4'000'001, 'x');
    EXPECT_EQ(call("create", {{"name", "Too big"}, {"doc", over}}), GetParam().too_large);
    EXPECT_EQ(call("save", {{"id", kept["id"]}, {"name", "Too big"}, {"doc", over}}), GetParam().too_large);
    // The kept record and the two big ones; the refused create added no row.
    EXPECT_EQ(rows("name").size(), 3u);
    EXPECT_EQ(rows("name, doc")[0], "Kept|kept");
}

// The row is inserted by SQL because the commands offer no way to store a blob as the project.
// Column indexes count from 0, so `project_id` is 1. One such row makes the whole list fail
// instead of being left out.
TEST_P(DocumentStorage, RefusesARowOfTheWrongStorageType) {
    app.projects_db().rows(
        "INSERT INTO " + GetParam().table +
        " (id, project_id, name, doc, created_at, updated_at) VALUES ('bad', X'07', 'n', 'd', 't', 't')");
    EXPECT_EQ(call("get", {{"id", "bad"}}), "error: Invalid column type Blob at index: 1, name: project_id");
    EXPECT_EQ(call("list"), "error: Invalid column type Blob at index: 1, name: project_id");
}

// The prefix ends each test's name. GoogleTest requires these endings to be unique and made of
// plain letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Families, DocumentStorage, ::testing::ValuesIn(families),
                         [](const ::testing::TestParamInfo<Family>& info) { return info.param.prefix; });

TEST(HmiStorage, SaveNeverMovesAnApplicationToAnotherProject) {
    CommandHarness app;
    const Json created = app.value("hmi_create", {{"projectId", "p"}, {"name", "Panel"}, {"doc", "{}"}});
    // The extra `projectId` is no error; it simply has no effect on the stored project.
    EXPECT_EQ(app.call("hmi_save", {{"id", created["id"]}, {"projectId", "other"}, {"name", "Panel"}, {"doc", "{}"}}),
              "ok: true");
    EXPECT_EQ(app.projects_db().one("SELECT project_id FROM hmi_projects"), "p");
}

TEST(CadStorage, RenameAndSetProjectChangeOneFieldAndLiftTheSheet) {
    CommandHarness app;
    const Json sheet = app.value("cad_create", {{"projectId", "p"}, {"name", "Cover"}, {"doc", R"({"version":1})"}});
    const Json other = app.value("cad_create", {{"projectId", "p"}, {"name", "Power"}, {"doc", "{}"}});
    // Fetches the list anew on each use, so it shows the order after the latest change.
    auto first_listed = [&app] { return app.value("cad_list")[0]; };

    // The sheet was created first and so stood below the other one; an empty name is accepted as
    // it is.
    EXPECT_EQ(app.call("cad_rename", {{"id", sheet["id"]}, {"name", ""}}), "ok: true");
    Json top = first_listed();
    EXPECT_EQ(top["id"], sheet["id"]);
    EXPECT_EQ(top["name"], "");
    EXPECT_EQ(top["projectId"], "p");
    EXPECT_EQ(top["doc"], R"({"version":1})");

    // Lifts the other sheet, so that the next change has to bring the first one up again.
    EXPECT_EQ(app.call("cad_rename", {{"id", other["id"]}, {"name", "Power 2"}}), "ok: true");
    EXPECT_EQ(first_listed()["id"], other["id"]);

    // A null project detaches the sheet; it is still listed, now first.
    EXPECT_EQ(app.call("cad_set_project", {{"id", sheet["id"]}, {"projectId", nullptr}}), "ok: true");
    top = first_listed();
    EXPECT_EQ(top["id"], sheet["id"]);
    EXPECT_EQ(top["projectId"], nullptr);
    EXPECT_EQ(top["name"], "");
    EXPECT_EQ(app.call("cad_set_project", {{"id", sheet["id"]}, {"projectId", "q"}}), "ok: true");
    EXPECT_EQ(app.value("cad_get", {{"id", sheet["id"]}})["projectId"], "q");

    // Deleted or unknown sheets: false, and nothing is created.
    EXPECT_EQ(app.call("cad_delete", {{"id", other["id"]}}), "ok: null");
    EXPECT_EQ(app.call("cad_save", {{"id", other["id"]}, {"name", "x"}, {"doc", "{}"}}), "ok: false");
    EXPECT_EQ(app.call("cad_rename", {{"id", other["id"]}, {"name", "x"}}), "ok: false");
    // Leaving out `projectId` is not an error in decoding: the call gets as far as finding that
    // the sheet is gone.
    EXPECT_EQ(app.call("cad_set_project", {{"id", other["id"]}}), "ok: false");
    EXPECT_EQ(app.projects_db().one("SELECT count(*) FROM cad_drawings"), "1");
}

}  // namespace
}  // namespace kirv
