/*
 * Maps a vendor to its display name, a string literal that stays valid for the whole run.
 */
#include "projects/plc_vendor.h"

namespace kirv {

std::string_view display_text(PlcVendor vendor) {
    switch (vendor) {
        case PlcVendor::Siemens:
            return "Siemens";
        case PlcVendor::Rockwell:
            return "Rockwell";
        case PlcVendor::Beckhoff:
            return "Beckhoff";
        case PlcVendor::Codesys:
            return "Codesys";
        case PlcVendor::Mitsubishi:
            return "Mitsubishi";
    }
    // Reached only by a value outside the enumeration. Without a default label, compilers can warn
    // about a vendor that has no case.
    return "";
}

}  // namespace kirv
