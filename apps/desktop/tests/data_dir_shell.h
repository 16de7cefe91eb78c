// A test shell whose app data directory is a given folder (or a given error).
#pragma once

#include "test_shell.h"

namespace kirv::testing {

class DataDirShell : public TestShell {
public:
    explicit DataDirShell(Result<std::filesystem::path> dir) : m_dir(std::move(dir)) {}
    Result<std::filesystem::path> app_data_dir() override { return m_dir; }

private:
    Result<std::filesystem::path> m_dir;
};

}  // namespace kirv::testing
