/*
 * Finds the file that answers a request path and reads it whole. `serve` has `list_files` map the
 * folder afresh, then lets `resolve_request_path` choose with a test against the map's keys. The
 * chosen key selects the file and also decides the content type.
 */
#include "devhost/folder_assets.h"

#include <fstream>
#include <iterator>
#include <map>

namespace kirv::devhost {

namespace {

// Request path ("/assets/app.js") to file, for every regular file under `root`.
std::map<std::string, std::filesystem::path> list_files(const std::filesystem::path& root) {
    namespace fs = std::filesystem;
    std::map<std::string, fs::path> files;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        // `is_regular_file` follows links, hence the second test. A failed test skips just this
        // entry, because `increment` sets `ec` anew.
        if (!it->is_regular_file(ec) || it->is_symlink(ec))
            continue;
        // Root /srv/dist and file /srv/dist/assets/app.js give the key /assets/app.js.
        auto relative = it->path().lexically_relative(root).generic_string();
        files.emplace("/" + relative, it->path());
    }
    return files;
}

}  // namespace

Result<ServedAsset> FolderAssets::serve(std::string_view request_path) const {
    const auto files = list_files(m_root);
    auto path = resolve_request_path(request_path, [&](const std::string& p) { return files.count(p) > 0; });
    if (!path)
        return make_error("no asset answers " + std::string(request_path));
    std::ifstream in(files.at(*path), std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return make_error("asset " + *path + " could not be read");
    return ServedAsset{*path, content_type_for(*path), std::move(bytes)};
}

}  // namespace kirv::devhost
