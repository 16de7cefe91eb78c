// `validate_st` through the dispatcher, with a stand-in compiler run as a real
// process: the report it answers, the fallback, the rejections, and that the
// check runs on the blocking pool.
#include "dispatch/dispatcher.h"

#include "fake_compiler.h"
#include "scratch.h"
#include "test_shell.h"

#include <gtest/gtest.h>

namespace kirv {
namespace {

using testing::TestShell;
using validator::testing::FakeCompiler;
using validator::testing::ScopedEnv;
using validator::testing::ScratchDir;

// The order of the members matters, as they are built from top to bottom: the folders need
// scratch, the environment is set before the shell and dispatcher exist, and the dispatcher takes
// the shell. They are destroyed in reverse, so the dispatcher goes before the shell it was given.
class ValidateSt : public ::testing::Test {
protected:
    // Answers "ok: {json}" or "error: {text}".
    std::string call(const Json& args) {
        // The answer comes through a callback, possibly after work on another thread, so the call
        // is only started here and the shell's queue is then drained until the slot is filled.
        std::optional<Result<Json>> answer;
        EXPECT_TRUE(dispatcher.invoke("validate_st", args, [&](Result<Json> r) { answer = std::move(r); }));
        EXPECT_TRUE(shell.drain_until([&] { return answer.has_value(); }));
        // EXPECT_TRUE does not leave the function, so an empty answer needs its own return before
        // it is dereferenced below.
        if (!answer)
            return "unanswered";
        return answer->ok() ? "ok: " + to_json_text(answer->value()) : "error: " + answer->error().message;
    }

