// sanitize_entry_name: reserved characters, runs of hyphens, trimming, device
// names, names that would stand for a folder itself, and the 80-character cut.
#include "workspace/entry_name.h"

#include <gtest/gtest.h>

namespace kirv {
namespace {

std::string repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

TEST(EntryName, SanitisesWhatUsersType) {
    const std::string e_acute = "\xC3\xA9";
    const std::vector<std::pair<std::string, std::string>> cases{
        {"A/B:C", "A-B-C"},
        {"x -- y", "x - y"},
        {"a\"b*c<d>e?f\\g|h", "a-b-c-d-e-f-g-h"},
        {"tab\there\x01\x1F", "tab-here-"},
        {"a/-/b", "a-b"},
        {"A:B?.md", "A-B-.md"},
        {"Line 4", "Line 4"},
        {"Kl\xC3\xA4ranlage \xE6\xB8\xAC\xE8\xA9\xA6", "Kl\xC3\xA4ranlage \xE6\xB8\xAC\xE8\xA9\xA6"},
        {" \t Line 4 \xE3\x80\x80", "- Line 4"},  // the tab is a control character; ideographic space
        {"\xC2\xA0Pump\xE2\x80\x83", "Pump"},     // no-break space, em space
        {"report.", "report"},
        {"Plan. .", "Plan."},
        {"  . . .  ", "Project"},
        {"", "Project"},
        {"///", "-"},
        // Names that would stand for the folder itself or its parent.
        {".", "Project"},
        {"..", "Project"},
        {".. .", "Project"},
        {"... .", "Project"},
        {". . .", "Project"},
        {"Plan . .", "Plan ."},
        {"../../etc/passwd", "..-..-etc-passwd"},
        {"/etc/passwd", "-etc-passwd"},
        {"..hidden", "..hidden"},
        // Device names, before the first dot and in any case.
        {"Lpt3", "Lpt3 project"},
        {"nul.tar.gz", "nul.tar.gz project"},
        {"con.txt", "con.txt project"},
        {"AUX", "AUX project"},
        {"COM10", "COM10"},
        {"COM0", "COM0"},
        {"console", "console"},
        {"CON." + repeat("x", 100), "CON." + repeat("x", 100) + " project"},
        // The cut at 80 characters.
        {repeat("a", 100), repeat("a", 80)},
        {repeat("a", 80), repeat("a", 80)},
        {repeat(e_acute, 80), repeat(e_acute, 80)},
        {repeat(e_acute, 81), repeat(e_acute, 80)},
        {repeat("a", 79) + " bbb", repeat("a", 79)},
        {repeat("a", 79) + ".b", repeat("a", 79) + "."},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(sanitize_entry_name(name), expected) << name;
}

}  // namespace
}  // namespace kirv
