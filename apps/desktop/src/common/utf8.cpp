#include "common/utf8.h"

#include <unicode/ustring.h>

#include <climits>

namespace kirv {

bool is_valid_utf8(std::string_view text) {
    if (text.size() > static_cast<std::size_t>(INT32_MAX))
        return false;
    // Preflight only: ICU measures the UTF-16 length and reports any ill-formed sequence.
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    u_strFromUTF8(nullptr, 0, &length, text.data(), static_cast<int32_t>(text.size()), &status);
    return status == U_ZERO_ERROR || status == U_BUFFER_OVERFLOW_ERROR || status == U_STRING_NOT_TERMINATED_WARNING;
}

}  // namespace kirv
