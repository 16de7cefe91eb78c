// The backend choice: KIRV_MATIEC_BIN read on every call, the built-in checker
// only when the compiler is not found, every other failure as its text.
#include "kirv/validator/run_validator.h"

#include "fake_compiler.h"
#include "scratch.h"

#include <gtest/gtest.h>

namespace kirv::validator {
namespace {

using testing::FakeCompiler;
using testing::ScopedEnv;
using testing::ScratchDir;

// Drives run_validator end to end and compares each outcome as one short string. Each test gets
// its own scratch folder, with TMPDIR and PATH pointed at subfolders, so the outcome does not
// depend on tools installed on the machine. Fake compilers placed in the bin folder give a verdict
// that differs from the built-in checker's on the same source, which shows which backend answered.
// Members are destroyed in reverse order, so the environment is restored before the scratch folder
// is deleted.
class RunValidator : public ::testing::Test {
protected:
    ScratchDir scratch;
    std::filesystem::path temp = scratch.folder("tmp");
    ScopedEnv tmpdir{"TMPDIR", temp.string()};
    std::filesystem::path bin = scratch.folder("bin");
    // Nothing named matiec on the search path unless a test puts it there.
    ScopedEnv path{"PATH", bin.string()};
};

// A text the built-in checker refuses, told apart from the compiler's verdict.
constexpr std::string_view kSource = "IF a THEN\n";

// Folds backend, verdict and diagnostic count into one string, so "matiec failed 1" means the
// compiler ran and reported one error. A failed result keeps its message behind "error: ".
std::string show(const Result<ValidatorReport>& r) {
    if (!r.ok())
        return "error: " + r.error().message;
    return r.value().backend + (r.value().ok ? " ok" : " failed") + " " + std::to_string(r.value().diagnostics.size());
}

TEST_F(RunValidator, PrefersTheCompilerAndFallsBackOnlyWhenItIsMissing) {
    // Neither fake is named plain matiec, so the case with the variable unset still finds nothing
    // on the PATH.
    FakeCompiler silent(bin, "exit 0", "silent-matiec");
    FakeCompiler failing(bin, "printf 'x.st:1-1: error: e\\n'; exit 1", "failing-matiec");
    // A folder exists but cannot be executed, so it counts as a failure to start and not as a
    // missing compiler.
    std::filesystem::create_directory(bin / "a-folder");

    struct Case {
        const char* what;
        std::optional<std::string> variable;
        std::string expected;
    };
    const std::vector<Case> cases{
        {"unset, nothing on the PATH", std::nullopt, "light failed 1"},
        {"a compiler that prints nothing", silent.path().string(), "matiec ok 0"},
        {"a compiler that finds an error", failing.path().string(), "matiec failed 1"},
        {"a path that does not exist", (bin / "missing").string(), "light failed 1"},
        {"a bare name not on the PATH", "kirv-missing-compiler", "light failed 1"},
        {"a bare name on the PATH", "silent-matiec", "matiec ok 0"},
        {"a folder", (bin / "a-folder").string(), "error: subprocess error: Permission denied"},
        {"empty", "", "error: subprocess error: invalid input: the program name is empty"},
    };
    for (const auto& c : cases) {
        // nullopt removes the variable while "" sets it to empty, and the two give different
        // results: fallback against error.
        ScopedEnv variable("KIRV_MATIEC_BIN", c.variable);
        EXPECT_EQ(show(run_validator(kSource)), c.expected) << c.what;
    }
}

TEST_F(RunValidator, UsesMatiecOnThePathWhenTheVariableIsUnsetOrNotText) {
    FakeCompiler matiec(bin, "exit 0", "matiec");
    {
        ScopedEnv unset("KIRV_MATIEC_BIN", std::nullopt);
        EXPECT_EQ(matiec_binary(), "matiec");
        EXPECT_EQ(show(run_validator(kSource)), "matiec ok 0");
    }
    {
        // The bytes FF and FE never occur in valid UTF-8, so this value is treated as if unset.
        ScopedEnv not_text("KIRV_MATIEC_BIN", "/opt/\xff\xfe/iec2c");
        EXPECT_EQ(matiec_binary(), "matiec");
        EXPECT_EQ(show(run_validator(kSource)), "matiec ok 0");
    }
    // One run per run_validator call; matiec_binary only picks the name.
    EXPECT_EQ(matiec.runs().size(), 2u);
}

TEST_F(RunValidator, ReadsTheVariableAfreshOnEveryCall) {
    FakeCompiler compiler(bin, "exit 0");
    ScopedEnv variable("KIRV_MATIEC_BIN", compiler.path().string());
    EXPECT_EQ(show(run_validator(kSource)), "matiec ok 0");
    ::setenv("KIRV_MATIEC_BIN", (bin / "gone").c_str(), 1);
    EXPECT_EQ(show(run_validator(kSource)), "light failed 1");
    ::setenv("KIRV_MATIEC_BIN", compiler.path().c_str(), 1);
    EXPECT_EQ(show(run_validator(kSource)), "matiec ok 0");
}

TEST_F(RunValidator, DoesNotFallBackWhenTheSourceCannotBeWritten) {
    FakeCompiler compiler(bin, "exit 0");
    ScopedEnv variable("KIRV_MATIEC_BIN", compiler.path().string());
    // Shadows the fixture's TMPDIR with a folder that is never created, while the compiler itself
    // exists.
    ScopedEnv missing_tmp("TMPDIR", (scratch.path() / "missing").string());
    const auto result = run_validator(kSource);
    ASSERT_FALSE(result.ok());
    EXPECT_TRUE(result.error().message.starts_with("I/O error: ")) << result.error().message;
}

}  // namespace
}  // namespace kirv::validator
