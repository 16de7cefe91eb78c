// Page downloads land in the download folder under a free, plain name.
#include "shell/download_names.h"

#include <gtest/gtest.h>

#include <fstream>

namespace kirv {
namespace {

// Only the part after the last slash or backslash counts; leading dots and control characters are
// dropped, and an empty rest becomes "download". So `../../.bashrc` gives `bashrc`.
TEST(DownloadNames, KeepsOnlyAPlainFileName) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"panel.html", "panel.html"},
        {"../../.bashrc", "bashrc"},
        {"a/b\\c.dxf", "c.dxf"},
        {"line\nbreak.txt", "linebreak.txt"},
        {"", "download"},
        {"...", "download"},
    };
    for (const auto& [suggested, expected] : cases)
        EXPECT_EQ(plain_file_name(suggested), expected) << suggested;
}

// Numbers start at 2 and pass over those already taken. They go before `.hmi.json` as a whole, yet
// the dot in `v1.2 report.pdf` does not split the name.
TEST(DownloadNames, NumbersATakenName) {
    auto dir = std::filesystem::temp_directory_path() / ("kirv-dl-" + std::to_string(::getpid()));
    // A process id can come round again, so leftovers are cleared first.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    EXPECT_EQ(free_path_in(dir, "pump.hmi.json"), dir / "pump.hmi.json");
    // The temporary stream closes at the end of the statement, leaving the file in place for the
    // next call.
    std::ofstream(dir / "pump.hmi.json") << "x";
    EXPECT_EQ(free_path_in(dir, "pump.hmi.json"), dir / "pump (2).hmi.json");
    std::ofstream(dir / "pump (2).hmi.json") << "x";
    EXPECT_EQ(free_path_in(dir, "pump.hmi.json"), dir / "pump (3).hmi.json");
    std::ofstream(dir / "v1.2 report.pdf") << "x";
    EXPECT_EQ(free_path_in(dir, "v1.2 report.pdf"), dir / "v1.2 report (2).pdf");
    std::ofstream(dir / "README") << "x";
    EXPECT_EQ(free_path_in(dir, "README"), dir / "README (2)");
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace kirv
