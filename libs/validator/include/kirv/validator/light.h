// The built-in, line-based Structured Text checker. It does not parse the
// language: it checks that parentheses balance and that block keywords
// (IF ... END_IF, VAR ... END_VAR, ...) pair up. A pure function of its text.
#pragma once

#include "kirv/validator/report.h"

#include <string_view>

namespace kirv::validator {

// A report with backend "light"; every finding is an error with column 0, so
// the report is ok exactly when it has no findings.
ValidatorReport validate_light(std::string_view source);

}  // namespace kirv::validator
