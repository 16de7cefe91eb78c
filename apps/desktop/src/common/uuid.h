// Identifiers of stored rows and audit entries: version-4 UUIDs from the
// operating system's random source, as hyphenated lower-case text.
#pragma once

#include <string>

namespace kirv {

// e.g. "3f2b8c1e-9a4d-4e7f-b1c2-5d6e7f8a9b0c": 122 random bits, version 4, variant 10.
std::string new_uuid_v4();

}  // namespace kirv
