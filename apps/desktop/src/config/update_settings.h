// The update service's settings of this build, set when it is configured
// (KIRV_UPDATE_ENDPOINT, KIRV_UPDATE_PUBKEY).
#pragma once

#include <string_view>

namespace kirv::config {

// The update manifest's address: "downloads/latest.json" on the update site, over HTTPS.
std::string_view update_endpoint();

// The Base64 text of the minisign public key file whose secret key signs the
// release packages; empty in a build without one, which turns updating off.
std::string_view update_public_key();

}  // namespace kirv::config
