// Reading the compiler's output: single lines (the Part's edge cases and lines
// printed by the real compiler) and whole runs.
#include "compiler_output.h"

#include <gtest/gtest.h>

#include <optional>

namespace kirv::validator {
namespace {

// Flattens a diagnostic to "severity line:column [message] source", so one string comparison
// covers all its fields. No diagnostic becomes "none". The brackets make a stray blank at either
// end of a message visible when a row fails.
std::string show(const std::optional<ValidatorDiagnostic>& d) {
    if (!d)
        return "none";
    return std::string(severity_text(d->severity)) + " " + std::to_string(d->line) + ":" + std::to_string(d->column) +
           " [" + d->message + "] " + d->source;
}

// Each row pairs an input line with the text show() must give for it. A line without a recognised
// marker gives "none", while a marker with an unreadable position still gives a finding, at 0:0.
// For a range the start counts, so 5-4..5-10 is expected as 5:4. An error marker wins over an
// earlier warning marker: "warning: a: error: b" becomes an error with the message "b".
TEST(CompilerOutput, ReadsEachLineByItsMarkerPositionAndMessage) {
    // The two long numbers sit on the 32-bit unsigned limit: 4294967295 is still read, and
    // 4294967296 turns the whole position into 0:0, including the column 1 that would read well
    // alone. In "1.5-2.7" the digits before each dot count, which gives 1:2.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"x.st:5-4..5-10: error: unknown variable", "error 5:4 [unknown variable] matiec"},
        {"x.st:7-1: warning: unused", "warning 7:1 [unused] matiec"},
        // Classified on the lower-cased line, but ": error:" is not in it as written.
        {"In file x.st: ERROR: bad", "error 0:0 [In file x.st: ERROR: bad] matiec"},
        // The first segment holding "-" is the path after the drive letter.
        {"C:\\Temp\\kirv-1-2.st:3-4: error: x", "error 0:0 [x] matiec"},
        {"x.st:+5-+3: error: y", "error 5:3 [y] matiec"},
        {"x.st:5-x: error: y", "error 0:0 [y] matiec"},
        {"x.st:5-: error: y", "error 0:0 [y] matiec"},
        {"x.st:-3: error: y", "error 0:0 [y] matiec"},
        {"x.st:1.5-2.7: error: m", "error 1:2 [m] matiec"},
        {"x.st:4294967295-4294967295: error: m", "error 4294967295:4294967295 [m] matiec"},
        {"x.st:4294967296-1: error: m", "error 0:0 [m] matiec"},
        // The first segment with a "-" decides even when it does not read.
        {"x.st:7: error: see 3-4: here", "error 0:0 [see 3-4: here] matiec"},
        {"x.st 3-4 error: bad", "error 0:0 [x.st 3-4 error: bad] matiec"},
        {"x.st:2-3: WARNING: w", "warning 2:3 [x.st:2-3: WARNING: w] matiec"},
        {"x.st:1-1: warning: a: error: b", "error 1:1 [b] matiec"},
        {"x.st:1-1:error: no blank before the marker", "none"},
        {"x.st:1-1: error:\u00a0 spaced \u3000", "error 1:1 [spaced] matiec"},
        {"", "none"},
        {"matiec version 0.1", "none"},
        {"POUS.c", "none"},
        // Lines printed by the real compiler.
        {"undeclared.st:7: error: invalid variable before ':=' in ST assignment statement.",
         "error 0:0 [invalid variable before ':=' in ST assignment statement.] matiec"},
        {"undeclared_rvalue.st:5-6..5-14: error: Ambiguous enumerate value or Variable not declared in this scope.",
         "error 5:6 [Ambiguous enumerate value or Variable not declared in this scope.] matiec"},
        {"typemismatch2.st:6-6..6-15: error: Data type mismatch for '>' expression.",
         "error 6:6 [Data type mismatch for '>' expression.] matiec"},
        {"syntax.st:7-17..8-3: error: ';' missing at the end of statement in ST statement.",
         "error 7:17 [';' missing at the end of statement in ST statement.] matiec"},
        {"/tmp/kirv-4120-1765700000123456789.st:7-5..7-17: error: Incompatible data types for ':=' operation.",
         "error 7:5 [Incompatible data types for ':=' operation.] matiec"},
        {"1 error(s) found. Bailing out!", "none"},
        {"Parsing failed because of too many consecutive syntax errors. Bailing out!", "none"},
        {"Error opening library file lib/ieclib.txt: No such file or directory", "none"},
        {"Error opening main file nofile.st: No such file or directory", "none"},
    };
    // The rows have no label, so the input line itself is printed on a failure. EXPECT rather than
    // ASSERT lets the remaining rows run.
    for (const auto& [line, expected] : cases)
        EXPECT_EQ(show(read_diagnostic_line(line)), expected) << line;
}

// One finished compiler run as compiler_report() receives it, together with the verdict and
// findings expected from it.
struct RunCase {
    const char* what;
    // Kept apart from ok because the two can differ: a run that exits with success but prints an
    // error must not pass.
    bool exited_successfully;
    std::string standard_output;
    std::string standard_error;
    bool ok;
    // In the form show() gives and in the order of the report; the comparison is sensitive to that
    // order.
    std::vector<std::string> findings;
};

// A run passes only if it exited successfully and no finding is an error. Either condition alone
// is enough to fail it: a failed exit without any output gives ok false with an empty list, and an
// error line fails a run that exited with 0. Warnings are listed but do not change the verdict.
TEST(CompilerOutput, JudgesARunByExitStatusAndErrors) {
    // In the row with both streams, standard output has no final line feed. Joined without a
    // break, the text would read "from stdouta.st:2-2: error: from stderr" and the two findings
    // would merge into one. In the UTF-8 row the byte \xff can't occur in valid UTF-8, so the
    // three bytes of U+FFFD are expected in its place, and the carriage return before the line
    // feed must not end up in the message.
    const std::vector<RunCase> cases{
        {"silent success", true, "", "", true, {}},
        {"real success lists the generated files",
         true,
         "POUS.c\nPOUS.h\nLOCATED_VARIABLES.h\nVARIABLES.csv\n",
         "",
         true,
         {}},
        {"failure without a marker", false, "", "", false, {}},
        {"missing library",
         false,
         "",
         "Error opening library file lib/ieclib.txt: No such file or directory\n",
         false,
         {}},
        {"a warning alone passes", true, "", "x.st:1-1: warning: w\n", true, {"warning 1:1 [w] matiec"}},
        {"an error fails despite exit 0", true, "x.st:1-1: error: e\n", "", false, {"error 1:1 [e] matiec"}},
        {"standard output first, then standard error on a line of its own",
         false,
         "a.st:1-1: error: from stdout",
         "a.st:2-2: error: from stderr\n",
         false,
         {"error 1:1 [from stdout] matiec", "error 2:2 [from stderr] matiec"}},
        {"invalid UTF-8 is replaced",
         false,
         "",
         "x.st:1-2: error: bad \xff byte\r\n",
         false,
         {"error 1:2 [bad \xEF\xBF\xBD byte] matiec"}},
        {"real syntax errors",
         false,
         "",
         "syntax.st:7: error: ';' missing at the end of statement in ST statement.\n"
         "syntax.st:9: error: invalid expression after ':=' in ST assignment statement.\n"
         "\n"
         "2 error(s) found. Bailing out!\n",
         false,
         {"error 0:0 [';' missing at the end of statement in ST statement.] matiec",
          "error 0:0 [invalid expression after ':=' in ST assignment statement.] matiec"}},
        {"real parser give-up",
         false,
         "",
         "\nParsing failed because of too many consecutive syntax errors. Bailing out!\n",
         false,
         {}},
    };
    for (const auto& c : cases) {
        ValidatorReport report = compiler_report(c.exited_successfully, c.standard_output, c.standard_error);
        // Rebuilt for each row through show(), so both tests compare findings in the same
        // notation.
        std::vector<std::string> findings;
        for (const auto& d : report.diagnostics)
            findings.push_back(show(d));
        EXPECT_EQ(findings, c.findings) << c.what;
        EXPECT_EQ(report.ok, c.ok) << c.what;
        // Language and backend are fixed, even for a failed run that printed nothing usable.
        EXPECT_EQ(report.language, "ST");
        EXPECT_EQ(report.backend, "matiec");
    }
}

}  // namespace
}  // namespace kirv::validator
