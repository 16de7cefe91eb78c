// Release versions in the semantic form MAJOR.MINOR.PATCH, with an optional
// "-pre.release" part and an optional "+build" part, and their order.
#pragma once

#include <kirv/result.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kirv {

struct ReleaseVersion {
    std::uint64_t major = 0;
    std::uint64_t minor = 0;
    std::uint64_t patch = 0;
    std::vector<std::string> prerelease;  // empty for a release
};

// "`{text}` is not a version" when the text is not of that form.
Result<ReleaseVersion> parse_release_version(std::string_view text);

// Negative, zero or positive as `a` comes before, with or after `b`: by the three
// numbers, then a pre-release before its release, then the pre-release parts
// (numbers numerically and before words, words by their bytes, fewer parts first).
// The build part does not count.
int compare_versions(const ReleaseVersion& a, const ReleaseVersion& b);

}  // namespace kirv
