#include "config/assets.h"

#include <brotli/decode.h>

#include <array>
#include <utility>

namespace kirv {

AssetTable::AssetTable(std::span<const EmbeddedAsset> entries) {
    for (const auto& entry : entries)
        m_entries.emplace(std::string(entry.path), entry.brotli);
}

std::string percent_decode(std::string_view text) {
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    };
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            int hi = hex(text[i + 1]), lo = hex(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out.push_back(static_cast<char>(hi * 16 + lo));
                i += 2;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

std::optional<std::string> AssetTable::resolve(std::string_view request_path) const {
    return resolve_request_path(request_path, [this](const std::string& path) { return m_entries.count(path) > 0; });
}

std::optional<std::string> resolve_request_path(std::string_view request_path,
                                                const std::function<bool(const std::string&)>& has_entry) {
    std::string_view raw = request_path.substr(0, request_path.find_first_of("?#"));
    std::string path = percent_decode(raw);
    while (!path.empty() && path.back() == '/')
        path.pop_back();
    if (path.empty())
        path = "/index.html";
    if (path.front() != '/')
        path.insert(path.begin(), '/');
    for (const auto& candidate : {path, path + ".html", path + "/index.html", std::string("/index.html")}) {
        if (has_entry(candidate))
            return candidate;
    }
    return std::nullopt;
}

Result<ServedAsset> AssetTable::serve(std::string_view request_path) const {
    auto path = resolve(request_path);
    if (!path)
        return make_error("no asset answers " + std::string(request_path));
    auto compressed = m_entries.find(*path)->second;

    ServedAsset served{*path, content_type_for(*path), {}};
    auto* state = BrotliDecoderCreateInstance(nullptr, nullptr, nullptr);
    const uint8_t* next_in = compressed.data();
    size_t available_in = compressed.size();
    std::array<uint8_t, std::size_t{64} * 1024> buffer{};
    BrotliDecoderResult rc;
    do {
        uint8_t* next_out = buffer.data();
        size_t available_out = buffer.size();
        rc = BrotliDecoderDecompressStream(state, &available_in, &next_in, &available_out, &next_out, nullptr);
        served.bytes.insert(served.bytes.end(), buffer.data(), next_out);
    } while (rc == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT);
    BrotliDecoderDestroyInstance(state);
    if (rc != BROTLI_DECODER_RESULT_SUCCESS)
        return make_error("asset " + *path + " is damaged");
    return served;
}

std::string content_type_for(std::string_view path) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 11> kTypes{{
        {".html", "text/html"},
        {".js", "text/javascript"},
        {".mjs", "text/javascript"},
        {".css", "text/css"},
        {".woff2", "font/woff2"},
        {".png", "image/png"},
        {".svg", "image/svg+xml"},
        {".json", "application/json"},
        {".txt", "text/plain"},
        {".ico", "image/x-icon"},
        {".wasm", "application/wasm"},
    }};
    auto slash = path.rfind('/');
    auto name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    auto dot = name.rfind('.');
    if (dot != std::string_view::npos && dot != 0) {
        auto ext = name.substr(dot);
        for (const auto& [suffix, type] : kTypes)
            if (ext == suffix)
                return std::string(type);
    }
    return "application/octet-stream";
}

}  // namespace kirv
