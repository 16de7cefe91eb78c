/*
 * Maps case, repairs and checks UTF-8 and trims white space with ICU. Case mapping and repair go
 * through UTF-16; each ICU conversion runs twice, first without a buffer to learn the length, then
 * to fill a string of exactly that size. Checking and trimming walk the bytes directly. ICU
 * failures and texts over the length limit leave as exceptions.
 */
#include "unicode_text.h"

#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <vector>

namespace kirv::validator {

namespace {

constexpr UChar32 kReplacement = 0xFFFD;

void check(UErrorCode status, const char* what) {
    if (U_FAILURE(status))
        throw std::runtime_error(std::string(what) + ": " + u_errorName(status));
}

int32_t length_of(std::string_view text) {
    // ICU counts in int32, so longer texts are refused before the cast. A UTF-8 text never has
    // more UTF-16 units than bytes, so the limit holds for the converted text too.
    if (text.size() > static_cast<std::size_t>(INT32_MAX / 2))
        throw std::length_error("text too long for case mapping");
    return static_cast<int32_t>(text.size());
}

std::u16string to_utf16(std::string_view utf8) {
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(nullptr, 0, &length, utf8.data(), length_of(utf8), kReplacement, nullptr, &status);
    // The measuring call has no room to write, so overflow is its normal answer for non-empty
    // output; only other failures are thrown.
    if (status != U_BUFFER_OVERFLOW_ERROR)
        check(status, "u_strFromUTF8WithSub");
    std::u16string out(static_cast<std::size_t>(length), u'\0');
    // ICU functions do nothing when handed a failed status, so the overflow must be cleared before
    // the second call.
    status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(out.data(), length, nullptr, utf8.data(), length_of(utf8), kReplacement, nullptr, &status);
    // The buffer has no room for a terminating zero; ICU reports that as a warning, which
    // U_FAILURE does not count.
    check(status, "u_strFromUTF8WithSub");
    return out;
}

std::string to_utf8(const std::u16string& utf16) {
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    const auto units = static_cast<int32_t>(utf16.size());
    u_strToUTF8(nullptr, 0, &length, utf16.data(), units, &status);
    if (status != U_BUFFER_OVERFLOW_ERROR)
        check(status, "u_strToUTF8");
    std::string out(static_cast<std::size_t>(length), '\0');
    status = U_ZERO_ERROR;
    u_strToUTF8(out.data(), length, nullptr, utf16.data(), units, &status);
    check(status, "u_strToUTF8");
    return out;
}

using CaseMapping = int32_t (*)(UChar*, int32_t, const UChar*, int32_t, const char*, UErrorCode*);

std::string map_case(std::string_view text, CaseMapping mapping) {
    const std::u16string in = to_utf16(text);
    const auto units = static_cast<int32_t>(in.size());
    UErrorCode status = U_ZERO_ERROR;
    // The mapped length must be measured because it can differ from the input's: "ß" is one unit,
    // its upper case "SS" two.
    int32_t length = mapping(nullptr, 0, in.data(), units, "", &status);
    if (status != U_BUFFER_OVERFLOW_ERROR)
        check(status, "case mapping");
    std::u16string out(static_cast<std::size_t>(length), u'\0');
    status = U_ZERO_ERROR;
    mapping(out.data(), length, in.data(), units, "", &status);
    check(status, "case mapping");
    return to_utf8(out);
}

}  // namespace

std::string to_upper(std::string_view text) {
    // An empty view may hold a null data pointer, so it is answered without calling ICU.
    if (text.empty())
        return {};
    return map_case(text, u_strToUpper);
}

std::string to_lower(std::string_view text) {
    if (text.empty())
        return {};
    return map_case(text, u_strToLower);
}

std::string decode_utf8_lossy(std::string_view bytes) {
    // Valid text, empty text included, is copied as it is and so is not bound by the length limit
    // of the conversion.
    if (is_valid_utf8(bytes))
        return std::string(bytes);
    return to_utf8(to_utf16(bytes));
}

bool is_valid_utf8(std::string_view bytes) {
    const auto* s = reinterpret_cast<const uint8_t*>(bytes.data());
    const std::size_t length = bytes.size();
    std::size_t i = 0;
    while (i < length) {
        if (s[i] < 0x80) {
            ++i;
            continue;
        }
        UChar32 c = 0;
        // U8_NEXT takes int32 indexes; step through long texts piecewise.
        const auto window = static_cast<int32_t>(std::min<std::size_t>(length - i, 8));
        // Eight bytes are enough because a UTF-8 sequence has at most four, so a window cuts one
        // only where the text itself ends. This index counts from i, not from the start of the
        // text.
        int32_t at = 0;
        U8_NEXT(s + i, at, window, c);
        if (c < 0)
            return false;
        i += static_cast<std::size_t>(at);
    }
    return true;
}

std::string_view trim_white_space(std::string_view text) {
    const auto* s = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = length_of(text);
    int32_t begin = 0;
    while (begin < length) {
        int32_t next = begin;
        UChar32 c = 0;
        U8_NEXT(s, next, length, c);
        // An invalid sequence ends the trimming and stays in the result.
        if (c < 0 || !u_isUWhiteSpace(c))
            break;
        begin = next;
    }
    int32_t end = length;
    while (end > begin) {
        int32_t previous = end;
        UChar32 c = 0;
        // With begin as the lower limit, the backward step cannot enter what was trimmed in front.
        // In a text of white space alone begin has reached the end, so this loop does not run and
        // the result is empty.
        U8_PREV(s, begin, previous, c);
        if (c < 0 || !u_isUWhiteSpace(c))
            break;
        end = previous;
    }
    // For " ab " begin is 1 and end is 3, which gives the two bytes "ab". The view points into the
    // caller's text, which must outlive it.
    return text.substr(static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin));
}

}  // namespace kirv::validator
