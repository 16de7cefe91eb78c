#include "common/uuid.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace kirv {

namespace {

void ensure_random_source() {
    // sodium_init is idempotent and thread-safe; it fails only without a usable random source.
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw std::runtime_error("the system's random source is unavailable");
}

}  // namespace

std::string new_uuid_v4() {
    ensure_random_source();
    std::array<unsigned char, 16> bytes;
    randombytes_buf(bytes.data(), bytes.size());
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0f) | 0x40);  // version 4
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80);  // variant 10

    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text.push_back('-');
        text.push_back(kHex[bytes[i] >> 4]);
        text.push_back(kHex[bytes[i] & 0x0f]);
    }
    return text;
}

}  // namespace kirv
