// One whole HTTP reply. Any final status is a reply; `error_for_status` turns
// 400-599 into the status error "HTTP status client error ({code} {reason}) for
// url ({url})" (400-499) or "HTTP status server error (…) for url (…)" (500-599).
#pragma once

#include <kirv/result.h>

#include <string>

namespace kirv {

struct HttpResponse {
    long status = 0;
    std::string reason;  // the reason phrase of the final status line; may be empty
    std::string url;     // the URL that was requested
    std::string body;

    // The status error for 400-599; success for every other status.
    Result<void> error_for_status() const;
};

}  // namespace kirv
