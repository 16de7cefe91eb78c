// settings.json and the seven settings commands on a real app data directory:
// the exact file form, the reading rules with the place of each fault, one audit
// entry per save, and a failed save that leaves the old file whole.
#include "settings/settings_file.h"

#include "common/file_writes.h"
#include "common/whole_file.h"
#include "sqlite_probe.h"
#include "studio_harness.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <regex>

namespace kirv {
namespace {

using testing::SqliteProbe;
using testing::StudioHarness;

// A failed read comes back as the error message in angle brackets, so a comparison with the
// expected text fails and shows the reason, and callers need no check of their own.
std::string file_text(const std::filesystem::path& path) {
    auto text = read_whole_file(path);
    return text.ok() ? text.value() : "<" + text.error().message + ">";
}

// Reads through a second connection, so it sees what the studio has committed. Each save gives one
// string such as "user|settings_saved|phi3", and a save without a model ends in "NULL". Sorting by
// rowid gives insertion order, which lets a test compare the whole list with its sequence of
// saves.
std::vector<std::string> audit_rows(StudioHarness& studio) {
    return SqliteProbe(studio.state().paths.audit_db_path)
        .rows("SELECT actor, event, subject_id FROM audit_entries WHERE event = 'settings_saved' ORDER BY rowid");
}

TEST(SettingsFile, WritesTheFileFormExactly) {
    StudioSettings settings;
    settings.default_model = "qwen2.5-coder:14b";
    // Backslashes and quotes are the characters here that JSON must escape, so the expected text
    // below doubles each backslash and puts one before each quote.
    settings.workspace_dir = "C:\\Users\\Ana\\Projects \"KIRV\"";
    settings.sidebar_collapsed = true;
    // The comparison is byte for byte: the key order, the two-space indent, unset texts written as
    // null rather than left out, and no newline after the closing brace.
    EXPECT_EQ(settings_file_text(settings),
              "{\n"
              "  \"defaultModel\": \"qwen2.5-coder:14b\",\n"
              "  \"workspaceDir\": \"C:\\\\Users\\\\Ana\\\\Projects \\\"KIRV\\\"\",\n"
              "  \"lastProject\": null,\n"
              "  \"sidebarCollapsed\": true,\n"
              "  \"checkForUpdates\": false\n"
              "}");
    EXPECT_EQ(parse_settings_file(settings_file_text(settings)).value(), settings);
}

// Unknown keys are skipped whatever their value, key names are case-sensitive, and a missing key
// keeps its default. Null is accepted for the text settings but refused for the booleans.
TEST(SettingsFile, ReadsAnyObjectAndPlacesEveryFault) {
    StudioSettings collapsed;
    collapsed.sidebar_collapsed = true;
    StudioSettings with_model;
    with_model.default_model = "llama3";

    // Exactly one of the two outcomes applies: with settings present the text must parse to them
    // and the error stays empty, otherwise parsing must fail with this error.
    struct Case {
        std::string text;
        std::optional<StudioSettings> settings;
        std::string error;  // when no settings: the whole message
    };
    // Columns count from 1 and mostly point at the last character of the offending item. In the
    // checkForUpdates case the string "yes" fills columns 21 to 25, so 25 is reported, and a
    // repeated key is placed at its closing quote, column 45. A list is placed at its opening
    // bracket, column 17. The number 3 stands in column 18 but is reported at 19, the brace after
    // it.
    const std::vector<Case> cases{
        {"{}", StudioSettings{}, ""},
        {R"({"sidebarCollapsed": true, "theme": {"dark": [1, 2]}})", collapsed, ""},
        {R"({"SidebarCollapsed": true})", StudioSettings{}, ""},
        {R"({"defaultModel": "llama3", "workspaceDir": null, "lastProject": null})", with_model, ""},
        {"{\n  \"defaultModel\": null,\n  \"sidebarCollapsed\": null\n}", std::nullopt,
         "invalid type: null, expected a boolean at line 3 column 26"},
        {R"({"defaultModel": 3})", std::nullopt, "invalid type: integer `3`, expected a string at line 1 column 19"},
        {R"({"checkForUpdates": "yes"})", std::nullopt,
         "invalid type: string \"yes\", expected a boolean at line 1 column 25"},
        {R"({"lastProject": ["a"]})", std::nullopt, "invalid type: sequence, expected a string at line 1 column 17"},
        {R"({"sidebarCollapsed": true, "sidebarCollapsed": false})", std::nullopt,
         "duplicate field `sidebarCollapsed` at line 1 column 45"},
        {"[]", std::nullopt, "invalid type: sequence, expected an object at line 1 column 1"},
        {"\xEF\xBB\xBF{}", std::nullopt, "unexpected byte-order mark at line 1 column 1"},
    };
    for (const Case& c : cases) {
        auto read = parse_settings_file(c.text);
        if (c.settings) {
            // These must stop the test on a mismatch, because the next line takes the value or the
            // error that the result would not hold.
            ASSERT_TRUE(read.ok()) << c.text << ": " << read.error().message;
            EXPECT_EQ(read.value(), *c.settings) << c.text;
        } else {
            ASSERT_FALSE(read.ok()) << c.text;
            EXPECT_EQ(read.error().message, c.error) << c.text;
        }
    }

    // Faults found by the JSON reader itself keep its message and take its place.
    const std::regex placed(".+ at line [0-9]+ column [0-9]+");
    // The wording before the place is left open here; what is fixed is that some message comes
    // first and a line and column end it, even for empty text.
    for (const char* text : {"{\"sidebarCollapsed\": yes}", "{} x", "", "{\"a\": 1,}", "{\n\n  \"b\": tru"}) {
        auto read = parse_settings_file(text);
        ASSERT_FALSE(read.ok()) << text;
        EXPECT_TRUE(std::regex_match(read.error().message, placed)) << read.error().message;
    }
    // The third line is two spaces, the key in columns 3 to 5, the colon, a space and "tru" in
    // columns 8 to 10. The text ends inside the word, so the place is column 11, one past the last
    // character.
    EXPECT_TRUE(parse_settings_file("{\n\n  \"b\": tru").error().message.ends_with(" at line 3 column 11"))
        << parse_settings_file("{\n\n  \"b\": tru").error().message;
}

TEST(SettingsCommands, ChangeOneKeyKeepTheRestAndAuditEverySave) {
    StudioHarness studio;
    const auto path = studio.state().paths.settings_path;

    // With no file the commands answer the defaults, and reading does not create one, as the check
    // on the path shows.
    EXPECT_EQ(studio.show("settings_load"),
              R"({"defaultModel":null,"workspaceDir":null,"lastProject":null,"sidebarCollapsed":false,)"
              R"("checkForUpdates":false})");
    EXPECT_EQ(studio.show("get_workspace_dir"), "null");
    EXPECT_FALSE(std::filesystem::exists(path));

    EXPECT_EQ(studio.show("set_sidebar_collapsed", {{"collapsed", true}}), "null");
    EXPECT_EQ(file_text(path),
              "{\n  \"defaultModel\": null,\n  \"workspaceDir\": null,\n  \"lastProject\": null,\n"
              "  \"sidebarCollapsed\": true,\n  \"checkForUpdates\": false\n}");

    // A whole save starts from the defaults, not from the stored file: sidebarCollapsed is not
    // sent, so the true stored just before falls back to false, as the later load shows.
    EXPECT_EQ(studio.show("settings_save", {{"settings", {{"defaultModel", "phi3"}, {"lastProject", "/p/Line 4"}}}}),
              "null");
    EXPECT_EQ(studio.show("set_workspace_dir", {{"dir", "/home/ana/Projects"}}), "null");
    EXPECT_EQ(studio.show("set_check_for_updates", {{"enabled", true}}), "null");
    // Null and a missing argument both clear the last project. The second call changes nothing in
    // the settings but is still a save, so it adds an audit row of its own.
    EXPECT_EQ(studio.show("set_last_project", {{"project", nullptr}}), "null");
    EXPECT_EQ(studio.show("set_last_project", Json::object()), "null");
    EXPECT_EQ(studio.show("settings_load"),
              R"({"defaultModel":"phi3","workspaceDir":"/home/ana/Projects","lastProject":null,)"
              R"("sidebarCollapsed":false,"checkForUpdates":true})");
    EXPECT_EQ(studio.show("get_workspace_dir"), R"("/home/ana/Projects")");

    // Six saves give six rows, and the loads and get_workspace_dir add none. The subject is the
    // default model after the save, so it is NULL for the first and phi3 from the whole save on,
    // even where another key changed.
    EXPECT_EQ(audit_rows(studio), (std::vector<std::string>{
                                      "user|settings_saved|NULL",
                                      "user|settings_saved|phi3",
                                      "user|settings_saved|phi3",
                                      "user|settings_saved|phi3",
                                      "user|settings_saved|phi3",
                                      "user|settings_saved|phi3",
                                  }));
}

TEST(SettingsCommands, RefuseBadArgumentsAndUnreadableFilesWithoutWriting) {
    StudioHarness studio;
    const auto path = studio.state().paths.settings_path;

    EXPECT_EQ(studio.show("set_sidebar_collapsed", {{"collapsed", "true"}}),
              "error: invalid args `collapsed` for command `set_sidebar_collapsed`: invalid type: string \"true\", "
              "expected a boolean");
    // Unlike the last project, the workspace folder cannot be cleared with null through its own
    // command.
    EXPECT_EQ(studio.show("set_workspace_dir", {{"dir", nullptr}}),
              "error: invalid args `dir` for command `set_workspace_dir`: invalid type: null, expected a string");
    // A fault inside the settings object is reported against the argument as a whole, without a
    // line and column, since no file text is involved.
    EXPECT_EQ(studio.show("settings_save", {{"settings", {{"sidebarCollapsed", nullptr}}}}),
              "error: invalid args `settings` for command `settings_save`: invalid type: null, expected a boolean");
    EXPECT_EQ(studio.show("settings_save", Json::object()),
              "error: invalid args `settings` for command `settings_save`: command settings_save missing required "
              "key settings");
    EXPECT_FALSE(std::filesystem::exists(path));

    const std::string broken = "{\"sidebarCollapsed\": null}";
    // The file must be newly made here, which holds because the refused calls above wrote nothing.
    ASSERT_EQ(write_new_file(path, broken).value(), NewFile::Written);
    const std::string fault = "error: invalid type: null, expected a boolean at line 1 column 25";
    EXPECT_EQ(studio.show("settings_load"), fault);
    EXPECT_EQ(studio.show("get_workspace_dir"), fault);
    // The commands that change one key must read the other keys first, so they stop at the same
    // fault as a load. Writing anyway would replace the user's file with defaults, so the file and
    // the audit log are checked to be untouched.
    EXPECT_EQ(studio.show("set_workspace_dir", {{"dir", "/x"}}), fault);
    EXPECT_EQ(studio.show("set_last_project", {{"project", "/x"}}), fault);
    EXPECT_EQ(studio.show("set_check_for_updates", {{"enabled", true}}), fault);
    EXPECT_EQ(file_text(path), broken);
    EXPECT_TRUE(audit_rows(studio).empty());

    // A whole save repairs the file.
    EXPECT_EQ(studio.show("settings_save", {{"settings", Json::object()}}), "null");
    EXPECT_EQ(studio.show("set_workspace_dir", {{"dir", "/x"}}), "null");

    // A folder in the file's place cannot be read: the system's own text.
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
    EXPECT_EQ(studio.show("settings_load"), "error: Is a directory");
}

TEST(SettingsCommands, AFailedSaveLeavesTheOldFileWhole) {
    StudioHarness studio;
    const auto path = studio.state().paths.settings_path;
    ASSERT_EQ(studio.show("settings_save", {{"settings", {{"defaultModel", "kept"}}}}), "null");
    const std::string before = file_text(path);
    const auto rows_before = audit_rows(studio).size();

    // Files may not grow past 40 bytes: the new content cannot be written whole.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit original{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &original), 0);
    rlimit small = original;
    // Only the soft limit is lowered, so the process may raise it again afterwards. The new model
    // line alone is longer than 40 bytes.
    small.rlim_cur = 40;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string answer =
        studio.show("settings_save", {{"settings", {{"defaultModel", "a model name that is long enough"}}}});
    // The limit holds for the whole process, so it is lifted before any check runs; otherwise a
    // failing check could leave it in force for later tests.
    setrlimit(RLIMIT_FSIZE, &original);

    EXPECT_EQ(answer, "error: File too large");
    EXPECT_EQ(file_text(path), before);
    // A save that fails must not be audited.
    EXPECT_EQ(audit_rows(studio).size(), rows_before);
    // The new content goes to a temporary file beside the old one, with a name that starts with a
    // dot. The cut file must be gone after the failure.
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path()))
        EXPECT_FALSE(entry.path().filename().string().starts_with(".settings.json")) << entry.path();
}

TEST(SettingsCommands, AFailingAuditDoesNotFailTheSave) {
    StudioHarness studio;
    // The probe is a temporary object, so its connection is closed before the command runs. From
    // here on an insert into the audit table fails.
    SqliteProbe(studio.state().paths.audit_db_path).rows("DROP TABLE audit_entries");
    EXPECT_EQ(studio.show("set_sidebar_collapsed", {{"collapsed", true}}), "null");
    // The answer alone would not prove the save, so the file is read back as well.
    EXPECT_TRUE(parse_settings_file(file_text(studio.state().paths.settings_path)).value().sidebar_collapsed);
}

}  // namespace
}  // namespace kirv
