// How the web view paints. Without a GPU render node Mesa draws GL on the CPU
// (llvmpipe), and the web view's GPU path then costs several times the CPU of
// painting in software: most of start-up went into compiling shaders.
#pragma once

#include <filesystem>

namespace kirv {

// Whether `dri_dir` (normally /dev/dri) holds a render node ("renderD" followed by a number).
bool has_render_node(const std::filesystem::path& dri_dir);

}  // namespace kirv
