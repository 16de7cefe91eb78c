// A built front end folder served in place of the embedded assets, through the
// studio's lookup. The folder is listed again at each request, so a rebuilt
// front end is served without a restart. Only regular files that the listing
// finds are served (symbolic links are skipped): the request only selects one of
// them and never becomes a file system path itself.
#pragma once

#include "config/assets.h"

#include <filesystem>
#include <functional>

namespace kirv::devhost {

// Answers a request path with the served file, as `AssetTable::serve` does.
using AssetSource = std::function<Result<ServedAsset>(std::string_view request_path)>;

class FolderAssets {
public:
    explicit FolderAssets(std::filesystem::path root) : m_root(std::move(root)) {}

    Result<ServedAsset> serve(std::string_view request_path) const;

private:
    std::filesystem::path m_root;
};

}  // namespace kirv::devhost
