// A picked file copied into storage and parsed from the copy: the sources that
// cannot be mapped or copied inside the kernel, empty files, files cut short or
// rewritten between open and parse, a storage folder that cannot be written,
// and a file changed over and over while it is imported.
#include "projects/project_file_import.h"
#include "common/file_writes.h"
#include "common/whole_file.h"
#include "temp_dir.h"

#include <kirv/unique_fd.h>

#include <gtest/gtest.h>

#include <fcntl.h>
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
