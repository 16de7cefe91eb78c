// Runs a program to completion and collects what it prints. The program gets
// /dev/null as standard input, two pipes as standard output and error (drained
// together while it runs, so neither can fill up and stall it), no other
// descriptor of this process, SIGPIPE at its default action and an empty
// signal mask. There is no time limit.
#pragma once

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace kirv::validator {

struct ProcessOutput {
    std::string standard_output;
    std::string standard_error;
    bool exited_successfully = false;  // exited normally with code 0
};

struct ProcessError {
    enum class Kind {
        ProgramNotFound,  // the program does not exist
        Other,            // any other failure to start, to read or to wait
    };
    Kind kind;
    std::string text;  // the platform error's text
};

using ProcessOutcome = std::variant<ProcessOutput, ProcessError>;

// `program` is a path or a bare name looked up on the PATH; it is also the
// child's first argument. A relative path is taken from this process's working
// folder, not from `working_dir`.
ProcessOutcome run_to_completion(const std::string& program, const std::vector<std::string>& arguments,
                                 const std::filesystem::path& working_dir);

}  // namespace kirv::validator
