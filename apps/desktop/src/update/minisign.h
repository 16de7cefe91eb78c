// minisign signatures, checked with libsodium.
//
// A public key file is an "untrusted comment: …" line and a key line, the Base64
// of "Ed", an 8-byte key id and the 32-byte Ed25519 public key.
//
// A signature file has four lines:
//   untrusted comment: …
//   Base64 of the algorithm ("Ed": the file itself is signed; "ED": its BLAKE2b-512
//     hash is signed), the signing key's id and the 64-byte Ed25519 signature
//   trusted comment: …
//   Base64 of the 64-byte Ed25519 signature of that signature followed by the trusted comment
// Both signatures must hold, and the key id must be the public key's.
#pragma once

#include <kirv/result.h>

#include <array>
#include <string_view>

namespace kirv {

struct MinisignPublicKey {
    std::array<unsigned char, 8> key_id;
    std::array<unsigned char, 32> key;
};

// From the Base64 text of a public key file (the form the build is configured with).
Result<MinisignPublicKey> read_minisign_public_key(std::string_view base64_file);

// Checks `message` against the Base64 text of a signature file. Errors:
// "the signature is not in minisign form", "the signature was made with another
// key", "the signature does not match the file", "the trusted comment's
// signature does not match".
Result<void> verify_minisign(const MinisignPublicKey& key, std::string_view base64_signature_file,
                             std::string_view message);

}  // namespace kirv
