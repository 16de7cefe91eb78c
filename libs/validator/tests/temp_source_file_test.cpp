// The temporary source file: its name form, exclusive creation, private mode,
// a new name on a clash (also through links) and removal when dropped.
#include "temp_source_file.h"

#include "scratch.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace kirv::validator {
namespace {

using testing::read_file;
using testing::ScratchDir;
using testing::write_file;

constexpr std::uint64_t kNow = 1765700000123456789u;

std::string name_at(std::uint64_t nanoseconds) {
    return temp_source_name(static_cast<std::uint32_t>(::getpid()), nanoseconds);
}

unsigned mode_of(const std::filesystem::path& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0);
    return info.st_mode & 07777;
}

TEST(TempSourceFile, NamesTheFileByProcessAndNanoseconds) {
    EXPECT_EQ(temp_source_name(4120, 1765700000123456789u), "kirv-4120-1765700000123456789.st");
    EXPECT_EQ(temp_source_name(0, 0), "kirv-0-0.st");
    EXPECT_GT(nanoseconds_since_epoch(), 1'600'000'000'000'000'000u);
}

TEST(TempSourceFile, WritesTheSourcePrivatelyAndRemovesItWhenDropped) {
    ScratchDir scratch;
    const std::string source = "PROGRAM p\r\n  s := 'café';\nEND_PROGRAM";
    std::filesystem::path path;
    {
        auto file = TempSourceFile::create(scratch.path(), source, [] { return kNow; });
        ASSERT_TRUE(file.ok()) << file.error().message;
        path = file.value().path();
        EXPECT_EQ(path, scratch.path() / name_at(kNow));
        EXPECT_EQ(read_file(path), source);
        EXPECT_EQ(mode_of(path), 0600u);
    }
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(TempSourceFile, TakesANewNameWhenTheNameIsTaken) {
    ScratchDir scratch;
    const auto victim = scratch.path() / "victim.txt";
    write_file(victim, "keep me");
    // Taken three ways: a file, a link to another file, a dangling link.
    write_file(scratch.path() / name_at(kNow), "someone else's");
    std::filesystem::create_symlink(victim, scratch.path() / name_at(kNow + 1));
    std::filesystem::create_symlink(scratch.path() / "nowhere", scratch.path() / name_at(kNow + 2));

    // A clock that never moves on still gives a free name.
    auto file = TempSourceFile::create(scratch.path(), "mine", [] { return kNow; });
    ASSERT_TRUE(file.ok()) << file.error().message;
    EXPECT_EQ(file.value().path().filename(), name_at(kNow + 3));
    EXPECT_EQ(read_file(file.value().path()), "mine");
    EXPECT_EQ(read_file(victim), "keep me");
    EXPECT_EQ(read_file(scratch.path() / name_at(kNow)), "someone else's");
    EXPECT_FALSE(std::filesystem::exists(scratch.path() / "nowhere"));

    // Two files made at the same nanosecond never share a name.
    auto second = TempSourceFile::create(scratch.path(), "second", [] { return kNow; });
    ASSERT_TRUE(second.ok());
    EXPECT_EQ(second.value().path().filename(), name_at(kNow + 4));
    EXPECT_EQ(read_file(file.value().path()), "mine");
}

TEST(TempSourceFile, ReportsAFolderThatCannotBeWrittenTo) {
    ScratchDir scratch;
    auto file = TempSourceFile::create(scratch.path() / "missing", "x");
    ASSERT_FALSE(file.ok());
    EXPECT_EQ(file.error().message, "No such file or directory");
}

}  // namespace
}  // namespace kirv::validator
