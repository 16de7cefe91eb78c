// The request that asks the model to repair Structured Text: the text, the
// backend that judged it and its first 30 diagnostics. The same template serves
// every auto-fix attempt; only the source and the report change.
#pragma once

#include <kirv/validator/report.h>

#include <string>
#include <string_view>

namespace kirv {

std::string build_fix_prompt(std::string_view source, const validator::ValidatorReport& report);

}  // namespace kirv
