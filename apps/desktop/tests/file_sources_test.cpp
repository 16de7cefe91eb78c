// Reading and copying open files by kind: a regular file is mapped and copied
// inside the kernel; files that cannot be mapped (sysfs), report no size
// (/proc), are empty or are pipes are read instead, with the same bytes. Whole
// files are written and read back, and every descriptor opened on the way is closed.
#include "common/file_bytes.h"
#include "common/file_copy.h"
#include "common/file_writes.h"
#include "common/whole_file.h"
#include "temp_dir.h"

#include <kirv/unique_fd.h>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <functional>
#include <thread>
#include <vector>

namespace kirv {
namespace {

namespace fs = std::filesystem;

// A folder opens here too, because a read-only open of a directory succeeds on Linux. The tests
// that pass a folder rely on this: their error has to come from the later read, not from the open.
UniqueFd open_to_read(const fs::path& path) {
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.valid())
        throw std::runtime_error("cannot open " + path.string());
    return fd;
}

// The read end of a pipe that a thread fills with `bytes` and closes.
struct FilledPipe {
    // The write end belongs to the thread alone. Closing it after the last byte is what lets the
    // reader see the end of the pipe; with it still open, a reader would wait for more.
    explicit FilledPipe(std::string bytes) {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0)
            throw std::runtime_error("pipe failed");
        read_end.reset(ends[0]);
        // The writing needs its own thread because a pipe holds only a limited amount. The texts
        // used here, 200 KiB and more, would block a writer on the test's own thread before any
        // reading began.
        writer = std::thread([fd = ends[1], bytes = std::move(bytes)] {
            (void)write_all(fd, bytes);
            ::close(fd);
        });
    }
    // The join runs while read_end is still open, so a test has to read a large pipe to its end
    // first; a writer waiting on a full pipe would not return.
    ~FilledPipe() { writer.join(); }
    UniqueFd read_end;
    std::thread writer;
};

// One kind of input and what should come of it. The file is made by open, inside the folder it is
// handed, so every test that walks the table starts with a fresh descriptor.
struct Source {
    std::string what;
    std::function<UniqueFd(testing::TempDir&)> open;
    bool mapped;
    std::function<std::string()> expected;  // read independently of the code under test
};

// The file's bytes read with the plain reader; a kernel file must not look empty.
std::string file_text(const fs::path& path) {
    std::string text = read_whole_file(path).value();
    // An empty expectation would match an empty result, and the comparison would then pass without
    // a byte having been read.
    if (text.empty())
        throw std::runtime_error(path.string() + " reads empty");
    return text;
}

// Shared by the mapping test and the copying test. Only the regular file with content expects a
// mapping: the empty one is regular too, but mmap refuses a length of zero.
std::vector<Source> sources() {
    // The lambdas capture this text by value because they are called after this function has
    // returned.
    const std::string l5x = "<RSLogix5000Content><Controller Name=\"Line\"/></RSLogix5000Content>\n";
    return {
        {"a regular file",
         [l5x](testing::TempDir& dir) {
             // EXPECT rather than ASSERT, since a fatal assertion returns without a value and
             // would not compile in a lambda that returns a descriptor.
             EXPECT_TRUE(write_whole_file(dir / "a.L5X", l5x).ok());
             return open_to_read(dir / "a.L5X");
         },
         true, [l5x] { return l5x; }},
        {"an empty file",
         [](testing::TempDir& dir) {
             EXPECT_TRUE(write_whole_file(dir / "empty.L5X", "").ok());
             return open_to_read(dir / "empty.L5X");
         },
         false, [] { return std::string(); }},
        {"a file of a file system that cannot be mapped (sysfs)",
         [](testing::TempDir&) { return open_to_read("/sys/devices/system/cpu/online"); }, false,
         [] { return file_text("/sys/devices/system/cpu/online"); }},
        {"a file that reports no size (/proc)", [](testing::TempDir&) { return open_to_read("/proc/self/limits"); },
         false, [] { return file_text("/proc/self/limits"); }},
    };
}

