// The storage paths, all directly under the app data directory and fixed at start.
#pragma once

#include <filesystem>

namespace kirv {

struct AppPaths {
    std::filesystem::path app_data_dir;
    std::filesystem::path audit_db_path;     // "audit.db"
    std::filesystem::path projects_db_path;  // "projects.db"
    std::filesystem::path settings_path;     // "settings.json"
    std::filesystem::path storage_dir;       // "storage": copies of imported project files

    static AppPaths under(const std::filesystem::path& app_data_dir);
};

}  // namespace kirv
