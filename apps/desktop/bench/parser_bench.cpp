// Benchmark of the project file import: builds large L5X files (1, 10, 50 and
// 200 MB, or the one size asked for) by repeating the body of a real export.
// For each size it reads and parses the file as the import does (a read-only
// map) and as it did before (into a fresh buffer), runs the whole import (kernel copy into a storage folder, map of the
// copy, parse) and `xmllint --stream --noout` on the same file, and prints the
// throughput of each and its peak memory. Every run is a child process of its
// own, so each peak is that run's; the best of the runs is shown.
//
// usage: kirv_parser_bench [--mb N] [--runs N] [--fixture FILE.L5X] [--keep]
#include "common/file_bytes.h"
#include "projects/project_file_import.h"
#include "projects/project_file_parser.h"

#include <kirv/unique_fd.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The whole file in one read, into a buffer of exactly its size.
std::string read_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return {};
    std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!in)
        return {};
    return bytes;
}

double seconds_since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double megabytes(std::size_t bytes) {
    return static_cast<double>(bytes) / 1e6;
}

// Writes the export's root start tag, its body `copies` times and the root end
// tag, so that the result stays one well-formed document.
bool write_large_l5x(const std::string& fixture, std::size_t copies, const fs::path& out_path) {
    const std::size_t root = fixture.find("<RSLogix5000Content");
    const std::size_t body_start = root == std::string::npos ? root : fixture.find('>', root);
    const std::size_t body_end = fixture.rfind("</RSLogix5000Content>");
    if (body_start == std::string::npos || body_end == std::string::npos || body_end < body_start)
        return false;
    std::ofstream out(out_path, std::ios::binary);
    out.write(fixture.data(), static_cast<std::streamsize>(body_start + 1));
    for (std::size_t i = 0; i < copies; ++i)
        out.write(fixture.data() + body_start + 1, static_cast<std::streamsize>(body_end - body_start - 1));
    out.write(fixture.data() + body_end, static_cast<std::streamsize>(fixture.size() - body_end));
    return static_cast<bool>(out);
}

// Resident memory now, from /proc/self/statm, in KiB.
long resident_kb() {
    long pages_total = 0, pages_resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages_total, &pages_resident) != 2)
            pages_resident = 0;
        std::fclose(statm);
    }
    return pages_resident * (sysconf(_SC_PAGESIZE) / 1024);
}

struct Run {
    bool ok = false;
    double seconds = 0;
    long start_kb = 0;  // resident memory when the work began
    long peak_kb = 0;   // the child's peak resident memory
};

