// How the web view paints. Without a GPU render node Mesa draws GL on the CPU
// (llvmpipe), and the web view's GPU path then costs several times the CPU of
// painting in software: most of start-up went into compiling shaders.
#pragma once

#include <filesystem>

namespace kirv {

// Whether `dri_dir` (normally /dev/dri) holds a render node ("renderD" followed by a number).
bool has_render_node(const std::filesystem::path& dri_dir);

// Called before the web engine starts; answers whether there is a GPU. Without one the
// engine's GL renderer, which would set up a software GL context before the page could
// start loading (≈0.15 s), is switched off (WEBKIT_DISABLE_DMABUF_RENDERER), unless the
// user has set that variable.
bool prepare_web_view_rendering(const std::filesystem::path& dri_dir);

}  // namespace kirv
