// The marker kirv-project.json that makes a folder a project folder, and the
// `ProjectFolder` form in which the folder commands answer (the folder's path
// followed by the marker's keys).
#pragma once

#include <kirv/json.h>
#include <kirv/result.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace kirv {

// The marker's content, in its key order.
struct Manifest {
    std::uint32_t format = 1;
    std::string id;
    std::string name;  // as the user gave it, not the sanitised folder name
    std::optional<std::string> client;
    std::optional<std::string> code;
    std::string created;
    std::string updated;
    std::string app_version = "0.0.0";

    bool operator==(const Manifest&) const = default;
};

// A marker for a new project: format 1, a fresh id, `created` and then `updated`
// read from the clock one after the other, appVersion "0.0.0".
Manifest new_manifest(std::string name, std::optional<std::string> client, std::optional<std::string> code);

// {format, id, name, client?, code?, created, updated, appVersion}.
Json manifest_to_json(const Manifest& manifest);

// {path, format, id, name, client?, code?, created, updated, appVersion}.
Json project_folder_json(const std::filesystem::path& folder, const Manifest& manifest);

// The marker file: pretty-printed with two spaces, no final newline.
std::string manifest_file_text(const Manifest& manifest);

// Fails with NotProject when the marker's metadata cannot be read, Io when it
// cannot be read, Read when it does not parse (six keys required; `client` and
// `code` may be missing or null; other keys ignored).
Result<Manifest> read_manifest(const std::filesystem::path& folder);

// Replaces the marker atomically (a failed write leaves the old marker); Io on
// failure. Does not create the folder.
Result<void> write_manifest(const std::filesystem::path& folder, const Manifest& manifest);

}  // namespace kirv
