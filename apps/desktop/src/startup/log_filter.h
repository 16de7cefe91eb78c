// Which log records pass: filter directives read from KIRV_LOG, each `level`
// (the default for every target) or `target=level`. Without one valid
// directive only errors pass.
#pragma once

#include <spdlog/common.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace kirv {

class LogFilter {
public:
    // Parses a comma-separated directive list; every piece that does not parse
    // is reported on `errors` as "ignoring `{piece}`: {reason}" and skipped.
    static LogFilter parse(std::optional<std::string_view> spec, std::ostream& errors);

    bool enabled(std::string_view target, spdlog::level::level_enum level) const;

    // The lowest level any target lets through (for the logger's own gate).
    spdlog::level::level_enum most_verbose() const;

private:
    struct Directive {
        std::string target;  // empty: every target
        spdlog::level::level_enum level;
    };
    std::vector<Directive> m_directives;
};

// Colour unless NO_COLOR is set to a non-empty value.
bool log_colour_wanted(const char* no_color);

}  // namespace kirv
