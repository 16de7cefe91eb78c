/*
 * Looks for a GPU render node and, when there is none, sets an environment variable for the web
 * engine.
 */
#include "shell/gtk/render_policy.h"

#include <glib.h>

#include <system_error>

namespace kirv {

bool has_render_node(const std::filesystem::path& dri_dir) {
    std::error_code error;
    // A missing or unreadable directory sets `error`, which ends the loop and counts as no node.
    for (std::filesystem::directory_iterator it(dri_dir, error), end; !error && it != end; it.increment(error))
        if (it->path().filename().string().starts_with("renderD"))
            return true;
    return false;
}

bool prepare_web_view_rendering(const std::filesystem::path& dri_dir) {
    const bool gpu = has_render_node(dri_dir);
    if (!gpu)
        g_setenv("WEBKIT_DISABLE_DMABUF_RENDERER", "1", FALSE);
    return gpu;
}

}  // namespace kirv
