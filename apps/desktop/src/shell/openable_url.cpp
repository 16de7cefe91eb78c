/*
 * Decides whether a URL may be opened: its scheme must be one of four, in upper or lower case, and
 * it must hold no control characters.
 */
#include "shell/shell.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace kirv {

bool is_openable_url(const std::string& url) {
    auto colon = url.find(':');
    if (colon == std::string::npos || colon == 0)
        return false;
    std::string scheme = url.substr(0, colon);
    // Taking the character as unsigned matters: `tolower` is undefined for negative values other
    // than EOF.
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    static constexpr std::array<std::string_view, 4> kSchemes{"http", "https", "mailto", "tel"};
    if (std::find(kSchemes.begin(), kSchemes.end(), scheme) == kSchemes.end())
        return false;
    // Control characters never belong in a URL handed to another program.
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

}  // namespace kirv
