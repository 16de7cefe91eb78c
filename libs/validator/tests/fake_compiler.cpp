/*
 * Writes an executable shell script that poses as a compiler, and later reads back what each start
 * of it recorded. The script makes one subfolder per run, named after the base name of its first
 * argument, and runs() turns each subfolder into a Run. The two halves share nothing but the
 * record file names, so a name changed in the script must change in runs() too. Two runs given the
 * same file name share a subfolder and count as one.
 */
#include "fake_compiler.h"

#include "scratch.h"

namespace kirv::validator::testing {

namespace {

// Drops the line feeds the shell tools put at the end of their output, so "600\n" compares equal
// to "600".
std::string trimmed(std::string text) {
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

// A final line feed adds no empty last element: for "a\n" the start moves to 2, the size of the
// text, and the loop ends. An argument that itself holds a line feed would come back as two.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

}  // namespace

// The records folder carries the script's name, so several fakes can live in one folder without
// mixing their runs.
FakeCompiler::FakeCompiler(const std::filesystem::path& folder, const std::string& body, const std::string& file_name)
    : m_path(folder / file_name), m_records(folder / (file_name + ".runs")) {
    std::filesystem::create_directories(m_records);
    // The recording comes before the body because a body may end in "exit" or kill the shell, and
    // nothing after it would run.
    const std::string script =
        "#!/bin/sh\n"
        // The tests change PATH to control the compiler search; the tools used here stay found.
        "PATH=/usr/bin:/bin; export PATH\n"
        "rec='" +
        m_records.string() +
        "'/$(basename -- \"${1:-no-argument}\")\n"
        "mkdir -p \"$rec\"\n"
        "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$rec/arguments\"\n"
        "cat -- \"$1\" > \"$rec/source\" 2>/dev/null\n"
        "stat -c %a -- \"$1\" > \"$rec/mode\" 2>/dev/null\n"
        "pwd > \"$rec/working_dir\"\n"
        "readlink /proc/$$/fd/0 > \"$rec/standard_input\"\n"
        "ls /proc/self/fd > \"$rec/descriptors\"\n"
        "sed -n 's/^SigIgn:[[:space:]]*//p' /proc/$$/status > \"$rec/ignored_signals\"\n" +
        body + "\n";
    write_file(m_path, script);
    // The execute bit lets the script be started directly by its path.
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all);
}

std::vector<FakeCompiler::Run> FakeCompiler::runs() const {
    std::vector<Run> runs;
    for (const auto& name : entries_of(m_records)) {
        const auto dir = m_records / name;
        Run run;
        run.arguments = lines_of(read_file(dir / "arguments"));
        // Kept untrimmed, so a test can compare the source byte for byte, final line feed
        // included.
        run.source = read_file(dir / "source");
        run.mode = trimmed(read_file(dir / "mode"));
        run.working_dir = trimmed(read_file(dir / "working_dir"));
        run.standard_input = trimmed(read_file(dir / "standard_input"));
        run.descriptors = read_file(dir / "descriptors");
        run.ignored_signals = trimmed(read_file(dir / "ignored_signals"));
        runs.push_back(std::move(run));
    }
    return runs;
}

}  // namespace kirv::validator::testing
