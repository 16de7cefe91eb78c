/*
 * Builds the one-line text of an error by putting a prefix chosen by its kind in front of the
 * detail.
 */
#include "kirv/validator/matiec.h"

namespace kirv::validator {

std::string ValidatorError::display_text() const {
    switch (kind) {
        case Kind::Io:
            return "I/O error: " + detail;
        case Kind::Subprocess:
            return "subprocess error: " + detail;
        case Kind::BackendUnavailable:
            return "backend unavailable: " + detail;
    }
    // Reached only when kind holds none of the three listed values; the detail then stands alone.
    return detail;
}

}  // namespace kirv::validator
