/*
 * Works on plain text without parsing HTML: one function finds the spot for the script tag, the
 * other assembles the script that the tag loads.
 */
#include "devhost/page_injection.h"

#include "page_scripts.h"

#include <algorithm>
#include <cctype>

namespace kirv::devhost {

namespace {

// The position just after the opening <head ...> tag, or 0.
std::size_t after_head_tag(std::string_view html) {
    // The copy has the same length as the HTML, so a position found in it also holds in the
    // original, and <HEAD> is found as well.
    std::string lower(html.size(), '\0');
    std::transform(html.begin(), html.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (std::size_t at = lower.find("<head"); at != std::string::npos; at = lower.find("<head", at + 1)) {
        // The character after the five of "<head" decides whether the tag name ends there. When
        // the text stops at that point, the zero character fails both tests.
        const char next = at + 5 < lower.size() ? lower[at + 5] : '\0';
        if (next != '>' && !std::isspace(static_cast<unsigned char>(next)))
            continue;  // <header> and the like
        auto close = lower.find('>', at);
        // For "<head>" at position 0 the bracket is at 5 and the answer is 6. A tag that is never
        // closed counts as no head at all.
        return close == std::string::npos ? 0 : close + 1;
    }
    return 0;
}

}  // namespace

std::string with_bridge_tag(std::string_view html) {
    std::string out(html);
    out.insert(after_head_tag(html), kBridgeTag);
    return out;
}

std::string bridge_script(std::string_view token) {
    std::string bridge(page_scripts::kHttpBridge);
    constexpr std::string_view kPlaceholder = "__KIRV_CHANNEL_TOKEN__";
    // Only the first occurrence is replaced, so the bridge source must name the placeholder once,
    // where the token is used.
    if (auto at = bridge.find(kPlaceholder); at != std::string::npos)
        bridge.replace(at, kPlaceholder.size(), token);
    return bridge + "\n" + std::string(page_scripts::kPageServices);
}

}  // namespace kirv::devhost
