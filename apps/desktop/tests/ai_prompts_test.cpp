// The texts the AI commands build and read: the fix prompt, the project context
// prompt and the Structured Text taken out of a reply.
#include "ai/fix_prompt.h"
#include "ai/project_system_prompt.h"
#include "ai/st_code.h"
#include "ai/white_space.h"

#include <gtest/gtest.h>

namespace kirv {
namespace {

using validator::Severity;
using validator::ValidatorDiagnostic;
using validator::ValidatorReport;

TEST(FixPrompt, IsTheTemplateFilledWithTheSourceAndItsFindings) {
    ValidatorReport report{false,
                           "ST",
                           "matiec",
                           {{Severity::Error, 5, 4, "unknown variable", "matiec"},
                            {Severity::Warning, 7, 0, "unused", "matiec"},
                            {Severity::Info, 0, 4, "note", "light:paren"}}};
    EXPECT_EQ(build_fix_prompt("PROGRAM p\n  x := ;\nEND_PROGRAM", report),
              "Here is some IEC 61131-3 Structured Text that failed validation:\n\n```st\n"
              "PROGRAM p\n  x := ;\nEND_PROGRAM"
              "\n```\n\n"
              "The previous ST output failed validation (matiec backend).\n\nDiagnostics:\n"
              "- [error] line 5, col 4: unknown variable (matiec)\n"
              "- [warning] line 7: unused (matiec)\n"
              "- [info] (unknown loc): note (light:paren)\n"
              "\nFix every diagnostic above and return the corrected routine.\n"
              "Reply with ONLY one ```st code block, no commentary, no markdown around it.");

    // With nothing to fill in, the frame stays whole: the empty source leaves a blank line inside
    // the fence, and the "Diagnostics:" heading stands with no entries under it.
    ValidatorReport empty{false, "ST", "light", {}};
    EXPECT_EQ(build_fix_prompt("", empty),
              "Here is some IEC 61131-3 Structured Text that failed validation:\n\n```st\n\n```\n\n"
              "The previous ST output failed validation (light backend).\n\nDiagnostics:\n"
              "\nFix every diagnostic above and return the corrected routine.\n"
              "Reply with ONLY one ```st code block, no commentary, no markdown around it.");
}

TEST(FixPrompt, ListsThirtyFindingsAndCountsTheRest) {
    ValidatorReport report{false, "ST", "light", {}};
    // Finding i sits on line i, so the text shows which ones were kept: 1 to 30 are listed and 45
    // - 30 = 15 are counted.
    for (std::uint32_t i = 1; i <= 45; ++i)
        report.diagnostics.push_back({Severity::Error, i, 0, "finding " + std::to_string(i), "light:paren"});
    const std::string prompt = build_fix_prompt("x", report);
    EXPECT_NE(prompt.find("- [error] line 30: finding 30 (light:paren)\n\u2026and 15 more diagnostics.\n\nFix every"),
              std::string::npos)
        << prompt;
    EXPECT_EQ(prompt.find("finding 31"), std::string::npos);

    // Exactly thirty is the edge: all of them fit, so no counting line may appear, not even one
    // for 0 more.
    report.diagnostics.resize(30);
    EXPECT_EQ(build_fix_prompt("x", report).find("more diagnostics"), std::string::npos);
}

TEST(StCode, TakesTheFirstStructuredTextFenceThenIecThenBareFencesThenEverything) {
    struct Case {
        const char* name;
        std::string reply;
        std::string code;
    };
    // "ST" and "structured-text" both count as st fences. A fence counts only when it is closed:
    // the open st fence gives way to the closed iec one and yields "a;", and an open fence alone
    // yields the whole reply, fence mark included. An iec or bare fence loses the rest of its
    // opening line, but "```st x := 9; ```" has its code there, so an st fence must not drop that
    // line blindly.
    const std::vector<Case> cases{
        {"st fence", "Here:\n```st\nx := 1;\n```\nDone.", "x := 1;"},
        {"upper-case ST", "```ST\nx := 2;\n```", "x := 2;"},
        {"info string after st", "```structured-text\n  x := 3;\n\n```", "x := 3;"},
        {"iec fence drops its info line", "```iec61131\nx := 4;\n```", "x := 4;"},
        {"st wins over an earlier iec fence", "```iec\na;\n```\n```st\nb;\n```", "b;"},
        {"an st fence without a close falls to iec", "```iec\na;\n```\n```st\nb;", "a;"},
        {"bare fences", "text\n```\nc := 5;\n```\nmore", "c := 5;"},
        {"bare fence with a language word", "```pascal\nd := 6;\n```", "d := 6;"},
        {"one opening fence and nothing else: the whole reply", "Sure thing.\n```st\ne := 7;",
         "Sure thing.\n```st\ne := 7;"},
        {"no fence", "\n\n  f := 8;  \n", "f := 8;"},
        {"body on the fence line", "```st x := 9; ```", "x := 9;"},
        {"Unicode white space trimmed", "```st\n\u00a0\u3000g := 10;\u2003\n```", "g := 10;"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(extract_st_code(c.reply), c.code) << c.name;
}

TEST(WhiteSpace, TrimsUnicodeWhiteSpaceOnlyAtTheEnds) {
    // Trimming stops at the first other character from either end, so the no-break spaces around
    // the inner gap stay.
    EXPECT_EQ(trim_unicode_white_space("\t\r\n \u0085\u2028 a \u00a0 b \u205f\u202f\u1680"), "a \u00a0 b");
    EXPECT_EQ(trim_unicode_white_space("\u200b a"), "\u200b a");  // zero width space is not White_Space
    // White space and nothing else leaves an empty string, the case where the scans from both ends
    // meet no character to stop at.
    EXPECT_EQ(trim_unicode_white_space(" \u3000 "), "");
}

// Names are numbered from 0, so a list capped at n ends with number n - 1. The tags have no type
// and appear as bare names. No name holds a comma, which the counting of entries by commas relies
// on.
ProjectManifest manifest_with(std::size_t routines, std::size_t tags, std::size_t udts, std::size_t aois) {
    ProjectManifest manifest;
    for (std::size_t i = 0; i < routines; ++i)
        manifest.routines.push_back({"R" + std::to_string(i), "ST"});
    for (std::size_t i = 0; i < tags; ++i)
        manifest.tags.push_back({"T" + std::to_string(i), std::nullopt});
    for (std::size_t i = 0; i < udts; ++i)
        manifest.udts.push_back("U" + std::to_string(i));
    for (std::size_t i = 0; i < aois; ++i)
        manifest.aois.push_back("A" + std::to_string(i));
    return manifest;
}

TEST(ProjectSystemPrompt, ListsTheManifestsNamesInTheTemplate) {
    // Each gap in the data has its own form: "Counter" has no type and is listed without a colon,
    // and the empty UDT list reads "(none)". The quotes in the project name are copied without
    // escaping.
    ProjectManifest manifest{
        {{"MainRoutine", "RLL"}, {"Alarms", "ST"}}, {{"Start", "BOOL"}, {"Counter", std::nullopt}}, {}, {"Valve_AOI"}};
    EXPECT_EQ(project_system_prompt("Line \"A\"", "rockwell", manifest),
              "You are kirV Studio, an expert PLC engineering assistant running locally. The user is working on a "
              "project named \"Line \"A\"\" targeting rockwell.\n\n"
              "Project manifest (names only, full source is not yet available; ask the user to paste a routine if you "
              "need its body):\n"
              "- Routines: MainRoutine (RLL), Alarms (ST)\n"
              "- Tags: Start: BOOL, Counter\n"
              "- UDTs: (none)\n"
              "- AOIs: Valve_AOI\n\n"
              "When the user asks about specific routines, tags, or UDTs, refer to them by exact name. If a name they "
              "mention isn't in the manifest, say so, do not hallucinate.\n"
              "When generating code, target IEC 61131-3 Structured Text by default; use ladder XML only if asked.\n"
              "Be terse and engineer-to-engineer. Skip apologies and disclaimers.");
}

TEST(ProjectSystemPrompt, CapsEachListWithoutAMark) {
    // Every list is longer than its cap: 250 against 200, 600 against 500, 150 against 100, and
    // 101 against 100, which is just one too many.
    const std::string prompt = project_system_prompt("p", "codesys", manifest_with(250, 600, 150, 101));
    // Cuts out what stands between the label and the end of its line, so one list can be checked
    // without the rest of the prompt.
    auto list = [&prompt](const std::string& label) {
        auto start = prompt.find(label) + label.size();
        return prompt.substr(start, prompt.find('\n', start) - start);
    };
    // Entries are separated by commas, so n entries have n - 1 of them. An empty list's "(none)"
    // would count as one too, so this suits filled lists only.
    auto count = [](const std::string& text) { return std::count(text.begin(), text.end(), ',') + 1; };
    EXPECT_EQ(count(list("- Routines: ")), 200);
    // The first 200 routines, R0 to R199, are kept. As the line ends right there, nothing tells
    // the model that more exist, unlike the fix prompt with its count of the rest.
    EXPECT_TRUE(list("- Routines: ").ends_with(", R199 (ST)"));
    EXPECT_EQ(count(list("- Tags: ")), 500);
    EXPECT_TRUE(list("- Tags: ").ends_with(", T499"));
    EXPECT_EQ(count(list("- UDTs: ")), 100);
    EXPECT_EQ(count(list("- AOIs: ")), 100);
    // Of A0 to A100 only the last is dropped, so a cap that is off by one would show here.
    EXPECT_TRUE(list("- AOIs: ").ends_with(", A99"));
}

}  // namespace
}  // namespace kirv
