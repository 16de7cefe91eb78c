// The marker kirv-project.json: its exact file form, what reading accepts and
// refuses with which text, and the ProjectFolder reply form.
#include "workspace/project_marker.h"

#include "common/file_writes.h"
#include "common/whole_file.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

namespace kirv {
namespace {

using testing::TempDir;

// Builds the same manifest each time, so two calls with the same argument compare equal. The
// format and the app version are not set here and keep their defaults, which appear as 1 and
// "0.0.0" in the expected texts.
Manifest sample(bool with_client) {
    Manifest m;
    m.id = "3f2b8c1e-9a4d-4e7f-b1c2-5d6e7f8a9b0c";
    // The quotes in the name force the writer to escape them, in the file form as well as in the
    // reply.
    m.name = "Line 4 \"Nord\"";
    if (with_client)
        m.client = "Acme";
    m.code = "J-1042";
    m.created = "2025-03-01T09:00:00+00:00";
    m.updated = "2025-03-01T09:00:00.250+00:00";
    return m;
}

TEST(ProjectMarker, WritesTheFileAndReplyFormsExactly) {
    // The file form is indented by two spaces and ends at the closing brace without a newline.
    // Existing markers have this layout, so a change of spacing or key order fails here.
    EXPECT_EQ(manifest_file_text(sample(true)),
              "{\n"
              "  \"format\": 1,\n"
              "  \"id\": \"3f2b8c1e-9a4d-4e7f-b1c2-5d6e7f8a9b0c\",\n"
              "  \"name\": \"Line 4 \\\"Nord\\\"\",\n"
              "  \"client\": \"Acme\",\n"
              "  \"code\": \"J-1042\",\n"
              "  \"created\": \"2025-03-01T09:00:00+00:00\",\n"
              "  \"updated\": \"2025-03-01T09:00:00.250+00:00\",\n"
              "  \"appVersion\": \"0.0.0\"\n"
              "}");
    // The reply is the same manifest on one line with the path in front. With no client set the
    // key is left out altogether, not written as null.
    EXPECT_EQ(to_json_text(project_folder_json("/w/Line 4", sample(false))),
              R"({"path":"/w/Line 4","format":1,"id":"3f2b8c1e-9a4d-4e7f-b1c2-5d6e7f8a9b0c","name":"Line 4 \"Nord\"",)"
              R"("code":"J-1042","created":"2025-03-01T09:00:00+00:00","updated":"2025-03-01T09:00:00.250+00:00",)"
              R"("appVersion":"0.0.0"})");

    TempDir dir;
    ASSERT_TRUE(write_manifest(dir.path(), sample(false)).ok());
    // The bytes on disk are compared as well as the value read back, since a writer and a reader
    // sharing the same mistake would still agree with each other.
    EXPECT_EQ(read_whole_file(dir / "kirv-project.json").value(), manifest_file_text(sample(false)));
    EXPECT_EQ(read_manifest(dir.path()).value(), sample(false));

    auto fresh = new_manifest("P", std::nullopt, std::nullopt);
    EXPECT_EQ(fresh.format, 1u);
    EXPECT_EQ(fresh.app_version, "0.0.0");
    EXPECT_EQ(fresh.id.size(), 36u);
    // The times are compared as text, and equal values are allowed.
    EXPECT_LE(fresh.created, fresh.updated);
}

TEST(ProjectMarker, ReadsWhatTheFormAllowsAndNamesEveryFault) {
    // head ends with a comma and tail closes the object, so a case can place its own members
    // between them. On its own, head is not valid JSON.
    const std::string head = R"({"format": 1, "id": "i", "name": "n", )";
    const std::string tail = R"("created": "c", "updated": "u", "appVersion": "0.0.0"})";
    struct Case {
        std::string text;
        std::string expected;  // "ok" plus what was read, or the error text
    };
    // The format must fit an unsigned 32-bit number: 4294967295 is accepted and 4294967296 is
    // refused. For a bad number the column is that of the character after it: {"format": -1 takes
    // 13 characters, so the error names column 14. A missing field is reported at the closing
    // brace, here column 69.
    const std::vector<Case> cases{
        {head + R"("client": null, "code": "7", "extra": [1], )" + tail, "ok client=- code=7 format=1"},
        {R"({"format": 4294967295, "id": "i", "name": "n", )" + tail, "ok client=- code=- format=4294967295"},
        {head + R"("created": "c", "updated": "u"})",
         "The project file could not be read: missing field `appVersion` at line 1 column 69"},
        {R"({"format": -1, "id": "i"})",
         "The project file could not be read: invalid value: integer `-1`, expected u32 at line 1 column 14"},
        {R"({"format": 4294967296})",
         "The project file could not be read: invalid value: integer `4294967296`, expected u32 at line 1 column 22"},
        {R"({"format": 1.0})",
         "The project file could not be read: invalid type: floating point `1.0`, expected u32 at line 1 column 15"},
        {head + R"("client": 5, )" + tail,
         "The project file could not be read: invalid type: integer `5`, expected a string at line 1 column 50"},
        {"\xEF\xBB\xBF" + head + tail,
         "The project file could not be read: unexpected byte-order mark at line 1 column 1"},
    };
    for (const Case& c : cases) {
        // Each case gets its own folder, because the marker has to be a new file for the write to
        // answer Written.
        TempDir dir;
        ASSERT_EQ(write_new_file(dir / "kirv-project.json", c.text).value(), NewFile::Written);
        auto read = read_manifest(dir.path());
        std::string got;
        if (read.ok())
            got = "ok client=" + read.value().client.value_or("-") + " code=" + read.value().code.value_or("-") +
                  " format=" + std::to_string(read.value().format);
        else
            got = read.error().message;
        EXPECT_EQ(got, c.expected) << c.text;
        // A marker that fails to read is never rewritten.
        EXPECT_EQ(read_whole_file(dir / "kirv-project.json").value(), c.text);
    }

    TempDir dir;
    // A complete, valid marker followed by a second value must still be refused. Only the fixed
    // start of the message is checked.
    auto trailing = head + tail + " {}";
    ASSERT_EQ(write_new_file(dir / "kirv-project.json", trailing).value(), NewFile::Written);
    EXPECT_TRUE(read_manifest(dir.path()).error().message.starts_with("The project file could not be read: "));
}

TEST(ProjectMarker, TellsAMissingMarkerFromOneThatCannotBeRead) {
    TempDir dir;
    EXPECT_EQ(read_manifest(dir.path()).error().message,
              dir.path().string() + " is not a KIRV project. A project folder has a kirv-project.json in it.");
    // A folder now has the marker's name. Something exists at that path, so the answer carries the
    // system's error and not the "not a KIRV project" text.
    std::filesystem::create_directory(dir / "kirv-project.json");
    EXPECT_EQ(read_manifest(dir.path()).error().message, "The folder could not be written: Is a directory");
    EXPECT_EQ(write_manifest(dir / "missing", sample(true)).error().message,
              "The folder could not be written: No such file or directory");
    // Writing a marker does not create the project folder, so the caller has to make the folder
    // first.
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
}

}  // namespace
}  // namespace kirv
