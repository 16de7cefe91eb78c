// Test helpers: a scratch folder of the test's own and scoped changes of the
// process environment (set before any thread of the test starts).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kirv::validator::testing {

// A new folder under the system temp folder, removed with its content at the end.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    // A new folder inside this one.
    std::filesystem::path folder(const std::string& name) const;

private:
    std::filesystem::path m_path;
};

// Sets an environment variable (or unsets it, for nullopt) until the end of the scope.
class ScopedEnv {
public:
    ScopedEnv(std::string name, std::optional<std::string> value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string m_name;
    std::optional<std::string> m_previous;
};

std::string read_file(const std::filesystem::path& path);
void write_file(const std::filesystem::path& path, const std::string& content);
// The names of a folder's entries, sorted.
std::vector<std::string> entries_of(const std::filesystem::path& folder);

}  // namespace kirv::validator::testing
