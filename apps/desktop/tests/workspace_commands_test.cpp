// The workspace folder commands on real folders: the project template byte for
// byte, free names (also for creations racing each other), the listing's skip
// rules and order, the pickers and reveal.
#include "workspace/project_folders.h"

#include "common/file_writes.h"
#include "common/whole_file.h"
#include "studio_harness.h"
#include "workspace/project_template.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <set>
#include <thread>

namespace kirv {
namespace {

using testing::StudioHarness;
using testing::TempDir;

// A read error comes back as text in angle brackets, so a failed comparison prints the cause in
// place of the content.
std::string file_text(const std::filesystem::path& path) {
    auto text = read_whole_file(path);
    return text.ok() ? text.value() : "<" + text.error().message + ">";
}

// Every entry under `root`, relative, folders ending in "/".
std::set<std::string> tree(const std::filesystem::path& root) {
    // A set, because the order in which a folder is read is unspecified. The trailing slash keeps
    // a folder from passing for a file of the same name.
    std::set<std::string> out;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        auto relative = std::filesystem::relative(entry.path(), root).string();
        out.insert(entry.is_directory() ? relative + "/" : relative);
    }
    return out;
}

// Goes through the manifest's own reader and writer, so every other field stays as it was created.
void set_updated(const std::filesystem::path& folder, const std::string& updated) {
    Manifest manifest = read_manifest(folder).value();
    manifest.updated = updated;
    ASSERT_TRUE(write_manifest(folder, manifest).ok());
}

TEST(WorkspaceCommands, CreateBuildsTheTemplateAndTakesTheNextFreeName) {
    StudioHarness studio;
    TempDir workspace;
    // The same arguments are used twice, so the second call finds its name taken by the first.
    const Json args{{"parent", workspace.path().string()}, {"name", "Line 4"}, {"client", nullptr}, {"code", nullptr}};
    auto first = studio.call("create_project_folder", args);
    auto second = studio.call("create_project_folder", args);
    ASSERT_TRUE(first.ok()) << first.error().message;
    ASSERT_TRUE(second.ok()) << second.error().message;

    const auto folder = workspace / "Line 4";
    EXPECT_EQ(first.value()["path"], folder.string());
    EXPECT_EQ(second.value()["path"], (workspace / "Line 4 (2)").string());
    EXPECT_NE(first.value()["id"], second.value()["id"]);
    // Compared as a list, so the order of the keys counts too. Client and code were given as null
    // and are left out, not answered as null.
    std::vector<std::string> keys;
    for (const auto& [key, value] : first.value().items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"path", "format", "id", "name", "created", "updated", "appVersion"}));
    EXPECT_EQ(first.value()["name"], "Line 4");
    // Only the folder gets the number; the project keeps the name that was asked for.
    EXPECT_EQ(read_manifest(workspace / "Line 4 (2)").value().name, "Line 4");
    // The answer equals what is read back from disk, so nothing in it exists only in memory.
    EXPECT_EQ(project_folder_json(folder, read_manifest(folder).value()), first.value());

    // The whole tree is compared, so an extra file fails as well as a missing one. Subfolders such
    // as DXF have no README of their own.
    EXPECT_EQ(tree(folder), (std::set<std::string>{
                                "kirv-project.json",
                                "01 Specification/",
                                "01 Specification/README.txt",
                                "02 Drawings/",
                                "02 Drawings/README.txt",
                                "02 Drawings/DXF/",
                                "02 Drawings/PDF/",
                                "03 Programs/",
                                "03 Programs/README.txt",
                                "03 Programs/Exports/",
                                "04 HMI/",
                                "04 HMI/README.txt",
                                "04 HMI/Panels/",
                                "05 Testing/",
                                "05 Testing/README.txt",
                                "06 Commissioning/",
                                "06 Commissioning/README.txt",
                                "07 Handover/",
                                "07 Handover/README.txt",
                                "99 Working/",
                                "99 Working/README.txt",
                            }));
    // Two texts are spelled out in full because the loop further down takes its expectation from
    // kTemplateFolders, and would follow a changed description without failing.
    EXPECT_EQ(file_text(folder / "01 Specification" / "README.txt"),
              "01 Specification\n\nWhat the machine has to do. Functional design specification, user requirements, "
              "the customer's own standards, scope.\n\nPart of the KIRV project \"Line 4\".\n");
    EXPECT_EQ(file_text(folder / "99 Working" / "README.txt"),
              "99 Working\n\nAnything not filed yet: imports, a datasheet somebody sent, scratch. Nothing here is "
              "part of the handover.\n\nPart of the KIRV project \"Line 4\".\n");
    for (const TemplateFolder& entry : kTemplateFolders)
        EXPECT_EQ(file_text(folder / entry.name / "README.txt"), std::string(entry.name) + "\n\n" +
                                                                     std::string(entry.description) +
                                                                     "\n\nPart of the KIRV project \"Line 4\".\n");
}

