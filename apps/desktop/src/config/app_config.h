// The built-in application configuration: package information, the main window
// and the grants of the shell's own services. Nothing here is read at run time.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace kirv::config {

inline constexpr std::string_view kProductName = "KIRV Studio";
inline constexpr std::string_view kVersion = "0.3.4";
inline constexpr std::string_view kPackageName = "kirv-studio";
inline constexpr std::string_view kDescription = "KIRV Studio: local-first PLC AI agent for Windows";
// Names the app data directory and the web view's storage directory; never change it.
inline constexpr std::string_view kIdentifier = "io.kirv.studio";

struct WindowConfig {
    std::string_view label;
    std::string_view page;
    std::string_view title;
    int width;
    int height;
    int min_width;
    int min_height;
};

inline constexpr WindowConfig kMainWindow{"main", "index.html", kProductName, 1280, 800, 960, 600};

// The origin the embedded assets are served from.
inline constexpr std::string_view kAssetScheme = "kirv";
inline constexpr std::string_view kAssetOrigin = "kirv://localhost";
// Development builds load the page from the Vite dev server instead.
inline constexpr std::string_view kDevServerOrigin = "http://127.0.0.1:1420";

// The local model server's base URL (loopback, by host name).
inline constexpr std::string_view kModelServerUrl = "http://localhost:11434";

// The window icon: 16 x 16 RGBA, rows from the top.
inline constexpr int kIconSize = 16;
inline constexpr std::size_t kIconBytes = std::size_t{kIconSize} * kIconSize * 4;
const std::array<std::uint8_t, kIconBytes>& window_icon_rgba();

// Whether the page of window "main" may call the shell service `name`
// (e.g. "shell:dialog.open"). Everything not granted is refused.
bool service_granted(std::string_view name);

}  // namespace kirv::config
