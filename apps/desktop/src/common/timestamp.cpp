#include "common/timestamp.h"

#include <cstdio>

namespace kirv {

std::string rfc3339_utc(UtcTime time) {
    using namespace std::chrono;
    const auto day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss clock{time - day};
    const long long nanos = clock.subseconds().count();

    char text[64];
    int length =
        std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02lld:%02lld:%02lld", static_cast<int>(date.year()),
                      static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                      static_cast<long long>(clock.hours().count()), static_cast<long long>(clock.minutes().count()),
                      static_cast<long long>(clock.seconds().count()));
    if (nanos % 1'000'000 == 0 && nanos != 0)
        length += std::snprintf(text + length, sizeof text - length, ".%03lld", nanos / 1'000'000);
    else if (nanos % 1'000 == 0 && nanos != 0)
        length += std::snprintf(text + length, sizeof text - length, ".%06lld", nanos / 1'000);
    else if (nanos != 0)
        length += std::snprintf(text + length, sizeof text - length, ".%09lld", nanos);
    return std::string(text, static_cast<std::size_t>(length)) + "+00:00";
}

std::string now_rfc3339() {
    return rfc3339_utc(std::chrono::time_point_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now()));
}

}  // namespace kirv
