// The user's settings as kept in settings.json: five keys in a fixed order,
// three texts (null when unset) and two flags (false by default).
#pragma once

#include <kirv/json.h>
#include <kirv/result.h>

#include <optional>
#include <string>
#include <string_view>

namespace kirv {

struct StudioSettings {
    std::optional<std::string> default_model;
    std::optional<std::string> workspace_dir;
    std::optional<std::string> last_project;
    bool sidebar_collapsed = false;
    bool check_for_updates = false;

    bool operator==(const StudioSettings&) const = default;
};

// {defaultModel, workspaceDir, lastProject, sidebarCollapsed, checkForUpdates}, in this order.
Json settings_to_json(const StudioSettings& settings);

// From any JSON object: missing keys take their defaults, other keys are ignored,
// a value of the wrong type is refused with the detail of the mismatch.
Result<StudioSettings> settings_from_json(const Json& value);

// The file form: pretty-printed with two spaces, all five keys, no final newline.
std::string settings_file_text(const StudioSettings& settings);

// Reads the file form (any JSON object, as `settings_from_json`); faults answer
// "<message> at line <line> column <column>".
Result<StudioSettings> parse_settings_file(std::string_view text);

}  // namespace kirv
