// UTF-8 on byte text that comes from outside the program (files, stored columns,
// replies): the sequence at a position, and the first place where a text stops
// being UTF-8. Well-formed means the Unicode table of well-formed
// byte sequences: no overlong forms, no surrogates, nothing past U+10FFFF.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kirv {

// The bytes at one position of a text: one whole character, or the longest
// prefix of a well-formed sequence that is all there is (at least one byte).
struct Utf8Sequence {
    std::size_t length;
    bool is_character;
    // Not a character only because the text ends inside the sequence.
    bool truncated;
};

Utf8Sequence utf8_sequence_at(std::string_view text, std::size_t index);

// Where a text fails to be UTF-8.
struct Utf8Fault {
    std::size_t index;   // first byte of the bad sequence
    std::size_t length;  // its bytes; 0 when the text ends inside the sequence

    // "invalid utf-8 sequence of {n} bytes from index {i}" or
    // "incomplete utf-8 byte sequence from index {i}".
    std::string text() const;
};

// The first fault of `text`, nothing when the whole text is UTF-8.
std::optional<Utf8Fault> find_utf8_fault(std::string_view text);

inline bool is_valid_utf8(std::string_view text) {
    return !find_utf8_fault(text);
}

}  // namespace kirv
