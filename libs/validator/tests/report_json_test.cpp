// The report as JSON: the exact text written, and the strict reader's
// acceptances and refusals.
#include "kirv/validator/report_json.h"

#include <gtest/gtest.h>

namespace kirv::validator {
namespace {

// Covers two severities, a column of 0 and a message with quotes that JSON has to escape.
const ValidatorReport kSample{
    false,
    "ST",
    "matiec",
    {{Severity::Error, 5, 4, "unknown variable", "matiec"}, {Severity::Warning, 3, 0, "unused \"x\"", "matiec"}},
};

// The comparison is on the exact text, so a changed key order or an added blank fails it. Readers
// of the output can rely on both.
TEST(ReportJson, WritesEveryKeyInOrderCompactly) {
    EXPECT_EQ(to_json_text(report_to_json(kSample)),
              R"({"ok":false,"language":"ST","backend":"matiec","diagnostics":[)"
              R"({"severity":"error","line":5,"column":4,"message":"unknown variable","source":"matiec"},)"
              R"({"severity":"warning","line":3,"column":0,"message":"unused \"x\"","source":"matiec"}]})");
    // An empty list is written as [] and not left out, which matters because the reader refuses a
    // report without diagnostics.
    EXPECT_EQ(to_json_text(report_to_json({true, "ST", "light", {}})),
              R"({"ok":true,"language":"ST","backend":"light","diagnostics":[]})");
    // The largest 32-bit line number must stay positive, and an empty message must still be
    // written.
    EXPECT_EQ(to_json_text(diagnostic_to_json({Severity::Info, 4294967295u, 0, "", "light:paren"})),
              R"({"severity":"info","line":4294967295,"column":0,"message":"","source":"light:paren"})");
}

// Goes through the JSON value without the text step, so a failure here points at the conversions
// and not at the parser or the writer.
TEST(ReportJson, ReadsWhatItWrites) {
    auto read = report_from_json(report_to_json(kSample));
    ASSERT_TRUE(read.ok()) << read.error().message;
    EXPECT_EQ(read.value(), kSample);
}

// A report around one diagnostic given as JSON text.
std::string with_diagnostic(const std::string& diagnostic) {
    // The text goes in unchanged and everything around it is valid, so a refusal can only come
    // from the diagnostic itself.
    return R"({"ok":false,"language":"ST","backend":"light","diagnostics":[)" + diagnostic + "]}";
}

// Puts both results into one string, so accepted and refused texts fit in the same table. An
// accepted report is written out again, which brings the different input forms to one notation.
std::string show(const Result<ValidatorReport>& r) {
    if (!r.ok())
        return "error: " + r.error().message;
    return to_json_text(report_to_json(r.value()));
}

