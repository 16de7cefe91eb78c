/*
 * Reads the manifest text into plain structs, checking the shape of each value it uses on the way.
 * The helpers look up one key and put the path to it in front of their message, and the first
 * error ends the whole parse, so a caller gets a complete manifest or none.
 */
#include "update/update_manifest.h"

#include "update/release_version.h"

#include <kirv/json_reader.h>

namespace kirv {

namespace {

// The pointer refers into `object` and is valid only as long as that JSON value lives.
Result<const Json*> member(const Json& object, const std::string& key, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end())
        return make_error(where + "`" + key + "` is missing");
    return &*it;
}

Result<std::string> text_member(const Json& object, const std::string& key, const std::string& where) {
    const Json* value = KIRV_TRY(member(object, key, where));
    if (!value->is_string())
        return make_error(where + "`" + key + "` is not a text");
    return value->get<std::string>();
}

// An absent key and a null both give an empty optional; a value of another type is an error.
Result<std::optional<std::string>> optional_text_member(const Json& object, const std::string& key) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return std::optional<std::string>();
    if (!it->is_string())
        return make_error("`" + key + "` is not a text");
    return std::optional<std::string>(it->get<std::string>());
}

}  // namespace

Result<UpdateManifest> parse_update_manifest(std::string_view text) {
    const Json json = KIRV_TRY(read_json(text, DuplicateKeys::Refuse));
    if (!json.is_object())
        return make_error("the manifest is not a JSON object");

    UpdateManifest manifest;
    manifest.version = KIRV_TRY(text_member(json, "version", ""));
    // Parsed only to refuse a malformed version early; the manifest keeps the text, which the
    // updater parses again to compare.
    KIRV_TRY(parse_release_version(manifest.version));
    manifest.date = KIRV_TRY(optional_text_member(json, "date"));
    manifest.notes = KIRV_TRY(optional_text_member(json, "notes"));

    const Json* platforms = KIRV_TRY(member(json, "platforms", ""));
    if (!platforms->is_object())
        return make_error("`platforms` is not an object");
    // One malformed entry refuses the manifest, even when it belongs to a platform other than the
    // one running.
    for (const auto& [name, entry] : platforms->items()) {
        const std::string where = "`platforms`.`" + name + "`.";
        if (!entry.is_object())
            return make_error("`platforms`.`" + name + "` is not an object");
        UpdatePackage package;
        package.url = KIRV_TRY(text_member(entry, "url", where));
        package.signature = KIRV_TRY(text_member(entry, "signature", where));
        manifest.platforms.emplace(name, std::move(package));
    }
    return manifest;
}

}  // namespace kirv
