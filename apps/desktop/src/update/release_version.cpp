/*
 * Parses a version text from its right end inward: the build part is checked and dropped, the
 * pre-release part is split into a list, and what remains must be exactly three numbers.
 * Comparison then walks the parsed fields from most to least significant and stops at the first
 * difference. It relies on the parser having refused leading zeros, because pre-release numbers
 * stay text and are ordered by their length first.
 */
#include "update/release_version.h"

#include <algorithm>
#include <charconv>

namespace kirv {

namespace {

bool is_number(std::string_view part) {
    return !part.empty() && std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool is_identifier(std::string_view part) {
    return !part.empty() && std::all_of(part.begin(), part.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
    });
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    // Empty parts are kept: "1..2" gives "1", "" and "2", and an empty text gives one empty part.
    // The callers refuse these through their own checks on each part.
    for (;;) {
        const auto at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos)
            return parts;
        text.remove_prefix(at + 1);
    }
}

bool read_number(std::string_view part, std::uint64_t& out) {
    // "0" passes but "01" does not, so each number has one spelling. A number above the 64-bit
    // range passes this line and is refused by the error from `from_chars`.
    if (!is_number(part) || (part.size() > 1 && part[0] == '0'))
        return false;
    auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), out);
    return error == std::errc() && end == part.data() + part.size();
}

int compare_part(const std::string& a, const std::string& b) {
    const bool a_number = is_number(a);
    const bool b_number = is_number(b);
    if (a_number && b_number) {
        // Without leading zeros the longer run of digits is the larger number: "9" against "10" is
        // decided by 1 < 2. Nothing is converted, so numbers beyond 64 bits are ordered too.
        if (a.size() != b.size())
            return a.size() < b.size() ? -1 : 1;
        return a.compare(b);
    }
    if (a_number != b_number)
        return a_number ? -1 : 1;
    return a.compare(b);
}

}  // namespace

Result<ReleaseVersion> parse_release_version(std::string_view text) {
    auto refuse = [text] { return make_error("`" + std::string(text) + "` is not a version"); };
    std::string_view rest = text;
    // The build part is cut first because it may itself contain "-": in "1.0.0+a-b" the hyphen
    // must not start a pre-release.
    if (auto plus = rest.find('+'); plus != std::string_view::npos) {
        for (std::string_view part : split(rest.substr(plus + 1), '.'))
            if (!is_identifier(part))
                return refuse();
        rest = rest.substr(0, plus);
    }
    ReleaseVersion version;
    // Only the first hyphen separates, so "1.0.0-rc-1" has the single pre-release part "rc-1".
    if (auto dash = rest.find('-'); dash != std::string_view::npos) {
        for (std::string_view part : split(rest.substr(dash + 1), '.')) {
            if (!is_identifier(part) || (is_number(part) && part.size() > 1 && part[0] == '0'))
                return refuse();
            version.prerelease.emplace_back(part);
        }
        rest = rest.substr(0, dash);
    }
    auto numbers = split(rest, '.');
    if (numbers.size() != 3 || !read_number(numbers[0], version.major) || !read_number(numbers[1], version.minor) ||
        !read_number(numbers[2], version.patch))
        return refuse();
    return version;
}

int compare_versions(const ReleaseVersion& a, const ReleaseVersion& b) {
    if (a.major != b.major)
        return a.major < b.major ? -1 : 1;
    if (a.minor != b.minor)
        return a.minor < b.minor ? -1 : 1;
    if (a.patch != b.patch)
        return a.patch < b.patch ? -1 : 1;
    if (a.prerelease.empty() || b.prerelease.empty())
        return a.prerelease.empty() == b.prerelease.empty() ? 0 : (a.prerelease.empty() ? 1 : -1);
    const std::size_t common = std::min(a.prerelease.size(), b.prerelease.size());
    for (std::size_t i = 0; i < common; ++i)
        if (int order = compare_part(a.prerelease[i], b.prerelease[i]); order != 0)
            return order < 0 ? -1 : 1;
    // All shared parts are equal here, so "1.0.0-rc" comes before "1.0.0-rc.1".
    if (a.prerelease.size() == b.prerelease.size())
        return 0;
    return a.prerelease.size() < b.prerelease.size() ? -1 : 1;
}

}  // namespace kirv
