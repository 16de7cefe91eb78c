// The manifest's JSON form: exact text when written, strict when read back.
#include "projects/project_manifest.h"
#include "projects/plc_vendor.h"

#include <gtest/gtest.h>

namespace kirv {
namespace {

// Covers the awkward values: a tag without a data type and a type list holding an empty name. Both
// must survive writing and reading.
const ProjectManifest sample{
    {{"MainRoutine", "RLL"}, {"Calc", "ST"}},
    {{"Start", "BOOL"}, {"Spare", std::nullopt}, {"Motor_1", "Motor"}},
    {"Motor", ""},
    {"Valve"},
};

// Adjacent literals are joined by the compiler into one line, so the text has no line breaks or
// spaces between its parts.
const std::string sample_text =
    R"({"routines":[{"name":"MainRoutine","language":"RLL"},{"name":"Calc","language":"ST"}],)"
    R"("tags":[{"name":"Start","data_type":"BOOL"},{"name":"Spare","data_type":null},)"
    R"({"name":"Motor_1","data_type":"Motor"}],"udts":["Motor",""],"aois":["Valve"]})";

TEST(ProjectManifest, WritesSnakeCaseKeysInOrderWithNullForAMissingType) {
    EXPECT_EQ(to_json_text(project_manifest_to_json(sample)), sample_text);
    // Empty lists are written as [] and not left out. The reader refuses a manifest without one of
    // the four lists, so omitting an empty one would make it unreadable.
    EXPECT_EQ(to_json_text(project_manifest_to_json(ProjectManifest{})),
              R"({"routines":[],"tags":[],"udts":[],"aois":[]})");
}

TEST(ProjectManifest, ReadsBackWhatItWrote) {
    auto read = read_project_manifest(sample_text);
    ASSERT_TRUE(read.ok()) << read.error().message;
    EXPECT_EQ(read.value(), sample);
    // The missing type must come back as an empty optional, not as an empty string or the word
    // "null".
    EXPECT_FALSE(read.value().tags[1].data_type.has_value());
}

TEST(ProjectManifest, ReadsOnlyTheWrittenForm) {
    // The second text is either the manifest written again in its standard form or "error: " plus
    // the message. Positions count from 0, so tags[1] is the second tag. Duplicate keys are
    // refused even inside the unknown member "extra", although unknown members are otherwise
    // skipped.
    const std::vector<std::pair<std::string, std::string>> cases{
        // Accepted: a missing data_type, unknown keys, any key order.
        {R"({"aois":[],"udts":[],"tags":[{"name":"A"}],"routines":[],"extra":{"x":1}})",
         R"({"routines":[],"tags":[{"name":"A","data_type":null}],"udts":[],"aois":[]})"},
        {R"({"routines":[{"language":"ST","name":"R","note":true}],"tags":[{"data_type":null,"name":"A"}],"udts":["U"],"aois":["X"]})",
         R"({"routines":[{"name":"R","language":"ST"}],"tags":[{"name":"A","data_type":null}],"udts":["U"],"aois":["X"]})"},
        // Refused.
        {R"({"routines":[],"tags":[],"udts":[],"aois":[],"udts":[]})", "error: duplicate key `udts`"},
        {R"({"routines":[],"tags":[{"name":"A","data_type":"BOOL","data_type":"INT"}],"udts":[],"aois":[]})",
         "error: duplicate key `data_type`"},
        {R"({"routines":[],"tags":[],"udts":[],"aois":[],"extra":{"k":1,"k":2}})", "error: duplicate key `k`"},
        {R"({"routines":[],"tags":[],"udts":[]})", "error: missing field `aois`"},
        {R"({"routines":[{"name":"R"}],"tags":[],"udts":[],"aois":[]})",
         "error: missing field `language` at routines[0]"},
        {R"({"routines":[],"tags":[{"data_type":"BOOL"}],"udts":[],"aois":[]})",
         "error: missing field `name` at tags[0]"},
        {R"({"routines":[],"tags":[{"name":"A"},{"name":7}],"udts":[],"aois":[]})",
         "error: invalid type: number, expected a string at tags[1].name"},
        {R"({"routines":[],"tags":[{"name":"A","data_type":1}],"udts":[],"aois":[]})",
         "error: invalid type: number, expected a string at tags[0].data_type"},
        {R"({"routines":{},"tags":[],"udts":[],"aois":[]})",
         "error: invalid type: object, expected an array at routines"},
        {R"({"routines":[],"tags":[],"udts":[null],"aois":[]})",
         "error: invalid type: null, expected a string at udts[0]"},
        {R"({"routines":["Main"],"tags":[],"udts":[],"aois":[]})",
         "error: invalid type: string, expected an object at routines[0]"},
        {R"([])", "error: invalid type: array, expected an object"},
    };
    for (const auto& [text, expected] : cases) {
        auto read = read_project_manifest(text);
        // Writing an accepted manifest again shows what was really kept: "extra" and "note" are
        // gone, the keys are back in standard order, and a missing data_type has become null.
        EXPECT_EQ(read.ok() ? to_json_text(project_manifest_to_json(read.value())) : "error: " + read.error().message,
                  expected)
            << text;
    }
}

TEST(ProjectManifest, PassesOnTheJsonReadersMessage) {
    // The text is 13 characters long and ends inside the open array, so the error is placed at
    // column 14, just past the end. The check stops at the position, which leaves the wording
    // after it free to change.
    auto read = read_project_manifest(R"({"routines":[)");
    ASSERT_FALSE(read.ok());
    EXPECT_TRUE(read.error().message.starts_with("parse error at line 1, column 14: ")) << read.error().message;
}

TEST(PlcVendor, DisplayTexts) {
    // These capitalised texts are for display. The project replies and the vendor column use a
    // lower-case form instead, such as "rockwell", so the two must not be swapped.
    const std::vector<std::pair<PlcVendor, std::string>> vendors{
        {PlcVendor::Siemens, "Siemens"}, {PlcVendor::Rockwell, "Rockwell"},     {PlcVendor::Beckhoff, "Beckhoff"},
        {PlcVendor::Codesys, "Codesys"}, {PlcVendor::Mitsubishi, "Mitsubishi"},
    };
    for (const auto& [vendor, text] : vendors)
        EXPECT_EQ(display_text(vendor), text);
}

}  // namespace
}  // namespace kirv
