// Reading JSON: key order kept, repeated keys refused where asked, reader messages.
#include <kirv/json_reader.h>

#include <gtest/gtest.h>

namespace kirv {
namespace {

TEST(JsonReader, KeepsKeyOrderAndRefusesRepeatedKeysWhereAsked) {
    struct Case {
        std::string text;
        DuplicateKeys duplicates;
        std::string expected;  // the value written back compactly, or "error: …"
    };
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

TEST(JsonReader, RefusesInvalidUtf8AndWritesItWithoutThrowing) {
    const std::string bad = "\"caf\xc3\"";
    auto read = read_json(bad, DuplicateKeys::Refuse);
    ASSERT_FALSE(read.ok());
    EXPECT_TRUE(
        read.error().message.starts_with("parse error at line 1, column 6: syntax error while parsing value "
                                         "- invalid string: ill-formed UTF-8 byte"))
        << read.error().message;

    // A reply that carries invalid UTF-8 (e.g. from a file) is written with U+FFFD.
    EXPECT_EQ(to_json_text(Json{{"text", std::string("a\xff")}}), "{\"text\":\"a\xef\xbf\xbd\"}");
}

}  // namespace
}  // namespace kirv
