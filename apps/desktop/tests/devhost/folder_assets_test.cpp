// A front end folder served with the studio's lookup, and nothing outside it.
#include "devhost/folder_assets.h"

#include <gtest/gtest.h>

#include <fstream>

namespace kirv::devhost {
namespace {

namespace fs = std::filesystem;

// The folders are made first because opening a file does not create them. The stream is a
// temporary that closes at the end of the statement, so the file is complete when the next line
// reads it.
void write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

class Folder : public ::testing::Test {
protected:
    // The served folder is base/dist, and secret.txt lies next to it, one level up. Leftovers of
    // an earlier run with the same process id are cleared first.
    void SetUp() override {
        base = fs::temp_directory_path() / ("kirv-folder-" + std::to_string(::getpid()));
        fs::remove_all(base);
        root = base / "dist";
        write(root / "index.html", "home");
        write(root / "ladder.html", "ladder page");
        write(root / "docs/index.html", "docs index");
        write(root / "assets/app a.js", "app()");
        write(root / ".gitkeep", "");
        write(base / "secret.txt", "outside");
        // Two ways out of the folder: a link to a single file, and a link to the parent folder,
        // through which "up/secret.txt" does exist on disk.
        fs::create_symlink(base / "secret.txt", root / "link.txt");
        fs::create_directory_symlink(base, root / "up");
    }
    // Links are removed and not followed, so the link to the parent folder does no harm here.
    void TearDown() override { fs::remove_all(base); }

    // Joins path, type and body with spaces, so one text shows which file was picked. An empty
    // file ends in a space, as ".gitkeep" does below.
    std::string serve(const std::string& request) {
        auto served = FolderAssets(root).serve(request);
        if (!served.ok())
            return "error: " + served.error().message;
        auto& a = served.value();
        return a.path + " " + a.content_type + " " + std::string(a.bytes.begin(), a.bytes.end());
    }

    fs::path base, root;
};

TEST_F(Folder, ServesItsFilesThroughTheFallbacksAndNothingOutside) {
    // The path in the answer is that of the file found: "/ladder" becomes "/ladder.html", "/docs/"
    // becomes "/docs/index.html", and what matches nothing becomes "/index.html". A refused path
    // thus looks like an unknown page and gives no error.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"/", "/index.html text/html home"},
        {"/ladder?x=1", "/ladder.html text/html ladder page"},
        {"/docs/", "/docs/index.html text/html docs index"},
        {"/assets/app%20a.js", "/assets/app a.js text/javascript app()"},
        {"/.gitkeep", "/.gitkeep application/octet-stream "},
        {"/no/such/page", "/index.html text/html home"},
        // Links out of the folder and paths that climb out of it are not files of the set.
        {"/link.txt", "/index.html text/html home"},
        {"/up/secret.txt", "/index.html text/html home"},
        {"/../secret.txt", "/index.html text/html home"},
        {"/%2e%2e/secret.txt", "/index.html text/html home"},
        {"/assets/../../secret.txt", "/index.html text/html home"},
    };
    for (const auto& [request, expected] : cases)
        EXPECT_EQ(serve(request), expected) << request;
}

TEST_F(Folder, ServesARebuiltFileWithoutARestart) {
    // One object serves both requests, so it must not remember that the file was missing the first
    // time.
    FolderAssets assets(root);
    ASSERT_TRUE(assets.serve("/new.js").ok());
    // The file does not exist yet, so the request falls back to the home page.
    EXPECT_EQ(assets.serve("/new.js").value().path, "/index.html");
    write(root / "new.js", "fresh()");
    auto served = assets.serve("/new.js");
    ASSERT_TRUE(served.ok());
    EXPECT_EQ(std::string(served.value().bytes.begin(), served.value().bytes.end()), "fresh()");
}

}  // namespace
}  // namespace kirv::devhost
