// Times of stored rows and audit entries: RFC 3339 text in UTC with the numeric
// offset "+00:00" (never "Z"). The fraction of a second is left out when it is
// zero, and otherwise written with 3, 6 or 9 digits, the fewest that are exact.
// Lists ordered by time compare these texts as text.
#pragma once

#include <chrono>
#include <string>

namespace kirv {

using UtcTime = std::chrono::sys_time<std::chrono::nanoseconds>;

// e.g. "2024-05-01T09:30:00+00:00", "2024-05-01T09:30:00.250+00:00",
// "2024-05-01T09:30:00.000001+00:00", "2024-05-01T09:30:00.123456789+00:00".
std::string rfc3339_utc(UtcTime time);

// The current UTC time as above.
std::string now_rfc3339();

}  // namespace kirv
