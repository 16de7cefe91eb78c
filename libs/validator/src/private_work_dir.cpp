/*
 * Makes a uniquely named folder and deletes it when its owner goes; a non-empty path marks
 * ownership, which a move hands on.
 */
#include "private_work_dir.h"

#include <stdlib.h>

#include <cerrno>
#include <system_error>

namespace kirv::validator {

Result<PrivateWorkDir> PrivateWorkDir::create(const std::filesystem::path& parent) {
    // mkdtemp replaces the six X in place, so it needs a writable buffer, and the final name is
    // read back from it.
    std::string name = (parent / "kirv-matiec-XXXXXX").string();
    // mkdtemp creates the folder with mode 0700.
    if (!::mkdtemp(name.data()))
        return make_error(std::system_category().message(errno));
    return PrivateWorkDir(std::filesystem::path(name));
}

PrivateWorkDir::PrivateWorkDir(PrivateWorkDir&& other) noexcept : m_path(std::move(other.m_path)) {
    // A moved-from path has no guaranteed content; clearing it keeps the old object from deleting
    // the new owner's folder.
    other.m_path.clear();
}

PrivateWorkDir::~PrivateWorkDir() {
    if (m_path.empty())
        return;
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

}  // namespace kirv::validator
