/*
 * Compresses served bodies with Brotli and keeps the latest result for each path. `brotli`
 * compares the whole body with the one kept and calls `compress` only when they differ or no
 * result exists. One mutex covers lookup and compression, so a second request for a new asset
 * waits for the first one's result.
 */
#include "devhost/compressed_assets.h"

#include <brotli/encode.h>

namespace kirv::devhost {

namespace {

// Quick to make, and loopback transfers gain little from the last few per cent.
constexpr int kQuality = 5;

std::shared_ptr<const std::string> compress(const std::string& body) {
    std::size_t size = BrotliEncoderMaxCompressedSize(body.size());
    std::string out(size, '\0');
    if (size == 0 || !BrotliEncoderCompress(kQuality, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, body.size(),
                                            reinterpret_cast<const uint8_t*>(body.data()), &size,
                                            reinterpret_cast<uint8_t*>(out.data())))
        return nullptr;
    // `size` went in as the buffer's capacity and came back as the real compressed length.
    out.resize(size);
    return std::make_shared<const std::string>(std::move(out));
}

}  // namespace

bool CompressedAssets::compressible(std::string_view content_type) {
    return content_type.starts_with("text/") || content_type == "application/json" || content_type == "image/svg+xml";
}

std::shared_ptr<const std::string> CompressedAssets::brotli(const std::string& path, const std::string& body) {
    std::lock_guard lock(m_mutex);
    Entry& entry = m_entries[path];
    if (!entry.compressed || entry.body != body) {
        entry.compressed = compress(body);
        entry.body = body;
    }
    return entry.compressed;
}

}  // namespace kirv::devhost
