// Reading JSON: key order kept, repeated keys refused where asked, reader messages.
#include <kirv/json_reader.h>

#include <gtest/gtest.h>

namespace kirv {
namespace {

// Feeds texts to read_json and compares either the value written back by to_json_text or the error
// message. Writing the value back checks content and key order in one string comparison. The three
// tests cover repeated keys under both DuplicateKeys modes, the nesting limit of 512 levels, and
// invalid UTF-8 on the way in and on the way out.
TEST(JsonReader, KeepsKeyOrderAndRefusesRepeatedKeysWhereAsked) {
    struct Case {
        std::string text;
        DuplicateKeys duplicates;
        std::string expected;  // the value written back compactly, or "error: …"
    };
    // With Allow the last value wins, so a becomes 2. Positions count from one: the unfinished
    // object has 7 characters, so its end is reported at column 8, and the stray x stands second
    // on the third line.
    const std::vector<Case> cases{
        {R"({"z":1,"a":2,"m":{"y":true,"b":null}})", DuplicateKeys::Refuse, R"({"z":1,"a":2,"m":{"y":true,"b":null}})"},
        {R"({"a":1,"a":2})", DuplicateKeys::Allow, R"({"a":2})"},
        {R"({"a":1,"a":2})", DuplicateKeys::Refuse, "error: duplicate key `a`"},
        {R"({"routines":[{"name":"x","name":"y"}]})", DuplicateKeys::Refuse, "error: duplicate key `name`"},
        // The same key in sibling and nested objects is not a repeat.
        {R"([{"name":1},{"name":2},{"name":{"name":3}}])", DuplicateKeys::Refuse,
         R"([{"name":1},{"name":2},{"name":{"name":3}}])"},
        {R"({"a":{"b":1},"b":2})", DuplicateKeys::Refuse, R"({"a":{"b":1},"b":2})"},
        {R"({"a":{"b":1},"a":2})", DuplicateKeys::Refuse, "error: duplicate key `a`"},
        {"{\"a\":1,", DuplicateKeys::Refuse,
         "error: parse error at line 1, column 8: syntax error while parsing object key - unexpected end of input; "
         "expected string literal"},
        {"[1,\n 2,\n x]", DuplicateKeys::Allow,
         "error: parse error at line 3, column 2: syntax error while parsing value - invalid literal; last read: "
         "'2,<U+000A> x'"},
    };
    for (const auto& c : cases) {
        auto read = read_json(c.text, c.duplicates);
        EXPECT_EQ(read.ok() ? to_json_text(read.value()) : "error: " + read.error().message, c.expected) << c.text;
    }
}

TEST(JsonReader, RefusesTextNestedDeeperThanTheLimit) {
    auto arrays = [](std::size_t levels) { return std::string(levels, '[') + std::string(levels, ']'); };
    // Each level opens an object under the key k around a final 0, so two levels give
    // {"k":{"k":0}}.
    auto objects = [](std::size_t levels) {
        std::string text;
        for (std::size_t i = 0; i < levels; ++i)
            text += R"({"k":)";
        text += "0";
        return text + std::string(levels, '}');
    };
    // 100,001 elements side by side add no depth; they show that the length of a list does not
    // count towards the limit.
    std::string long_list = "0";
    for (int i = 0; i < 100'000; ++i)
        long_list += ",1";
    struct Case {
        std::string what;
        std::string text;
        bool refused;
    };
    // An outer array adds a level of its own: siblings of 511 levels reach exactly 512 and pass,
    // which works only if depth drops again when each one closes. The unclosed prefix must report
    // its depth, not the missing brackets.
    const std::vector<Case> cases{
        {"512 arrays", arrays(512), false},
        {"513 arrays", arrays(513), true},
        {"60,000 arrays", arrays(60'000), true},
        {"512 objects", objects(512), false},
        {"513 objects", objects(513), true},
        {"60,000 objects", objects(60'000), true},
        {"deep after a long list", "[" + long_list + "," + arrays(600) + "]", true},
        {"depth falls back after each sibling", "[" + arrays(511) + "," + arrays(511) + "," + objects(511) + "]",
         false},
        {"an unclosed deep prefix", std::string(70'000, '['), true},
    };
    for (const auto& c : cases) {
        // The limit must hold in both modes, with the same message.
        for (auto duplicates : {DuplicateKeys::Allow, DuplicateKeys::Refuse}) {
            auto read = read_json(c.text, duplicates);
            if (c.refused) {
                // ASSERT leaves the test here, so error() is not asked of a successful result.
                ASSERT_FALSE(read.ok()) << c.what;
                EXPECT_EQ(read.error().message, "nested deeper than 512 levels") << c.what;
            } else {
                ASSERT_TRUE(read.ok()) << c.what << ": " << read.error().message;
                // The inputs contain no spaces, so compact output must equal them byte for byte.
                EXPECT_EQ(to_json_text(read.value()), c.text) << c.what;
            }
        }
    }
}

TEST(JsonReader, RefusesInvalidUtf8AndWritesItWithoutThrowing) {
    // \xc3 opens a two-byte character, but the closing quote follows instead of a continuation
    // byte. That quote is the sixth byte, hence column 6.
    const std::string bad = "\"caf\xc3\"";
    auto read = read_json(bad, DuplicateKeys::Refuse);
    ASSERT_FALSE(read.ok());
    // Only the start of the message is compared; the rest of the wording is left open.
    EXPECT_TRUE(
        read.error().message.starts_with("parse error at line 1, column 6: syntax error while parsing value "
                                         "- invalid string: ill-formed UTF-8 byte"))
        << read.error().message;

    // A reply that carries invalid UTF-8 (e.g. from a file) is written with U+FFFD.
    EXPECT_EQ(to_json_text(Json{{"text", std::string("a\xff")}}), "{\"text\":\"a\xef\xbf\xbd\"}");
}

}  // namespace
}  // namespace kirv