    ScratchDir scratch;
    std::filesystem::path temp = scratch.folder("tmp");
    ScopedEnv tmpdir{"TMPDIR", temp.string()};
    std::filesystem::path bin = scratch.folder("bin");
    // PATH holds just this folder, so a compiler installed elsewhere on the machine is not found
    // through it and cannot change the result.
    ScopedEnv path{"PATH", bin.string()};
    TestShell shell;
    Dispatcher dispatcher{build_command_table(), shell};
};

TEST_F(ValidateSt, AnswersTheCompilersReportFromTheBlockingPool) {
    // In the shell script, '"'"' closes the quoted string, adds one single quote and opens the
    // string again, so the message reads ':='. The script writes to standard error, puts its first
    // argument where the file name goes, and exits with 1.
    FakeCompiler compiler(bin,
                          "printf '%s:7-5..7-17: error: Incompatible data types for '\"'\"':='\"'\"' operation.\\n"
                          "1 error(s) found. Bailing out!\\n' \"$1\" >&2\nexit 1");
    ScopedEnv variable("KIRV_MATIEC_BIN", compiler.path().string());
    // The pool has no thread until something is given to it, so the step from 0 here to 1 after
    // the call shows that the check ran there.
    ASSERT_EQ(dispatcher.blocking().thread_count(), 0u);

    EXPECT_EQ(call({{"source", "PROGRAM main\nEND_PROGRAM\n"}}),
              R"(ok: {"ok":false,"language":"ST","backend":"matiec","diagnostics":[)"
              R"({"severity":"error","line":7,"column":5,"message":"Incompatible data types for ':=' operation.",)"
              R"("source":"matiec"}]})");
    EXPECT_EQ(dispatcher.blocking().thread_count(), 1u);
    ASSERT_EQ(compiler.runs().size(), 1u);
    EXPECT_EQ(compiler.runs()[0].source, "PROGRAM main\nEND_PROGRAM\n");
}

TEST_F(ValidateSt, FallsBackToTheBuiltInCheckerOnlyWhenTheCompilerIsMissing) {
    {
        // With the variable unset and an empty folder as PATH there is no compiler to find.
        ScopedEnv unset("KIRV_MATIEC_BIN", std::nullopt);
        // Both faults come back from one run, the parenthesis first although the IF stands on an
        // earlier line, so the list is not sorted by line.
        EXPECT_EQ(call({{"source", "IF a THEN\n  x := (1;\n"}}),
                  R"(ok: {"ok":false,"language":"ST","backend":"light","diagnostics":[)"
                  R"({"severity":"error","line":2,"column":0,"message":"unbalanced parentheses, 1 unclosed",)"
                  R"("source":"light:paren"},)"
                  R"({"severity":"error","line":1,"column":0,"message":"'IF' on line 1 has no matching close",)"
                  R"("source":"light:end-keyword"}]})");
    }
    {
        // A variable that names a file that does not exist counts as a missing compiler too. Empty
        // source then has nothing to report and is ok.
        ScopedEnv missing("KIRV_MATIEC_BIN", (bin / "no-such-matiec").string());
        EXPECT_EQ(call({{"source", ""}}), R"(ok: {"ok":true,"language":"ST","backend":"light","diagnostics":[]})");
    }
}

TEST_F(ValidateSt, RejectsBadArgumentsAndCompilersThatCannotStart) {
    // This compiler would succeed if it were run, so an error below cannot come from its output.
    FakeCompiler compiler(bin, "exit 0");
    ScopedEnv variable("KIRV_MATIEC_BIN", compiler.path().string());
    EXPECT_EQ(
        call(Json::object()),
        "error: invalid args `source` for command `validate_st`: command validate_st missing required key source");
    EXPECT_EQ(call({{"source", 5}}),
              "error: invalid args `source` for command `validate_st`: invalid type: integer `5`, expected a string");
    // Both bad calls were turned down before a process was started.
    EXPECT_TRUE(compiler.runs().empty());

    ::setenv("KIRV_MATIEC_BIN", "", 1);
    // An empty value is not treated like an unset one: it is taken as the program name, and the
    // call fails instead of falling back.
    EXPECT_EQ(call({{"source", "x"}}), "error: subprocess error: invalid input: the program name is empty");
    ::setenv("KIRV_MATIEC_BIN", bin.c_str(), 1);
    // The variable now names a folder, which exists but cannot be executed. That is an error for
    // the caller, not a reason to use the built-in checker.
    EXPECT_EQ(call({{"source", "x"}}), "error: subprocess error: Permission denied");
}

TEST_F(ValidateSt, AnswersConcurrentCallsEachWithItsOwnReport) {
    // The script sends its input back as the text of a warning, so each report shows which source
    // it was made from. The sleep keeps the runs overlapping, so that a shared file or a mixed-up
    // answer would show.
    FakeCompiler compiler(bin, "sleep 0.3\nprintf 'x.st:1-1: warning: %s\\n' \"$(cat \"$1\")\"\nexit 0");
    ScopedEnv variable("KIRV_MATIEC_BIN", compiler.path().string());
    constexpr int kCalls = 10;
    // Sized before the first call, so the slots do not move while callbacks hold a reference to
    // the vector; each callback fills its own index.
    std::vector<std::optional<Result<Json>>> answers(kCalls);
    for (int i = 0; i < kCalls; ++i) {
        ASSERT_TRUE(dispatcher.invoke("validate_st", {{"source", "text " + std::to_string(i)}},
                                      [&answers, i](Result<Json> r) { answers[i] = std::move(r); }));
    }
    ASSERT_TRUE(shell.drain_until(
        [&] { return std::all_of(answers.begin(), answers.end(), [](const auto& a) { return a.has_value(); }); }));
    for (int i = 0; i < kCalls; ++i) {
        ASSERT_TRUE(answers[i]->ok()) << answers[i]->error().message;
        EXPECT_EQ(answers[i]->value()["diagnostics"][0]["message"], "text " + std::to_string(i));
        // A warning alone, with exit code 0, leaves the source valid.
        EXPECT_EQ(answers[i]->value()["ok"], true);
    }
}

}  // namespace
}  // namespace kirv
