// The update service as the studio runs it: the build's manifest address and
// key, this version and platform, and the running executable.
#pragma once

#include "update/updater.h"

namespace kirv {

// "linux-x86_64", "linux-aarch64", …: the manifest's `platforms` key of this build.
std::string_view studio_platform();

UpdaterSettings studio_updater_settings();

// Replaces this process with `executable`, started without arguments; returns
// only when that fails (the new version then runs at the next start).
void restart_studio(const std::filesystem::path& executable);

}  // namespace kirv
