/*
 * Turns a report and its diagnostics into JSON objects under the keys that the report reader
 * expects; a key renamed here must be renamed there.
 */
#include "kirv/validator/report_json.h"

namespace kirv::validator {

Json diagnostic_to_json(const ValidatorDiagnostic& diagnostic) {
    Json out = Json::object();
    out["severity"] = std::string(severity_text(diagnostic.severity));
    out["line"] = diagnostic.line;
    out["column"] = diagnostic.column;
    out["message"] = diagnostic.message;
    out["source"] = diagnostic.source;
    return out;
}

Json report_to_json(const ValidatorReport& report) {
    // Starts as an array so that a report without diagnostics gives [] rather than null, which the
    // reader would refuse.
    Json diagnostics = Json::array();
    for (const auto& diagnostic : report.diagnostics)
        diagnostics.push_back(diagnostic_to_json(diagnostic));
    Json out = Json::object();
    out["ok"] = report.ok;
    out["language"] = report.language;
    out["backend"] = report.backend;
    out["diagnostics"] = std::move(diagnostics);
    return out;
}

}  // namespace kirv::validator
