/*
 * Turns a directive list into a filter and decides for each record whether it passes. `parse`
 * keeps the valid directives in the order given; `enabled` then picks one of them by target, while
 * `most_verbose` ignores targets and looks at levels alone. With "warn,gtk=off,gtk::x=debug", a
 * record from "gtk::x::y" needs debug, one from "gtk" never passes, one from "glib" needs warn,
 * and the most verbose level is debug.
 */
#include "startup/log_filter.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace kirv {

namespace {

// Letter case does not matter, so "WARN" reads as warn. A name outside the table, such as
// "warning", gives nullopt.
std::optional<spdlog::level::level_enum> parse_level(std::string_view text) {
    static constexpr std::array<std::pair<std::string_view, spdlog::level::level_enum>, 7> kLevels{{
        {"trace", spdlog::level::trace},
        {"debug", spdlog::level::debug},
        {"info", spdlog::level::info},
        {"warn", spdlog::level::warn},
        {"error", spdlog::level::err},
        {"critical", spdlog::level::critical},
        {"off", spdlog::level::off},
    }};
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const auto& [name, level] : kLevels)
        if (lower == name)
            return level;
    return std::nullopt;
}

bool valid_target(std::string_view target) {
    return !target.empty() && std::all_of(target.begin(), target.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-' || c == '.' || c == ':';
    });
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

}  // namespace

LogFilter LogFilter::parse(std::optional<std::string_view> spec, std::ostream& errors) {
    LogFilter filter;
    if (!spec)
        return filter;
    std::string_view rest = *spec;
    while (true) {
        auto comma = rest.find(',');
        // Without a comma `find` gives npos, and `substr` then takes the whole rest as the last
        // piece.
        std::string_view piece = rest.substr(0, comma);
        // Blank pieces, as in "info,,gtk=warn" or after a trailing comma, are skipped without a
        // report.
        if (!trim(piece).empty()) {
            std::string_view body = trim(piece);
            auto eq = body.find('=');
            if (eq == std::string_view::npos) {
                // The level is tried first, so a bare "info" sets the default, while a bare "gtk"
                // lets everything from that target through. A misspelt level that is a valid
                // target name is therefore taken as a target.
                if (auto level = parse_level(body))
                    filter.m_directives.push_back({"", *level});
                else if (valid_target(body))
                    filter.m_directives.push_back({std::string(body), spdlog::level::trace});
                else
                    errors << "ignoring `" << piece << "`: invalid target `" << body << "`\n";
            } else {
                auto target = trim(body.substr(0, eq));
                auto level_text = trim(body.substr(eq + 1));
                auto level = parse_level(level_text);
                if (!valid_target(target))
                    errors << "ignoring `" << piece << "`: invalid target `" << target << "`\n";
                else if (!level)
                    errors << "ignoring `" << piece << "`: invalid level `" << level_text << "`\n";
                else
                    filter.m_directives.push_back({std::string(target), *level});
            }
        }
        if (comma == std::string_view::npos)
            break;
        rest.remove_prefix(comma + 1);
    }
    return filter;
}

bool LogFilter::enabled(std::string_view target, spdlog::level::level_enum level) const {
    if (m_directives.empty())
        return level >= spdlog::level::err && level != spdlog::level::off;
    // The most specific matching directive wins: the longest target that is a
    // prefix of the record's target (at a segment boundary), else the default.
    const Directive* best = nullptr;
    for (const auto& d : m_directives) {
        // "gtk" matches "gtk", "gtk::window" and "gtk-x" but not "gtkfoo". The comparison of the
        // prefix also proves that the record's target is long enough for the index that follows.
        bool matches = d.target.empty() || (target.substr(0, d.target.size()) == d.target &&
                                            (target.size() == d.target.size() || target[d.target.size()] == ':' ||
                                             target[d.target.size()] == '.' || target[d.target.size()] == '-'));
        // With `>=`, the later of two directives for the same target wins.
        if (matches && (!best || d.target.size() >= best->target.size()))
            best = &d;
    }
    if (!best)
        return false;
    return best->level != spdlog::level::off && level >= best->level;
}

spdlog::level::level_enum LogFilter::most_verbose() const {
    if (m_directives.empty())
        return spdlog::level::err;
    auto lowest = spdlog::level::off;
    // `off` is the highest level, so it remains the answer only when every directive is off.
    for (const auto& d : m_directives)
        lowest = std::min(lowest, d.level);
    return lowest;
}

bool log_colour_wanted(const char* no_color) {
    return no_color == nullptr || *no_color == '\0';
}

}  // namespace kirv
