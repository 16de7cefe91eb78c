/*
 * Turns the raw output of one compiler run into a report. compiler_report joins the two streams,
 * splits them into lines and passes each to read_diagnostic_line, which picks the severity from a
 * lowered copy but takes position and message from the line as written. An unreadable position
 * does not drop the finding; it becomes 0 and 0.
 */
#include "compiler_output.h"

#include "lines.h"
#include "unicode_text.h"

#include <cstdint>
#include <limits>
#include <utility>

namespace kirv::validator {

namespace {

constexpr std::string_view kErrorMarker = ": error:";
constexpr std::string_view kWarningMarker = ": warning:";

// An optional "+" and one or more ASCII digits, at most 4294967295.
std::optional<std::uint32_t> read_unsigned(std::string_view text) {
    if (text.starts_with('+'))
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        // Checked after each digit, so value fits 32 bits before the next multiplication and the
        // 64-bit arithmetic cannot wrap, however many digits follow.
        if (value > std::numeric_limits<std::uint32_t>::max())
            return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

std::string_view before_dot(std::string_view text) {
    return text.substr(0, text.find('.'));
}

// Line and column from the first segment between two colons that holds a "-";
// 0 and 0 when there is none or it does not read as two numbers.
std::pair<std::uint32_t, std::uint32_t> read_position(std::string_view line) {
    for (std::size_t colon = line.find(':'); colon != std::string_view::npos; colon = line.find(':', colon + 1)) {
        const std::size_t next = line.find(':', colon + 1);
        if (next == std::string_view::npos)
            continue;
        const std::string_view segment = line.substr(colon + 1, next - colon - 1);
        const std::size_t dash = segment.find('-');
        if (dash == std::string_view::npos)
            continue;
        auto line_number = read_unsigned(before_dot(segment.substr(0, dash)));
        auto column = read_unsigned(before_dot(segment.substr(dash + 1)));
        if (line_number && column)
            return {*line_number, *column};
        return {0, 0};
    }
    return {0, 0};
}

// The markers match in lower case only, so a line with ": Error:" keeps its whole trimmed text as
// the message.
std::string read_message(std::string_view line) {
    for (std::string_view marker : {kErrorMarker, kWarningMarker}) {
        if (std::size_t at = line.find(marker); at != std::string_view::npos)
            return std::string(trim_white_space(line.substr(at + marker.size())));
    }
    return std::string(trim_white_space(line));
}

}  // namespace

std::optional<ValidatorDiagnostic> read_diagnostic_line(std::string_view line) {
    const std::string lowered = to_lower(line);
    Severity severity;
    // Errors are tested first, so a line with both markers counts as an error.
    if (lowered.find(": error:") != std::string::npos || lowered.find(" error:") != std::string::npos)
        severity = Severity::Error;
    else if (lowered.find(": warning:") != std::string::npos || lowered.find(" warning:") != std::string::npos)
        severity = Severity::Warning;
    else
        return std::nullopt;
    const auto [line_number, column] = read_position(line);
    return ValidatorDiagnostic{severity, line_number, column, read_message(line), std::string(kMatiecBackend)};
}

ValidatorReport compiler_report(bool exited_successfully, std::string_view standard_output,
                                std::string_view standard_error) {
    // The line feed keeps an unfinished last line of standard output apart from the first line of
    // standard error.
    const std::string text = decode_utf8_lossy(standard_output) + "\n" + decode_utf8_lossy(standard_error);
    ValidatorReport report;
    report.language = kLanguage;
    report.backend = kMatiecBackend;
    bool any_error = false;
    for (std::string_view line : split_lines(text)) {
        if (auto diagnostic = read_diagnostic_line(line)) {
            any_error = any_error || diagnostic->severity == Severity::Error;
            report.diagnostics.push_back(std::move(*diagnostic));
        }
    }
    // A failed exit with no marked line gives a report that is not ok yet has no findings;
    // warnings alone do not fail it.
    report.ok = exited_successfully && !any_error;
    return report;
}

}  // namespace kirv::validator
