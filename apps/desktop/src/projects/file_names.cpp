/*
 * Splits file names at their last dot and rewrites them in plain ASCII. The extension and the stem
 * both rely on `extension_dot`, so they agree on where a name is split, and both are views into
 * the caller's text.
 */
#include "projects/file_names.h"

#include <kirv/utf8.h>

namespace kirv {

namespace {

bool kept_as_is(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_';
}

std::optional<std::size_t> extension_dot(std::string_view file_name) {
    if (file_name == "..")
        return std::nullopt;
    const std::size_t dot = file_name.rfind('.');
    // "a.b.l5x" splits at index 3, while ".xml" has its only dot at 0 and is all stem.
    if (dot == std::string_view::npos || dot == 0)
        return std::nullopt;
    return dot;
}

}  // namespace

std::optional<std::string_view> file_extension(std::string_view file_name) {
    auto dot = extension_dot(file_name);
    if (!dot)
        return std::nullopt;
    return file_name.substr(*dot + 1);
}

std::string_view file_stem(std::string_view file_name) {
    auto dot = extension_dot(file_name);
    return dot ? file_name.substr(0, *dot) : file_name;
}

std::string sanitize_file_name(std::string_view file_name) {
    std::string safe;
    safe.reserve(file_name.size());
    std::size_t i = 0;
    while (i < file_name.size()) {
        // Stepping by whole sequences gives one "_" per character: "ä.xml", whose first letter
        // takes two bytes, becomes "_.xml".
        const Utf8Sequence sequence = utf8_sequence_at(file_name, i);
        safe.push_back(sequence.length == 1 && kept_as_is(file_name[i]) ? file_name[i] : '_');
        i += sequence.length;
    }
    return safe;
}

}  // namespace kirv
