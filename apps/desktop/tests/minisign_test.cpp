// minisign verification: files signed by the minisign tool itself, and a
// throw-away key made here to show each way a signature is refused.
#include "update/minisign.h"

#include "common/base64.h"
#include "common/whole_file.h"
#include "minisign_signer.h"

#include <gtest/gtest.h>

namespace kirv {
namespace {

using testing::MinisignSigner;
using testing::to_base64;

std::string fixture(const std::string& name) {
    return read_whole_file(std::filesystem::path(KIRV_MINISIGN_FIXTURES) / name).value();
}

// Folds the result into one text, "ok" or the error message, so that a table row can hold either
// outcome and one comparison checks it.
std::string verify(const MinisignPublicKey& key, const std::string& signature, const std::string& message) {
    auto checked = verify_minisign(key, signature, message);
    return checked.ok() ? "ok" : checked.error().message;
}

TEST(Minisign, AcceptsWhatTheMinisignToolSigned) {
    // The fixture is the plain text of a key file, while read_minisign_public_key takes that text
    // encoded once more as a whole. The signature fixtures below are wrapped in the same way.
    const std::string key_file = to_base64(fixture("release.pub"));
    EXPECT_EQ(key_file.size(), 152u);
    const MinisignPublicKey key = read_minisign_public_key(key_file).value();
    const std::string package = fixture("package.bin");
    for (const char* signature : {"prehashed.minisig", "legacy.minisig"}) {
        EXPECT_EQ(verify(key, to_base64(fixture(signature)), package), "ok") << signature;
        EXPECT_EQ(verify(key, to_base64(fixture(signature)), package + "x"), "the signature does not match the file")
            << signature;
    }
}

TEST(Minisign, RefusesEveryOtherSignature) {
    MinisignSigner signer;
    MinisignSigner other;
    const MinisignPublicKey key = read_minisign_public_key(signer.public_key_file_base64()).value();
    const std::string package = "the studio, version 0.4.0";

    // A trusted comment changed after signing.
    std::string file = decode_base64(signer.sign(package)).value();
    // The old and the new stamp both have 20 characters, so only the comment's content changes.
    // The signature of the package stays valid, and the refusal must come from the second
    // signature, which covers the comment.
    file.replace(file.find("timestamp:1700000000"), 20, "timestamp:1900000000");
    const std::string altered_comment = to_base64(file);
    // The right algorithm and key id in front of another key's signature.
    std::string lines = decode_base64(other.sign(package)).value();
    std::string own = decode_base64(signer.sign(package)).value();
    // The 100 characters after the first line break are the signature line. They decode to 74
    // bytes, of which the first 10 are the 2 algorithm letters and the 8 bytes of the key id.
    const std::string own_head = decode_base64(own.substr(own.find('\n') + 1, 100)).value().substr(0, 10);
    std::string foreign = decode_base64(lines.substr(lines.find('\n') + 1, 100)).value();
    // Ten bytes replace ten, so the line still encodes to 100 characters and fits the place it was
    // cut from. With the key id now matching, the refusal has to come from checking the signature
    // itself.
    foreign.replace(0, 10, own_head);
    lines.replace(lines.find('\n') + 1, 100, to_base64(foreign));
    const std::string foreign_signature = to_base64(lines);

    // Rows that are not in minisign form differ in where they break: no text, no Base64, too few
    // lines, and a line of the right 74 bytes whose algorithm letters are "EE". The last one shows
    // that a correct length is not enough.
    const std::vector<std::tuple<std::string, std::string, std::string>> cases{
        {"prehashed", signer.sign(package, true), "ok"},
        {"whole file", signer.sign(package, false), "ok"},
        {"another package", signer.sign("something else"), "the signature does not match the file"},
        {"another key", other.sign(package), "the signature was made with another key"},
        {"another key's signature", foreign_signature, "the signature does not match the file"},
        {"altered trusted comment", altered_comment, "the trusted comment's signature does not match"},
        {"empty", "", "the signature is not in minisign form"},
        {"not base64", "not base64!", "the signature is not in minisign form"},
        {"two lines", to_base64("untrusted comment: x\nRUQ=\n"), "the signature is not in minisign form"},
        {"unknown algorithm",
         to_base64("untrusted comment: x\n" + to_base64(std::string(74, 'E')) + "\ntrusted comment: t\n" +
                   to_base64(std::string(64, 'g')) + "\n"),
         "the signature is not in minisign form"},
    };
    for (const auto& [name, signature, expected] : cases)
        EXPECT_EQ(verify(key, signature, package), expected) << name;
}

TEST(Minisign, ReadsOnlyPublicKeyFiles) {
    MinisignSigner signer;
    const std::string file = decode_base64(signer.public_key_file_base64()).value();
    // The key line alone, without the comment line that must stand before it.
    const std::string key_line = file.substr(file.find('\n') + 1);
    // A valid key line holds 42 bytes. "Ed" with 39 more is one byte short, and "ED" with 40 has
    // the right length but the letters used for prehashed signatures, which a public key must not
    // carry.
    for (const std::string& bad : {std::string(), std::string("not base64"), to_base64(key_line),
                                   to_base64("untrusted comment: k\n" + to_base64("Ed" + std::string(39, 'k')) + "\n"),
                                   to_base64("untrusted comment: k\n" + to_base64("ED" + std::string(40, 'k')) + "\n")})
        EXPECT_EQ(read_minisign_public_key(bad).error().message, "the public key is not in minisign form") << bad;
    // The unaltered file is accepted, so the refusals above come from what was changed in each
    // text.
    EXPECT_TRUE(read_minisign_public_key(signer.public_key_file_base64()).ok());
}

}  // namespace
}  // namespace kirv
