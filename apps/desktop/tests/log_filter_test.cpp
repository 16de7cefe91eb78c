// Logger directives from KIRV_LOG and the NO_COLOR rule.
#include "startup/log_filter.h"

#include <gtest/gtest.h>

#include <sstream>

namespace kirv {
namespace {

using spdlog::level::debug;
using spdlog::level::err;
using spdlog::level::info;
using spdlog::level::trace;
using spdlog::level::warn;

// Parses logger directives from a string, collects the complaints about bad pieces in a stream and
// then probes which target and level pairs pass. Each Probe is one question to the parsed filter
// with its expected answer. A separate test covers the colour switch, which depends only on the
// text it is handed.
struct Probe {
    const char* target;
    spdlog::level::level_enum level;
    bool passes;
};

TEST(LogFilter, ParsesDirectivesAndReportsBadPieces) {
    struct Case {
        std::optional<std::string_view> spec;
        std::string reported;
        std::vector<Probe> probes;
    };
    // Without a usable directive only errors pass. A bare level sets the default, and a bare
    // target such as Gtk opens that target fully while others stay silent. Bad pieces are reported
    // and skipped, so frobnicate falls back to info. Names are not matched as prefixes: GLib=warn
    // does not let GLibX through.
    const std::vector<Case> cases{
        {std::nullopt, "", {{"GLib", err, true}, {"GLib", warn, false}}},
        {"", "", {{"x", err, true}, {"x", info, false}}},
        {"info", "", {{"Gtk", info, true}, {"Gtk", debug, false}}},
        {"warn,WebKit=trace", "", {{"WebKit", trace, true}, {"Gtk", info, false}, {"Gtk", warn, true}}},
        {"info,frobnicate=loud",
         "ignoring `frobnicate=loud`: invalid level `loud`\n",
         {{"Gtk", info, true}, {"frobnicate", err, true}}},
        {"bad target=info,,debug", "ignoring `bad target=info`: invalid target `bad target`\n", {{"Gtk", debug, true}}},
        {"=info,GLib=",
         "ignoring `=info`: invalid target ``\nignoring `GLib=`: invalid level ``\n",
         {{"GLib", err, true}, {"GLib", warn, false}}},
        {"Gtk", "", {{"Gtk", trace, true}, {"GLib", warn, false}, {"GLib", err, false}}},
        {"error,Gtk=off", "", {{"Gtk", err, false}, {"GLib", err, true}}},
        {"GLib-GIO=debug,GLib=warn", "", {{"GLib-GIO", debug, true}, {"GLib", info, false}, {"GLibX", err, false}}},
    };
    for (const auto& c : cases) {
        std::ostringstream reported;
        auto filter = LogFilter::parse(c.spec, reported);
        // An unset spec and an empty one behave alike but are labelled apart in failure output.
        const std::string name(c.spec.value_or("<unset>"));
        EXPECT_EQ(reported.str(), c.reported) << name;
        for (const auto& p : c.probes)
            EXPECT_EQ(filter.enabled(p.target, p.level), p.passes) << name << " " << p.target << " " << p.level;
    }
}

TEST(LogFilter, ColourIsOffOnlyForANonEmptyNoColor) {
    EXPECT_TRUE(log_colour_wanted(nullptr));
    EXPECT_TRUE(log_colour_wanted(""));
    EXPECT_FALSE(log_colour_wanted("1"));
    // The value is not interpreted: 0 turns colour off just as 1 does.
    EXPECT_FALSE(log_colour_wanted("0"));
}

}  // namespace
}  // namespace kirv
