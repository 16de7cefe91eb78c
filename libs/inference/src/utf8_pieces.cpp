#include "utf8_pieces.h"

namespace kirv::inference {

namespace {

// The number of bytes of the character that `lead` opens, or 0 when it opens none.
std::size_t sequence_length(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

// Whether `byte` may follow `lead` as the second byte of its character; the
// narrower ranges exclude overlong forms, surrogates and values above U+10FFFF.
bool valid_second(unsigned char lead, unsigned char byte) {
    switch (lead) {
        case 0xE0:
            return byte >= 0xA0 && byte <= 0xBF;
        case 0xED:
            return byte >= 0x80 && byte <= 0x9F;
        case 0xF0:
            return byte >= 0x90 && byte <= 0xBF;
        case 0xF4:
            return byte >= 0x80 && byte <= 0x8F;
        default:
            return byte >= 0x80 && byte <= 0xBF;
    }
}

}  // namespace

Utf8Prefix check_utf8_prefix(std::string_view bytes) {
    Utf8Prefix result;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        const std::size_t length = sequence_length(lead);
        if (length == 0) {
            result.invalid_at = i;
            result.invalid_length = 1;
            break;
        }
        std::size_t k = 1;
        for (; k < length && i + k < bytes.size(); ++k) {
            const auto byte = static_cast<unsigned char>(bytes[i + k]);
            const bool valid = k == 1 ? valid_second(lead, byte) : (byte >= 0x80 && byte <= 0xBF);
            if (!valid) {
                result.invalid_at = i;
                result.invalid_length = k;
                break;
            }
        }
        if (result.invalid_at || k < length)
            break;  // invalid, or the valid start of a character the next piece finishes
        i += length;
    }
    result.complete = i;
    return result;
}

}  // namespace kirv::inference
