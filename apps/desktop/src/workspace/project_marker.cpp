/*
 * Turns a `Manifest` into the JSON of the marker file and back, and maps each failure to a
 * workspace error. Writing goes through `manifest_to_json` and `manifest_file_text` to a file
 * replacement; reading checks the text against `kFields` first and only then copies the values
 * out. The file form and the answer form share `add_manifest_keys`, so they carry the same marker
 * keys. The key names stand in `kFields`, `add_manifest_keys` and `read_manifest`, so a new key
 * has to be added to all three.
 */
#include "workspace/project_marker.h"

#include "common/file_writes.h"
#include "common/json_object_reader.h"
#include "common/timestamp.h"
#include "common/uuid.h"
#include "common/whole_file.h"
#include "workspace/workspace_error.h"

#include <sys/stat.h>

#include <array>

namespace kirv {

namespace {

// The last value tells whether the key must be present. The two optional keys may also be null,
// which `optional_text` reads as no value.
constexpr std::array<FieldRule, 8> kFields{{
    {"format", FieldType::U32, true},
    {"id", FieldType::Text, true},
    {"name", FieldType::Text, true},
    {"client", FieldType::OptionalText, false},
    {"code", FieldType::OptionalText, false},
    {"created", FieldType::Text, true},
    {"updated", FieldType::Text, true},
    {"appVersion", FieldType::Text, true},
}};

void add_manifest_keys(Json& json, const Manifest& manifest) {
    json["format"] = manifest.format;
    json["id"] = manifest.id;
    json["name"] = manifest.name;
    // An absent value leaves its key out instead of writing null. Reading treats both alike, so
    // the manifest survives the round trip.
    if (manifest.client)
        json["client"] = *manifest.client;
    if (manifest.code)
        json["code"] = *manifest.code;
    json["created"] = manifest.created;
    json["updated"] = manifest.updated;
    json["appVersion"] = manifest.app_version;
}

// Missing and null both give nothing, but an empty string stays a value of its own.
std::optional<std::string> optional_text(const Json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return std::nullopt;
    return it->get<std::string>();
}

std::filesystem::path marker_path(const std::filesystem::path& folder) {
    return folder / kMarkerFileName;
}

}  // namespace

Manifest new_manifest(std::string name, std::optional<std::string> client, std::optional<std::string> code) {
    Manifest manifest;
    manifest.id = new_uuid_v4();
    manifest.name = std::move(name);
    manifest.client = std::move(client);
    manifest.code = std::move(code);
    manifest.created = now_rfc3339();
    manifest.updated = now_rfc3339();
    return manifest;
}

Json manifest_to_json(const Manifest& manifest) {
    Json json = Json::object();
    add_manifest_keys(json, manifest);
    return json;
}

Json project_folder_json(const std::filesystem::path& folder, const Manifest& manifest) {
    Json json = Json::object();
    json["path"] = folder.string();
    add_manifest_keys(json, manifest);
    return json;
}

std::string manifest_file_text(const Manifest& manifest) {
    // Bytes that are not valid UTF-8 are replaced with U+FFFD; the default handler would throw.
    // The file can then differ from the manifest in memory.
    return manifest_to_json(manifest).dump(2, ' ', false, Json::error_handler_t::replace);
}

Result<Manifest> read_manifest(const std::filesystem::path& folder) {
    const auto path = marker_path(folder);
    struct stat metadata {};
    if (::stat(path.c_str(), &metadata) != 0)
        return not_project_error(folder);
    auto text = read_whole_file(path);
    if (!text.ok())
        return workspace_io_error(text.error().message);
    auto object = read_json_object(text.value(), kFields);
    if (!object.ok())
        return workspace_read_error(object.error().message);

    // `at` and `get` throw on a missing key or a wrong type, so the copying below relies on the
    // check against `kFields` having passed.
    const Json& json = object.value();
    Manifest manifest;
    manifest.format = json.at("format").get<std::uint32_t>();
    manifest.id = json.at("id").get<std::string>();
    manifest.name = json.at("name").get<std::string>();
    manifest.client = optional_text(json, "client");
    manifest.code = optional_text(json, "code");
    manifest.created = json.at("created").get<std::string>();
    manifest.updated = json.at("updated").get<std::string>();
    manifest.app_version = json.at("appVersion").get<std::string>();
    return manifest;
}

Result<void> write_manifest(const std::filesystem::path& folder, const Manifest& manifest) {
    auto written = replace_file(marker_path(folder), manifest_file_text(manifest));
    if (!written.ok())
        return workspace_io_error(written.error().message);
    return {};
}

}  // namespace kirv