TEST(WorkspaceCommands, CreateKeepsTheNameAsTypedAndStaysInTheParent) {
    StudioHarness studio;
    TempDir workspace;
    auto call = [&](const std::string& name, Json client, Json code) {
        return studio.call("create_project_folder",
                           {{"parent", workspace.path().string()}, {"name", name}, {"client", client}, {"code", code}});
    };
    // Nothing of this name is usable for a folder, so the folder becomes "Project", while the
    // manifest keeps the dots and spaces as typed.
    auto nothing = call(" . . ", nullptr, nullptr);
    ASSERT_TRUE(nothing.ok());
    EXPECT_EQ(nothing.value()["path"], (workspace / "Project").string());
    EXPECT_EQ(nothing.value()["name"], " . . ");
    EXPECT_EQ(file_text(workspace / "Project" / "04 HMI" / "README.txt").substr(0, 6), "04 HMI");

    // Each slash turns into a hyphen, which makes "../../escape" the single name "..-..-escape".
    // The leading dots then no longer lead out of the parent.
    auto escape = call("../../escape", "Acme", "J-7");
    ASSERT_TRUE(escape.ok());
    EXPECT_EQ(escape.value()["path"], (workspace / "..-..-escape").string());
    EXPECT_EQ(escape.value()["client"], "Acme");
    EXPECT_EQ(escape.value()["code"], "J-7");
    EXPECT_EQ(read_manifest(workspace / "..-..-escape").value().client, "Acme");

    // Anything that has the name makes it taken, a dangling link too.
    ASSERT_EQ(write_new_file(workspace / "Pump", "").value(), NewFile::Written);
    // exists() follows links and answers false for this one, so a check built on it would take
    // "Pump (2)" for free.
    std::filesystem::create_symlink(workspace / "nowhere", workspace / "Pump (2)");
    EXPECT_EQ(call("Pump", nullptr, nullptr).value()["path"], (workspace / "Pump (3)").string());
    // Nothing was created through the link either.
    EXPECT_FALSE(std::filesystem::exists(workspace / "nowhere"));

    // The parent is not created when it is missing. A file in its place, tried next, gets the same
    // message.
    const std::string gone = (workspace / "gone").string();
    EXPECT_EQ(studio.show("create_project_folder", {{"parent", gone}, {"name", "x"}}),
              "error: " + gone + " is not a folder any more. Pick where projects should live again.");
    const std::string file = (workspace / "Pump").string();
    EXPECT_EQ(studio.show("create_project_folder", {{"parent", file}, {"name", "x"}}),
              "error: " + file + " is not a folder any more. Pick where projects should live again.");
    // Client and code may be left out, as the calls above with only a parent and a name show by
    // getting as far as the folder check. The name may not.
    EXPECT_EQ(studio.show("create_project_folder", {{"parent", workspace.path().string()}}),
              "error: invalid args `name` for command `create_project_folder`: command create_project_folder missing "
              "required key name");
    // An optional argument of the wrong type is an error, and is not treated as if it were absent.
    EXPECT_EQ(studio.show("create_project_folder", {{"parent", workspace.path().string()}, {"name", "x"}, {"code", 7}}),
              "error: invalid args `code` for command `create_project_folder`: invalid type: integer `7`, expected a "
              "string");
}

// Looking for a free name and then creating it would let two threads settle on the same one, so
// the creation itself has to decide who gets it.
TEST(WorkspaceCommands, CreationsRacingForOneNameEachGetTheirOwnFolder) {
    TempDir workspace;
    constexpr int kWriters = 8;
    // Each thread writes only its own element, and the vector is read after every join, so no lock
    // is needed.
    std::vector<std::string> paths(kWriters);
    std::vector<std::thread> writers;
    for (int i = 0; i < kWriters; ++i)
        writers.emplace_back([&, i] {
            auto made = create_project_folder(workspace.path(), "Line 4", std::nullopt, std::nullopt);
            paths[i] = made.ok() ? made.value().path.string() : made.error().message;
        });
    for (auto& writer : writers)
        writer.join();
    // A failed call puts its message in the slot, and a single message would still count as
    // distinct. The listing on the next line therefore has to find eight real projects as well.
    EXPECT_EQ(std::set<std::string>(paths.begin(), paths.end()).size(), std::size_t{kWriters});
    EXPECT_EQ(list_project_folders(workspace.path()).size(), std::size_t{kWriters});
}

