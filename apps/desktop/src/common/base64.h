// Standard base64 (the RFC 4648 alphabet, padded), decoded strictly: no white
// space, no missing or extra padding, no stray bits in the last character.
#pragma once

#include <kirv/result.h>

#include <string>
#include <string_view>

namespace kirv {

// The decoded bytes, or the decoder's message: "invalid symbol {c} at offset {n}"
// or "invalid length or padding".
Result<std::string> decode_base64(std::string_view text);

}  // namespace kirv
