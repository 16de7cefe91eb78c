// A picked file copied into storage and parsed from the copy: the sources that
// cannot be mapped or copied inside the kernel, empty files, files cut short or
// rewritten between open and parse, a storage folder that cannot be written,
// a file changed over and over while it is imported, special files and files
// over the size limit.
#include "projects/project_file_import.h"
#include "common/file_writes.h"
#include "common/whole_file.h"
#include "temp_dir.h"

#include <kirv/unique_fd.h>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <thread>

namespace kirv {
namespace {

namespace fs = std::filesystem;

const fs::path fixtures = KIRV_FIXTURES_DIR;

std::string fixture(const std::string& relative) {
    return read_whole_file(fixtures / relative).value();
}

UniqueFd open_to_read(const fs::path& path) {
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.valid())
        throw std::runtime_error("cannot open " + path.string());
    return fd;
}

std::vector<fs::path> files_in(const fs::path& folder) {
    std::vector<fs::path> found;
    if (fs::is_directory(folder))
        for (const auto& entry : fs::directory_iterator(folder))
            found.push_back(entry.path());
    return found;
}

std::string manifest_text(const ParsedProject& parsed) {
    return parsed.name + "|" + to_json_text(project_manifest_to_json(parsed.manifest));
}

class ProjectFileImport : public ::testing::Test {
protected:
    fs::path storage() const { return dir / "storage"; }
    fs::path picked() const { return dir / "Plant.L5X"; }

    // Writes the picked file and opens it, as the import command does.
    UniqueFd pick(const std::string& bytes) {
        if (!write_whole_file(picked(), bytes).ok())
            throw std::runtime_error("cannot write the picked file");
        return open_to_read(picked());
    }

    testing::TempDir dir;
};

TEST_F(ProjectFileImport, FallbacksAndFilesChangedBetweenOpenAndParse) {
    const std::string ex1 = fixture("l5x/ex1.L5X");
    const std::string aoi = fixture("l5x/ACDTestsWithAOI.L5X");
    std::thread writer;
    struct Case {
        std::string what;
        std::function<UniqueFd()> open;
        std::string answer;  // "error: …", or the bytes the copy must hold and the parse must see
    };
    const std::vector<Case> cases{
        {"a pipe: neither mapped nor copied inside the kernel",
         [&] {
             int ends[2];
             if (::pipe2(ends, O_CLOEXEC) != 0)
                 throw std::runtime_error("pipe failed");
             writer = std::thread([fd = ends[1], &aoi] {
                 (void)write_all(fd, aoi);
                 ::close(fd);
             });
             return UniqueFd(ends[0]);
         },
         aoi},
        {"an empty file", [&] { return pick(""); },
         "error: Schema mismatch: no <RSLogix5000Content> root, not an L5X file"},
        {"a file cut short between open and parse",
         [&] {
             UniqueFd fd = pick(ex1);
             ::truncate(picked().c_str(), 1000);
             return fd;
         },
         "error: XML error: unexpected end of input inside the tag <DataValueMember> (line 18, column 22)"},
        {"a file cut to nothing between open and parse",
         [&] {
             UniqueFd fd = pick(ex1);
             ::truncate(picked().c_str(), 0);
             return fd;
         },
         "error: Schema mismatch: no <RSLogix5000Content> root, not an L5X file"},
        {"a file rewritten with another export between open and parse",
         [&] {
             UniqueFd fd = pick(ex1);
             EXPECT_TRUE(write_whole_file(picked(), aoi).ok());
             return fd;
         },
         aoi},
        {"a folder", [&] { return open_to_read(dir.path()); }, "error: Is a directory"},
        {"a malformed file and a storage folder that cannot be written",
         [&] {
             EXPECT_TRUE(write_whole_file(storage(), "not a folder").ok());
             return pick("<RSLogix5000Content><Controller>");
         },
         "error: XML error: unexpected end of input: the element <Controller> is not closed (line 1, column 33)"},
        {"a good file and a storage folder that cannot be written",
         [&] {
             EXPECT_TRUE(write_whole_file(storage(), "not a folder").ok());
             return pick(ex1);
         },
         "error: Not a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(storage());
        UniqueFd source = c.open();
        auto imported = import_project_file(storage(), "Plant.L5X", source.get());
        if (writer.joinable())
            writer.join();
        if (c.answer.starts_with("error: ")) {
            ASSERT_FALSE(imported.ok());
            EXPECT_EQ("error: " + imported.error().message, c.answer);
            EXPECT_TRUE(files_in(storage()).empty());
            continue;
        }
        ASSERT_TRUE(imported.ok()) << imported.error().message;
        const ImportedFile& file = imported.value();
        EXPECT_EQ(files_in(storage()), std::vector<fs::path>{file.copy});
        EXPECT_EQ(read_whole_file(file.copy).value(), c.answer);
        EXPECT_EQ(file.size_bytes, c.answer.size());
        EXPECT_EQ(manifest_text(file.parsed), manifest_text(parse_plc_project("Plant.L5X", c.answer).value()));
    }
}

// Without the copy coming first, a file cut short under a map of it would end
// the process with SIGBUS, and the copy could differ from what was parsed.
TEST_F(ProjectFileImport, AFileChangedWhileImportedNeverCrashesAndEachCopyHoldsWhatWasParsed) {
    const std::string large = fixture("l5x/Test.L5X");
    const std::string small = fixture("l5x/ex1.L5X");
    ASSERT_TRUE(write_whole_file(picked(), large).ok());
    std::atomic<bool> done = false;
    std::thread writer([&] {
        while (!done) {
            (void)write_whole_file(picked(), large);
            ::truncate(picked().c_str(), static_cast<off_t>(large.size() / 3));
            (void)write_whole_file(picked(), small);
        }
    });
    std::size_t stored = 0;
    for (int run = 0; run < 40; ++run) {
        UniqueFd source = open_to_read(picked());
        auto imported = import_project_file(storage(), "Plant.L5X", source.get());
        if (!imported.ok()) {  // a parse error of whatever was there, never a read error
            const std::string& message = imported.error().message;
            EXPECT_TRUE(message.starts_with("XML error: ") || message.starts_with("XML attribute error: ") ||
                        message.starts_with("Schema mismatch: ") || message.starts_with("UTF-8 error: "))
                << message;
            continue;
        }
        ++stored;
        const ImportedFile& file = imported.value();
        const std::string copy = read_whole_file(file.copy).value();
        EXPECT_EQ(file.size_bytes, copy.size());
        EXPECT_EQ(manifest_text(file.parsed), manifest_text(parse_plc_project("Plant.L5X", copy).value()));
    }
    done = true;
    writer.join();
    EXPECT_EQ(files_in(storage()).size(), stored);
}

}  // namespace
}  // namespace kirv

