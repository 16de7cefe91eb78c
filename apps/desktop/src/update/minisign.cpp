/*
 * Reads a minisign public key and checks a message against a signature file. Both inputs are
 * decoded twice: the outer Base64 gives the text of the file, and the Base64 lines inside give the
 * raw bytes. Form and key id are checked before any cryptography, then the message's signature,
 * and last the one that covers the trusted comment. The first failed step decides the error.
 */
#include "update/minisign.h"

#include "common/base64.h"

#include <sodium.h>

#include <cstring>
#include <string>
#include <vector>

namespace kirv {

namespace {

constexpr std::string_view kUntrusted = "untrusted comment: ";
constexpr std::string_view kTrusted = "trusted comment: ";
constexpr std::size_t kKeyIdBytes = 8;

// The lines of a text, without their line ends ("\n" or "\r\n"); no empty last line.
std::vector<std::string_view> lines_of(std::string_view text) {
    // The lines are views into `text`, so the decoded file must outlive them. "a\nb\n" gives two
    // lines, because nothing is left after the last line end; an empty line in the middle is kept.
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

bool ready() {
    // `sodium_init` answers 0 the first time and 1 when already initialised, so only a negative
    // value is a failure. The static runs it once, even with several threads.
    static const bool initialised = sodium_init() >= 0;
    return initialised;
}

const unsigned char* bytes_of(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

}  // namespace

Result<MinisignPublicKey> read_minisign_public_key(std::string_view base64_file) {
    auto refuse = [] { return make_error("the public key is not in minisign form"); };
    auto file = decode_base64(base64_file);
    if (!file.ok())
        return refuse();
    auto lines = lines_of(file.value());
    if (lines.size() != 2 || !lines[0].starts_with(kUntrusted))
        return refuse();
    auto key_line = decode_base64(lines[1]);
    if (!key_line.ok())
        return refuse();
    const std::string& raw = key_line.value();
    MinisignPublicKey key{};
    // 2 + 8 + 32 = 42 bytes. The exact size is what keeps the two copies below within `raw`.
    if (raw.size() != 2 + key.key_id.size() + key.key.size() || !raw.starts_with("Ed"))
        return refuse();
    std::memcpy(key.key_id.data(), raw.data() + 2, key.key_id.size());
    std::memcpy(key.key.data(), raw.data() + 2 + key.key_id.size(), key.key.size());
    return key;
}

Result<void> verify_minisign(const MinisignPublicKey& key, std::string_view base64_signature_file,
                             std::string_view message) {
    if (!ready())
        return make_error("the signature could not be checked: libsodium is not usable");
    auto refuse = [] { return make_error("the signature is not in minisign form"); };
    auto file = decode_base64(base64_signature_file);
    if (!file.ok())
        return refuse();
    auto lines = lines_of(file.value());
    if (lines.size() != 4 || !lines[0].starts_with(kUntrusted) || !lines[2].starts_with(kTrusted))
        return refuse();
    auto signature_line = decode_base64(lines[1]);
    auto global_line = decode_base64(lines[3]);
    if (!signature_line.ok() || !global_line.ok())
        return refuse();
    const std::string& signature = signature_line.value();
    const std::string& global = global_line.value();
    // 2 + 8 + 64 = 74 bytes for the signature line and 64 for the global one; the fixed offsets
    // below rely on both.
    if (signature.size() != 2 + kKeyIdBytes + crypto_sign_BYTES || global.size() != crypto_sign_BYTES)
        return refuse();

    const std::string_view algorithm(signature.data(), 2);
    if (algorithm != "Ed" && algorithm != "ED")
        return refuse();
    // The id is no proof in itself; it lets a wrong key be told apart from a changed file.
    if (std::memcmp(signature.data() + 2, key.key_id.data(), kKeyIdBytes) != 0)
        return make_error("the signature was made with another key");

    const std::string_view file_signature(signature.data() + 2 + kKeyIdBytes, crypto_sign_BYTES);
    std::string_view signed_bytes = message;
    std::array<unsigned char, crypto_generichash_BYTES_MAX> hash{};
    // For "ED" the signature covers the 64-byte unkeyed hash, so `signed_bytes` moves from the
    // message to `hash`, which must stay alive until the check below.
    if (algorithm == "ED") {
        crypto_generichash(hash.data(), hash.size(), bytes_of(message), message.size(), nullptr, 0);
        signed_bytes = std::string_view(reinterpret_cast<const char*>(hash.data()), hash.size());
    }
    if (crypto_sign_verify_detached(bytes_of(file_signature), bytes_of(signed_bytes), signed_bytes.size(),
                                    key.key.data()) != 0)
        return make_error("the signature does not match the file");

    // The signed text is the 64 raw signature bytes followed by the comment without its "trusted
    // comment: " prefix. This ties the comment to this one signature, so it cannot be moved to
    // another file's.
    std::string comment_signed(file_signature);
    comment_signed.append(lines[2].substr(kTrusted.size()));
    if (crypto_sign_verify_detached(bytes_of(global), bytes_of(comment_signed), comment_signed.size(),
                                    key.key.data()) != 0)
        return make_error("the trusted comment's signature does not match");
    return {};
}

}  // namespace kirv
