// The built-in checker: one table of texts and the exact findings they give.
#include "kirv/validator/light.h"

#include "keyword_pairs.h"

#include <gtest/gtest.h>

namespace kirv::validator {
namespace {

// The parts of a diagnostic that differ between findings. Severity and column are left out because
// the loop below checks them against one fixed value.
struct Finding {
    std::uint32_t line;
    std::string source;
    std::string message;
    // Lets whole vectors of findings be compared, which checks their number and order as well as
    // their content.
    bool operator==(const Finding&) const = default;
};

// The test framework uses this to print findings when a comparison fails. It has to stay in the
// namespace of Finding to be found by argument-dependent lookup.
std::ostream& operator<<(std::ostream& out, const Finding& f) {
    return out << "{" << f.line << ", " << f.source << ", " << f.message << "}";
}

// Source of the findings about parentheses, and also of the one about a block comment that is
// never closed.
const std::string kParen = "light:paren";
// Source of the findings about blocks: a closer without an opener, a wrong closer, and an opener
// left open at the end.
const std::string kKeyword = "light:end-keyword";

// One text and the complete list of findings it must give; an empty list means the text must pass.
struct Case {
    const char* what;
    std::string text;
    std::vector<Finding> expected;
};

TEST(LightChecker, FindsExactlyTheUnbalancedParenthesesAndBlocks) {
    const std::vector<Case> cases{
        {"empty text", "", {}},
        {"only comment lines", "// IF a THEN (\n// END_FOR\n", {}},
        {"one-line IF", "IF a THEN x := 1; END_IF;", {}},
        {"longest opener and closer win", "FOR i := 1 TO 3 DO IF a THEN b := 1; END_IF; END_FOR;", {}},
        {"wrong closer consumes the opener",
         "IF a THEN\nEND_FOR;",
         {{2, kKeyword, "'END_FOR' closes the wrong block, 'IF' on line 1 expects 'END_IF'"}}},
        {"only the longest closer of a line is handled",
         "IF a THEN\nFOR i := 1 TO 2 DO\nEND_FOR; END_IF;",
         {{1, kKeyword, "'IF' on line 1 has no matching close"}}},
        {"closer without opener", "END_IF;", {{1, kKeyword, "'END_IF' with no matching open"}}},
        {"keywords in any letter case", "if a then\n  x := 1;\nEnd_If;\nWhile b Do\nend_while;", {}},
        {"ELSIF is no IF", "IF a THEN\nELSIF b THEN\nEND_IF;", {}},
        {"IF1 is no IF, a later IF on the line is",
         "x := IF1 + 1; IF a THEN",
         {{1, kKeyword, "'IF' on line 1 has no matching close"}}},
        {"VAR_GLOBAL is no opener",
         "VAR_GLOBAL\n  x : INT;\nEND_VAR",
         {{3, kKeyword, "'END_VAR' with no matching open"}}},
        {"VAR_TEMP is no opener",
         "PROGRAM p\nVAR_TEMP\nEND_VAR\nEND_PROGRAM",
         {{3, kKeyword, "'END_VAR' closes the wrong block, 'PROGRAM' on line 1 expects 'END_PROGRAM'"},
          {4, kKeyword, "'END_PROGRAM' with no matching open"}}},
        {"declaration blocks pair with END_VAR",
         "FUNCTION_BLOCK fb\nVAR_INPUT a : INT; END_VAR\nVAR_IN_OUT\nEND_VAR\nEND_FUNCTION_BLOCK",
         {}},
        {"at most one opener per line",
         "IF a THEN WHILE b DO",
         {{1, kKeyword, "'WHILE' on line 1 has no matching close"}}},
        {"unclosed group keeps the line where it opened",
         "a := 1;\nb := 2;\nc := 3;\nx := (a + b;",
         {{4, kParen, "unbalanced parentheses, 1 unclosed"}}},
        {"a second unclosed group deepens the first",
         "a := 1;\nb := 2;\nc := 3;\nx := (a + b;\ny := (c;",
         {{4, kParen, "unbalanced parentheses, 2 unclosed"}}},
        {"a stray ')' resets the depth",
         "a := b);\nc := (d;",
         {{1, kParen, "unbalanced ')', no matching '('"}, {2, kParen, "unbalanced parentheses, 1 unclosed"}}},
        {"parenthesis findings come first within a line",
         "END_IF; x := a));",
         {{1, kParen, "unbalanced ')', no matching '('"},
          {1, kParen, "unbalanced ')', no matching '('"},
          {1, kKeyword, "'END_IF' with no matching open"}}},
        {"one-line block comment", "x := 1; (* note *)", {}},
        {"block comment over lines", "a;\n(* start\nb;\nc;\nend *)", {}},
        {"keywords and brackets inside a block comment are prose",
         "(* IF inside a comment (\n  while it runs *)\n(* The timer runs only while the conveyor does. *)\nx := 1;",
         {}},
        {"code around comments on one line still counts",
         "(* a *) IF b THEN (* c *) x := (1); (* END_IF *)",
         {{1, kKeyword, "'IF' on line 1 has no matching close"}}},
        {"// inside a comment does not end the code after it",
         "(* a // b *) IF c THEN",
         {{1, kKeyword, "'IF' on line 1 has no matching close"}}},
        {"a comment never closed", "x := 1;\n(* open\nIF", {{2, kParen, "'(*' on line 2 has no matching '*)'"}}},
        {"// ends the code, even inside quotes", "s := 'a//b'; IF a THEN (", {}},
        {"quotes are ordinary characters", "s := '(';", {{1, kParen, "unbalanced parentheses, 1 unclosed"}}},
        {"parenthesis finding before the open blocks at the end",
         "x := (a;\ny;\nPROGRAM Main",
         {{1, kParen, "unbalanced parentheses, 1 unclosed"},
          {3, kKeyword, "'PROGRAM' on line 3 has no matching close"}}},
        {"open blocks are listed oldest first",
         "PROGRAM p\nIF a THEN\nWHILE b DO",
         {{1, kKeyword, "'PROGRAM' on line 1 has no matching close"},
          {2, kKeyword, "'IF' on line 2 has no matching close"},
          {3, kKeyword, "'WHILE' on line 3 has no matching close"}}},
        {"accented letters in a string literal", "IF a THEN msg := 'Überdruck – Ventil öffnen, café'; END_IF;", {}},
        {"empty lines are counted", "\n\nIF a", {{3, kKeyword, "'IF' on line 3 has no matching close"}}},
        {"no empty line after a final line feed",
         "IF a THEN\n",
         {{1, kKeyword, "'IF' on line 1 has no matching close"}}},
        {"CRLF numbers lines like LF",
         "IF a THEN\r\n\r\nEND_FOR;\r\n",
         {{3, kKeyword, "'END_FOR' closes the wrong block, 'IF' on line 1 expects 'END_IF'"}}},
        // The keyword view is the full Unicode upper case: dotless i becomes I.
        {"upper case of a non-ASCII letter can form a keyword",
         "ıf a THEN\nend_ıf;\nend_ıf;",
         {{3, kKeyword, "'END_IF' with no matching open"}}},
        {"a non-ASCII neighbour does not stop a keyword",
         "éif a then",
         {{1, kKeyword, "'IF' on line 1 has no matching close"}}},
    };
    // Every row goes through the public entry point as a whole text, so line splitting, comment
    // handling and both checks are tested together.
    for (const auto& c : cases) {
        const ValidatorReport report = validate_light(c.text);
        std::vector<Finding> found;
        for (const auto& d : report.diagnostics) {
            // The built-in checker reports everything as an error and gives no column, so 0 is
            // expected throughout.
            EXPECT_EQ(d.severity, Severity::Error) << c.what;
            EXPECT_EQ(d.column, 0u) << c.what;
            found.push_back({d.line, d.source, d.message});
        }
        // The order matters here: within a line the parenthesis findings precede the keyword
        // findings, and openers left at the end follow from oldest to newest.
        EXPECT_EQ(found, c.expected) << c.what;
        // As each finding is an error, the report passes exactly when the list is empty.
        EXPECT_EQ(report.ok, c.expected.empty()) << c.what;
        EXPECT_EQ(report.language, "ST");
        EXPECT_EQ(report.backend, "light");
    }
}

// A search that takes the first match must try longer words first, or VAR would be found inside
// VAR_INPUT and FUNCTION inside FUNCTION_BLOCK. This test fixes the order itself, including the
// order among words of equal length, which the texts above don't cover.
TEST(LightChecker, SearchesLongestKeywordsFirstInTableOrder) {
    // Lengths fall from 14 for FUNCTION_BLOCK to 2 for IF. Ties keep a fixed order: VAR_OUTPUT
    // comes before VAR_IN_OUT, both 10 long, and FOR before VAR, both 3 long.
    const std::vector<std::string_view> openers{"FUNCTION_BLOCK", "VAR_OUTPUT", "VAR_IN_OUT", "VAR_INPUT", "FUNCTION",
                                                "PROGRAM",        "REPEAT",     "STRUCT",     "WHILE",     "CASE",
                                                "TYPE",           "FOR",        "VAR",        "IF"};
    // There are fewer closers than openers because VAR, VAR_INPUT, VAR_OUTPUT and VAR_IN_OUT all
    // end with END_VAR.
    const std::vector<std::string_view> closers{
        "END_FUNCTION_BLOCK", "END_FUNCTION", "END_PROGRAM", "END_REPEAT", "END_STRUCT", "END_WHILE",
        "END_CASE",           "END_TYPE",     "END_FOR",     "END_VAR",    "END_IF"};
    EXPECT_EQ(opener_search_order(), openers);
    EXPECT_EQ(closer_search_order(), closers);
}

}  // namespace
}  // namespace kirv::validator
