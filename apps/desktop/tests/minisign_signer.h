// A throw-away minisign key pair made with libsodium for tests, and signature
// files in minisign's form ("Ed" signs the file, "ED" its BLAKE2b-512 hash).
#pragma once

#include <sodium.h>

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kirv::testing {

// The length from sodium_base64_encoded_len includes the terminating zero that sodium_bin2base64
// writes, so the buffer must have room for it before it is cut off. Three bytes give a length of 5
// and a text of 4 characters. The original variant uses + and / and pads with =.
inline std::string to_base64(std::string_view bytes) {
    std::string text(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                      sodium_base64_VARIANT_ORIGINAL);
    text.resize(text.size() - 1);  // the terminating zero
    return text;
}

class MinisignSigner {
public:
    MinisignSigner() {
        // sodium_init returns 1 when the library is already set up, as it is for the second signer
        // in one test, so only a negative result is a failure.
        if (sodium_init() < 0)
            throw std::runtime_error("libsodium is not usable");
        crypto_sign_keypair(m_public.data(), m_secret.data());
        randombytes_buf(m_key_id.data(), m_key_id.size());
    }

    // The Base64 text of the public key file, as the build is configured with.
    std::string public_key_file_base64() const {
        // 2 + 8 + 32 = 42 bytes, which become 56 Base64 characters without padding.
        std::string key_line = "Ed" + bytes(m_key_id) + bytes(m_public);
        return to_base64("untrusted comment: minisign public key test\n" + to_base64(key_line) + "\n");
    }

    // The Base64 text of a signature file for `message`.
    std::string sign(std::string_view message, bool prehashed = true,
                     const std::string& trusted_comment = "timestamp:1700000000\tfile:package") const {
        std::string signed_bytes(message);
        if (prehashed) {
            // 64 bytes, hashed without a key: the null pointer and zero length below say so.
            std::array<unsigned char, crypto_generichash_BYTES_MAX> hash{};
            crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(message.data()),
                               message.size(), nullptr, 0);
            signed_bytes = bytes(hash);
        }
        const std::string signature = detached(signed_bytes);
        // Covers the 64 raw signature bytes followed by the comment without its "trusted comment:
        // " label, so a verifier has to join the same two parts.
        const std::string global = detached(signature + trusted_comment);
        // 2 + 8 + 64 = 74 bytes, so 100 Base64 characters. Tests that take a signature file apart
        // rely on that length.
        const std::string line = std::string(prehashed ? "ED" : "Ed") + bytes(m_key_id) + signature;
        return to_base64("untrusted comment: signature from minisign secret key\n" + to_base64(line) +
                         "\ntrusted comment: " + trusted_comment + "\n" + to_base64(global) + "\n");
    }

private:
    template<std::size_t N>
    static std::string bytes(const std::array<unsigned char, N>& data) {
        // Passing N keeps zero bytes inside a key or signature; without it the text would end at
        // the first one.
        return std::string(reinterpret_cast<const char*>(data.data()), N);
    }

    std::string detached(std::string_view message) const {
        std::array<unsigned char, crypto_sign_BYTES> signature{};
        crypto_sign_detached(signature.data(), nullptr, reinterpret_cast<const unsigned char*>(message.data()),
                             message.size(), m_secret.data());
        return bytes(signature);
    }

    std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> m_public{};
    std::array<unsigned char, crypto_sign_SECRETKEYBYTES> m_secret{};
    std::array<unsigned char, 8> m_key_id{};
};

}  // namespace kirv::testing