namespace kirv {
namespace {

// Special files and files over the limit are refused with their reason, without
// waiting on a writer and without reading on until the disk is full.
TEST_F(ProjectFileImport, OnlyRegularFilesUpToTheLimitAreTaken) {
    const fs::path fifo = dir / "Plant.xml";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path at_limit = dir / "at-limit.L5X";
    const fs::path over_limit = dir / "over-limit.L5X";
    // Sparse files: their size is what counts, not what they hold.
    ASSERT_TRUE(write_whole_file(at_limit, "").ok());
    ASSERT_TRUE(write_whole_file(over_limit, "").ok());
    fs::resize_file(at_limit, kMaxProjectFileBytes);
    fs::resize_file(over_limit, kMaxProjectFileBytes + 1);

    const std::string not_regular =
        "That is not a regular file (it is a device, a pipe or a folder), so it cannot be read as a project.";
    const std::string too_large = "That file is larger than 256 MB, the most KIRV reads as a project.";
    struct Case {
        std::string what;
        fs::path path;
        std::string error;  // empty: opened
    };
    const std::vector<Case> cases{
        {"a FIFO nothing writes to", fifo, not_regular},
        {"/dev/zero", "/dev/zero", not_regular},
        {"a folder", dir.path(), not_regular},
        {"a file one byte over the limit", over_limit, too_large},
        {"a file at the limit", at_limit, ""},
        {"a missing file", dir / "gone.L5X", "No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto opened = open_project_source(c.path);
        if (c.error.empty()) {
            ASSERT_TRUE(opened.ok()) << opened.error().message;
            // Opened for blocking reads again.
            EXPECT_EQ(::fcntl(opened.value().get(), F_GETFL) & O_NONBLOCK, 0);
        } else {
            ASSERT_FALSE(opened.ok());
            EXPECT_EQ(opened.error().message, c.error);
        }
    }
}

// A source that holds more than the limit, however it was opened, is read no
// further than one byte past it and leaves nothing in storage.
TEST_F(ProjectFileImport, ASourceOverTheLimitIsReadNoFurtherAndRefused) {
    const std::uint64_t limit = 64 * 1024;
    const std::string ex1 = fixture("l5x/ex1.L5X");
    std::thread writer;
    struct Case {
        std::string what;
        std::function<UniqueFd()> open;
        bool storage_writable;
    };
    const std::vector<Case> cases{
        {"/dev/zero", [] { return open_to_read("/dev/zero"); }, true},
        {"/dev/zero with a storage folder that cannot be written", [] { return open_to_read("/dev/zero"); }, false},
        {"a pipe that never ends",
         [&] {
             int ends[2];
             if (::pipe2(ends, O_CLOEXEC) != 0)
                 throw std::runtime_error("pipe failed");
             writer = std::thread([fd = ends[1]] {
                 // Writes after the reader closes fail with EPIPE instead of ending the process.
                 sigset_t pipe_signal;
                 sigemptyset(&pipe_signal);
                 sigaddset(&pipe_signal, SIGPIPE);
                 pthread_sigmask(SIG_BLOCK, &pipe_signal, nullptr);
                 const std::string block(4096, '<');
                 while (write_all(fd, block).ok()) {
                 }
                 ::close(fd);
             });
             return UniqueFd(ends[0]);
         },
         true},
        {"a regular file over the limit", [&] { return pick(ex1 + std::string(limit, ' ')); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(storage());
        if (!c.storage_writable)
            ASSERT_TRUE(write_whole_file(storage(), "not a folder").ok());
        auto imported = [&] {
            UniqueFd source = c.open();
            return import_project_file(storage(), "Plant.L5X", source.get(), limit);
        }();
        // The reading end is closed: the writer's next write fails and it stops.
        if (writer.joinable())
            writer.join();
        ASSERT_FALSE(imported.ok());
        EXPECT_EQ(imported.error().message, project_file_too_large_text(limit));
        if (c.storage_writable)
            EXPECT_TRUE(files_in(storage()).empty());
    }
    EXPECT_EQ(project_file_too_large_text(kMaxProjectFileBytes),
              "That file is larger than 256 MB, the most KIRV reads as a project.");
}

}  // namespace
}  // namespace kirv
