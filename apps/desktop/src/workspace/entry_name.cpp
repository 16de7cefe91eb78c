/*
 * Cleans a typed name in a fixed series of steps, each working on the result of the one before.
 * The text is decoded into code points that remember their byte positions, so tests look at whole
 * characters while cuts are made on the original bytes. The trimming helpers return views into
 * their argument, which must therefore outlive them.
 */
#include "workspace/entry_name.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <vector>

namespace kirv {

namespace {

// One character of the text and where its bytes are.
struct Character {
    UChar32 code;
    std::size_t begin;
    std::size_t end;
};

std::vector<Character> characters(std::string_view text) {
    std::vector<Character> out;
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    int32_t at = 0;
    while (at < length) {
        const int32_t begin = at;
        UChar32 code = 0;
        // Moves `at` past one character. For malformed UTF-8 it sets `code` to a negative value,
        // which the tests below have to allow for.
        U8_NEXT(bytes, at, length, code);
        out.push_back({code, static_cast<std::size_t>(begin), static_cast<std::size_t>(at)});
    }
    return out;
}

// Negative codes fall under the first test, so malformed bytes become "-" as well. The limit of
// 0x80 protects the cast: U+012A cut down to one byte would be 0x2A, which is "*".
bool is_reserved(UChar32 code) {
    static constexpr std::string_view kReserved = "\"*/:<>?\\|";
    return code < 0x20 || (code < 0x80 && kReserved.find(static_cast<char>(code)) != std::string_view::npos);
}

bool is_white_space(UChar32 code) {
    return code >= 0 && u_isUWhiteSpace(code);
}

std::string_view trim_white_space(std::string_view text) {
    auto chars = characters(text);
    std::size_t first = 0;
    while (first < chars.size() && is_white_space(chars[first].code))
        ++first;
    std::size_t last = chars.size();
    while (last > first && is_white_space(chars[last - 1].code))
        --last;
    if (first == last)
        return {};
    return text.substr(chars[first].begin, chars[last - 1].end - chars[first].begin);
}

std::string_view trim_end_white_space(std::string_view text) {
    auto chars = characters(text);
    std::size_t last = chars.size();
    while (last > 0 && is_white_space(chars[last - 1].code))
        --last;
    return text.substr(0, last == 0 ? 0 : chars[last - 1].end);
}

// Upper-cases ASCII letters only, independent of the locale. "com1" matches, while "COM0" and
// "COM10" do not: the first fails the digit range, the second the length of four.
bool is_device_name(std::string_view stem) {
    std::string upper(stem);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    static constexpr std::array<std::string_view, 4> kPlain{"CON", "PRN", "AUX", "NUL"};
    if (std::find(kPlain.begin(), kPlain.end(), upper) != kPlain.end())
        return true;
    return upper.size() == 4 && (upper.starts_with("COM") || upper.starts_with("LPT")) && upper[3] >= '1' &&
           upper[3] <= '9';
}

}  // namespace

std::string sanitize_entry_name(std::string_view name) {
    // 1 and 2: reserved characters to "-", runs of "-" to one.
    std::string replaced;
    replaced.reserve(name.size());
    for (const Character& c : characters(name)) {
        // Hyphens that were typed count too, so "a/-b" becomes "a-b". A tab is below U+0020 and
        // turns into a hyphen here, before trimming, so "\tPlan" gives "-Plan".
        const bool hyphen = is_reserved(c.code) || c.code == '-';
        if (hyphen) {
            if (replaced.empty() || replaced.back() != '-')
                replaced.push_back('-');
        } else {
            replaced.append(name.substr(c.begin, c.end - c.begin));
        }
    }

    // 3: trim, drop the dots at the end, trim again.
    std::string_view trimmed = trim_white_space(replaced);
    // Comparing single bytes is enough, because in UTF-8 the byte of "." never occurs inside a
    // longer character.
    while (!trimmed.empty() && trimmed.back() == '.')
        trimmed.remove_suffix(1);
    trimmed = trim_white_space(trimmed);

    // 4: nothing left, or only dots and white space (which would name the folder
    // itself or its parent, or nothing once Windows drops them).
    const auto chars_left = characters(trimmed);
    // `all_of` is true for an empty list, which covers the case of nothing left. ". ." also ends
    // here: one dot and the space are removed above, and the remaining "." is caught.
    if (std::all_of(chars_left.begin(), chars_left.end(),
                    [](const Character& c) { return c.code == '.' || is_white_space(c.code); }))
        return "Project";

    // 5: device names.
    if (is_device_name(trimmed.substr(0, trimmed.find('.'))))
        return std::string(trimmed) + " project";

    // 6: at most 80 characters.
    auto chars = characters(trimmed);
    // Index 79 is the 80th character; cutting at its end byte never splits a character. The cut
    // can leave white space at the end, hence the second trim.
    if (chars.size() > 80)
        return std::string(trim_end_white_space(trimmed.substr(0, chars[79].end)));
    return std::string(trimmed);
}

}  // namespace kirv
