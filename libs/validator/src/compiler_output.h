// Reading the compiler's output: the lines that carry an error or warning
// marker become findings, with the position from the first colon-delimited
// segment that holds a "-" ("5-4..5-10" is line 5, column 4).
#pragma once

#include "kirv/validator/report.h"

#include <optional>
#include <string_view>

namespace kirv::validator {

// The finding on one output line, or nothing for a line without a marker.
std::optional<ValidatorDiagnostic> read_diagnostic_line(std::string_view line);

// The report of one compiler run: standard output and standard error, each
// decoded as UTF-8 with invalid bytes replaced, joined by one line feed and
// read line by line. It passes when the compiler exited with 0 and reported
// no error.
ValidatorReport compiler_report(bool exited_successfully, std::string_view standard_output,
                                std::string_view standard_error);

}  // namespace kirv::validator
