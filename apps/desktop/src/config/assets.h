// The embedded web assets: request paths mapped to Brotli-compressed bytes, and
// the lookup that serves every request of the page (with its fallbacks).
#pragma once

#include <kirv/result.h>

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kirv {

struct EmbeddedAsset {
    std::string_view path;  // absolute request path, e.g. "/index.html"
    std::span<const unsigned char> brotli;
};

struct ServedAsset {
    std::string path;  // the entry that answered
    std::string content_type;
    std::vector<unsigned char> bytes;
};

class AssetTable {
public:
    explicit AssetTable(std::span<const EmbeddedAsset> entries);

    // Serves a request path: the path, path + ".html", path + "/index.html",
    // then "/index.html". Decompresses on every call; nothing is cached.
    Result<ServedAsset> serve(std::string_view request_path) const;

    // The entry a request path resolves to, or nullopt when even "/index.html" is missing.
    std::optional<std::string> resolve(std::string_view request_path) const;

    std::size_t size() const { return m_entries.size(); }

private:
    std::map<std::string, std::span<const unsigned char>, std::less<>> m_entries;
};

// The lookup itself, over any set of entries: the entry that answers
// `request_path`, trying the path, path + ".html", path + "/index.html", then
// "/index.html"; nullopt when `has_entry` knows none of them.
std::optional<std::string> resolve_request_path(std::string_view request_path,
                                                const std::function<bool(const std::string&)>& has_entry);

// Content type from the file name's extension.
std::string content_type_for(std::string_view path);

// Decodes %XX escapes; a malformed escape is kept as it stands.
std::string percent_decode(std::string_view text);

// The assets built into this executable.
std::span<const EmbeddedAsset> embedded_assets();

}  // namespace kirv
