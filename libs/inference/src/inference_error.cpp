/*
 * Builds the display text by putting the prefix of the error's kind before its detail; a value
 * outside the listed kinds falls through to the bare detail.
 */
#include "kirv/inference/inference_error.h"

namespace kirv::inference {

std::string InferenceError::display_text() const {
    switch (kind) {
        case Kind::Http:
            return "HTTP error: " + detail;
        case Kind::Json:
            return "JSON error: " + detail;
        case Kind::Config:
            return "Configuration error: " + detail;
        case Kind::Provider:
            return "Provider error: " + detail;
        case Kind::Stream:
            return "Stream parsing error: " + detail;
    }
    return detail;
}

}  // namespace kirv::inference
