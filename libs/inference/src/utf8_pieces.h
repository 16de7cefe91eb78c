// UTF-8 checking of text that arrives in pieces.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace kirv::inference {

struct Utf8Prefix {
    // The length of the longest prefix made of whole, valid characters.
    std::size_t complete = 0;
    // Where the first character that can never be UTF-8 starts (always equal to
    // `complete`); none when the bytes after `complete` are the valid start of
    // an unfinished character.
    std::optional<std::size_t> invalid_at;
    // The bytes of that bad sequence: the lead byte and the continuation bytes
    // that fit it before the byte that does not.
    std::size_t invalid_length = 0;
};

// Checks `bytes` (shortest forms only, no surrogates, nothing above U+10FFFF).
Utf8Prefix check_utf8_prefix(std::string_view bytes);

}  // namespace kirv::inference
