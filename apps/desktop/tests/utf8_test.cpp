// UTF-8 validity of text from outside the program.
#include <kirv/utf8.h>

#include <gtest/gtest.h>

namespace kirv {
namespace {

TEST(Utf8, AcceptsWellFormedTextOnly) {
    const std::vector<std::pair<std::string, bool>> cases{
        {"", true},
        {"TON_1.PRE := 500;", true},
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x94\xa7", true},  // é € 🔧
        {std::string("a\0b", 3), true},
        {"\xef\xbf\xbf", true},      // U+FFFF
        {"\xf4\x8f\xbf\xbf", true},  // U+10FFFF
        {"\xff", false},
        {"caf\xc3", false},           // truncated at the end
        {"\xe2\x82", false},          // truncated
        {"\xc0\xaf", false},          // overlong "/"
        {"\xe0\x80\xaf", false},      // overlong
        {"\xed\xa0\x80", false},      // surrogate U+D800
        {"\xf4\x90\x80\x80", false},  // above U+10FFFF
        {"\x80 continuation first", false},
    };
    for (const auto& [text, valid] : cases)
        EXPECT_EQ(is_valid_utf8(text), valid) << ::testing::PrintToString(text);
}

}  // namespace
}  // namespace kirv
