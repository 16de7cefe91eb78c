// The reply body fed piece by piece: line splitting, UTF-8 across pieces, and
// each line read as a chunk or a JSON error.
#include "kirv/inference/ndjson.h"

#include <kirv/utf8.h>

#include <gtest/gtest.h>

namespace kirv::inference {
namespace {

// Runs tables of cases through `ReplyDecoder` and compares the resulting items as text. `decode`
// makes a new decoder for each case, feeds the pieces in order and then finishes, so no carried
// bytes pass between cases. The tables show two kinds of failure: a line with bad JSON costs one
// item and decoding goes on, while bytes that aren't UTF-8 end the sequence. The last test calls
// the UTF-8 fault search directly, without the decoder.
std::string show(const StreamItem& item) {
    if (const auto* error = std::get_if<InferenceError>(&item))
        return error->display_text();
    const auto& chunk = std::get<ChatChunk>(item);
    return "delta [" + chunk.delta + "]" + (chunk.finish_reason ? " " + *chunk.finish_reason : "");
}

// Feeds `pieces` in order, then ends the body; answers every item shown.
std::vector<std::string> decode(const std::vector<std::string>& pieces) {
    // The decoder holds the unfinished line and the byte position between calls, and each call
    // appends to the same `items`.
    ReplyDecoder decoder;
    std::vector<StreamItem> items;
    for (const auto& piece : pieces)
        decoder.feed(piece, items);
    // Needed to notice a body that stops inside a character; no later piece would reveal it.
    decoder.finish(items);
    std::vector<std::string> shown;
    for (const auto& item : items)
        shown.push_back(show(item));
    return shown;
}

// The lengths matter to the byte indexes expected below: `kHel` has 61 bytes and `kLo` 41, each
// without its line feed.
const std::string kHel = R"({"message":{"role":"assistant","content":"Hel"},"done":false})";
const std::string kLo = R"({"message":{"content":"lo"},"done":false})";
const std::string kDone = R"({"message":{"content":""},"done":true,"done_reason":"stop"})";

TEST(ReplyDecoder, SplitsLinesAsThePiecesArrive) {
    struct Case {
        const char* name;
        std::vector<std::string> pieces;
        std::vector<std::string> items;
    };
    // A line becomes an item only when its line feed arrives, wherever the pieces are cut; this is
    // also why an unended last line gives nothing. All carriage returns before the line feed are
    // dropped, two in one case, and a line left empty gives no item. Spaces inside a string or
    // after the object do no harm.
    const std::vector<Case> cases{
        {"one line per piece", {kHel + "\n", kLo + "\n", kDone + "\n"}, {"delta [Hel]", "delta [lo]", "delta [] stop"}},
        {"lines cut anywhere",
         {kHel.substr(0, 7), kHel.substr(7) + "\n" + kLo.substr(0, 3), kLo.substr(3) + "\n"},
         {"delta [Hel]", "delta [lo]"}},
        {"CR LF like LF", {kHel + "\r\n" + kLo + "\r\r\n"}, {"delta [Hel]", "delta [lo]"}},
        {"blank lines between chunks",
         {"\n\r\n" + kHel + "\n\n", "\r\n\n" + kLo + "\n"},
         {"delta [Hel]", "delta [lo]"}},
        {"a last line without a line feed is dropped", {kHel + "\n" + kLo}, {"delta [Hel]"}},
        {"lines after done still come", {kDone + "\n" + kHel + "\n"}, {"delta [] stop", "delta [Hel]"}},
        {"message null or absent",
         {R"({"message":null,"done":false})"
          "\n"
          R"({"done":false,"extra":[1]})"
          "\n"},
         {"delta []", "delta []"}},
        {"white space inside a line is kept",
         {R"({"message":{"content":"  a \n"},"done":false}  )"
          "\n"},
         {"delta [  a \n]"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decode(c.pieces), c.items) << c.name;
}

TEST(ReplyDecoder, CarriesACharacterSplitAcrossPiecesAndRefusesBytesThatAreNotUtf8) {
    // Holds characters of two, three and four bytes side by side, so one line serves all the
    // splitting cases.
    const std::string line = R"({"message":{"content":"é漢😀"},"done":false})"
                             "\n";
    // The bytes from here are é at e and e+1, 漢 at e+2 to e+4, and 😀 at e+5 to e+8. A cut at e+1,
    // e+3 or e+4 therefore falls inside a character, and the last bytes are fed one at a time up
    // to e+8.
    const std::size_t e = line.find("é");
    struct Case {
        const char* name;
        std::vector<std::string> pieces;
        std::vector<std::string> items;
    };
    // Indexes count from the start of the body, not of the piece: 0xff follows 62 + 42 bytes,
    // hence 104. The whole `kLo` line before it in the same piece is lost too, and the piece after
    // it gives nothing. For "ab", then e6 bc, then "A", the fault starts at 2, in an earlier
    // piece, and spans the two bytes that fitted. A body that ends after e6 bc is reported as
    // incomplete instead, because those bytes could still have been continued.
    const std::vector<Case> cases{
        {"two-byte character split", {line.substr(0, e + 1), line.substr(e + 1)}, {"delta [é漢😀]"}},
        {"three-byte character split twice",
         {line.substr(0, e + 3), line.substr(e + 3, 1), line.substr(e + 4)},
         {"delta [é漢😀]"}},
        {"four-byte character one byte at a time",
         {line.substr(0, e + 5), line.substr(e + 5, 1), line.substr(e + 6, 1), line.substr(e + 7, 1),
          line.substr(e + 8, 1), line.substr(e + 9)},
         {"delta [é漢😀]"}},
        {"a byte that is never UTF-8 ends the sequence",
         {kHel + "\n", kLo + "\n\xff" + kLo + "\n", kHel + "\n"},
         {"delta [Hel]", "Stream parsing error: invalid utf-8: invalid utf-8 sequence of 1 bytes from index 104"}},
        {"a lead byte carried over, then a byte that does not continue it",
         {"ab", "\xe6\xbc", "A\n"},
         {"Stream parsing error: invalid utf-8: invalid utf-8 sequence of 2 bytes from index 2"}},
        {"an overlong form",
         {"\xc0\xaf\n"},
         {"Stream parsing error: invalid utf-8: invalid utf-8 sequence of 1 bytes from index 0"}},
        {"a surrogate",
         {"ab\xed\xa0\x80\n"},
         {"Stream parsing error: invalid utf-8: invalid utf-8 sequence of 1 bytes from index 2"}},
        {"the body ends inside a character",
         {kHel + "\n" + "\xe6\xbc"},
         {"delta [Hel]", "Stream parsing error: invalid utf-8: incomplete utf-8 byte sequence from index 62"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decode(c.pieces), c.items) << c.name;
}

TEST(ReplyDecoder, ReadsEachLineAsAChunkOrAJsonErrorAndGoesOn) {
    struct Case {
        std::string line;
        std::string item;
    };
    // For a shape error the column is the length of the line: `[1,2]` gives 5. A syntax error
    // names the place where parsing stopped, in "not json" the second character, since "no" can't
    // become `null`. The duplicate key message has no position.
    const std::vector<Case> cases{
        {R"({"error":"model 'x' not found"})", "JSON error: missing field `done` at line 1, column 31"},
        {R"({"message":{"role":"assistant"},"done":false})",
         "JSON error: missing field `content` at line 1, column 45"},
        {R"({"message":{"content":7},"done":false})",
         "JSON error: invalid type: integer `7`, expected a string at line 1, column 38"},
        {R"({"message":"hi","done":false})",
         "JSON error: invalid type: string \"hi\", expected a message object at line 1, column 29"},
        {R"({"message":{"content":"a"},"done":"yes"})",
         "JSON error: invalid type: string \"yes\", expected a boolean at line 1, column 40"},
        {R"([1,2])", "JSON error: invalid type: sequence, expected a reply line object at line 1, column 5"},
        {R"({"done":false,"done":true})", "JSON error: duplicate key `done`"},
        {R"({"message":{"content":"a","content":"b"},"done":false})", "JSON error: duplicate key `content`"},
        {"not json",
         "JSON error: parse error at line 1, column 2: syntax error while parsing value - invalid literal; last read: "
         "'no'"},
    };
    for (const auto& c : cases) {
        // The good line that follows shows that an error leaves the decoder ready for the next
        // line.
        auto items = decode({c.line + "\n" + kLo + "\n"});
        // Must be an ASSERT, as both items are indexed below.
        ASSERT_EQ(items.size(), 2u) << c.line;
        EXPECT_EQ(items[0], c.item) << c.line;
        EXPECT_EQ(items[1], "delta [lo]") << c.line;
    }
}

// The splitter keeps the whole characters and carries a character cut off at the
// end (a fault of length 0) to the next piece; any other fault is an error.
TEST(Utf8Prefix, FindsTheWholeCharactersAndTheFirstFault) {
    struct Case {
        std::string bytes;
        std::size_t complete;
        std::optional<std::size_t> invalid_at;
        std::size_t invalid_length;
    };
    // The invalid length covers only the bytes that fitted: f0 9f 98 before "A" gives 3, while f4
    // 90 gives 1 because the second byte is already out of range. That "A" is a separate literal
    // because it would otherwise be read as another digit of the hex escape.
    const std::vector<Case> cases{
        {"", 0, std::nullopt, 0},
        {"abc", 3, std::nullopt, 0},
        {"a\xc3", 1, std::nullopt, 0},
        {"a\xf0\x9f\x98", 1, std::nullopt, 0},
        {"a\xf0\x9f\x98\x80", 5, std::nullopt, 0},
        {"a\x80", 1, 1, 1},
        {"\xf5\x80\x80\x80", 0, 0, 1},
        {"\xf4\x90\x80\x80", 0, 0, 1},
        {"\xe0\x80\xaf", 0, 0, 1},
        {"x\xf0\x9f\x98"
         "A",
         1, 1, 3},
        {"ok\xc3\xa9\xc3(", 4, 4, 1},
    };
    for (const auto& c : cases) {
        const auto fault = find_utf8_fault(c.bytes);
        // No fault means that all bytes are whole characters, so the full size stands in for the
        // index.
        const std::size_t complete = fault ? fault->index : c.bytes.size();
        // A fault of length 0 is a character cut off at the end: it limits the complete part but
        // isn't invalid.
        const bool invalid = fault && fault->length > 0;
        EXPECT_EQ(complete, c.complete) << ::testing::PrintToString(c.bytes);
        EXPECT_EQ(invalid ? std::optional<std::size_t>(fault->index) : std::nullopt, c.invalid_at)
            << ::testing::PrintToString(c.bytes);
        EXPECT_EQ(invalid ? fault->length : 0, c.invalid_length) << ::testing::PrintToString(c.bytes);
    }
}

}  // namespace
}  // namespace kirv::inference
