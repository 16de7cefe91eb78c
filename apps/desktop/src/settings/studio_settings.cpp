/*
 * Converts settings to and from JSON. Both ways in, from a JSON value and from file text, first
 * check the field types against the same table and then share one conversion, which relies on that
 * check and tests no types itself. The way out fills all five keys, so a written file names even
 * the unset ones.
 */
#include "settings/studio_settings.h"

#include "common/json_object_reader.h"

#include <array>

namespace kirv {

namespace {

constexpr std::array<FieldRule, 5> kFields{{
    {"defaultModel", FieldType::OptionalText, false},
    {"workspaceDir", FieldType::OptionalText, false},
    {"lastProject", FieldType::OptionalText, false},
    {"sidebarCollapsed", FieldType::Boolean, false},
    {"checkForUpdates", FieldType::Boolean, false},
}};

Json optional_text(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json(nullptr);
}

// A missing key and an explicit null both come out as unset.
std::optional<std::string> text_or_default(const Json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return std::nullopt;
    return it->get<std::string>();
}

// A missing flag is false. get<bool>() throws on another type, null included, so the type check
// has to come first.
bool flag_or_default(const Json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->get<bool>();
}

// `object` holds only fields of the right types.
StudioSettings settings_from_checked(const Json& object) {
    StudioSettings settings;
    settings.default_model = text_or_default(object, "defaultModel");
    settings.workspace_dir = text_or_default(object, "workspaceDir");
    settings.last_project = text_or_default(object, "lastProject");
    settings.sidebar_collapsed = flag_or_default(object, "sidebarCollapsed");
    settings.check_for_updates = flag_or_default(object, "checkForUpdates");
    return settings;
}

}  // namespace

Json settings_to_json(const StudioSettings& settings) {
    Json json = Json::object();
    json["defaultModel"] = optional_text(settings.default_model);
    json["workspaceDir"] = optional_text(settings.workspace_dir);
    json["lastProject"] = optional_text(settings.last_project);
    json["sidebarCollapsed"] = settings.sidebar_collapsed;
    json["checkForUpdates"] = settings.check_for_updates;
    return json;
}

Result<StudioSettings> settings_from_json(const Json& value) {
    if (!value.is_object())
        return make_error(invalid_type_text(value, "an object"));
    // The table drives the loop, so keys it does not list are never looked at. The first mismatch
    // ends the check, and later ones go unreported.
    for (const FieldRule& rule : kFields) {
        auto it = value.find(std::string(rule.key));
        if (it == value.end())
            continue;
        if (auto fault = field_type_fault(rule.type, *it))
            return make_error(*fault);
    }
    return settings_from_checked(value);
}

std::string settings_file_text(const StudioSettings& settings) {
    // Bytes that are not valid UTF-8 are written as the replacement character, where the default
    // handler would throw. Other non-ASCII text is written unescaped.
    return settings_to_json(settings).dump(2, ' ', false, Json::error_handler_t::replace);
}

Result<StudioSettings> parse_settings_file(std::string_view text) {
    const Json object = KIRV_TRY(read_json_object(text, kFields));
    return settings_from_checked(object);
}

}  // namespace kirv
