// The bridge's script tag in served pages, and the script it loads.
#include "devhost/page_injection.h"

#include <gtest/gtest.h>

namespace kirv::devhost {
namespace {

// Each pair holds a served page and the exact text expected back, so the tag's place is checked to
// the byte. It goes right after the `>` that ends the opening head tag, whatever its case or
// attributes, and `<header>` does not count as one. Without a complete head tag, as in an empty
// page or a cut-off `<head`, it goes to the very front.
TEST(PageInjection, PutsTheBridgeTagFirstInTheHead) {
    const std::string tag(kBridgeTag);
    const std::vector<std::pair<std::string, std::string>> cases{
        {"<!doctype html><html><head><title>K</title></head></html>",
         "<!doctype html><html><head>" + tag + "<title>K</title></head></html>"},
        {"<HTML><HEAD lang=\"en\">\n<script type=module src=/a.js></script>",
         "<HTML><HEAD lang=\"en\">" + tag + "\n<script type=module src=/a.js></script>"},
        {"<html><body><header>x</header></body><head></head>",
         "<html><body><header>x</header></body><head>" + tag + "</head>"},
        {"<p>no head</p>", tag + "<p>no head</p>"},
        {"", tag},
        {"<head", tag + "<head"},
    };
    for (const auto& [html, expected] : cases)
        EXPECT_EQ(with_bridge_tag(html), expected) << html;
}

TEST(PageInjection, HandsTheRunsTokenToTheBridgeAndAddsThePageServices) {
    const std::string script = bridge_script("0123abcd");
    EXPECT_NE(script.find("const token = \"0123abcd\";"), std::string::npos);
    EXPECT_EQ(script.find("__KIRV_CHANNEL_TOKEN__"), std::string::npos);
    // The page services come after the bridge that they call.
    auto bridge = script.find("/__kirv/invoke");
    // A failed find gives npos, the largest offset, so the order check below means something only
    // after both asserts have passed.
    auto services = script.find("window.confirm =");
    ASSERT_NE(bridge, std::string::npos);
    ASSERT_NE(services, std::string::npos);
    EXPECT_LT(bridge, services);
}

}  // namespace
}  // namespace kirv::devhost
