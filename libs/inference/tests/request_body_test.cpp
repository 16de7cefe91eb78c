// The chat request body byte for byte: key order, options only when given, the
// temperature's shortest 32-bit text, and string escaping.
#include "kirv/inference/chat_request.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <regex>

namespace kirv::inference {
namespace {

// Compares request bodies with literal text, because comparing parsed values would hide key order,
// spacing and the form of numbers. The number writer is then tested by itself, first on chosen
// floats and then on random ones. In both places a float that JSON can't express becomes `null`.
TEST(ChatRequestBody, WritesTheKeysInOrderAndOptionsOnlyWhenGiven) {
    const std::vector<ChatTurn> turns{
        {ChatRole::System, "be terse"}, {ChatRole::User, "hi"}, {ChatRole::Assistant, "yo"}};
    const std::string messages = R"("messages":[{"role":"system","content":"be terse"},{"role":"user","content":"hi"},)"
                                 R"({"role":"assistant","content":"yo"}])";
    struct Case {
        ChatRequest request;
        std::string body;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Given and absent differ: a `num_predict` of 0 is written, a missing one leaves no key, and a
    // NaN temperature keeps its key with `null`. 4294967295 is the largest unsigned 32-bit value
    // and would turn negative in a signed one. `options` stays as `{}` when empty.
    const std::vector<Case> cases{
        {{"m", turns, std::nullopt, std::nullopt}, R"({"model":"m",)" + messages + R"(,"stream":true,"options":{}})"},
        {{"qwen2.5-coder:14b", turns, 6000, 0.2f},
         R"({"model":"qwen2.5-coder:14b",)" + messages +
             R"(,"stream":true,"options":{"num_predict":6000,"temperature":0.2}})"},
        {{"m", turns, 0, std::nullopt},
         R"({"model":"m",)" + messages + R"(,"stream":true,"options":{"num_predict":0}})"},
        {{"m", turns, std::nullopt, nan},
         R"({"model":"m",)" + messages + R"(,"stream":true,"options":{"temperature":null}})"},
        {{"m", turns, 4294967295u, 1.0f},
         R"({"model":"m",)" + messages + R"(,"stream":true,"options":{"num_predict":4294967295,"temperature":1}})"},
        {{"", {}, std::nullopt, std::nullopt}, R"({"model":"","messages":[],"stream":true,"options":{}})"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(chat_request_body(c.request), c.body);
}

TEST(ChatRequestBody, EscapesOnlyWhatJsonRequires) {
    ChatRequest request{"m\"x", {{ChatRole::User, "say \"hi\" \\ then\nnext\x01\b\t\f\r\x1f / é 漢 \x7f"}}, {}, {}};
    EXPECT_EQ(chat_request_body(request),
              "{\"model\":\"m\\\"x\",\"messages\":[{\"role\":\"user\",\"content\":"
              "\"say \\\"hi\\\" \\\\ then\\nnext\\u0001\\b\\t\\f\\r\\u001f / é 漢 \x7f\"}],"
              "\"stream\":true,\"options\":{}}");
}

TEST(ShortestF32Text, IsTheShortestTextThatReadsBackAsTheSameFloat) {
    // Widened to a double, 0.2f would print as 0.20000000298023224; the shortest form needs only
    // enough digits to identify the float.
    const std::vector<std::pair<float, std::string>> cases{
        {0.2f, "0.2"},
        {0.7f, "0.7"},
        {1.0f, "1"},
        {0.0f, "0"},
        {-0.5f, "-0.5"},
        {1e-7f, "1e-07"},
        {3.4028235e38f, "3.4028235e+38"},
        {std::numeric_limits<float>::infinity(), "null"},
        {-std::numeric_limits<float>::infinity(), "null"},
        {std::numeric_limits<float>::quiet_NaN(), "null"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(shortest_f32_text(value), text) << value;

    // Every finite value reads back exactly and is written in JSON's number syntax.
    const std::regex json_number(R"(-?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?)");
    // The fixed seed gives the same values in each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::uniform_int_distribution<std::uint32_t> bits;
    for (int i = 0; i < 20000; ++i) {
        float value;
        const std::uint32_t pattern = bits(random);
        // Random bit patterns reach very small and very large exponents and both signs, which a
        // uniform range of values would hardly touch.
        std::memcpy(&value, &pattern, sizeof value);
        // Infinities and NaN are written as `null`, which can't be read back as a number.
        if (!std::isfinite(value))
            continue;
        const std::string text = shortest_f32_text(value);
        ASSERT_EQ(std::strtof(text.c_str(), nullptr), value) << text;
        ASSERT_TRUE(std::regex_match(text, json_number)) << text;
    }
}

}  // namespace
}  // namespace kirv::inference