TEST(FileBytes, MapsRegularFilesAndReadsTheRest) {
    for (const Source& source : sources()) {
        SCOPED_TRACE(source.what);
        testing::TempDir dir;
        UniqueFd fd = source.open(dir);
        char first = 0;  // read from the start wherever the descriptor stands
        // Zero is accepted because the empty file is already at its end. For the others one byte
        // is now consumed, so reading on from the current position would lose it: the regular file
        // would start with "RSLogix5000Content" instead of "<RSLogix5000Content".
        ASSERT_GE(::read(fd.get(), &first, 1), 0);
        auto bytes = FileBytes::of(fd.get());
        ASSERT_TRUE(bytes.ok()) << bytes.error().message;
        EXPECT_EQ(bytes.value().mapped(), source.mapped);
        EXPECT_EQ(bytes.value().view(), source.expected());
    }
}

TEST(FileBytes, ReadsAPipeAndKeepsItsBytesWhenMoved) {
    // More than a pipe holds by default on Linux, so the bytes cannot all be waiting at once and
    // have to be gathered over several reads.
    const std::string text(200 * 1024, 'x');
    FilledPipe pipe(text);
    auto bytes = FileBytes::of(pipe.read_end.get());
    ASSERT_TRUE(bytes.ok()) << bytes.error().message;
    EXPECT_FALSE(bytes.value().mapped());
    FileBytes moved = bytes.release_value();
    EXPECT_EQ(moved.view(), text);

    testing::TempDir dir;
    ASSERT_TRUE(write_whole_file(dir / "a", "mapped").ok());
    UniqueFd fd = open_to_read(dir / "a");
    FileBytes other = FileBytes::of(fd.get()).release_value();
    ASSERT_TRUE(other.mapped());
    // The target still holds the pipe's bytes, so this replaces read bytes with a mapping. The
    // view must follow the new content and stay valid after its source has been moved from.
    moved = std::move(other);
    EXPECT_EQ(moved.view(), "mapped");
}

TEST(FileBytes, ReleasedPagesReadTheSameAgain) {
    testing::TempDir dir;
    std::string text;
    // The running number makes every line different, so a page that came back from the wrong place
    // in the file would not compare equal.
    for (int i = 0; text.size() < 3 * 1024 * 1024; ++i)
        text += "<Tag Name=\"T" + std::to_string(i) + "\"/>\n";
    ASSERT_TRUE(write_whole_file(dir / "big.L5X", text).ok());
    UniqueFd fd = open_to_read(dir / "big.L5X");
    FileBytes bytes = FileBytes::of(fd.get()).release_value();
    ASSERT_TRUE(bytes.mapped());
    // 5000 lies inside a page rather than on a 4 KiB boundary, the middle is given twice so that
    // the second call has nothing new to release, and the last offset is 99 bytes past the end.
    for (const std::size_t offset : {std::size_t{5000}, text.size() / 2, text.size() / 2, text.size() + 99}) {
        bytes.release_before(offset);
        // Comparing the whole text touches the released pages again, so they must still be
        // readable and hold the same bytes.
        EXPECT_EQ(bytes.view(), text);
    }
}

TEST(FileBytes, AnswersTheSystemsErrorForADirectory) {
    testing::TempDir dir;
    UniqueFd fd = open_to_read(dir.path());
    auto bytes = FileBytes::of(fd.get());
    ASSERT_FALSE(bytes.ok());
    EXPECT_EQ(bytes.error().message, "Is a directory");
}

