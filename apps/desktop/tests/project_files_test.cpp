// The project file commands on real folders: the kind table, free names (also
// for saves racing each other), an editor's overwrite of its own file, names and
// kinds that try to leave the folder, links in the way, base64 contents, the
// marker's `updated`, reading and listing.
#include "workspace/project_files.h"

#include "common/base64.h"
#include "common/file_writes.h"
#include "common/whole_file.h"
#include "studio_harness.h"
#include "workspace/free_name.h"
#include "workspace/project_folders.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <thread>

namespace kirv {
namespace {

using testing::StudioHarness;
using testing::TempDir;

// A failed read comes back as the error message in angle brackets, so a comparison against
// expected contents fails with the reason in view and value() is not called on an error.
std::string file_text(const std::filesystem::path& path) {
    auto text = read_whole_file(path);
    return text.ok() ? text.value() : "<" + text.error().message + ">";
}

// Neither `overwrite` nor `base64` is set here, so a test that passes these arguments unchanged
// covers the behaviour with both flags absent; the others add a flag to the returned object.
Json save_args(const std::filesystem::path& project, const std::string& kind, const std::string& name,
               const std::string& contents) {
    return {{"project", project.string()}, {"kind", kind}, {"filename", name}, {"contents", contents}};
}

TEST(ProjectFiles, KindsFileIntoTheirTemplateFolders) {
    // The match is exact: "ST" and " st" miss the entry for "st", and "pdf" is not "pdf-drawing".
    // Whatever misses goes to 99 Working, path-like kinds included, so a kind's own text does not
    // become part of a path.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"st", "03 Programs/Exports"},
        {"scl", "03 Programs/Exports"},
        {"export", "03 Programs/Exports"},
        {"plcopen", "03 Programs/Exports"},
        {"neutral", "03 Programs/Exports"},
        {"ladder", "03 Programs"},
        {"program", "03 Programs"},
        {"cad", "02 Drawings"},
        {"drawing", "02 Drawings"},
        {"schematic", "02 Drawings"},
        {"dxf", "02 Drawings/DXF"},
        {"pdf-drawing", "02 Drawings/PDF"},
        {"hmi", "04 HMI"},
        {"screen", "04 HMI"},
        {"panel", "04 HMI/Panels"},
        {"fat", "05 Testing"},
        {"sat", "05 Testing"},
        {"test", "05 Testing"},
        {"recording", "05 Testing"},
        {"fds", "01 Specification"},
        {"urs", "01 Specification"},
        {"spec", "01 Specification"},
        {"document", "01 Specification"},
        {"commissioning", "06 Commissioning"},
        {"handover", "07 Handover"},
        {"as-built", "07 Handover"},
        {"ST", "99 Working"},
        {"", "99 Working"},
        {"pdf", "99 Working"},
        {"../..", "99 Working"},
        {"/etc", "99 Working"},
        {" st", "99 Working"},
    };
    for (const auto& [kind, folder] : cases)
        EXPECT_EQ(kind_folder(kind), folder) << kind;
}

TEST(ProjectFiles, FreeNamesNumberBeforeTheExtension) {
    struct Case {
        NameKind kind;
        std::string name;
        int n;
        std::string expected;
    };
    // Number 1 means the name as it is. A file name is split at its last dot, so "a.b.c" with 999
    // gives "a.b (999).c", but a dot in first place starts no extension: ".env" becomes ".env
    // (2)", while "..md" splits into "." and ".md". Folder names are not split at all, hence "v1.2
    // (2)".
    const std::vector<Case> cases{
        {NameKind::File, "Report.md", 1, "Report.md"}, {NameKind::File, "Report.md", 2, "Report (2).md"},
        {NameKind::File, "a.b.c", 999, "a.b (999).c"}, {NameKind::File, "README", 3, "README (3)"},
        {NameKind::File, ".env", 2, ".env (2)"},       {NameKind::File, "..md", 2, ". (2).md"},
        {NameKind::Folder, "Line 4", 2, "Line 4 (2)"}, {NameKind::Folder, "v1.2", 2, "v1.2 (2)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(numbered_name(c.kind, c.name, c.n), c.expected) << c.name << " " << c.n;
    // The shape of a random (version 4) UUID in lower case: the third group starts with 4 and the
    // fourth with 8, 9, a or b.
    const std::string uuid = "[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}";
    // regex_match must cover the whole string, so this also pins that the fallback for a file
    // drops the extension: "Plan-<uuid>" with no ".pdf" after it. A folder keeps its full name and
    // gets the UUID in brackets.
    EXPECT_TRUE(std::regex_match(fallback_name(NameKind::File, "Plan.pdf"), std::regex("Plan-" + uuid)));
    EXPECT_TRUE(std::regex_match(fallback_name(NameKind::Folder, "Line 4"), std::regex("Line 4 \\(" + uuid + "\\)")));

    // When all 999 are taken, the fallback is used.
    TempDir dir;
    int offered = 0;
    // The callback stands in for the attempt to claim a name: false means taken, so the search
    // goes on, and true ends it. "Plan.pdf" and "Plan (2).pdf" do not start with "Plan-", so only
    // the fallback is accepted.
    auto taken = take_free_name(dir.path(), NameKind::File, "Plan.pdf", [&](const std::filesystem::path& p) {
        ++offered;
        return Result<bool>(p.filename().string().starts_with("Plan-"));
    });
    // 999 numbered names, the plain one counting as the first, plus one fallback.
    EXPECT_EQ(offered, 1000);
    EXPECT_TRUE(std::regex_match(taken.value().filename().string(), std::regex("Plan-" + uuid)));
}

TEST(ProjectFiles, SaveNeverReplacesAndTouchesTheMarker) {
    StudioHarness studio;
    TempDir workspace;
    const auto project = create_project_folder(workspace.path(), "Line 4", std::nullopt, std::nullopt).value();
    const auto testing_folder = project.path / "05 Testing";

    std::vector<std::string> answers;
    // The same kind and name three times with different contents, so each answer shows which name
    // was free at that moment.
    for (const char* contents : {"one", "two", "three"})
        answers.push_back(studio.show("save_into_project", save_args(project.path, "fat", "Report.md", contents)));
    // The command answers the path as JSON text, so the expected paths go through to_json_text too
    // and get the same quotes and escapes.
    EXPECT_EQ(answers, (std::vector<std::string>{to_json_text(Json((testing_folder / "Report.md").string())),
                                                 to_json_text(Json((testing_folder / "Report (2).md").string())),
                                                 to_json_text(Json((testing_folder / "Report (3).md").string()))}));
    // The first file still holds the first text, so the later saves took new names and left it
    // alone.
    EXPECT_EQ(file_text(testing_folder / "Report.md"), "one");
    EXPECT_EQ(file_text(testing_folder / "Report (3).md"), "three");

    // The marker is read back from disk and compared with the manifest returned at creation, which
    // the saves do not change. Only `updated` may move; `id` and `created` must survive the
    // rewrite.
    const Manifest touched = read_manifest(project.path).value();
    // The comparison is strict, so `updated` has to be fine-grained enough to tell the creation
    // from a save made right after it.
    EXPECT_GT(touched.updated, project.manifest.updated);
    EXPECT_EQ(touched.created, project.manifest.created);
    EXPECT_EQ(touched.id, project.manifest.id);

    // A link in the way is a taken name: nothing is written through it.
    TempDir outside;
    ASSERT_EQ(write_new_file(outside / "target.txt", "outside").value(), NewFile::Written);
    std::filesystem::create_symlink(outside / "target.txt", project.path / "99 Working" / "notes.txt");
    // This link points at nothing. exists() follows links and would call the name free, so the
    // save has to count the link itself as occupying it.
    std::filesystem::create_symlink(outside / "absent.txt", project.path / "99 Working" / "notes (2).txt");
    // "scratch" has no folder of its own and lands in 99 Working. Both "notes.txt" and "notes
    // (2).txt" are links there, which leaves number 3.
    EXPECT_EQ(studio.show("save_into_project", save_args(project.path, "scratch", "notes.txt", "inside")),
              to_json_text(Json((project.path / "99 Working" / "notes (3).txt").string())));
    EXPECT_EQ(file_text(outside / "target.txt"), "outside");
    // A write through the dangling link would have created this file outside the project.
    EXPECT_FALSE(std::filesystem::exists(outside / "absent.txt"));
}

TEST(ProjectFiles, OverwriteReplacesTheNamedFileWholeAndNothingElse) {
    StudioHarness studio;
    TempDir workspace;
    const auto project = create_project_folder(workspace.path(), "Line 4", std::nullopt, std::nullopt).value();
    const auto spec = project.path / "01 Specification";
    // The same save command with the flag as a JSON boolean; the answer is the written path as
    // JSON text, or a line starting with "error: ".
    auto overwrite = [&](const std::string& name, const std::string& contents) {
        Json args = save_args(project.path, "spec", name, contents);
        args["overwrite"] = true;
        return studio.show("save_into_project", args);
    };
    // Lists every entry, hidden ones too, so a leftover temporary file would show up whatever it
    // is called. The set makes the order of the directory irrelevant.
    auto names_in = [](const std::filesystem::path& folder) {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.insert(entry.path().filename().string());
        return names;
    };

    // Saved twice: one file, holding the second text, and no temporary file left beside it.
    const std::string answer = to_json_text(Json((spec / "FDS.md").string()));
    EXPECT_EQ(overwrite("FDS.md", "first"), answer);
    EXPECT_EQ(overwrite("FDS.md", "second"), answer);
    EXPECT_EQ(file_text(spec / "FDS.md"), "second");
    // README.txt was put there when the project folder was created; the two saves add just one
    // name.
    EXPECT_EQ(names_in(spec), (std::set<std::string>{"FDS.md", "README.txt"}));
    EXPECT_GT(read_manifest(project.path).value().updated, project.manifest.updated);

    // The name is sanitised as for any save; the permission bits of the old file stay.
    std::filesystem::permissions(spec / "FDS.md", std::filesystem::perms(0640));
    // The question mark turns into a dash, which makes "FDS-.md" a different file. FDS.md is not
    // touched until the next line overwrites it, and that is the save whose permissions are
    // checked.
    EXPECT_EQ(overwrite("FDS?.md", "third"), to_json_text(Json((spec / "FDS-.md").string())));
    EXPECT_EQ(overwrite("FDS.md", "fourth"), answer);
    EXPECT_EQ(std::filesystem::status(spec / "FDS.md").permissions(), std::filesystem::perms(0640));

    // Without the flag (or with it false) a taken name still gets a numbered one.
    Json plain = save_args(project.path, "spec", "FDS.md", "export");
    // "export" is the contents here, not the kind. The existing FDS.md has to keep "fourth" while
    // the new text goes to number 2.
    plain["overwrite"] = false;
    EXPECT_EQ(studio.show("save_into_project", plain), to_json_text(Json((spec / "FDS (2).md").string())));
    EXPECT_EQ(file_text(spec / "FDS.md"), "fourth");

    // A link at the name is replaced by the file; what it pointed at is untouched.
    TempDir outside;
    ASSERT_EQ(write_new_file(outside / "target.md", "outside").value(), NewFile::Written);
    std::filesystem::create_symlink(outside / "target.md", spec / "Linked.md");
    EXPECT_EQ(overwrite("Linked.md", "inside"), to_json_text(Json((spec / "Linked.md").string())));
    // is_symlink looks at the entry itself. The text check below would also pass through a link,
    // so it takes both, with the unchanged target, to show that the link was replaced.
    EXPECT_FALSE(std::filesystem::is_symlink(spec / "Linked.md"));
    EXPECT_EQ(file_text(spec / "Linked.md"), "inside");
    EXPECT_EQ(file_text(outside / "target.md"), "outside");

    // A folder at the name cannot be replaced: the system's text, and the folder stays.
    std::filesystem::create_directory(spec / "Folder.md");
    // The part after the last colon is the system's wording for EISDIR, so this expectation
    // depends on the platform's error text.
    EXPECT_EQ(overwrite("Folder.md", "x"), "error: The folder could not be written: Is a directory");
    EXPECT_TRUE(std::filesystem::is_directory(spec / "Folder.md"));
    // The full listing after all the steps above: the refused overwrite of the folder left no
    // temporary file behind either.
    EXPECT_EQ(names_in(spec),
              (std::set<std::string>{"FDS.md", "FDS-.md", "FDS (2).md", "Linked.md", "Folder.md", "README.txt"}));

    Json wrong = save_args(project.path, "spec", "FDS.md", "x");
    // A string is not converted to a boolean. The arguments are refused as a whole, with the
    // offending value quoted in the message.
    wrong["overwrite"] = "yes";
    EXPECT_EQ(studio.show("save_into_project", wrong),
              "error: invalid args `overwrite` for command `save_into_project`: invalid type: string \"yes\", "
              "expected a boolean");
}

TEST(ProjectFiles, NamesAndKindsFromThePageStayInsideTheKindsFolder) {
    StudioHarness studio;
    TempDir workspace;
    const auto project = create_project_folder(workspace.path(), "P", std::nullopt, std::nullopt).value().path;
    struct Case {
        std::string kind;
        std::string filename;
        std::filesystem::path expected;
    };
    // Separators and forbidden characters become dashes, so "../../escape.md" shrinks to one
    // harmless path component. A name of only dots is replaced by "Project", and "con.dxf" gets a
    // suffix because Windows reserves CON as a device name even with an extension.
    const std::vector<Case> cases{
        {"spec", "A:B?.md", project / "01 Specification" / "A-B-.md"},
        {"spec", "../../escape.md", project / "01 Specification" / "..-..-escape.md"},
        {"spec", "/etc/passwd", project / "01 Specification" / "-etc-passwd"},
        {"spec", "..", project / "01 Specification" / "Project"},
        {"../../..", "x.md", project / "99 Working" / "x.md"},
        {"dxf", "con.dxf", project / "02 Drawings" / "DXF" / "con.dxf project"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(studio.show("save_into_project", save_args(project, c.kind, c.filename, "x")),
                  to_json_text(Json(c.expected.string())))
            << c.filename;
        // The answer alone only claims a path; reading it back shows that the contents really
        // arrived there.
        EXPECT_EQ(file_text(c.expected), "x");
    }
    // Taken literally, "../../escape.md" would climb from 01 Specification through P into this
    // workspace folder, so a second entry beside P would mean that a name got out.
    std::set<std::string> top;
    for (const auto& entry : std::filesystem::directory_iterator(workspace.path()))
        top.insert(entry.path().filename().string());
    EXPECT_EQ(top, std::set<std::string>{"P"});
}

TEST(ProjectFiles, Base64ContentsAreDecodedOrRefusedBeforeAnythingIsWritten) {
    StudioHarness studio;
    TempDir workspace;
    const auto project = workspace / "Bare";  // no marker, not even a folder yet

    // 16 base64 characters with one padding sign decode to 11 bytes. The last two are a zero byte
    // and 0xFF, which is not valid UTF-8, so the contents have to be handled as bytes from
    // decoding to disk.
    Json binary = save_args(project, "pdf-drawing", "Sheet 1.pdf", "JVBERi0xLjQKAP8=");
    binary["base64"] = true;
    EXPECT_EQ(studio.show("save_into_project", binary),
              to_json_text(Json((project / "02 Drawings" / "PDF" / "Sheet 1.pdf").string())));
    // The explicit length 11 is needed: without it the string would end at the zero byte, after 9
    // characters.
    EXPECT_EQ(file_text(project / "02 Drawings" / "PDF" / "Sheet 1.pdf"), std::string("%PDF-1.4\n\0\xFF", 11));
    // Saving into a folder without a marker works, creates the missing folders and does not turn
    // the folder into a project.
    EXPECT_FALSE(std::filesystem::exists(project / "kirv-project.json"));

    // The first eight characters are valid base64; the asterisk, code 42, sits at offset 8 counted
    // from zero.
    Json bad = save_args(project, "panel", "Panel.html", "PGh0bWw+*");
    bad["base64"] = true;
    EXPECT_EQ(studio.show("save_into_project", bad),
              "error: that file could not be decoded: invalid symbol 42 at offset 8");
    // The parent folder is missing as well, so decoding comes before any folder is made. In the
    // other order a refused save would leave empty folders behind.
    EXPECT_FALSE(std::filesystem::exists(project / "04 HMI"));

    // These contents would decode cleanly, which makes them a good check that a false flag and an
    // absent one both store the text as it is.
    Json plain = save_args(project, "panel", "Panel.html", "PGh0bWw+");
    plain["base64"] = false;
    EXPECT_TRUE(studio.call("save_into_project", plain).ok());
    EXPECT_TRUE(studio.call("save_into_project", save_args(project, "panel", "Panel.html", "PGh0bWw+")).ok());
    EXPECT_EQ(file_text(project / "04 HMI" / "Panels" / "Panel.html"), "PGh0bWw+");
    EXPECT_EQ(file_text(project / "04 HMI" / "Panels" / "Panel (2).html"), "PGh0bWw+");

    Json wrong = save_args(project, "panel", "Panel.html", "x");
    wrong["base64"] = "yes";
    EXPECT_EQ(studio.show("save_into_project", wrong),
              "error: invalid args `base64` for command `save_into_project`: invalid type: string \"yes\", expected a "
              "boolean");

    // One case for each padding length: two signs for 1 byte, one for 5 bytes, none for 6, and
    // empty text for no bytes.
    const std::vector<std::pair<std::string, std::string>> decoded{
        {"", ""}, {"QQ==", "A"}, {"SGVsbG8=", "Hello"}, {"SGVsbG8h", "Hello!"}};
    for (const auto& [text, bytes] : decoded)
        EXPECT_EQ(decode_base64(text).value(), bytes) << text;
    // Padding must be present and exact. "QR==" has the right length, but R is 17, binary 010001,
    // and its last four bits belong to no byte; they must be zero, as in "QQ==". A bad symbol is
    // reported ahead of a bad length, as "Q Q==" shows, and the dash of the URL-safe alphabet is
    // refused.
    const std::vector<std::pair<std::string, std::string>> refused{
        {"QQ", "invalid length or padding"},        {"QQ=", "invalid length or padding"},
        {"QR==", "invalid length or padding"},      {"QQ===", "invalid length or padding"},
        {"Q Q==", "invalid symbol 32 at offset 1"}, {"SGVsbG8-", "invalid symbol 45 at offset 7"},
    };
    for (const auto& [text, message] : refused)
        EXPECT_EQ(decode_base64(text).error().message, message) << text;
}

TEST(ProjectFiles, SavesRacingForOneNameEachKeepTheirFile) {
    TempDir workspace;
    constexpr int kWriters = 8;
    std::vector<std::thread> writers;
    // The writer's number is captured by value because the loop changes i while the threads run.
    // The workspace can be captured by reference, since every thread is joined before it goes out
    // of scope.
    for (int i = 0; i < kWriters; ++i)
        writers.emplace_back([&, i] {
            // 05 Testing does not exist yet, so the threads race to create the folder as well as
            // the file name, and losing either race must not fail the save.
            EXPECT_TRUE(save_into_project(workspace.path(), "fat", "Run.csv", std::to_string(i), false).ok());
        });
    // Joining first means that all files are complete when they are read, and destroying a
    // joinable thread would end the program.
    for (auto& writer : writers)
        writer.join();
    std::set<std::string> contents;
    // Contents are collected instead of names: each writer saved its own number, "0" to "7". If
    // two had picked the same name, one text would be lost and the set would be smaller than 8.
    for (const auto& entry : std::filesystem::directory_iterator(workspace / "05 Testing"))
        contents.insert(file_text(entry.path()));
    EXPECT_EQ(contents.size(), std::size_t{kWriters});
}

TEST(ProjectFiles, ReadAnswersTheTextOrNull) {
    StudioHarness studio;
    TempDir workspace;
    const auto project = workspace.path();
    // The answer is shown as JSON text, so a bare null means that there is no such file, while a
    // file's text comes in quotes.
    auto read = [&](const std::string& kind, const std::string& name) {
        return studio.show("read_from_project", {{"project", project.string()}, {"kind", kind}, {"filename", name}});
    };

    EXPECT_EQ(read("handover", "Pack.md"), "null");
    // The read that found nothing has still created the kind's folder, and the next step relies on
    // that to write its file there.
    EXPECT_TRUE(std::filesystem::is_directory(project / "07 Handover"));

    ASSERT_EQ(write_new_file(project / "07 Handover" / "Pack.md", "# Pack \xE2\x9C\x93").value(), NewFile::Written);
    EXPECT_EQ(read("handover", "Pack.md"), "\"# Pack \xE2\x9C\x93\"");
    EXPECT_EQ(read("handover", "Pack?.md"), "null");  // the sanitised name, no free-name search

    std::filesystem::create_directory(project / "07 Handover" / "Folder.md");
    // A folder with the requested name counts as no file, not as an error.
    EXPECT_EQ(read("handover", "Folder.md"), "null");
    // 0xE9 opens a three-byte sequence in UTF-8, and here nothing follows it. Such a file gives an
    // error instead of null, so a caller can tell an unreadable file from an absent one.
    ASSERT_EQ(write_new_file(project / "07 Handover" / "Latin1.md", "caf\xE9").value(), NewFile::Written);
    EXPECT_EQ(read("handover", "Latin1.md"), "error: stream did not contain valid UTF-8");
    EXPECT_EQ(studio.show("read_from_project", {{"project", project.string()}, {"kind", "x"}}),
              "error: invalid args `filename` for command `read_from_project`: command read_from_project missing "
              "required key filename");
}

TEST(ProjectFiles, ListShowsTheTemplateFoldersFilesInOrder) {
    StudioHarness studio;
    TempDir workspace;
    const auto bare = workspace / "bare";
    std::filesystem::create_directory(bare);
    // Listing insists on the marker file, unlike saving and reading, which accept a plain folder.
    EXPECT_EQ(studio.show("list_project_files", {{"project", bare.string()}}),
              "error: " + bare.string() + " is not a KIRV project.");

    const auto project = create_project_folder(workspace.path(), "P", std::nullopt, std::nullopt).value().path;
    // Saved in an order that differs from the folder order, so the listing cannot pass by echoing
    // the order of creation. "readme.txt" differs only in case from the README.txt that the
    // template puts into 01 Specification.
    for (const auto& [kind, name] : std::vector<std::pair<std::string, std::string>>{{"scratch", "z.txt"},
                                                                                     {"st", "main.st"},
                                                                                     {"dxf", "Sheet.dxf"},
                                                                                     {"ladder", "Line.kirv.json"},
                                                                                     {"spec", "FDS.md"},
                                                                                     {"spec", "readme.txt"}})
        ASSERT_TRUE(save_into_project(project, kind, name, "1234", false).ok());
    // Three places that must stay out of the listing: a subfolder of a template folder, the
    // project's top level, and a folder that is not in the template.
    std::filesystem::create_directory(project / "05 Testing" / "old runs");
    ASSERT_EQ(write_new_file(project / "05 Testing" / "old runs" / "r.csv", "").value(), NewFile::Written);
    ASSERT_EQ(write_new_file(project / "loose.txt", "").value(), NewFile::Written);
    std::filesystem::create_directory(project / "08 Extra");
    ASSERT_EQ(write_new_file(project / "08 Extra" / "e.txt", "").value(), NewFile::Written);
    // A link to an existing file is listed under the link's own name; the next one, which leads
    // nowhere, is left out.
    std::filesystem::create_symlink(project / "01 Specification" / "FDS.md",
                                    project / "06 Commissioning" / "FDS link.md");
    std::filesystem::create_symlink(project / "gone", project / "06 Commissioning" / "dangling.md");

    auto listed = studio.call("list_project_files", {{"project", project.string()}});
    ASSERT_TRUE(listed.ok()) << listed.error().message;
    std::vector<std::string> seen;
    for (const Json& file : listed.value())
        seen.push_back(file["folder"].get<std::string>() + " | " + file["name"].get<std::string>());
    std::sort(seen.begin(), seen.begin() + 2);  // one folder's order is the listing's
    // The template's README.txt is missing from the list while "readme.txt" is in it, so that file
    // is skipped by its exact spelling. A parent folder comes before its subfolder, as with 03
    // Programs and 03 Programs/Exports.
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "01 Specification | FDS.md",
                        "01 Specification | readme.txt",
                        "02 Drawings/DXF | Sheet.dxf",
                        "03 Programs | Line.kirv.json",
                        "03 Programs/Exports | main.st",
                        "06 Commissioning | FDS link.md",
                        "99 Working | z.txt",
                    }));
    // Index 2 is the first entry after the two specification files and the only one in its folder,
    // so its position is fixed. The size is that of "1234", and the path is the full one.
    EXPECT_EQ(to_json_text(listed.value()[2]),
              to_json_text(Json{{"folder", "02 Drawings/DXF"},
                                {"name", "Sheet.dxf"},
                                {"bytes", 4},
                                {"path", (project / "02 Drawings/DXF/Sheet.dxf").string()}}));
}

}  // namespace
}  // namespace kirv
