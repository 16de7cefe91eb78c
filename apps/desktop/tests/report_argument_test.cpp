// A report handed back by the page as a command argument: read strictly, and
// a refusal wrapped in the dispatcher's invalid-args text.
#include "dispatch/args.h"

#include <kirv/validator/report_json.h>

#include <gtest/gtest.h>

namespace kirv {
namespace {

// Goes through the same argument reader a command uses, with auto_fix_st as the command name that
// appears in error texts. The JSON given must parse, since Json::parse is called without any
// handling of a failure.
Result<validator::ValidatorReport> read_initial_report(const char* args) {
    return Args("auto_fix_st", Json::parse(args))
        .structured<validator::ValidatorReport>("initialReport", validator::report_from_json);
}

TEST(ReportArgument, IsReadStrictlyAndRefusedWithTheArgumentText) {
    auto read = read_initial_report(
        R"({"initialReport":{"ok":false,"language":"ST","backend":"light","diagnostics":[["warning",3,0,"m","s"]]}})");
    ASSERT_TRUE(read.ok()) << read.error().message;
    // The diagnostic arrives as an array, so its values are matched by position: the severity
    // first, then the two numbers and the two texts.
    EXPECT_EQ(read.value(),
              (validator::ValidatorReport{false, "ST", "light", {{validator::Severity::Warning, 3, 0, "m", "s"}}}));

    // The cases are a missing argument, a report with a missing field and a bad value deep inside.
    // The last gives the report as an array, which is read by position as far as the severity:
    // "error" takes no value, so the 1 is refused.
    const std::vector<std::pair<const char*, std::string>> refusals{
        {R"({})",
         "invalid args `initialReport` for command `auto_fix_st`: command auto_fix_st missing required key "
         "initialReport"},
        {R"({"initialReport":{"language":"ST","backend":"light","diagnostics":[]}})",
         "invalid args `initialReport` for command `auto_fix_st`: missing field `ok`"},
        {R"({"initialReport":[true,"ST","light",[[{"error":1},1,2,"m","s"]]]})",
         "invalid args `initialReport` for command `auto_fix_st`: invalid type: integer `1`, expected unit"},
    };
    // Whatever the report reader objects to, the message has to begin with the argument and the
    // command it concerns.
    for (const auto& [args, expected] : refusals) {
        auto refused = read_initial_report(args);
        ASSERT_FALSE(refused.ok()) << args;
        EXPECT_EQ(refused.error().message, expected);
    }
}

}  // namespace
}  // namespace kirv
