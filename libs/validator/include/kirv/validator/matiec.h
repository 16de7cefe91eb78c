// The matiec compiler driver: the text goes to a temporary file, the compiler
// runs on it as a separate process, and the lines of its output that carry an
// error or warning marker become the findings of a report with backend "matiec".
#pragma once

#include "kirv/validator/report.h"

#include <string>
#include <string_view>
#include <variant>

namespace kirv::validator {

struct ValidatorError {
    enum class Kind {
        Io,                  // "I/O error: {}"
        Subprocess,          // "subprocess error: {}"
        BackendUnavailable,  // "backend unavailable: {}"
    };

    Kind kind;
    std::string detail;

    std::string display_text() const;
    bool operator==(const ValidatorError&) const = default;
};

using MatiecOutcome = std::variant<ValidatorReport, ValidatorError>;

// Runs `binary` (a path, or a bare name looked up on the PATH) with the full
// path of the temporary source file as its one argument, no standard input,
// and a fresh private working folder for the files it generates. Blocks until
// the compiler exits; never retries and never falls back by itself. A binary
// that does not exist ends in `BackendUnavailable`; any other failure to start
// it or to collect its output ends in `Subprocess`; a source file that cannot
// be written ends in `Io`.
MatiecOutcome validate_matiec(const std::string& binary, std::string_view source);

}  // namespace kirv::validator
