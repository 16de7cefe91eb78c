/*
 * Runs the configured compiler and falls back to the built-in checker on one error kind alone,
 * passing other errors on as text.
 */
#include "kirv/validator/run_validator.h"

#include "kirv/validator/light.h"
#include "kirv/validator/matiec.h"
#include "unicode_text.h"

#include <cstdlib>

namespace kirv::validator {

std::string matiec_binary() {
    const char* value = std::getenv("KIRV_MATIEC_BIN");
    if (value && is_valid_utf8(value))
        return value;
    return "matiec";
}

Result<ValidatorReport> run_validator(std::string_view source) {
    auto outcome = validate_matiec(matiec_binary(), source);
    // A report that is not ok still returns here, so findings in the source cause no fallback.
    if (auto* report = std::get_if<ValidatorReport>(&outcome))
        return std::move(*report);
    const auto& error = std::get<ValidatorError>(outcome);
    if (error.kind == ValidatorError::Kind::BackendUnavailable)
        return validate_light(source);
    return make_error(error.display_text());
}

}  // namespace kirv::validator
