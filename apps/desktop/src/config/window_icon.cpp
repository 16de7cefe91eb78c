/*
 * Builds the window's icon at compile time from a 16 by 16 character drawing, expanding each
 * character into red, green, blue and alpha bytes, and hands out that one constant array by
 * reference.
 */
#include "config/app_config.h"

namespace kirv::config {

namespace {

// '.' transparent, 't' teal tile, 'w' white ladder rails and rungs.
constexpr char kArt[] =
    "................"
    ".tttttttttttttt."
    "tttttttttttttttt"
    "ttwwttttttttwwtt"
    "ttwwttttttttwwtt"
    "ttwwwwwwwwwwwwtt"
    "ttwwttttttttwwtt"
    "ttwwttttttttwwtt"
    "ttwwwwwwwwwwwwtt"
    "ttwwttttttttwwtt"
    "ttwwttttttttwwtt"
    "ttwwwwwwwwwwwwtt"
    "ttwwttttttttwwtt"
    "ttwwttttttttwwtt"
    "tttttttttttttttt"
    ".tttttttttttttt.";

constexpr std::array<std::uint8_t, kIconBytes> make_icon() {
    std::array<std::uint8_t, kIconBytes> rgba{};
    for (std::size_t i = 0; i < kIconBytes / 4; ++i) {
        // A character other than 't' or 'w' keeps all four bytes at zero, which is a fully
        // transparent pixel.
        std::uint8_t r = 0, g = 0, b = 0, a = 0;
        if (kArt[i] == 't') {
            r = 0x0f;
            g = 0x76;
            b = 0x6e;
            a = 0xff;
        }
        if (kArt[i] == 'w') {
            r = 0xf8;
            g = 0xfa;
            b = 0xfc;
            a = 0xff;
        }
        rgba[i * 4 + 0] = r;
        rgba[i * 4 + 1] = g;
        rgba[i * 4 + 2] = b;
        rgba[i * 4 + 3] = a;
    }
    return rgba;
}

constexpr auto kIcon = make_icon();
// The string's closing zero accounts for the + 1: 16 rows of 16 characters make 257 bytes, so a
// dropped character stops the build.
static_assert(sizeof(kArt) == kIconBytes / 4 + 1);

}  // namespace

const std::array<std::uint8_t, kIconBytes>& window_icon_rgba() {
    return kIcon;
}

}  // namespace kirv::config
