/*
 * Decodes through libsodium into an oversized buffer, then either trims it to the decoded length
 * or turns the stopping position into a message.
 */
#include "common/base64.h"

#include <sodium.h>

namespace kirv {

Result<std::string> decode_base64(std::string_view text) {
    // Four characters hold three bytes, and the extra 3 cover the rounding: 8 characters reserve 9
    // bytes for at most 6.
    std::string bytes(text.size() / 4 * 3 + 3, '\0');
    std::size_t length = 0;
    const char* stopped = nullptr;
    const int rc = sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(),
                                     text.size(), nullptr, &length, &stopped, sodium_base64_VARIANT_ORIGINAL);
    const std::size_t read = stopped ? static_cast<std::size_t>(stopped - text.data()) : 0;
    // Because an end pointer is passed, libsodium can report success after stopping early, so the
    // position is checked too.
    if (rc != 0 || read != text.size()) {
        if (read < text.size() && text[read] != '=')
            return make_error("invalid symbol " + std::to_string(static_cast<unsigned char>(text[read])) +
                              " at offset " + std::to_string(read));
        return make_error("invalid length or padding");
    }
    bytes.resize(length);
    return bytes;
}

}  // namespace kirv
