// How the development host gives its pages the desktop shell's interface: every
// served HTML page gets one script tag as the first child of <head>, so the
// bridge runs before the page's own scripts, as the studio's injected scripts do.
#pragma once

#include <string>
#include <string_view>

namespace kirv::devhost {

inline constexpr std::string_view kBridgePath = "/__kirv/bridge.js";
inline constexpr std::string_view kBridgeTag = "<script src=\"/__kirv/bridge.js\"></script>";

// The HTML with the bridge's tag inserted after the opening <head> tag (at the
// very start when there is none).
std::string with_bridge_tag(std::string_view html);

// The bridge script with the run's token, followed by the page services that the
// studio injects too (links, alert, confirm).
std::string bridge_script(std::string_view token);

}  // namespace kirv::devhost
