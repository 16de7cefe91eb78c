// Ladder program storage through the command table on a real projects.db: one
// program per project, exactly one scratch program, the size limit and the
// exact record replies.
#include "command_harness.h"

namespace kirv {
namespace {

using testing::CommandHarness;

// The exact reply text of a stored program.
std::string record_text(const Json& reply, const std::string& project_id_json, const std::string& name,
                        const std::string& doc_json) {
    // The id and the time differ on each run, so they come from the reply itself; everything else
    // comes from the caller, and key order is fixed here. project_id_json and doc_json are pasted
    // in as finished JSON, quotes included, while name is put between quotes unescaped and so must
    // need no escaping.
    return R"(ok: {"id":")" + reply["id"].get<std::string>() + R"(","projectId":)" + project_id_json + R"(,"name":")" +
           name + R"(","doc":)" + doc_json + R"(,"updatedAt":")" + reply["updatedAt"].get<std::string>() + R"("})";
}

// Takes the scratch slot from empty through two saves. Leaving out projectId and passing null must
// both mean this slot.
TEST(LadderStorage, KeepsExactlyOneScratchProgram) {
    CommandHarness app;
    EXPECT_EQ(app.call("ladder_load"), "ok: null");
    EXPECT_EQ(app.call("ladder_load", {{"projectId", nullptr}}), "ok: null");

    // The doc travels as a string, not as nested JSON, which is why the expected record shows its
    // quotes escaped.
    const Json first = app.value("ladder_save", {{"name", "Scratch"}, {"doc", R"({"name":"Scratch","rungs":[]})"}});
    ASSERT_TRUE(testing::is_uuid_v4(first["id"].get<std::string>())) << first;
    ASSERT_TRUE(testing::is_rfc3339_utc(first["updatedAt"].get<std::string>())) << first;
    EXPECT_EQ("ok: " + to_json_text(first),
              record_text(first, "null", "Scratch", R"("{\"name\":\"Scratch\",\"rungs\":[]}")"));

    // The second save names the project as null where the first left it out, and still has to land
    // on the same id. An empty name is accepted and replaces the old one.
    const Json second = app.value("ladder_save", {{"projectId", nullptr}, {"name", ""}, {"doc", "[1]"}});
    EXPECT_EQ(second["id"], first["id"]);
    EXPECT_EQ(app.call("ladder_load"), record_text(second, "null", "", R"("[1]")"));

    auto probe = app.projects_db();
    // One row must remain. created_at keeps the time of the first save and updated_at takes that
    // of the second; the empty name shows as nothing between two bars.
    EXPECT_EQ(
        probe.rows("SELECT id, project_id, name, doc, created_at, updated_at FROM ladder_programs"),
        std::vector<std::string>{first["id"].get<std::string>() + "|NULL||[1]|" +
                                 first["updatedAt"].get<std::string>() + "|" + second["updatedAt"].get<std::string>()});
}

// Four saves leave three programs, because the second save for project-a replaces the first and
// keeps its id.
TEST(LadderStorage, KeepsOneProgramPerProjectBesideTheScratchProgram) {
    CommandHarness app;
    const Json a1 = app.value("ladder_save", {{"projectId", "project-a"}, {"name", "A"}, {"doc", "{}"}});
    const Json scratch = app.value("ladder_save", {{"name", "S"}, {"doc", "{}"}});
    const Json b = app.value("ladder_save", {{"projectId", "project-b"}, {"name", "B"}, {"doc", "{}"}});
    const Json a2 = app.value("ladder_save", {{"projectId", "project-a"}, {"name", "A2"}, {"doc", R"({"v":2})"}});

    EXPECT_EQ(a2["id"], a1["id"]);
    EXPECT_NE(b["id"], a1["id"]);
    EXPECT_NE(scratch["id"], a1["id"]);
    EXPECT_EQ(app.call("ladder_load", {{"projectId", "project-a"}}),
              record_text(a2, R"("project-a")", "A2", R"("{\"v\":2}")"));
    // A project without a program is not an error; it answers null like the empty scratch slot.
    EXPECT_EQ(app.call("ladder_load", {{"projectId", "project-never-saved"}}), "ok: null");

    auto probe = app.projects_db();
    // The reply has no creation time, so the table is read directly: created_at must still be the
    // time of the first save.
    EXPECT_EQ(probe.rows("SELECT project_id, created_at, updated_at FROM ladder_programs WHERE project_id = "
                         "'project-a'"),
              std::vector<std::string>{"project-a|" + a1["updatedAt"].get<std::string>() + "|" +
                                       a2["updatedAt"].get<std::string>()});

    // Newest first; the scratch program is listed with a null project.
    EXPECT_EQ(app.call("ladder_list"),
              "ok: [" + to_json_text(a2) + "," + to_json_text(b) + "," + to_json_text(scratch) + "]");
}

// Tries documents on both sides of the limit, checks that a refusal changes nothing, then repeats
// the refusal with the projects lock held.
TEST(LadderStorage, RefusesADocOverFourMillionBytesBeforeTakingTheLock) {
    CommandHarness app;
    const Json stored = app.value("ladder_save", {{"projectId", "p"}, {"name", "Kept"}, {"doc", "kept"}});
    const std::string euro = "\xE2\x82\xAC";  // three bytes
    const std::string e_acute = "\xC3\xA9";   // two bytes
    auto repeat = [](const std::string& piece, std::size_t times) {
        std::string text;
        text.reserve(piece.size() * times);
        for (std::size_t i = 0; i < times; ++i)
            text += piece;
        return text;
    };
    // The limit counts bytes, not characters: 1,333,333 euro signs would take 3,999,999 bytes and
    // fit, and one more makes 4,000,002. Exactly 4,000,000 is still accepted.
    const std::vector<std::pair<std::string, bool>> cases{
        {std::string(4'000'000, 'a'), true},
        {std::string(4'000'001, 'a'), false},
        {repeat(e_acute, 2'000'000), true},  // 2,000,000 characters, 4,000,000 bytes
        {repeat(euro, 1'333'334), false},    // 1,333,334 characters, 4,000,002 bytes
    };
    for (const auto& [doc, accepted] : cases) {
        const std::string answer = app.call("ladder_save", {{"projectId", "p"}, {"name", "Big"}, {"doc", doc}});
        if (accepted) {
            EXPECT_TRUE(answer.starts_with("ok: ")) << doc.size();
            // On text, length() counts characters and would give 2,000,000 for the accented case;
            // the cast to BLOB makes it count bytes. No WHERE is needed, since every save so far
            // went to the same project and left one row.
            EXPECT_EQ(app.projects_db().one("SELECT length(CAST(doc AS BLOB)) FROM ladder_programs"),
                      std::to_string(doc.size()));
        } else {
            EXPECT_EQ(answer, "error: that program is too large to store") << doc.size();
        }
    }

    // A refused save leaves the stored program as it was.
    ASSERT_TRUE(app.call("ladder_save", {{"projectId", "p"}, {"name", "Kept"}, {"doc", "kept"}}).starts_with("ok: "));
    // The refused save carries a different name as well, so a partly applied update would show in
    // the row read next.
    EXPECT_EQ(app.call("ladder_save", {{"projectId", "p"}, {"name", "Lost"}, {"doc", std::string(4'000'001, 'x')}}),
              "error: that program is too large to store");
    // The id is still that of the very first save, so the accepted large documents and the
    // restored one all went into the same row.
    EXPECT_EQ(app.projects_db().rows("SELECT id, name, doc FROM ladder_programs"),
              std::vector<std::string>{stored["id"].get<std::string>() + "|Kept|kept"});

    // While this thread holds the projects lock, a second lock would be refused:
    // the size sentence shows that the refusal came first.
    auto held = app.state->projects_db.lock();
    EXPECT_EQ(app.call("ladder_save", {{"name", "x"}, {"doc", std::string(4'000'001, 'x')}}),
              "error: that program is too large to store");
}

// The doc is opaque text: it need not be JSON, and quotes, backslashes, UTF-8 and a NUL byte must
// all come back.
TEST(LadderStorage, StoresAnyTextUnchangedAndRefusesBadRows) {
    CommandHarness app;
    std::string doc = "not JSON: \"quoted\" \\ back\\slash \xC3\xBC\n";
    // The NUL is appended as a single character because a string built from a literal would end at
    // it.
    doc += '\0';
    doc += "after NUL";
    const Json saved = app.value("ladder_save", {{"name", "Odd"}, {"doc", doc}});
    const Json loaded = app.value("ladder_load");
    ASSERT_TRUE(loaded["doc"].is_string());
    EXPECT_EQ(loaded["doc"].get<std::string>(), doc);
    // Load must return the same record as save did, id and time included.
    EXPECT_EQ(to_json_text(loaded), to_json_text(saved));

    // A row whose name is not text fails the whole list and the load of its slot.
    app.projects_db().rows(
        "INSERT INTO ladder_programs (id, project_id, name, doc, created_at, updated_at) "
        "VALUES ('bad', 'p', X'4142', '{}', 't', 't')");
    // X'4142' is a blob, and columns count from zero, so index 2 is name after id and project_id.
    // The valid scratch row saved above does not rescue the list.
    EXPECT_EQ(app.call("ladder_list"), "error: Invalid column type Blob at index: 2, name: name");
    EXPECT_EQ(app.call("ladder_load", {{"projectId", "p"}}), "error: Invalid column type Blob at index: 2, name: name");

    // A missing name and a projectId of the wrong type are both refused with the argument named;
    // only projectId may be left out.
    EXPECT_EQ(app.call("ladder_save", {{"projectId", "p"}, {"doc", "{}"}}),
              "error: invalid args `name` for command `ladder_save`: command ladder_save missing required key name");
    EXPECT_EQ(app.call("ladder_save", {{"projectId", 7}, {"name", "n"}, {"doc", "{}"}}),
              "error: invalid args `projectId` for command `ladder_save`: invalid type: integer `7`, expected a "
              "string");
}

}  // namespace
}  // namespace kirv
