#include "ai/white_space.h"

#include <array>

namespace kirv {

namespace {

// The White_Space characters outside ASCII, as UTF-8.
constexpr std::array<std::string_view, 18> kWideWhiteSpace{
    "\u0085", "\u00a0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005",
    "\u2006", "\u2007", "\u2008", "\u2009", "\u200a", "\u2028", "\u2029", "\u202f", "\u205f",
};
constexpr std::string_view kIdeographicSpace = "\u3000";

bool is_ascii_white_space(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The length of the White_Space character at the start (or the end) of `text`, or 0.
std::size_t white_space_at(std::string_view text, bool at_end) {
    if (text.empty())
        return 0;
    if (is_ascii_white_space(at_end ? text.back() : text.front()))
        return 1;
    auto matches = [&](std::string_view ws) { return at_end ? text.ends_with(ws) : text.starts_with(ws); };
    for (auto ws : kWideWhiteSpace)
        if (matches(ws))
            return ws.size();
    return matches(kIdeographicSpace) ? kIdeographicSpace.size() : 0;
}

}  // namespace

std::string_view trim_unicode_white_space(std::string_view text) {
    while (std::size_t n = white_space_at(text, false))
        text.remove_prefix(n);
    while (std::size_t n = white_space_at(text, true))
        text.remove_suffix(n);
    return text;
}

}  // namespace kirv
