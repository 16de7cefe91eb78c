// The result of every Structured Text check: whether the text passed, which
// backend judged it, and its findings in the order the backend produced them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kirv::validator {

enum class Severity {
    Error,
    Warning,
    Info,
};

// "error", "warning" or "info".
std::string_view severity_text(Severity severity);

struct ValidatorDiagnostic {
    Severity severity = Severity::Error;
    std::uint32_t line = 0;    // counted from 1; 0 when unknown
    std::uint32_t column = 0;  // 0 when unknown
    std::string message;
    std::string source;  // what produced it: "light:paren", "light:end-keyword", "matiec"

    bool operator==(const ValidatorDiagnostic&) const = default;
};

struct ValidatorReport {
    bool ok = true;
    std::string language;  // "ST"
    std::string backend;   // "light" or "matiec"
    std::vector<ValidatorDiagnostic> diagnostics;

    bool operator==(const ValidatorReport&) const = default;
};

inline constexpr std::string_view kLanguage = "ST";
inline constexpr std::string_view kLightBackend = "light";
inline constexpr std::string_view kMatiecBackend = "matiec";

}  // namespace kirv::validator