TEST(CopyOpenFile, CopiesEveryKindOfSourceWhole) {
    for (const Source& source : sources()) {
        SCOPED_TRACE(source.what);
        testing::TempDir dir;
        UniqueFd from = source.open(dir);
        // O_EXCL demands that the copy does not exist yet, so whatever is read back from it was
        // put there by this call.
        UniqueFd to(::open((dir / "copy").c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
        auto copied = copy_open_file(from.get(), to.get());
        ASSERT_TRUE(copied.ok()) << copied.error().message;
        EXPECT_EQ(read_whole_file(dir / "copy").value(), source.expected());
        // The count must be of bytes really copied: the /proc file reports a size of zero, so its
        // reported size would give the wrong answer.
        EXPECT_EQ(copied.value(), source.expected().size());
    }

    testing::TempDir dir;
    // 307207 bytes: more than the pipe holds at once, and an odd length, so copying in even-sized
    // blocks has to end with a short one.
    const std::string text(300 * 1024 + 7, 'p');
    FilledPipe pipe(text);
    UniqueFd to(::open((dir / "copy").c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    auto copied = copy_open_file(pipe.read_end.get(), to.get());
    ASSERT_TRUE(copied.ok()) << copied.error().message;
    EXPECT_EQ(copied.value(), text.size());
    EXPECT_EQ(read_whole_file(dir / "copy").value(), text);
}

TEST(CopyOpenFile, AnswersReadAndWriteErrors) {
    testing::TempDir dir;
    ASSERT_TRUE(write_whole_file(dir / "a", "bytes").ok());
    UniqueFd folder = open_to_read(dir.path());
    UniqueFd to(::open((dir / "copy").c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    auto from_folder = copy_open_file(folder.get(), to.get());
    ASSERT_FALSE(from_folder.ok());
    EXPECT_EQ(from_folder.error().message, "Is a directory");

    UniqueFd from = open_to_read(dir / "a");
    // This device opens normally and refuses every write for lack of space, so the failure comes
    // from the writing side while the source is a readable file.
    UniqueFd full(::open("/dev/full", O_WRONLY | O_CLOEXEC));
    ASSERT_TRUE(full.valid());
    auto to_full = copy_open_file(from.get(), full.get());
    ASSERT_FALSE(to_full.ok());
    EXPECT_EQ(to_full.error().message, "No space left on device");
}

// How many descriptors this process holds open.
std::size_t open_descriptor_count() {
    std::size_t count = 0;
    // The iterator's own descriptor on this folder is counted as well. Each call includes it in
    // the same way, so two counts can still be compared.
    for (auto it = fs::directory_iterator("/proc/self/fd"); it != fs::directory_iterator(); ++it)
        ++count;
    return count;
}

// Success has a text of its own, so a case that should fail but does not shows up as a plain
// mismatch, and error() is asked only of a failed result.
template<typename T>
std::string error_text(const Result<T>& result) {
    return result.ok() ? "(succeeded)" : result.error().message;
}

TEST(WholeFile, ReplacesAndReadsBackWithoutKeepingADescriptor) {
    testing::TempDir dir;
    const std::size_t open_before = open_descriptor_count();
    ASSERT_TRUE(write_whole_file(dir / "a", "a longer first text").ok());
    // The second text is shorter on purpose. If the old content were not cut off, the file would
    // read "seconder first text".
    ASSERT_TRUE(write_whole_file(dir / "a", "second").ok());
    EXPECT_EQ(read_whole_file(dir / "a").value(), "second");
    EXPECT_EQ(open_descriptor_count(), open_before);
}

TEST(WholeFile, AnswersTheSystemsErrorWithoutKeepingADescriptor) {
    testing::TempDir dir;
    struct Case {
        std::string what;
        std::function<std::string()> attempt;
        std::string expected;
    };
    // Two cases fail at the open itself. The folder and the full device fail only after a
    // descriptor exists, which is where one could be left open.
    const std::vector<Case> cases = {
        {"reading a missing file", [&] { return error_text(read_whole_file(dir / "missing")); },
         "No such file or directory"},
        {"reading a folder, which opens", [&] { return error_text(read_whole_file(dir.path())); }, "Is a directory"},
        {"writing into a missing folder", [&] { return error_text(write_whole_file(dir / "none" / "a", "x")); },
         "No such file or directory"},
        {"writing to a full device, which opens", [] { return error_text(write_whole_file("/dev/full", "x")); },
         "No space left on device"},
    };
    for (const Case& c : cases) {
        // Counted anew for each case, so a descriptor left open is charged to the case that left
        // it and not to the ones after it.
        const std::size_t open_before = open_descriptor_count();
        EXPECT_EQ(c.attempt(), c.expected) << c.what;
        EXPECT_EQ(open_descriptor_count(), open_before) << c.what;
    }
}

}  // namespace
}  // namespace kirv
