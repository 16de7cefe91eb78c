// The Unicode operations behind the checkers: lossy decoding replaces each
// maximal invalid sequence by one U+FFFD, case mapping is the full mapping,
// trimming knows every White_Space character.
#include "unicode_text.h"

#include <gtest/gtest.h>

namespace kirv::validator {
namespace {

const std::string kReplacement = "\xEF\xBF\xBD";

TEST(UnicodeText, DecodesInvalidUtf8Lossily) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"plain ASCII", "plain ASCII"},
        {"\xE2\x82\xAC and \xC3\xA9", "\xE2\x82\xAC and \xC3\xA9"},
        {std::string("a\0b", 3), std::string("a\0b", 3)},
        {"\xF0\x9F\x98", kReplacement},  // a truncated sequence is one maximal subpart
        {"a\xE2\x82z", "a" + kReplacement + "z"},
        {"\xC0\xAF", kReplacement + kReplacement},                     // an overlong form: each byte
        {"\xED\xA0\x80", kReplacement + kReplacement + kReplacement},  // a surrogate: each byte
        {"\xFF\xFE", kReplacement + kReplacement},
    };
    for (const auto& [bytes, expected] : cases) {
        EXPECT_EQ(decode_utf8_lossy(bytes), expected);
        EXPECT_EQ(is_valid_utf8(bytes), bytes == expected);
    }
}

TEST(UnicodeText, MapsCaseFullyAndTrimsUnicodeWhiteSpace) {
    EXPECT_EQ(to_upper("straße ıf ǰ ﬁ end_if"), "STRASSE IF J\xCC\x8C FI END_IF");
    EXPECT_EQ(to_lower("In File X.ST: ERROR: Ä"), "in file x.st: error: ä");
    EXPECT_EQ(to_upper(""), "");
    EXPECT_EQ(trim_white_space("\u00a0\u2003 \t msg  x \u3000\r"), "msg  x");
    EXPECT_EQ(trim_white_space(" \u200b "), "\u200b");  // a zero-width space is no White_Space
    EXPECT_EQ(trim_white_space("   "), "");
}

}  // namespace
}  // namespace kirv::validator
