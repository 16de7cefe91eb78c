// The controller vendor of an imported project.
#pragma once

#include <string_view>

namespace kirv {

enum class PlcVendor {
    Siemens,
    Rockwell,
    Beckhoff,
    Codesys,
    Mitsubishi,
};

// "Siemens", "Rockwell", "Beckhoff", "Codesys" or "Mitsubishi".
std::string_view display_text(PlcVendor vendor);

}  // namespace kirv
