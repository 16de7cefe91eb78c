/*
 * Decodes by lead byte, which fixes the sequence length and the range of the second byte; the
 * remaining bytes are then checked one at a time. The fault search steps over ASCII itself and
 * hands other positions to utf8_sequence_at, stopping at the first result that is not a character.
 */
#include <kirv/utf8.h>

namespace kirv {

namespace {

bool in(unsigned char c, unsigned char low, unsigned char high) {
    return c >= low && c <= high;
}

}  // namespace

Utf8Sequence utf8_sequence_at(std::string_view text, std::size_t index) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[index + i]); };
    // index must be below text.size(), because byte(0) is read without a check.
    const std::size_t available = text.size() - index;
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return {1, true, false};

    // The range of the second byte depends on the lead; later bytes are 80..BF.
    std::size_t length = 0;
    // Narrowed below so that E0 80 (overlong), ED A0 (a surrogate) and F4 90 (past U+10FFFF) fail
    // at their second byte.
    unsigned char second_low = 0x80, second_high = 0xBF;
    if (in(lead, 0xC2, 0xDF)) {
        length = 2;
    } else if (in(lead, 0xE0, 0xEF)) {
        length = 3;
        if (lead == 0xE0)
            second_low = 0xA0;
        if (lead == 0xED)
            second_high = 0x9F;
    } else if (in(lead, 0xF0, 0xF4)) {
        length = 4;
        if (lead == 0xF0)
            second_low = 0x90;
        if (lead == 0xF4)
            second_high = 0x8F;
    } else {
        return {1, false, false};
    }

    for (std::size_t i = 1; i < length; ++i) {
        // Tested before byte(i) is read, so a text ending in E2 82 gives {2, false, true} without
        // a read past its end.
        if (i == available)
            return {i, false, true};
        const unsigned char low = i == 1 ? second_low : 0x80;
        const unsigned char high = i == 1 ? second_high : 0xBF;
        // The failing byte is not counted: E2 28 gives length 1.
        if (!in(byte(i), low, high))
            return {i, false, false};
    }
    return {length, true, false};
}

std::string Utf8Fault::text() const {
    if (length == 0)
        return "incomplete utf-8 byte sequence from index " + std::to_string(index);
    return "invalid utf-8 sequence of " + std::to_string(length) + " bytes from index " + std::to_string(index);
}

std::optional<Utf8Fault> find_utf8_fault(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        const Utf8Sequence sequence = utf8_sequence_at(text, i);
        if (!sequence.is_character)
            return Utf8Fault{i, sequence.truncated ? 0 : sequence.length};
        i += sequence.length;
    }
    return std::nullopt;
}

}  // namespace kirv
