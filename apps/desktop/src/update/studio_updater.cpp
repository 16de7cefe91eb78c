/*
 * Collects what the updater needs from the build's configuration and the running process, and
 * hands it the function that later swaps this process for the installed one.
 */
#include "update/studio_updater.h"

#include "config/app_config.h"
#include "config/update_settings.h"

#include <unistd.h>

#include <cstdio>

namespace kirv {

std::string_view studio_platform() {
#if defined(__x86_64__)
    return "linux-x86_64";
#elif defined(__aarch64__)
    return "linux-aarch64";
#else
    return "linux-unknown";
#endif
}

UpdaterSettings studio_updater_settings() {
    UpdaterSettings settings;
    settings.endpoint = config::update_endpoint();
    settings.public_key = config::update_public_key();
    settings.current_version = config::kVersion;
    settings.platform = studio_platform();
    std::error_code error;
    // On failure the path stays empty, which `Updater::install` reports as an error.
    settings.executable = std::filesystem::read_symlink("/proc/self/exe", error);
    settings.restart = restart_studio;
    return settings;
}

void restart_studio(const std::filesystem::path& executable) {
    // A successful `execv` discards this process's memory, and with it any output still buffered
    // in stdio.
    std::fflush(stdout);
    std::fflush(stderr);
    const std::string program = executable.string();
    char* const argv[] = {const_cast<char*>(program.c_str()), nullptr};
    ::execv(program.c_str(), argv);
}

}  // namespace kirv
