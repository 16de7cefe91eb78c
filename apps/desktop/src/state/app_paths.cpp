/*
 * Derives the storage paths by joining fixed names to one directory, without touching the disk.
 */
#include "state/app_paths.h"

namespace kirv {

AppPaths AppPaths::under(const std::filesystem::path& app_data_dir) {
    return AppPaths{
        app_data_dir,
        app_data_dir / "audit.db",
        app_data_dir / "projects.db",
        app_data_dir / "settings.json",
        app_data_dir / "storage",
    };
}

}  // namespace kirv
