// The development host keeps each asset's Brotli form: made once, made again only
// when the asset's body changed.
#include "devhost/compressed_assets.h"

#include <brotli/decode.h>
#include <gtest/gtest.h>

namespace kirv::devhost {
namespace {

// Unpacks into a fixed buffer of 1 MiB. The size goes in as the room available and comes back as
// the bytes written, hence the resize. Bad input, or a result over 1 MiB, gives the text "not
// Brotli", so the comparison in the test fails with something readable.
std::string unpacked(const std::string& packed) {
    std::string out(1 << 20, '\0');
    std::size_t size = out.size();
    if (BrotliDecoderDecompress(packed.size(), reinterpret_cast<const uint8_t*>(packed.data()), &size,
                                reinterpret_cast<uint8_t*>(out.data())) != BROTLI_DECODER_RESULT_SUCCESS)
        return "not Brotli";
    out.resize(size);
    return out;
}

TEST(CompressedAssets, CompressesEachBodyOnceAndAgainOnlyWhenItChanges) {
    CompressedAssets assets;
    // 20000 lines of at most 34 characters stay under 680 kB, so the script still fits the buffer
    // of unpacked().
    std::string script;
    for (int i = 0; i < 20000; ++i)
        script += "export const value" + std::to_string(i) + " = " + std::to_string(i * 7) + ";\n";

    auto first = assets.brotli("/assets/index.js", script);
    ASSERT_TRUE(first);
    // The lines differ only in their numbers, so even a modest compressor gets well below a
    // quarter.
    EXPECT_LT(first->size(), script.size() / 4);
    EXPECT_EQ(unpacked(*first), script);
    EXPECT_EQ(assets.brotli("/assets/index.js", script), first) << "compressed again for the same body";

    auto other = assets.brotli("/assets/other.js", "body of another file");
    EXPECT_EQ(unpacked(*other), "body of another file");
    EXPECT_EQ(assets.brotli("/assets/index.js", script), first) << "another asset replaced the first";

    // The old script is a prefix of the new one and the path is the same, so only a check of the
    // body itself can notice the change.
    const std::string rebuilt = script + "export const added = 1;\n";
    auto changed = assets.brotli("/assets/index.js", rebuilt);
    EXPECT_NE(changed, first);
    EXPECT_EQ(unpacked(*changed), rebuilt);
}

TEST(CompressedAssets, CompressesTextOnly) {
    const std::pair<const char*, bool> cases[] = {
        {"text/javascript", true}, {"text/css", true},   {"application/json", true},  {"image/svg+xml", true},
        {"font/woff2", false},     {"image/png", false}, {"application/wasm", false},
    };
    for (const auto& [type, expected] : cases)
        EXPECT_EQ(CompressedAssets::compressible(type), expected) << type;
}

}  // namespace
}  // namespace kirv::devhost