// Each row gives an input and either the normal form it is read as or the exact error text. Fixing
// the wording means that a change to a message fails here, even when the same texts are still
// refused.
TEST(ReportJson, ReadsStrictlyWithTheReadersTexts) {
    // Several accepted forms must come out as this same text, or as the one below.
    const std::string one_warning = R"({"ok":false,"language":"ST","backend":"light","diagnostics":[)"
                                    R"({"severity":"warning","line":3,"column":0,"message":"m","source":"s"}]})";
    const std::string one_error = R"({"ok":false,"language":"ST","backend":"light","diagnostics":[)"
                                  R"({"severity":"error","line":1,"column":2,"message":"m","source":"s"}]})";
    // In the array forms the place decides the field: ["warning",3,0,"m","s"] is severity, line,
    // column, message, source. {"error":null} means the same as "error", but needs exactly one key
    // with a null value. Unknown keys such as "note" are skipped in the report and in a
    // diagnostic, while a repeated known key is refused. In the last row "ok" has the wrong type
    // and two fields are missing; the type is reported because it is met first.
    const std::vector<std::pair<std::string, std::string>> cases{
        // Accepted forms.
        {R"({"diagnostics":[],"backend":"light","language":"ST","ok":true})",
         R"({"ok":true,"language":"ST","backend":"light","diagnostics":[]})"},
        {R"([true,"ST","matiec",[]])", R"({"ok":true,"language":"ST","backend":"matiec","diagnostics":[]})"},
        {with_diagnostic(R"(["warning",3,0,"m","s"])"), one_warning},
        {with_diagnostic(R"({"severity":{"error":null},"line":1,"column":2,"message":"m","source":"s"})"), one_error},
        {R"({"ok":false,"note":{"a":1},"language":"ST","backend":"light","diagnostics":[)"
         R"({"severity":"error","pageOnly":true,"line":1,"column":2,"message":"m","source":"s"}]})",
         one_error},
        // Missing and repeated fields.
        {R"({"language":"ST","backend":"light","diagnostics":[]})", "error: missing field `ok`"},
        {R"({"ok":true,"language":"ST","backend":"light"})", "error: missing field `diagnostics`"},
        {with_diagnostic(R"({"severity":"error","line":1,"column":2,"message":"m"})"), "error: missing field `source`"},
        {R"({"ok":true,"ok":false,"language":"ST","backend":"light","diagnostics":[]})", "error: duplicate field `ok`"},
        {with_diagnostic(R"({"severity":"error","line":1,"line":2,"column":2,"message":"m","source":"s"})"),
         "error: duplicate field `line`"},
        // Severity forms.
        {with_diagnostic(R"(["Error",1,2,"m","s"])"),
         "error: unknown variant `Error`, expected one of `error`, `warning`, `info`"},
        {with_diagnostic(R"([{"fatal":null},1,2,"m","s"])"),
         "error: unknown variant `fatal`, expected one of `error`, `warning`, `info`"},
        {with_diagnostic(R"([{"error":1},1,2,"m","s"])"), "error: invalid type: integer `1`, expected unit"},
        {with_diagnostic(R"([{"error":null,"info":null},1,2,"m","s"])"),
         "error: invalid value: map, expected map with a single key"},
        {with_diagnostic(R"([{},1,2,"m","s"])"), "error: invalid value: map, expected map with a single key"},
        {with_diagnostic(R"([2,1,2,"m","s"])"), "error: invalid type: integer `2`, expected string or map"},
        // Lengths of the array forms.
        {R"([true,"ST","light"])", "error: invalid length 3, expected struct ValidatorReport with 4 elements"},
        {R"([true,"ST","light",[],"x"])", "error: invalid length 5, expected fewer elements in array"},
        {with_diagnostic(R"(["error",1,2,"m"])"),
         "error: invalid length 4, expected struct ValidatorDiagnostic with 5 elements"},
        // Types and u32 bounds.
        {with_diagnostic(R"(["error",-1,0,"m","s"])"), "error: invalid value: integer `-1`, expected u32"},
        {with_diagnostic(R"(["error",1.5,0,"m","s"])"), "error: invalid type: floating point `1.5`, expected u32"},
        {with_diagnostic(R"(["error",1,4294967296,"m","s"])"),
         "error: invalid value: integer `4294967296`, expected u32"},
        {with_diagnostic(R"(["error",4294967295,0,"m","s"])"),
         R"({"ok":false,"language":"ST","backend":"light","diagnostics":[)"
         R"({"severity":"error","line":4294967295,"column":0,"message":"m","source":"s"}]})"},
        {R"({"ok":"true","language":"ST","backend":"light","diagnostics":[]})",
         "error: invalid type: string \"true\", expected a boolean"},
        {R"({"ok":true,"language":null,"backend":"light","diagnostics":[]})",
         "error: invalid type: null, expected a string"},
        {R"({"ok":true,"language":"ST","backend":"light","diagnostics":{}})",
         "error: invalid type: map, expected a sequence"},
        {with_diagnostic("7"), "error: invalid type: integer `7`, expected struct ValidatorDiagnostic"},
        {R"("report")", "error: invalid type: string \"report\", expected struct ValidatorReport"},
        // Fields are read in text order: the first fault met is the one reported.
        {R"({"ok":1,"language":"ST"})", "error: invalid type: integer `1`, expected a boolean"},
    };
    // The input text labels a failed row, and EXPECT lets the rest of the table run.
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(show(read_report(text)), expected) << text;
}

// The text breaks off after the colon, so it fails before any field is looked at. Only "parse
// error" is searched for, which leaves the rest of the message open.
TEST(ReportJson, RefusesTextThatIsNoJson) {
    auto read = read_report(R"({"ok":)");
    // Has to stop the test if the text was accepted, since the next line needs an error to look
    // at.
    ASSERT_FALSE(read.ok());
    EXPECT_NE(read.error().message.find("parse error"), std::string::npos) << read.error().message;
}

}  // namespace
}  // namespace kirv::validator
