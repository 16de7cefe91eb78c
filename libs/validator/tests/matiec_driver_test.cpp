// The compiler driver against a stand-in compiler run as a real process: how
// it is started, what is read from it, how start failures are told apart, and
// that nothing is left behind.
#include "kirv/validator/matiec.h"

#include "fake_compiler.h"
#include "scratch.h"

#include <fcntl.h>
#include <unistd.h>
#include <csignal>

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <thread>

namespace kirv::validator {
namespace {

using testing::entries_of;
using testing::FakeCompiler;
using testing::ScopedEnv;
using testing::ScratchDir;
using testing::write_file;

// Gives each test its own folders and points the driver's temporary files at one of them. Members
// are initialised in the order they are declared, and that order is needed: temp and bin are made
// inside scratch, and tmpdir takes its value from temp. The framework builds a new fixture for
// each test, so no test sees the files of another.
class MatiecDriver : public ::testing::Test {
protected:
    ScratchDir scratch;
    // The driver's temporary files go here, so a test sees every one of them.
    std::filesystem::path temp = scratch.folder("tmp");
    ScopedEnv tmpdir{"TMPDIR", temp.string()};
    std::filesystem::path bin = scratch.folder("bin");
};

// Unwraps an outcome that should be a report. On an error it marks the test as failed with the
// error's text and returns an empty report, so the caller's comparison goes on instead of std::get
// throwing.
ValidatorReport report_of(const MatiecOutcome& outcome) {
    if (auto* error = std::get_if<ValidatorError>(&outcome)) {
        ADD_FAILURE() << error->display_text();
        return {};
    }
    return std::get<ValidatorReport>(outcome);
}

// The application ignores SIGPIPE process-wide; so does this test while it runs.
class IgnoredSigpipe {
public:
    // std::signal returns the handler that was set before, which is kept for the destructor.
    IgnoredSigpipe() : m_previous(std::signal(SIGPIPE, SIG_IGN)) {}
    // The disposition belongs to the whole process, so it is put back for the tests that follow.
    ~IgnoredSigpipe() { std::signal(SIGPIPE, m_previous); }

private:
    void (*m_previous)(int);
};

// One full run seen from both sides: the report that comes back, and what the compiler recorded
// about its own start. The body prints a line without a marker, leaves a generated file in its
// working folder, reports one error on standard error and exits with 1.
TEST_F(MatiecDriver, RunsTheCompilerOnAPrivateCopyOfTheSource) {
    FakeCompiler compiler(bin,
                          "printf 'matiec version 0.1\\n'\n"
                          "printf 'generated\\n' > POUS.c\n"
                          "printf '%s:5-6..5-14: error: Ambiguous enumerate value or Variable not declared in this "
                          "scope.\\n1 error(s) found. Bailing out!\\n' \"$1\" >&2\n"
                          "exit 1");
    // Mixes CRLF, LF and a non-ASCII letter, so any conversion of line ends or encoding on the way
    // into the file shows up when the recorded source is compared.
    const std::string source = "PROGRAM main\r\n  IF start_btn THEN motor := TRUE; END_IF; (* Überdruck *)\n";
    // An ignored signal stays ignored across exec, so without a reset in the driver the compiler
    // would inherit this setting.
    IgnoredSigpipe ignored_sigpipe;
    // A descriptor that a careless spawn would hand on to the child.
    int inheritable[2];
    // Descriptors from plain pipe() are not close-on-exec. They stay open until the driver has
    // returned, because closing them earlier would leave nothing to inherit and the descriptor
    // check would prove nothing.
    ASSERT_EQ(::pipe(inheritable), 0);

    const ValidatorReport report = report_of(validate_matiec(compiler.path().string(), source));
    ::close(inheritable[0]);
    ::close(inheritable[1]);

    // Comparing the whole report also shows that the version line and the "1 error(s) found" line
    // add no findings.
    EXPECT_EQ(report,
              (ValidatorReport{false,
                               "ST",
                               "matiec",
                               {{Severity::Error, 5, 6,
                                 "Ambiguous enumerate value or Variable not declared in this scope.", "matiec"}}}));
    const auto runs = compiler.runs();
    // Has to stop the test on failure, since the next line takes the first element.
    ASSERT_EQ(runs.size(), 1u);
    const auto& run = runs[0];
    ASSERT_EQ(run.arguments.size(), 1u);
    const std::filesystem::path file = run.arguments[0];
    EXPECT_EQ(file.parent_path(), temp);
    // The process id and a number make up the name, which keeps files of different processes and
    // different calls apart in a shared folder.
    EXPECT_TRUE(
        std::regex_match(file.filename().string(), std::regex("kirv-" + std::to_string(::getpid()) + "-[0-9]+\\.st")))
        << file;
    EXPECT_EQ(run.source, source);
    // Read and write for the owner only, so other users can't read the source while it lies in the
    // temporary folder.
    EXPECT_EQ(run.mode, "600");
    // Its own working folder, not the studio's.
    const std::filesystem::path work_dir = run.working_dir;
    EXPECT_EQ(work_dir.parent_path(), temp);
    EXPECT_NE(work_dir, std::filesystem::current_path());
    EXPECT_EQ(run.standard_input, "/dev/null");
    // Only the three standard streams (3 is the listing's own handle).
    EXPECT_EQ(run.descriptors, "0\n1\n2\n3\n");
    // In the SigIgn mask, signal n is bit n - 1. SIGPIPE is 13 on Linux, so the bit tested is 12,
    // or 0x1000, and it must be clear.
    EXPECT_EQ(std::stoull(run.ignored_signals, nullptr, 16) & (1ull << (SIGPIPE - 1)), 0u) << run.ignored_signals;

    // The source file and the working folder with the generated file are gone.
    EXPECT_EQ(entries_of(temp), std::vector<std::string>{});
    // The script wrote to the relative name POUS.c, which would land here if it had run in the
    // test's own folder.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "POUS.c"));
}

// Each row is a way for a compiler to end. All of them must give a report, not a ValidatorError,
// because the compiler did start.
TEST_F(MatiecDriver, PassesOnlyOnExitCodeZeroWithoutErrors) {
    struct Case {
        const char* body;
        bool ok;
        std::vector<ValidatorDiagnostic> diagnostics;
    };
    // In the last row the shell kills itself, so there is no exit code at all; that counts as a
    // failed run without findings.
    const std::vector<Case> cases{
        {"exit 0", true, {}},
        {"exit 3", false, {}},
        {"printf 'x.st:1-1: warning: unused\\n'; exit 0", true, {{Severity::Warning, 1, 1, "unused", "matiec"}}},
        {"printf 'x.st:2-1: error: bad\\n' >&2; exit 0", false, {{Severity::Error, 2, 1, "bad", "matiec"}}},
        {"kill -KILL $$", false, {}},
    };
    int n = 0;
    for (const auto& c : cases) {
        // The number gives each row its own script and records folder. With one shared name the
        // runs of earlier rows would add up, and the count of 1 below would fail from the second
        // row on.
        FakeCompiler compiler(bin, c.body, "fake-" + std::to_string(n++));
        EXPECT_EQ(report_of(validate_matiec(compiler.path().string(), "x")),
                  (ValidatorReport{c.ok, "ST", "matiec", c.diagnostics}))
            << c.body;
        EXPECT_EQ(compiler.runs().size(), 1u) << c.body;
    }
    EXPECT_EQ(entries_of(temp), std::vector<std::string>{});
}

// A name that leads to no file means the backend is unavailable; a file that exists but can't be
// started is a subprocess error. Callers can thus tell a compiler that isn't installed from one
// that is set up wrongly.
TEST_F(MatiecDriver, TellsAMissingCompilerFromOneThatCannotStart) {
    const auto missing = (scratch.path() / "no-such-matiec").string();
    const auto not_executable = bin / "not-executable";
    write_file(not_executable, "#!/bin/sh\nexit 0\n");
    // With no execute bit set, exec is refused with "Permission denied", even for root.
    std::filesystem::permissions(not_executable,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // The bare name in the second row is searched in PATH. Limiting PATH to this folder keeps the
    // result independent of what is installed on the machine.
    ScopedEnv path("PATH", bin.string());

    struct Case {
        std::string binary;
        ValidatorError expected;
    };
    // The first two rows show that a path and a bare name fail alike. The third names a folder,
    // which exists but can't be executed. An empty name gets its own text rather than a message
    // from the system.
    const std::vector<Case> cases{
        {missing,
         {ValidatorError::Kind::BackendUnavailable,
          "matiec binary not found at '" + missing + "': No such file or directory"}},
        {"kirv-no-such-compiler",
         {ValidatorError::Kind::BackendUnavailable,
          "matiec binary not found at 'kirv-no-such-compiler': No such file or directory"}},
        {bin.string(), {ValidatorError::Kind::Subprocess, "Permission denied"}},
        {not_executable.string(), {ValidatorError::Kind::Subprocess, "Permission denied"}},
        {"", {ValidatorError::Kind::Subprocess, "invalid input: the program name is empty"}},
    };
    for (const auto& c : cases) {
        const auto outcome = validate_matiec(c.binary, "PROGRAM p END_PROGRAM");
        // Checked first because std::get would throw if the outcome were a report.
        ASSERT_TRUE(std::holds_alternative<ValidatorError>(outcome)) << c.binary;
        EXPECT_EQ(std::get<ValidatorError>(outcome), c.expected) << c.binary;
        // The source file is removed after a failed start too.
        EXPECT_EQ(entries_of(temp), std::vector<std::string>{}) << c.binary;
    }
    EXPECT_EQ((ValidatorError{ValidatorError::Kind::BackendUnavailable, "m"}).display_text(), "backend unavailable: m");
    EXPECT_EQ((ValidatorError{ValidatorError::Kind::Subprocess, "m"}).display_text(), "subprocess error: m");
    EXPECT_EQ((ValidatorError{ValidatorError::Kind::Io, "m"}).display_text(), "I/O error: m");
}

TEST_F(MatiecDriver, ReportsASourceFileThatCannotBeWritten) {
    FakeCompiler compiler(bin, "exit 0");
    // Replaces the fixture's TMPDIR with a folder that was never created, so the source file can't
    // be opened for writing.
    ScopedEnv missing_tmp("TMPDIR", (scratch.path() / "missing").string());
    const auto outcome = validate_matiec(compiler.path().string(), "x");
    ASSERT_TRUE(std::holds_alternative<ValidatorError>(outcome));
    const auto& error = std::get<ValidatorError>(outcome);
    // Only the kind and the prefix are fixed here; the rest of the text is left open.
    EXPECT_EQ(error.kind, ValidatorError::Kind::Io);
    EXPECT_TRUE(error.display_text().starts_with("I/O error: ")) << error.display_text();
    // The failure has to come before the start: no compiler may run without its source file.
    EXPECT_TRUE(compiler.runs().empty());
}

TEST_F(MatiecDriver, FindsARelativeBinaryFromTheStudiosWorkingFolder) {
    FakeCompiler compiler(bin, "exit 0");
    // "bin/fake-matiec" names the compiler from the scratch folder only, not
    // from the private folder the compiler runs in.
    const auto previous = std::filesystem::current_path();
    // The working folder is shared by the whole process, so it is put back right after the call
    // and before any check.
    std::filesystem::current_path(scratch.path());
    const auto outcome = validate_matiec("bin/fake-matiec", "x");
    std::filesystem::current_path(previous);
    EXPECT_EQ(report_of(outcome), (ValidatorReport{true, "ST", "matiec", {}}));
    EXPECT_EQ(compiler.runs().size(), 1u);
}

// Each finding stands behind the megabyte on its stream, so it can only be reported if that stream
// was read to its end. A pipe holds 64 KiB by default on Linux, so the script blocks in its first
// part unless standard error is read while it runs. The report still lists standard output first,
// although it was written last.
TEST_F(MatiecDriver, DrainsBothStreamsWhileTheCompilerRuns) {
    // A megabyte on each stream, standard error first: reading one stream to
    // its end before the other would stall both processes.
    FakeCompiler compiler(bin,
                          "head -c 1048576 /dev/zero | tr '\\0' e >&2\n"
                          "printf '\\nx.st:2-2: error: end of standard error\\n' >&2\n"
                          "head -c 1048576 /dev/zero | tr '\\0' o\n"
                          "printf '\\nx.st:1-1: error: end of standard output\\n'\n"
                          "exit 0");
    EXPECT_EQ(report_of(validate_matiec(compiler.path().string(), "x")),
              (ValidatorReport{false,
                               "ST",
                               "matiec",
                               {{Severity::Error, 1, 1, "end of standard output", "matiec"},
                                {Severity::Error, 2, 2, "end of standard error", "matiec"}}}));
}

// Ten calls share one compiler and one temporary folder at the same time. Source files, working
// folders, output and descriptors must all stay separate.
TEST_F(MatiecDriver, KeepsConcurrentRunsApart) {
    // Each run answers with its own source's first line, after a pause that
    // makes the runs overlap.
    FakeCompiler compiler(bin, "sleep 0.3\nprintf 'x.st:1-1: error: %s\\n' \"$(head -n 1 \"$1\")\"\nexit 1");
    constexpr int kCalls = 10;
    // Sized before the threads start, so each writes only its own element and no lock is needed;
    // growing the vector from the threads would be a data race.
    std::vector<MatiecOutcome> outcomes(kCalls);
    {
        // A jthread joins in its destructor, so the end of this block waits for all calls before
        // the outcomes are read.
        std::vector<std::jthread> threads;
        for (int i = 0; i < kCalls; ++i) {
            // The index is captured by value because the loop goes on changing it; the other
            // captures outlive the threads.
            threads.emplace_back([&, i] {
                outcomes[i] = validate_matiec(compiler.path().string(), "source " + std::to_string(i) + "\nEND");
            });
        }
    }
    // Call 3 must get "source 3" back. Another number would mean that two calls had mixed up their
    // files or their output.
    for (int i = 0; i < kCalls; ++i) {
        EXPECT_EQ(report_of(outcomes[i]),
                  (ValidatorReport{
                      false, "ST", "matiec", {{Severity::Error, 1, 1, "source " + std::to_string(i), "matiec"}}}));
    }
    const auto runs = compiler.runs();
    ASSERT_EQ(runs.size(), static_cast<std::size_t>(kCalls));
    // Sets drop duplicates, so a size of ten below proves that no two runs shared a file or a
    // folder.
    std::set<std::string> files;
    std::set<std::string> work_dirs;
    for (const auto& run : runs) {
        files.insert(run.arguments.at(0));
        work_dirs.insert(run.working_dir);
        // With overlapping starts, a pipe end opened for one run could leak into another compiler,
        // so the check is repeated for every run.
        EXPECT_EQ(run.descriptors, "0\n1\n2\n3\n");
    }
    EXPECT_EQ(files.size(), static_cast<std::size_t>(kCalls));
    EXPECT_EQ(work_dirs.size(), static_cast<std::size_t>(kCalls));
    EXPECT_EQ(entries_of(temp), std::vector<std::string>{});
}

}  // namespace
}  // namespace kirv::validator
