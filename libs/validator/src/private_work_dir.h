// A fresh folder that only the user may enter, removed with everything in it
// when the owner drops it. The compiler runs inside one, so the C files it
// generates never land where the studio was started and two runs never
// overwrite each other's output.
#pragma once

#include <kirv/result.h>

#include <filesystem>

namespace kirv::validator {

class PrivateWorkDir {
public:
    // A new folder "kirv-matiec-XXXXXX" under `parent`; a failure's message is
    // the file system error's text.
    static Result<PrivateWorkDir> create(const std::filesystem::path& parent);

    PrivateWorkDir(PrivateWorkDir&& other) noexcept;
    PrivateWorkDir& operator=(PrivateWorkDir&&) = delete;
    PrivateWorkDir(const PrivateWorkDir&) = delete;
    PrivateWorkDir& operator=(const PrivateWorkDir&) = delete;
    // Removes the folder and its content; the outcome is ignored.
    ~PrivateWorkDir();

    const std::filesystem::path& path() const { return m_path; }

private:
    explicit PrivateWorkDir(std::filesystem::path path) : m_path(std::move(path)) {}

    std::filesystem::path m_path;
};

}  // namespace kirv::validator
