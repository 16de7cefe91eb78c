// The update manifest at the update site ("downloads/latest.json"):
//
//   {
//     "version": "0.3.5",                       the newest release, MAJOR.MINOR.PATCH[-pre][+build]
//     "date": "2025-03-01T09:00:00+00:00",      optional, text or null: when it was released
//     "notes": "What changed.",                 optional, text or null: shown before installing
//     "platforms": {                            one entry per platform the release is built for
//       "linux-x86_64": {
//         "url": "https://…/kirv-studio-0.3.5-linux-x86_64",   the package, over HTTPS
//         "signature": "dW50cnVzdGVk…"          Base64 of the package's minisign signature file
//       }
//     }
//   }
//
// Keys of other names are ignored; a key given twice in one object is refused.
#pragma once

#include <kirv/result.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace kirv {

struct UpdatePackage {
    std::string url;
    std::string signature;
};

struct UpdateManifest {
    std::string version;
    std::optional<std::string> date;
    std::optional<std::string> notes;
    std::map<std::string, UpdatePackage> platforms;
};

// Errors name the fault, e.g. "`platforms`.`linux-x86_64`.`url` is missing".
Result<UpdateManifest> parse_update_manifest(std::string_view text);

}  // namespace kirv
