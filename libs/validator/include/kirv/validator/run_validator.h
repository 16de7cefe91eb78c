// The backend choice shared by every caller that checks Structured Text:
// the matiec compiler, and the built-in checker only when the compiler is not
// found.
#pragma once

#include "kirv/validator/report.h"

#include <kirv/result.h>

#include <string>
#include <string_view>

namespace kirv::validator {

// KIRV_MATIEC_BIN, read afresh on every call, when it is set and valid UTF-8
// (an empty value is used unchanged); otherwise "matiec".
std::string matiec_binary();

// Checks `source` with `validate_matiec` on `matiec_binary()`; when the binary
// does not exist, with `validate_light` instead. Any other failure of the
// compiler is the error, with its display text ("subprocess error: {}",
// "I/O error: {}"). Blocks for the whole compiler run.
Result<ValidatorReport> run_validator(std::string_view source);

}  // namespace kirv::validator
