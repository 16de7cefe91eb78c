// Benchmark of reading a stored project manifest: lists of 10,000, 100,000 and
// 1,000,000 tags, as `list_projects` reads them back. Prints the time of one
// read and the time per tag, which stays flat when reading is linear.
//
// usage: kirv_manifest_read_bench [tags …]
#include "projects/project_manifest.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

namespace {

using namespace kirv;
using Clock = std::chrono::steady_clock;

// A manifest of the imported form: a few routines, `tags` tags, some types.
std::string manifest_text(std::size_t tags) {
    ProjectManifest manifest;
    for (int i = 0; i < 20; ++i)
        manifest.routines.push_back({"Routine_" + std::to_string(i), "RLL"});
    manifest.tags.reserve(tags);
    for (std::size_t i = 0; i < tags; ++i)
        manifest.tags.push_back(
            {"Tag_" + std::to_string(i), i % 3 ? std::optional<std::string>("DINT") : std::nullopt});
    for (int i = 0; i < 50; ++i) {
        manifest.udts.push_back("UDT_" + std::to_string(i));
        manifest.aois.push_back("AOI_" + std::to_string(i));
    }
    return to_json_text(project_manifest_to_json(manifest));
}

int run_bench(int argc, char** argv) {
    std::vector<std::size_t> sizes{10'000, 100'000, 1'000'000};
    if (argc > 1) {
        sizes.clear();
        for (int i = 1; i < argc; ++i)
            sizes.push_back(std::strtoull(argv[i], nullptr, 10));
    }
    std::printf("%10s %12s %12s %14s\n", "tags", "bytes", "read ms", "ns per tag");
    for (std::size_t tags : sizes) {
        const std::string text = manifest_text(tags);
        // The best of three runs.
        double best_ms = 1e300;
        for (int run = 0; run < 3; ++run) {
            const auto start = Clock::now();
            auto read = read_project_manifest(text);
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            if (!read.ok() || read.value().tags.size() != tags) {
                std::fprintf(stderr, "reading %zu tags failed: %s\n", tags,
                             read.ok() ? "wrong tag count" : read.error().message.c_str());
                return 1;
            }
            best_ms = std::min(best_ms, ms);
        }
        std::printf("%10zu %12zu %12.1f %14.1f\n", tags, text.size(), best_ms, best_ms * 1e6 / double(tags));
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run_bench(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "manifest read benchmark: %s\n", e.what());
        return 1;
    }
}
