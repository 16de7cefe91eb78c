// Benchmark of the project file parser: builds a large L5X by repeating the
// body of a real export, then parses it and runs `xmllint --stream --noout` on
// the same file, and prints the throughput of both and their peak memory.
//
// usage: kirv_parser_bench [--mb N] [--runs N] [--fixture FILE.L5X] [--keep]
#include "projects/project_file_parser.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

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

struct ChildRun {
    bool ok;
    double seconds;
    long peak_kb;
};

ChildRun run_xmllint(const fs::path& file) {
    const auto start = Clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        execlp("xmllint", "xmllint", "--stream", "--noout", file.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    return {WIFEXITED(status) && WEXITSTATUS(status) == 0, seconds_since(start), usage.ru_maxrss};
}

long own_peak_kb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
    std::size_t target_mb = 110;
    int runs = 3;
    bool keep = false;
    fs::path fixture_path = fs::path(KIRV_FIXTURES_DIR) / "l5x" / "Test.L5X";
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--mb" && i + 1 < argc)
            target_mb = std::strtoul(argv[++i], nullptr, 10);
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
    const std::size_t copies = (target_mb * 1000000 + fixture.size() - 1) / fixture.size();
    const fs::path large = fs::temp_directory_path() / ("kirv-parser-bench-" + std::to_string(getpid()) + ".L5X");
    if (!write_large_l5x(fixture, copies, large)) {
        std::fprintf(stderr, "cannot build the large file from %s\n", fixture_path.c_str());
        return 1;
    }
    const std::size_t size = fs::file_size(large);
    std::printf("file: %s, %.1f MB (%zu copies of the body of %s)\n", large.c_str(), megabytes(size), copies,
                fixture_path.filename().c_str());

    double best_read = 1e9, best_parse = 1e9;
    kirv::ParsedProject last{};
    for (int run = 0; run < runs; ++run) {
        const auto read_start = Clock::now();
        const std::string bytes = read_bytes(large);
        best_read = std::min(best_read, seconds_since(read_start));
        const auto parse_start = Clock::now();
        auto parsed = kirv::parse_plc_project(large.filename().string(), bytes);
        best_parse = std::min(best_parse, seconds_since(parse_start));
        if (!parsed.ok()) {
            std::fprintf(stderr, "parse failed: %s\n", parsed.error().message.c_str());
            return 1;
        }
        last = parsed.release_value();
    }
    const long own_peak = own_peak_kb();

    double best_xmllint = 1e9;
    long xmllint_peak = 0;
    for (int run = 0; run < runs; ++run) {
        ChildRun child = run_xmllint(large);
        if (!child.ok) {
            std::fprintf(stderr, "xmllint --stream --noout failed or is not installed\n");
            return 1;
        }
        best_xmllint = std::min(best_xmllint, child.seconds);
        xmllint_peak = std::max(xmllint_peak, child.peak_kb);
    }
    if (!keep)
        fs::remove(large);

    const double mb = megabytes(size);
    std::printf("kirv parser: read %.3f s, parse %.3f s: %.0f MB/s parsing, %.0f MB/s read + parse\n", best_read,
                best_parse, mb / best_parse, mb / (best_read + best_parse));
    std::printf("             %zu tags, %zu routines, %zu udts, %zu aois; name %s\n", last.manifest.tags.size(),
                last.manifest.routines.size(), last.manifest.udts.size(), last.manifest.aois.size(), last.name.c_str());
    std::printf("xmllint --stream --noout: %.3f s: %.0f MB/s (whole process)\n", best_xmllint, mb / best_xmllint);
    std::printf("ratio: kirv read + parse is %.1fx the speed of xmllint --stream\n",
                best_xmllint / (best_read + best_parse));
    std::printf("peak memory: kirv %.0f MB (file %.0f MB read whole), xmllint %.0f MB\n",
                static_cast<double>(own_peak) / 1024.0, mb, static_cast<double>(xmllint_peak) / 1024.0);
    std::printf("best of %d runs each\n", runs);
    return 0;
}
