// The asset lookup: fallbacks, decoding and content types.
#include "config/assets.h"

#include <brotli/encode.h>
#include <gtest/gtest.h>

namespace kirv {
namespace {

// Tests how a request path is matched to an embedded asset, unpacked and given a content type.
// This helper compresses readable text with Brotli, the fixture stores such blobs under their
// paths, and each test builds an AssetTable from entries and compares what it serves with the
// original text. The extension lookup and the percent decoding are also tested alone, without a
// table.
std::vector<unsigned char> brotli(const std::string& text) {
    // This variable is both input and output of the encoder: the capacity of the buffer going in,
    // the number of bytes written coming out.
    size_t size = BrotliEncoderMaxCompressedSize(text.size()) + 16;
    std::vector<unsigned char> out(size);
    EXPECT_TRUE(BrotliEncoderCompress(BROTLI_DEFAULT_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, text.size(),
                                      reinterpret_cast<const uint8_t*>(text.data()), &size, out.data()));
    // Cuts the buffer down to the bytes the encoder wrote, so no unused zero bytes trail the
    // compressed stream.
    out.resize(size);
    return out;
}

class AssetLookup : public ::testing::Test {
protected:
    // Declared before entries, so it is destroyed after them and the bytes they are built from
    // last as long as the fixture.
    std::vector<std::pair<std::string, std::vector<unsigned char>>> blobs{
        {"/index.html", brotli("home")},
        {"/ladder.html", brotli("ladder page")},
        {"/hmi.html", brotli("hmi page")},
        {"/docs/index.html", brotli("docs index")},
        {"/panel/runtime.js", brotli("runtime()")},
        {"/panel/README.txt", brotli("readme")},
        {"/assets/app a.css", brotli("body{}")},
        {"/.gitkeep", brotli("")},
    };
    std::vector<EmbeddedAsset> entries;
    void SetUp() override {
        for (const auto& [path, bytes] : blobs)
            entries.push_back({path, bytes});
    }
};

// A path may match directly, with ".html" added or with "/index.html" added; "/ladder" reaches
// "/ladder.html" and "/docs" reaches "/docs/index.html". When nothing matches, the home page is
// served as a success, not as an error.
TEST_F(AssetLookup, ServesEachPathThroughItsFallbacks) {
    AssetTable table(entries);
    // The request is normalised before the lookup: the query in "/hmi?id=3f2a" and the trailing
    // slash of "/ladder/" don't count, and "%20" matches a space in the stored name. The encoded
    // ".." segments match no entry and end at the home page.
    const std::vector<std::tuple<std::string, std::string, std::string, std::string>> cases{
        // request, entry, body, content type
        {"/", "/index.html", "home", "text/html"},
        {"", "/index.html", "home", "text/html"},
        {"/index.html", "/index.html", "home", "text/html"},
        {"/no/such/page", "/index.html", "home", "text/html"},
        {"/ladder", "/ladder.html", "ladder page", "text/html"},
        {"/ladder/", "/ladder.html", "ladder page", "text/html"},
        {"/hmi?id=3f2a", "/hmi.html", "hmi page", "text/html"},
        {"/docs", "/docs/index.html", "docs index", "text/html"},
        {"/panel/runtime.js", "/panel/runtime.js", "runtime()", "text/javascript"},
        {"/panel/README.txt", "/panel/README.txt", "readme", "text/plain"},
        {"/assets/app%20a.css", "/assets/app a.css", "body{}", "text/css"},
        {"/.gitkeep", "/.gitkeep", "", "application/octet-stream"},
        {"/%2e%2e/%2e%2e/etc/passwd", "/index.html", "home", "text/html"},
    };
    for (const auto& [request, entry, body, type] : cases) {
        auto served = table.serve(request);
        // Stops the test here on failure, because the lines below read the value.
        ASSERT_TRUE(served.ok()) << request;
        EXPECT_EQ(served.value().path, entry) << request;
        EXPECT_EQ(std::string(served.value().bytes.begin(), served.value().bytes.end()), body) << request;
        EXPECT_EQ(served.value().content_type, type) << request;
    }
}

// An entry that is found but can't be unpacked makes serve fail, with no fallback to hide it. An
// empty table has no home page to fall back on, so resolve answers nothing.
TEST_F(AssetLookup, ReportsADamagedEntryAndAMissingHomePage) {
    std::vector<unsigned char> junk{1, 2, 3, 4, 5};
    std::vector<EmbeddedAsset> damaged{{"/index.html", junk}};
    EXPECT_FALSE(AssetTable(damaged).serve("/").ok());
    std::vector<EmbeddedAsset> none;
    EXPECT_FALSE(AssetTable(none).resolve("/x").has_value());
}

// Only a dot in the last path segment counts: "/dir.v2/noext" gets the default type although its
// directory name holds a dot.
TEST(ContentType, FollowsTheExtension) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"/a.html", "text/html"},
        {"/static/x.js", "text/javascript"},
        {"/s.css", "text/css"},
        {"/f.woff2", "font/woff2"},
        {"/brand/mark.png", "image/png"},
        {"/index.txt", "text/plain"},
        {"/x.json", "application/json"},
        {"/noext", "application/octet-stream"},
        {"/dir.v2/noext", "application/octet-stream"},
    };
    for (const auto& [path, type] : cases)
        EXPECT_EQ(content_type_for(path), type) << path;
}

// An escape needs two hex digits. "%zz", a cut-off "%4" and a lone "%" stay as written, while
// "%C3%A4" becomes two raw bytes, the UTF-8 form of one letter.
TEST(PercentDecode, DecodesEscapesAndKeepsMalformedOnes) {
    EXPECT_EQ(percent_decode("a%20b%2Fc"), "a b/c");
    EXPECT_EQ(percent_decode("100%"), "100%");
    EXPECT_EQ(percent_decode("%zz%4"), "%zz%4");
    EXPECT_EQ(percent_decode("%C3%A4"), "\xC3\xA4");
}

}  // namespace
}  // namespace kirv
