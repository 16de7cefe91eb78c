// The parts of an imported file's name, and the ASCII name its stored copy gets.
#include "projects/file_names.h"

#include <gtest/gtest.h>

namespace kirv {
namespace {

TEST(FileNames, ExtensionAndStem) {
    struct Case {
        std::string name;
        std::optional<std::string> extension;
        std::string stem;
    };
    const std::vector<Case> cases{
        {"Plant.L5X", "L5X", "Plant"},  {"a.b.xml", "xml", "a.b"},
        {"Plant.", "", "Plant"},        {"Plant", std::nullopt, "Plant"},
        {".L5X", std::nullopt, ".L5X"}, {"..", std::nullopt, ".."},
        {"..L5X", "L5X", "."},          {"", std::nullopt, ""},
    };
    for (const Case& c : cases) {
        auto extension = file_extension(c.name);
        EXPECT_EQ(extension ? std::optional<std::string>(*extension) : std::nullopt, c.extension) << c.name;
        EXPECT_EQ(file_stem(c.name), c.stem) << c.name;
    }
}

TEST(FileNames, SanitisesOneUnderscorePerCharacter) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Line_3-final.v2.L5X", "Line_3-final.v2.L5X"},
        {"\xC3\x9Cn\xC3\xAF"
         "code plan.L5X",
         "_n_code_plan.L5X"},                        // Ünïcode: two bytes each
        {"\xE6\xB5\x8B\xE8\xAF\x95.xml", "__.xml"},  // two CJK characters, three bytes each
        {"pump\xF0\x9F\x94\xA7.xml", "pump_.xml"},   // one character of four bytes
        {"a/b\\c:d*e?f\"g<h>i|j k", "a_b_c_d_e_f_g_h_i_j_k"},
        {"tab\there\n", "tab_here_"},
        {"bad\xFF"
         "byte\xC3.l5x",
         "bad_byte_.l5x"},        // bytes that are not UTF-8
        {"cut\xE2\x82", "cut_"},  // a sequence cut short is one
        {"", ""},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(sanitize_file_name(name), expected) << name;
}

}  // namespace
}  // namespace kirv
