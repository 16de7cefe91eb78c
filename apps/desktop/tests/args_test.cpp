// Strict argument decoding: every reader against the JSON values it must accept or refuse.
#include "dispatch/args.h"

#include <gtest/gtest.h>

#include <limits>

namespace kirv {
namespace {

// Checks how Args turns JSON command arguments into typed values, and the exact wording when it
// refuses one. Each row of a table pairs JSON text with a reader lambda; the lambda calls one Args
// method and passes its Result to a show overload, which flattens value, absence or error into a
// string that can be compared. That lets readers of different return types share one loop. The
// second test skips the table and checks the readers that take a caller's decoder.
struct Case {
    const char* what;
    const char* args;
    // Renders the decoded value, or the refusal text.
    std::function<std::string(const Args&)> read;
    // Compared as a whole string, so a change in the wording of a refusal fails the row just as a
    // wrong value does.
    std::string expected;
};

// Flattens a Result to text. A refusal gets the prefix "error: ", so it can't be mistaken for a
// decoded number or boolean.
template<typename T>
std::string show(const Result<T>& r) {
    if (!r.ok())
        return "error: " + r.error().message;
    // The branches must be chosen at compile time, because std::to_string has no overload for
    // std::string. A bool has its own branch since std::to_string would print it as 1 or 0. Floats
    // come out with six decimals, so 0.25 reads "0.250000".
    if constexpr (std::is_same_v<T, std::string>)
        return r.value();
    else if constexpr (std::is_same_v<T, bool>)
        return r.value() ? "true" : "false";
    else if constexpr (std::is_same_v<T, float>)
        return std::to_string(r.value());
    else
        return std::to_string(r.value());
}

// Overload for the optional readers. It is more specialised than the one above, so overload
// resolution picks it for a Result that holds an optional.
template<typename T>
std::string show(const Result<std::optional<T>>& r) {
    if (!r.ok())
        return "error: " + r.error().message;
    // An absent key and an explicit null both arrive here as a successful but empty optional,
    // which is why both rows expect "none" and not an error.
    if (!r.value())
        return "none";
    // Wraps the inner value in a plain Result again, so an optional value prints exactly as a
    // required one does.
    return show(Result<T>(*r.value()));
}

// Refusals fall into three kinds: a required key that isn't there, a value of the wrong JSON type,
// and a number of a usable type that is out of range. All three name the key and the command in
// the same prefix.
TEST(Args, DecodesStrictlyAndNamesTheFailingKey) {
    // The numeric rows sit on both sides of each bound. For u32, 4294967295 is accepted while
    // 4294967296 and -1 are an "invalid value", yet 1.5 is an "invalid type". For f32, the integer
    // 1 is accepted, and 1e308, which fits a double but not a float, is refused rather than turned
    // into infinity.
    const std::vector<Case> cases{
        {"text", R"({"key":"a"})", [](const Args& a) { return show(a.text("key")); }, "a"},
        {"missing text", R"({})", [](const Args& a) { return show(a.text("key")); },
         "error: invalid args `key` for command `cmd`: command cmd missing required key key"},
        {"null for a required key is a type mismatch", R"({"key":null})",
         [](const Args& a) { return show(a.text("key")); },
         "error: invalid args `key` for command `cmd`: invalid type: null, expected a string"},
        {"number for text", R"({"key":5})", [](const Args& a) { return show(a.text("key")); },
         "error: invalid args `key` for command `cmd`: invalid type: integer `5`, expected a string"},
        {"not an object: every required key missing", R"([1,2])", [](const Args& a) { return show(a.text("key")); },
         "error: invalid args `key` for command `cmd`: command cmd missing required key key"},
        {"optional absent", R"({})", [](const Args& a) { return show(a.optional_text("projectId")); }, "none"},
        {"optional null", R"({"projectId":null})", [](const Args& a) { return show(a.optional_text("projectId")); },
         "none"},
        {"optional wrong type", R"({"projectId":true})",
         [](const Args& a) { return show(a.optional_text("projectId")); },
         "error: invalid args `projectId` for command `cmd`: invalid type: boolean `true`, expected a string"},
        {"boolean", R"({"collapsed":false})", [](const Args& a) { return show(a.boolean("collapsed")); }, "false"},
        {"text \"true\" is not a boolean", R"({"collapsed":"true"})",
         [](const Args& a) { return show(a.boolean("collapsed")); },
         "error: invalid args `collapsed` for command `cmd`: invalid type: string \"true\", expected a boolean"},
        {"u32 upper bound", R"({"n":4294967295})", [](const Args& a) { return show(a.u32("n")); }, "4294967295"},
        {"u32 zero", R"({"n":0})", [](const Args& a) { return show(a.u32("n")); }, "0"},
        {"u32 past the bound", R"({"n":4294967296})", [](const Args& a) { return show(a.u32("n")); },
         "error: invalid args `n` for command `cmd`: invalid value: integer `4294967296`, expected u32"},
        {"u32 negative", R"({"n":-1})", [](const Args& a) { return show(a.optional_u32("n")); },
         "error: invalid args `n` for command `cmd`: invalid value: integer `-1`, expected u32"},
        {"u32 float", R"({"n":1.5})", [](const Args& a) { return show(a.optional_u32("n")); },
         "error: invalid args `n` for command `cmd`: invalid type: floating point `1.5`, expected u32"},
        {"u32 as text", R"({"n":"7"})", [](const Args& a) { return show(a.u32("n")); },
         "error: invalid args `n` for command `cmd`: invalid type: string \"7\", expected u32"},
        {"f32 from an integer", R"({"t":1})", [](const Args& a) { return show(a.f32("t")); }, "1.000000"},
        {"f32 from a float", R"({"t":0.25})", [](const Args& a) { return show(a.optional_f32("t")); }, "0.250000"},
        {"f32 from text", R"({"t":"0.2"})", [](const Args& a) { return show(a.optional_f32("t")); },
         "error: invalid args `t` for command `cmd`: invalid type: string \"0.2\", expected f32"},
        {"f32 largest float", R"({"t":3.4028234663852886e38})", [](const Args& a) { return show(a.f32("t")); },
         std::to_string(std::numeric_limits<float>::max())},
        {"f32 smallest float", R"({"t":-3.4028234663852886e38})", [](const Args& a) { return show(a.f32("t")); },
         std::to_string(-std::numeric_limits<float>::max())},
        {"f32 past the float range", R"({"t":1e308})", [](const Args& a) { return show(a.f32("t")); },
         "error: invalid args `t` for command `cmd`: invalid value: floating point `1e+308`, expected f32"},
        {"f32 past the negative float range", R"({"t":-3.5e38})",
         [](const Args& a) { return show(a.optional_f32("t")); },
         "error: invalid args `t` for command `cmd`: invalid value: floating point `-3.5e+38`, expected f32"},
        {"unknown keys are ignored", R"({"key":"v","other":1})", [](const Args& a) { return show(a.text("key")); },
         "v"},
    };
    for (const auto& c : cases) {
        Args args("cmd", Json::parse(c.args));
        // The row's description is streamed into the failure message, since all rows share this
        // one line.
        EXPECT_EQ(c.read(args), c.expected) << c.what;
    }
}

// The decoder reports only its own detail, "expected a list"; the reader adds the key and the
// command in front. A missing key is refused with the same text as for the plain readers.
TEST(Args, StructuredArgumentsCarryTheDecodersDetail) {
    // A small decoder that accepts arrays and answers their length, so that a success can be told
    // apart by its number.
    std::function<Result<int>(const Json&)> decode = [](const Json& v) -> Result<int> {
        if (!v.is_array())
            return make_error("expected a list");
        return static_cast<int>(v.size());
    };
    // Three elements go in, so the decoder's answer is 3.
    EXPECT_EQ(Args("c", Json::parse(R"({"messages":[1,2,3]})")).structured<int>("messages", decode).value(), 3);
    // An empty object is present but not an array, so the message comes from the decoder and not
    // from the missing key check.
    EXPECT_EQ(Args("c", Json::parse(R"({"messages":{}})")).structured<int>("messages", decode).error().message,
              "invalid args `messages` for command `c`: expected a list");
    EXPECT_EQ(Args("c", Json::object()).structured<int>("messages", decode).error().message,
              "invalid args `messages` for command `c`: command c missing required key messages");

    // Optional: absent or null is none; a present value goes through the decoder.
    EXPECT_EQ(Args("c", Json::object()).optional_structured<int>("filters", decode).value(), std::nullopt);
    EXPECT_EQ(Args("c", Json::parse(R"({"filters":null})")).optional_structured<int>("filters", decode).value(),
              std::nullopt);
    // One element decodes to 1. The 5 in the next check is present and not null, so it reaches the
    // decoder and is refused instead of counting as none.
    EXPECT_EQ(Args("c", Json::parse(R"({"filters":[1]})")).optional_structured<int>("filters", decode).value(), 1);
    EXPECT_EQ(Args("c", Json::parse(R"({"filters":5})")).optional_structured<int>("filters", decode).error().message,
              "invalid args `filters` for command `c`: expected a list");
}

}  // namespace
}  // namespace kirv
