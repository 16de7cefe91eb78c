// `pick_and_parse_project` through the command table, with the file dialog
// answered from a script: real exports from ../shared/fixtures, cancel, each
// failing step, and what is left behind on disk, in projects.db and in audit.db.
#include "command_harness.h"
#include "common/whole_file.h"
#include "projects/project_file_parser.h"

namespace kirv {
namespace {

using testing::CommandHarness;
namespace fs = std::filesystem;

// Real export files live under this root. KIRV_FIXTURES_DIR is not defined here, so the build has
// to supply it as a string literal.
const fs::path fixtures = KIRV_FIXTURES_DIR;

// GoogleTest builds a new fixture object for each test, so each test starts with its own harness,
// databases and storage folder. A test queues dialog answers in app.shell.picks, runs the command,
// then looks at the three places an import can leave a trace: copies() for the disk,
// project_rows() for projects.db and import_audits() for audit.db.
class ProjectImport : public ::testing::Test {
protected:
    // Puts `bytes` in a file named `name` and scripts the dialog to pick it.
    fs::path offer(const std::string& name, const std::string& bytes) {
        // create_directories accepts a folder that is already there, so one test can offer several
        // files in turn.
        const fs::path folder = app.dir / "picked";
        fs::create_directories(folder);
        const fs::path file = folder / name;
        // The helper returns a value, and ASSERT macros work only in functions returning void. It
        // throws instead, which GoogleTest reports as a failure of the running test.
        if (!write_whole_file(file, bytes).ok())
            throw std::runtime_error("cannot write " + file.string());
        // Picks form a queue: two offers made before two imports serve one import each. A test
        // that queues a pick and does not import would hand it to the next call.
        app.shell.picks.push_back(file);
        return file;
    }

    std::string import() { return app.call("pick_and_parse_project"); }

    std::vector<fs::path> copies() const {
        std::vector<fs::path> found;
        // directory_iterator throws on a missing folder. The check makes "no storage folder" count
        // as "no copies", which the tests of failed and cancelled imports rely on.
        if (fs::exists(app.state->paths.storage_dir)) {
            for (const auto& entry : fs::directory_iterator(app.state->paths.storage_dir))
                found.push_back(entry.path());
        }
        // Directory order is unspecified, so the paths are sorted to let two listings be compared
        // with ==.
        std::sort(found.begin(), found.end());
        return found;
    }

    std::vector<std::string> import_audits() {
        // Each row comes back as one string with the columns joined by "|" and a NULL shown as the
        // word NULL. Sorting by rowid gives the order of insertion.
        return app.audit_db().rows(
            "SELECT actor, event, subject_id, payload FROM audit_entries WHERE event = 'project_imported' "
            "ORDER BY rowid");
    }

    std::string project_rows() { return app.projects_db().one("SELECT count(*) FROM projects"); }

    static std::string fixture(const std::string& relative) {
        auto bytes = read_whole_file(fixtures / relative);
        if (!bytes.ok())
            throw std::runtime_error(relative + ": " + bytes.error().message);
        return bytes.release_value();
    }

