/*
 * Gives each severity the lower-case word that the report writer stores and the reader matches
 * against.
 */
#include "kirv/validator/report.h"

namespace kirv::validator {

std::string_view severity_text(Severity severity) {
    switch (severity) {
        case Severity::Error:
            return "error";
        case Severity::Warning:
            return "warning";
        case Severity::Info:
            return "info";
    }
    // Reached only by a value that no case names; it counts as an error.
    return "error";
}

}  // namespace kirv::validator
