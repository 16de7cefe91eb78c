// The report as JSON: the form written to the page (keys always present, in
// declaration order) and the strict form read back from it (the `initialReport`
// argument of the auto-fix command).
#pragma once

#include "kirv/validator/report.h"

#include <kirv/json.h>
#include <kirv/result.h>

#include <string_view>

namespace kirv::validator {

Json report_to_json(const ValidatorReport& report);
Json diagnostic_to_json(const ValidatorDiagnostic& diagnostic);

// Reads a report given as an object (any key order, other keys ignored, each
// field required and given once) or as an array of its four fields in order.
// A refusal's message is the reader's detail, e.g. "missing field `ok`"; the
// dispatcher wraps it in its invalid-args text.
Result<ValidatorReport> report_from_json(const Json& value);

// The same from JSON text. Unlike a parsed `Json`, the text still shows a key
// given twice, which is refused as a duplicate field.
Result<ValidatorReport> read_report(std::string_view json_text);

}  // namespace kirv::validator