// Runs `work` in a child process; it answers whether it succeeded.
Run run_child(const std::function<bool()>& work) {
    int report[2];
    if (pipe(report) != 0)
        return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(report[0]);
        Run run;
        run.start_kb = resident_kb();
        const auto start = Clock::now();
        run.ok = work();
        run.seconds = seconds_since(start);
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        run.peak_kb = usage.ru_maxrss;
        const bool sent = write(report[1], &run, sizeof run) == static_cast<ssize_t>(sizeof run);
        _exit(sent ? 0 : 1);
    }
    close(report[1]);
    Run run;
    if (read(report[0], &run, sizeof run) != static_cast<ssize_t>(sizeof run))
        run.ok = false;
    close(report[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return run;
}

Run run_xmllint(const fs::path& file) {
    Run run;
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execlp("xmllint", "xmllint", "--stream", "--noout", file.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.seconds = seconds_since(start);
    run.peak_kb = usage.ru_maxrss;
    return run;
}

// The file read and parsed as the import reads and parses its copy.
bool map_and_parse(const fs::path& file) {
    const kirv::UniqueFd fd(open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.valid())
        return false;
    auto mapped = kirv::FileBytes::of(fd.get());
    if (!mapped.ok() || !mapped.value().mapped())
        return false;
    kirv::FileBytes& bytes = mapped.value();
    auto parsed = kirv::parse_plc_project(file.filename().string(), bytes.view(),
                                          [&bytes](std::size_t offset) { bytes.release_before(offset); });
    if (!parsed.ok())
        std::fprintf(stderr, "parse failed: %s\n", parsed.error().message.c_str());
    return parsed.ok();
}

// As the import did before maps: the whole file read into a fresh buffer, then parsed.
bool read_and_parse(const fs::path& file) {
    const std::string bytes = read_bytes(file);
    return !bytes.empty() && kirv::parse_plc_project(file.filename().string(), bytes).ok();
}

// The import's whole path: the copy into `storage`, then the map and the parse of the copy.
bool import_into(const fs::path& file, const fs::path& storage) {
    const kirv::UniqueFd fd(open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.valid())
        return false;
    auto imported = kirv::import_project_file(storage, file.filename().string(), fd.get());
    if (!imported.ok())
        std::fprintf(stderr, "import failed: %s\n", imported.error().message.c_str());
    std::error_code ignored;
    fs::remove_all(storage, ignored);
    return imported.ok();
}

// The fastest of `runs`, with the highest peak and growth over the start.
struct Best {
    bool ok = true;
    double seconds = 1e9;
    long peak_kb = 0;
    long growth_kb = 0;
};

Best best_of(int runs, const std::function<Run()>& one) {
    Best best;
    for (int i = 0; i < runs; ++i) {
        const Run run = one();
        best.ok = best.ok && run.ok;
        best.seconds = std::min(best.seconds, run.seconds);
        best.peak_kb = std::max(best.peak_kb, run.peak_kb);
        best.growth_kb = std::max(best.growth_kb, run.peak_kb - run.start_kb);
    }
    return best;
}

double mb_of_kb(long kb) {
    return static_cast<double>(kb) / 1024.0;
}

bool bench_size(const std::string& fixture, const fs::path& fixture_path, std::size_t target_mb, int runs, bool keep) {
    const std::size_t copies = (target_mb * 1000000 + fixture.size() - 1) / fixture.size();
    const std::string stem = "kirv-parser-bench-" + std::to_string(getpid()) + "-" + std::to_string(target_mb);
    const fs::path large = fs::temp_directory_path() / (stem + ".L5X");
    const fs::path storage = fs::temp_directory_path() / (stem + "-storage");
    if (!write_large_l5x(fixture, copies, large)) {
        std::fprintf(stderr, "cannot build the large file from %s\n", fixture_path.c_str());
        return false;
    }
    const std::size_t size = fs::file_size(large);
    const double mb = megabytes(size);
    std::printf("\n%.1f MB: %s (%zu copies of the body of %s)\n", mb, large.c_str(), copies,
                fixture_path.filename().c_str());

    const Best parse = best_of(runs, [&] { return run_child([&] { return map_and_parse(large); }); });
    const Best buffer = best_of(runs, [&] { return run_child([&] { return read_and_parse(large); }); });
    const Best import = best_of(runs, [&] { return run_child([&] { return import_into(large, storage); }); });
    const Best xmllint = best_of(runs, [&] { return run_xmllint(large); });
    if (!keep)
        fs::remove(large);
    if (!parse.ok || !buffer.ok || !import.ok) {
        std::fprintf(stderr, "the import failed on the large file\n");
        return false;
    }
    if (!xmllint.ok) {
        std::fprintf(stderr, "xmllint --stream --noout failed or is not installed\n");
        return false;
    }

    std::printf("  read + parse (map):            %.3f s  %6.0f MB/s  %.1fx xmllint  peak %.0f MB (+%.0f MB)\n",
                parse.seconds, mb / parse.seconds, xmllint.seconds / parse.seconds, mb_of_kb(parse.peak_kb),
                mb_of_kb(parse.growth_kb));
    std::printf("  read into a buffer + parse:    %.3f s  %6.0f MB/s  %.1fx xmllint  peak %.0f MB (+%.0f MB)\n",
                buffer.seconds, mb / buffer.seconds, xmllint.seconds / buffer.seconds, mb_of_kb(buffer.peak_kb),
                mb_of_kb(buffer.growth_kb));
    std::printf("  import (copy, map, parse):     %.3f s  %6.0f MB/s  %.1fx xmllint  peak %.0f MB (+%.0f MB)\n",
                import.seconds, mb / import.seconds, xmllint.seconds / import.seconds, mb_of_kb(import.peak_kb),
                mb_of_kb(import.growth_kb));
    std::printf("  xmllint --stream --noout:      %.3f s  %6.0f MB/s  (whole process)    peak %.0f MB\n",
                xmllint.seconds, mb / xmllint.seconds, mb_of_kb(xmllint.peak_kb));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::size_t> sizes_mb{1, 10, 50, 200};
    int runs = 5;
    bool keep = false;
    fs::path fixture_path = fs::path(KIRV_FIXTURES_DIR) / "l5x" / "Test.L5X";
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--mb" && i + 1 < argc)
            sizes_mb = {std::strtoul(argv[++i], nullptr, 10)};
        else if (arg == "--runs" && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--fixture" && i + 1 < argc)
            fixture_path = argv[++i];
        else if (arg == "--keep")
            keep = true;
        else {
            std::fprintf(stderr, "usage: kirv_parser_bench [--mb N] [--runs N] [--fixture FILE.L5X] [--keep]\n");
            return 2;
        }
    }

    const std::string fixture = read_bytes(fixture_path);
    if (fixture.empty()) {
        std::fprintf(stderr, "cannot read %s\n", fixture_path.c_str());
        return 1;
    }
    std::printf("best of %d runs each; peak is the run's peak resident memory (growth over its start)\n", runs);
    for (const std::size_t mb : sizes_mb) {
        if (!bench_size(fixture, fixture_path, mb, runs, keep))
            return 1;
    }
    return 0;
}