TEST(WorkspaceCommands, AFailedCreationLeavesNoMarkerAndIsNotListed) {
    StudioHarness studio;
    TempDir workspace;
    // A write past the file size limit raises SIGXFSZ, which ends the process by default. When it
    // is ignored, the write fails with "File too large" instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit original{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &original), 0);
    rlimit none = original;
    // Only the soft limit is lowered. The hard limit stays, so the old value can be put back
    // without special rights.
    none.rlim_cur = 0;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &none), 0);
    // With a limit of zero, folders can still be made but no file can take a byte, so the creation
    // fails part of the way through.
    auto failed = create_project_folder(workspace.path(), "Line 4", std::nullopt, std::nullopt);
    // Put back before any check, because the later steps write files again and an ASSERT would
    // leave the test with the limit in place.
    setrlimit(RLIMIT_FSIZE, &original);

    ASSERT_FALSE(failed.ok());
    EXPECT_EQ(failed.error().message, "The folder could not be written: File too large");
    // The folders made so far stay behind. Without kirv-project.json they do not count as a
    // project, which is why the listing is empty.
    EXPECT_TRUE(std::filesystem::is_directory(workspace / "Line 4" / "01 Specification"));
    EXPECT_FALSE(std::filesystem::exists(workspace / "Line 4" / "kirv-project.json"));
    EXPECT_EQ(studio.show("list_project_folders", {{"parent", workspace.path().string()}}), "[]");
    // The leftover folder still holds its name, so a second attempt gets the next number and does
    // not mix its files with the old ones.
    EXPECT_EQ(create_project_folder(workspace.path(), "Line 4", std::nullopt, std::nullopt).value().path,
              workspace / "Line 4 (2)");
}

TEST(WorkspaceCommands, ListKeepsReadableProjectFoldersNewestFirst) {
    StudioHarness studio;
    TempDir workspace;
    TempDir elsewhere;
    const auto older = create_project_folder(workspace.path(), "Zeta", std::nullopt, std::nullopt).value().path;
    const auto newer = create_project_folder(workspace.path(), "Alpha", std::nullopt, std::nullopt).value().path;
    const auto linked = create_project_folder(elsewhere.path(), "Linked", "Acme", std::nullopt).value().path;
    // Fixed times replace those of creation, so the expected order does not depend on how fast the
    // three projects were made.
    set_updated(older, "2025-01-02T00:00:00+00:00");
    set_updated(newer, "2025-01-02T00:00:00.5+00:00");  // longer text, same second: later
    set_updated(linked, "2024-12-31T23:59:59+00:00");
    // A link to a project is followed, but listed by its path in this workspace and not by that of
    // its target.
    std::filesystem::create_symlink(linked, workspace / "Linked here");
    // From here on come entries that the listing has to pass over without failing: a link to
    // nothing, a folder without a marker, a plain file, and a folder whose marker is not complete
    // JSON.
    std::filesystem::create_symlink(workspace / "nowhere", workspace / "Dangling");
    std::filesystem::create_directory(workspace / "Plain folder");
    ASSERT_EQ(write_new_file(workspace / "notes.txt", "x").value(), NewFile::Written);
    std::filesystem::create_directory(workspace / "Broken");
    ASSERT_EQ(write_new_file(workspace / "Broken" / "kirv-project.json", "{").value(), NewFile::Written);

    auto listed = studio.call("list_project_folders", {{"parent", workspace.path().string()}});
    ASSERT_TRUE(listed.ok());
    std::vector<std::string> order;
    for (const Json& folder : listed.value())
        order.push_back(folder["path"].get<std::string>());
    // Compared as a whole, so the skipped entries are shown to be absent as well as the order to
    // be right.
    EXPECT_EQ(order, (std::vector<std::string>{newer.string(), older.string(), (workspace / "Linked here").string()}));
    EXPECT_EQ(listed.value()[2]["client"], "Acme");

    // A save into the older project moves it to the front.
    ASSERT_TRUE(studio
                    .call("save_into_project",
                          {{"project", older.string()}, {"kind", "fat"}, {"filename", "FAT.md"}, {"contents", "#"}})
                    .ok());
    auto again = studio.call("list_project_folders", {{"parent", workspace.path().string()}}).value();
    // The save stamps the project with the present time, which is later than the fixed dates set
    // above.
    EXPECT_EQ(again[0]["path"], older.string());

    // A parent that is missing or is a file gives an empty list, where creating in it gives an
    // error.
    EXPECT_EQ(studio.show("list_project_folders", {{"parent", (workspace / "missing").string()}}), "[]");
    EXPECT_EQ(studio.show("list_project_folders", {{"parent", (workspace / "notes.txt").string()}}), "[]");
}

