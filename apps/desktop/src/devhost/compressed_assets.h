// The Brotli form of each served asset, made once and kept: a request for the
// main script does not compress it again. A changed body (a rebuilt front end
// folder) is compressed anew.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace kirv::devhost {

class CompressedAssets {
public:
    // Whether a body of this type is worth compressing (text, scripts, JSON, SVG).
    static bool compressible(std::string_view content_type);

    // The Brotli form of `body`, served at `path`; null when it cannot be made.
    std::shared_ptr<const std::string> brotli(const std::string& path, const std::string& body);

private:
    struct Entry {
        std::string body;
        std::shared_ptr<const std::string> compressed;
    };
    std::mutex m_mutex;
    std::map<std::string, Entry> m_entries;
};

}  // namespace kirv::devhost
