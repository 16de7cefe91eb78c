/*
 * Assembles the repair prompt in a fixed order: fenced source, backend, one line per diagnostic,
 * then the reply format, which asks for the st fence that extract_st_code looks for first.
 */
#include "ai/fix_prompt.h"

namespace kirv {

namespace {

constexpr std::size_t kListedDiagnostics = 30;

std::string location(const validator::ValidatorDiagnostic& diagnostic) {
    if (diagnostic.line == 0)
        return "(unknown loc)";
    if (diagnostic.column == 0)
        return "line " + std::to_string(diagnostic.line);
    return "line " + std::to_string(diagnostic.line) + ", col " + std::to_string(diagnostic.column);
}

}  // namespace

std::string build_fix_prompt(std::string_view source, const validator::ValidatorReport& report) {
    std::string prompt = "Here is some IEC 61131-3 Structured Text that failed validation:\n\n```st\n";
    prompt += source;
    prompt += "\n```\n\n";
    prompt += "The previous ST output failed validation (" + report.backend + " backend).\n\nDiagnostics:\n";
    const auto& diagnostics = report.diagnostics;
    for (std::size_t i = 0; i < diagnostics.size() && i < kListedDiagnostics; ++i) {
        const auto& d = diagnostics[i];
        prompt += "- [" + std::string(validator::severity_text(d.severity)) + "] " + location(d) + ": " + d.message +
                  " (" + d.source + ")\n";
    }
    // With 42 diagnostics, 30 are listed and this line says 12 more.
    if (diagnostics.size() > kListedDiagnostics)
        prompt += "\u2026and " + std::to_string(diagnostics.size() - kListedDiagnostics) + " more diagnostics.\n";
    prompt += "\nFix every diagnostic above and return the corrected routine.\n";
    prompt += "Reply with ONLY one ```st code block, no commentary, no markdown around it.";
    return prompt;
}

}  // namespace kirv