// Records the dialogs' titles.
class TitledShell : public testing::TestShell {
public:
    // Notes the title, then leaves the choice to the base class, which answers from picks.
    std::optional<std::filesystem::path> pick_folder(const FileDialogOptions& options) override {
        titles.push_back(options.title);
        // Neither command suggests a folder to start in.
        EXPECT_FALSE(options.start_folder);
        return testing::TestShell::pick_folder(options);
    }
    std::vector<std::string> titles;
};

TEST(WorkspaceCommands, PickersAnswerNullOnCancelAndOpenReadsTheMarker) {
    TempDir workspace;
    TitledShell shell;
    Dispatcher dispatcher(build_command_table(), shell);
    // A helper of its own, because the dispatcher here has to run on the shell that records the
    // titles.
    auto show = [&](const std::string& name, Json args) {
        std::optional<Result<Json>> answer;
        EXPECT_TRUE(dispatcher.invoke(name, std::move(args), [&](Result<Json> r) { answer = std::move(r); }));
        shell.drain_until([&] { return answer.has_value(); });
        return answer->ok() ? to_json_text(answer->value()) : "error: " + answer->error().message;
    };

    const auto project = create_project_folder(workspace.path(), "Line 4", std::nullopt, "J-1").value();
    std::filesystem::create_directory(workspace / "plain");
    std::filesystem::create_directory(workspace / "broken");
    ASSERT_EQ(write_new_file(workspace / "broken" / "kirv-project.json", "[]").value(), NewFile::Written);
    // One entry for each dialog, in the order of the calls below; nullopt stands for a cancelled
    // dialog. Adding or moving a call means changing this list and the expected titles with it.
    shell.picks = {workspace.path(),    std::nullopt,         std::nullopt,
                   workspace / "plain", workspace / "broken", project.path};

    EXPECT_EQ(show("pick_workspace", Json::object()), to_json_text(Json(workspace.path().string())));
    EXPECT_EQ(show("pick_workspace", Json::object()), "null");
    EXPECT_EQ(show("open_project_folder", Json::object()), "null");
    // A folder without the marker is refused with its path in the message, unlike a cancel, which
    // is no error.
    EXPECT_EQ(show("open_project_folder", Json::object()),
              "error: " + (workspace / "plain").string() +
                  " is not a KIRV project. A project folder has a kirv-project.json in it.");
    // The marker here is valid JSON but an array, so the fault is one of type, and the message
    // gives its position.
    EXPECT_EQ(show("open_project_folder", Json::object()),
              "error: The project file could not be read: invalid type: sequence, expected an object at line 1 "
              "column 1");
    // Opening gives the same object as creating did, read from the marker on disk.
    EXPECT_EQ(show("open_project_folder", Json::object()),
              to_json_text(project_folder_json(project.path, project.manifest)));
    EXPECT_EQ(shell.titles,
              (std::vector<std::string>{"Where should KIRV keep your projects?",
                                        "Where should KIRV keep your projects?", "Open a KIRV project",
                                        "Open a KIRV project", "Open a KIRV project", "Open a KIRV project"}));
    // The refused folder was not turned into a project by the attempt to open it.
    EXPECT_FALSE(std::filesystem::exists(workspace / "plain" / "kirv-project.json"));

    // This path does not exist, yet it reaches the shell unchanged and the answer is null: the
    // command does not check for a project first.
    EXPECT_EQ(show("reveal_project", {{"project", "/any/where"}}), "null");
    EXPECT_EQ(shell.revealed, std::vector<std::filesystem::path>{"/any/where"});
}

}  // namespace
}  // namespace kirv