    CommandHarness app;
};

TEST_F(ProjectImport, ImportsARealL5XUnderANonAsciiNameAndKeepsACopy) {
    const std::string bytes = fixture("l5x/ACDTestsWithAOI.L5X");
    const std::string name = "Ünïcode plan.L5X";
    offer(name, bytes);
    fs::remove_all(app.state->paths.storage_dir);  // created again when missing

    const Json project = app.value("pick_and_parse_project");
    // The expected values come from running the parser on the same name and bytes. The test
    // therefore checks how the command maps and stores a parse result, not whether the parser
    // itself is right.
    const ParsedProject parsed = parse_plc_project(name, bytes).release_value();
    // Guards the comparison below: with an empty tag list, a command that lost the tags could
    // still pass.
    ASSERT_FALSE(parsed.manifest.tags.empty());
    const std::string id = project["id"].get<std::string>();
    EXPECT_TRUE(testing::is_uuid_v4(id)) << id;
    EXPECT_TRUE(testing::is_rfc3339_utc(project["parsedAt"].get<std::string>())) << project;
    // The id and the time are made during the import, so their form is checked first and they are
    // then copied into the expected reply. Every other value is computed without the reply.
    const Json expected = {
        {"id", id},
        {"name", parsed.name},
        {"vendor", "rockwell"},
        {"sourceFilename", name},
        {"sizeBytes", bytes.size()},
        {"tagCount", parsed.manifest.tags.size()},
        {"routineCount", parsed.manifest.routines.size()},
        {"udtCount", parsed.manifest.udts.size()},
        {"aoiCount", parsed.manifest.aois.size()},
        {"parsedAt", project["parsedAt"]},
        {"manifest", project_manifest_to_json(parsed.manifest)},
    };
    // Comparing the text rather than the JSON values also fixes the order of the keys.
    EXPECT_EQ(to_json_text(project), to_json_text(expected));
    // Reading the project back must give the same text as the import did, so nothing may be lost
    // or rounded on the way through projects.db.
    EXPECT_EQ(app.call("get_project", {{"id", id}}), "ok: " + to_json_text(expected));

    // The dialog: one filter, no title of its own.
    ASSERT_EQ(app.shell.file_dialogs.size(), 1u);
    EXPECT_EQ(app.shell.file_dialogs[0].title, "");
    ASSERT_EQ(app.shell.file_dialogs[0].filters.size(), 1u);
    EXPECT_EQ(app.shell.file_dialogs[0].filters[0].name, "PLC project");
    EXPECT_EQ(app.shell.file_dialogs[0].filters[0].extensions, (std::vector<std::string>{"l5x", "xml"}));

    // The copy: "{uuid}-{ASCII name}", one "_" per character, the bytes unchanged.
    const auto stored = copies();
    ASSERT_EQ(stored.size(), 1u);
    const std::string copy_name = stored[0].filename().string();
    // "Ünïcode plan.L5X" becomes "_n_code_plan.L5X". Ü and ï take two bytes each in UTF-8 but give
    // one underscore each, and so does the space. The leading "-" separates the name from the
    // uuid.
    ASSERT_TRUE(copy_name.ends_with("-_n_code_plan.L5X")) << copy_name;
    // A uuid in text form is 36 characters long, so this cuts off exactly the part before the
    // separator.
    EXPECT_TRUE(testing::is_uuid_v4(copy_name.substr(0, 36))) << copy_name;
    // The copy carries a uuid of its own, so its path cannot be worked out from the project id.
    EXPECT_NE(copy_name.substr(0, 36), id);
    EXPECT_EQ(read_whole_file(stored[0]).value(), bytes);
    EXPECT_EQ(import_audits(), std::vector<std::string>{"user|project_imported|" + id + "|NULL"});

    // Deleting the project leaves the copy.
    EXPECT_EQ(app.call("delete_project", {{"id", id}}), "ok: null");
    EXPECT_EQ(copies(), stored);
}

TEST_F(ProjectImport, ImportsAPlcopenFileAsCodesysAndEachImportAsANewProject) {
    const std::string bytes = fixture("plcopen/Scene1.xml");
    // The upper-case extension is deliberate: the choice of format must not depend on the case of
    // ".XML".
    offer("Scene1.XML", bytes);
    offer("Scene1.XML", bytes);
    const Json first = app.value("pick_and_parse_project");
    const Json second = app.value("pick_and_parse_project");

    const ParsedProject parsed = parse_plc_project("Scene1.XML", bytes).release_value();
    for (const Json& project : {first, second}) {
        EXPECT_EQ(project["vendor"], "codesys");
        EXPECT_EQ(project["name"], parsed.name);
        EXPECT_EQ(project["manifest"], project_manifest_to_json(parsed.manifest));
    }
    EXPECT_NE(first["id"], second["id"]);
    // Both imports used the same file name. The uuid in front keeps the second copy from replacing
    // the first.
    EXPECT_EQ(copies().size(), 2u);
    EXPECT_EQ(app.projects_db().rows("SELECT vendor FROM projects"), (std::vector<std::string>{"codesys", "codesys"}));
    EXPECT_EQ(import_audits().size(), 2u);
}

TEST_F(ProjectImport, CancelAnswersNullAndChangesNothing) {
    // An empty optional stands for a dialog closed without a choice.
    app.shell.picks.push_back(std::nullopt);
    EXPECT_EQ(import(), "ok: null");
    // Shows that the dialog was really opened, so the null answer comes from the cancel and not
    // from an earlier exit.
    EXPECT_EQ(app.shell.file_dialogs.size(), 1u);
    EXPECT_TRUE(copies().empty());
    EXPECT_EQ(project_rows(), "0");
    EXPECT_TRUE(import_audits().empty());
}

TEST_F(ProjectImport, AFileThatCannotBeReadOrParsedLeavesNothingBehind) {
    // The content is a valid export, so the first two cases can fail on the file name alone.
    const std::string l5x = fixture("l5x/ex1.L5X");
    // The byte 0xFF cannot occur in UTF-8. It is a separate char because a hex escape takes in
    // every hex digit that follows: in "\xFFant" the "a" would become part of the number.
    const std::string not_utf8 = std::string("Pl") + '\xFF' + "ant.L5X";
    // The pick is a function rather than a value, so that each file is written and queued just
    // before its own import.
    struct Case {
        std::function<void()> pick;
        std::string answer;
    };
    // In the truncated export the three opening tags are 20, 21 and 6 characters long, 47
    // together, so the error points at column 48, just past the end. /dev/zero has no end: a
    // command that started reading before checking the file type would not finish.
    const std::vector<Case> cases{
        // Picked with the dialog's filter switched off.
        {[&] { offer("plant.txt", l5x); }, "error: Unsupported file format: txt"},
        // A name that is not UTF-8 is read as "project", which has no extension.
        {[&] { offer(not_utf8, l5x); }, "error: Unsupported file format: "},
        {[&] { offer("Plant.L5X", "<?xml version=\"1.0\"?><Controller Name=\"C\"/>"); },
         "error: Schema mismatch: no <RSLogix5000Content> root, not an L5X file"},
        // A truncated export.
        {[&] { offer("Plant.L5X", "<RSLogix5000Content><Controller Name=\"C\"><Tags>"); },
         "error: XML error: unexpected end of input: the element <Tags> is not closed (line 1, column 48)"},
        {[&] { app.shell.picks.push_back(app.dir / "picked" / "gone.L5X"); }, "error: No such file or directory"},
        {[&] { app.shell.picks.push_back(app.dir.path()); },
         "error: That is not a regular file (it is a device, a pipe or a folder), so it cannot be read as a project."},
        {[&] { app.shell.picks.push_back("/dev/zero"); },
         "error: That is not a regular file (it is a device, a pipe or a folder), so it cannot be read as a project."},
    };
    // Nothing is reset between the cases, so the checks after the loop cover all seven failures at
    // once.
    for (const Case& c : cases) {
        c.pick();
        EXPECT_EQ(import(), c.answer);
    }
    EXPECT_TRUE(copies().empty());
    EXPECT_EQ(project_rows(), "0");
    EXPECT_TRUE(import_audits().empty());
}

TEST_F(ProjectImport, AFailedCopyStoresNothing) {
    fs::remove_all(app.state->paths.storage_dir);
    // An ordinary file now stands where the storage folder should be, so the folder cannot be
    // created and the copy fails. The source file itself is readable and valid.
    ASSERT_TRUE(write_whole_file(app.state->paths.storage_dir, "not a folder").ok());
    offer("Plant.L5X", fixture("l5x/ex1.L5X"));
    EXPECT_EQ(import(), "error: Not a directory");
    // No row and no audit entry exist after a failed copy, so the copy has to succeed before
    // anything is stored.
    EXPECT_EQ(project_rows(), "0");
    EXPECT_TRUE(import_audits().empty());
}

TEST_F(ProjectImport, AFailedInsertKeepsTheCopyAndWritesNoAuditEntry) {
    // The table is dropped after the harness has set up its database, so parsing and copying still
    // work and the insert is the first step to fail.
    app.projects_db().rows("DROP TABLE projects");
    offer("Plant.L5X", fixture("l5x/ex1.L5X"));
    EXPECT_EQ(import(), "error: no such table: projects");
    // The copy is made before the insert and is not taken back when the insert fails. Together
    // with the test above this fixes the order: copy, row, audit entry.
    EXPECT_EQ(copies().size(), 1u);
    EXPECT_TRUE(import_audits().empty());
}

TEST_F(ProjectImport, AFailedAuditEntryDoesNotFailTheImport) {
    // The trigger aborts each insert into audit_entries, which makes the last step fail while the
    // table itself stays readable for the check below.
    app.audit_db().rows(
        "CREATE TRIGGER refuse_entries BEFORE INSERT ON audit_entries BEGIN SELECT RAISE(ABORT, 'refused'); END");
    offer("Plant.L5X", fixture("l5x/ex1.L5X"));
    const Json project = app.value("pick_and_parse_project");
    EXPECT_EQ(project["vendor"], "rockwell");
    // The row must still be in projects.db under the id that was returned, so a refused audit
    // entry does not undo the import.
    EXPECT_EQ(app.projects_db().one("SELECT id FROM projects"), project["id"].get<std::string>());
    EXPECT_TRUE(import_audits().empty());
}

}  // namespace
}  // namespace kirv
