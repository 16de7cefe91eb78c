/*
 * Checks a source text with an external compiler: the text goes into a temporary file, the
 * compiler runs on it inside a fresh private folder, and its exit state and two output texts
 * become the report. A failure to prepare or run it comes back as a ValidatorError instead, sorted
 * by kind.
 */
#include "kirv/validator/matiec.h"

#include "compiler_output.h"
#include "private_work_dir.h"
#include "process_runner.h"
#include "temp_source_file.h"

#include <filesystem>

namespace kirv::validator {

namespace {

ValidatorError io_error(std::string detail) {
    return {ValidatorError::Kind::Io, std::move(detail)};
}

// Runs the compiler on the written file. The file and the working folder are
// removed when this returns, before the output is read.
std::variant<ProcessOutput, ValidatorError> compile(const std::string& binary, std::string_view source) {
    std::error_code ec;
    const std::filesystem::path temp_dir = std::filesystem::temp_directory_path(ec);
    if (ec)
        return io_error(ec.message());
    // Held in a local so that the file outlives the run; its destructor, like the folder's below,
    // then cleans up on every return path.
    auto file = TempSourceFile::create(temp_dir, source);
    if (!file.ok())
        return io_error(file.error().message);
    auto work_dir = PrivateWorkDir::create(temp_dir);
    if (!work_dir.ok())
        return io_error(work_dir.error().message);

    auto run = run_to_completion(binary, {file.value().path().string()}, work_dir.value().path());
    if (auto* output = std::get_if<ProcessOutput>(&run))
        return std::move(*output);
    const auto& error = std::get<ProcessError>(run);
    // A missing program is told apart from other run failures, so a caller can tell an absent
    // backend from a failed run.
    if (error.kind == ProcessError::Kind::ProgramNotFound)
        return ValidatorError{ValidatorError::Kind::BackendUnavailable,
                              "matiec binary not found at '" + binary + "': " + error.text};
    return ValidatorError{ValidatorError::Kind::Subprocess, error.text};
}

}  // namespace

MatiecOutcome validate_matiec(const std::string& binary, std::string_view source) {
    auto compiled = compile(binary, source);
    if (auto* error = std::get_if<ValidatorError>(&compiled))
        return std::move(*error);
    // A non-zero exit is no error here: it reaches the report as a flag beside the output.
    const auto& output = std::get<ProcessOutput>(compiled);
    return compiler_report(output.exited_successfully, output.standard_output, output.standard_error);
}

}  // namespace kirv::validator
