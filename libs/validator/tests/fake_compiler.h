// A stand-in for the matiec compiler, which is not packaged here: a real
// executable shell script that records how it was started (arguments, the
// source file's content and mode, its working folder, standard input, open
// descriptors, ignored signals) and then runs the test's own shell lines,
// which print on either stream and exit with a chosen code, as the real
// compiler does.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kirv::validator::testing {

class FakeCompiler {
public:
    struct Run {
        std::vector<std::string> arguments;
        std::string source;  // the source file's content while it ran
        std::string mode;    // its permission bits, e.g. "600"
        std::string working_dir;
        std::string standard_input;   // what descriptor 0 refers to
        std::string descriptors;      // the descriptors a child of it inherits, one per line
        std::string ignored_signals;  // the SigIgn mask in hex
    };

    // Writes the script `file_name` into `folder`; `body` is shell text run after
    // the recording, with "$1" the source file's path.
    FakeCompiler(const std::filesystem::path& folder, const std::string& body,
                 const std::string& file_name = "fake-matiec");

    const std::filesystem::path& path() const { return m_path; }
    // Every run so far, in no particular order.
    std::vector<Run> runs() const;

private:
    std::filesystem::path m_path;
    std::filesystem::path m_records;
};

}  // namespace kirv::validator::testing
