// The rule for event names: letters, digits and "-", "/", ":", "_" only. An
// event whose name breaks it is not sent.
#pragma once

#include <string_view>

namespace kirv {

bool is_valid_event_name(std::string_view name);

}  // namespace kirv
