// The identifier and time formats every stored row and audit entry uses.
#include "common/timestamp.h"
#include "common/uuid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bitset>
#include <regex>
#include <set>

namespace kirv {
namespace {

using namespace std::chrono;

// The sum has nanosecond precision because the last part is in nanoseconds, so a fraction such as
// 1ms + 1ns reaches the formatter unrounded.
UtcTime at(sys_days day, hours h, minutes m, seconds s, nanoseconds fraction) {
    return day + h + m + s + fraction;
}

// The fraction grows in groups of three digits and stops at the first group that loses nothing:
// 250ms gives .250 and not .25, 100us needs .000100, and 1ms + 1ns needs all nine digits. A zero
// fraction drops the point as well.
TEST(Rfc3339, WritesUtcWithNumericOffsetAndTheShortestExactFraction) {
    constexpr auto day = sys_days{2024y / May / 1};
    struct Case {
        UtcTime time;
        const char* text;
    };
    // The last row lies half a second before the epoch, so its count is negative. The seconds have
    // to be floored to 23:59:59, leaving +500 ms; rounding towards zero would give midnight and a
    // negative fraction.
    const std::vector<Case> cases{
        {at(day, 9h, 30min, 0s, 0ns), "2024-05-01T09:30:00+00:00"},
        {at(day, 9h, 30min, 0s, 250ms), "2024-05-01T09:30:00.250+00:00"},
        {at(day, 9h, 30min, 0s, 1ms), "2024-05-01T09:30:00.001+00:00"},
        {at(day, 9h, 30min, 0s, 100us), "2024-05-01T09:30:00.000100+00:00"},
        {at(day, 9h, 30min, 0s, 1us), "2024-05-01T09:30:00.000001+00:00"},
        {at(day, 9h, 30min, 0s, 123456us), "2024-05-01T09:30:00.123456+00:00"},
        {at(day, 9h, 30min, 0s, 123456789ns), "2024-05-01T09:30:00.123456789+00:00"},
        {at(day, 9h, 30min, 0s, 1ms + 1ns), "2024-05-01T09:30:00.001000001+00:00"},
        {at(day, 9h, 30min, 0s, 1ns), "2024-05-01T09:30:00.000000001+00:00"},
        {at(sys_days{2024y / February / 29}, 23h, 59min, 59s, 999999999ns), "2024-02-29T23:59:59.999999999+00:00"},
        {at(sys_days{1970y / January / 1}, 0h, 0min, 0s, 0ns), "1970-01-01T00:00:00+00:00"},
        {at(sys_days{1969y / December / 31}, 23h, 59min, 59s, 500ms), "1969-12-31T23:59:59.500+00:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rfc3339_utc(c.time), c.text);
}

// Plain string comparison works across fraction lengths because '+' sorts before '.' and before
// the digits: "00+00:00" comes ahead of "00.000000001+00:00", and ".500+00:00" ahead of
// ".500001+00:00".
TEST(Rfc3339, TextOrderIsTimeOrder) {
    constexpr auto day = sys_days{2024y / May / 1};
    // Whole seconds, fractions of each length and neighbours that differ in the last digit.
    std::vector<UtcTime> times{
        at(day, 9h, 30min, 0s, 0ns), at(day, 9h, 30min, 0s, 1ns),   at(day, 9h, 30min, 0s, 1us),
        at(day, 9h, 30min, 0s, 1ms), at(day, 9h, 30min, 0s, 500ms), at(day, 9h, 30min, 0s, 500ms + 1us),
        at(day, 9h, 30min, 1s, 0ns), at(day, 9h, 30min, 1s, 999ms), at(day, 10h, 0min, 0s, 0ns),
    };
    std::vector<std::string> texts;
    for (auto t : times)
        texts.push_back(rfc3339_utc(t));
    EXPECT_TRUE(std::is_sorted(texts.begin(), texts.end()));
    // is_sorted accepts equal neighbours, so the set's size is what shows that no two times share
    // a text.
    EXPECT_EQ(std::set<std::string>(texts.begin(), texts.end()).size(), texts.size());
}

TEST(Rfc3339, NowHasTheSameForm) {
    // The fraction is optional and may have three, six or nine digits, since a clock reading can
    // happen to end in zeros.
    const std::regex form(R"(^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}(\.\d{3}|\.\d{6}|\.\d{9})?\+00:00$)");
    // One second is taken off so that the strict comparison holds even when both readings fall on
    // the same clock tick.
    const std::string before = rfc3339_utc(time_point_cast<nanoseconds>(system_clock::now()) - 1s);
    const std::string now = now_rfc3339();
    EXPECT_TRUE(std::regex_match(now, form)) << now;
    EXPECT_LT(before, now);
}

TEST(Uuid, IsVersion4VariantOneLowerCaseHyphenatedAndRandom) {
    const std::regex form(R"(^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$)");
    std::set<std::string> seen;
    // Over all the ids, ones gathers the positions seen set and zeros those seen clear.
    std::bitset<128> ones, zeros;
    for (int i = 0; i < 1000; ++i) {
        const std::string id = new_uuid_v4();
        ASSERT_TRUE(std::regex_match(id, form)) << id;
        seen.insert(id);
        std::string hex = id;
        std::erase(hex, '-');
        for (int bit = 0; bit < 128; ++bit) {
            // Bit 0 is the top bit of the first hex digit. Bit 49, for example, is in digit 12 (49
            // / 4) with shift 2 (3 - 1), which is the one set bit of the version digit 4.
            const int nibble = std::stoi(hex.substr(bit / 4, 1), nullptr, 16);
            ((nibble >> (3 - bit % 4)) & 1 ? ones : zeros).set(bit);
        }
    }
    EXPECT_EQ(seen.size(), 1000u);
    // The six fixed bits (version 0100 at 48-51, variant 10 at 64-65) never change;
    // each of the other 122 bits is seen both set and clear.
    for (int bit = 0; bit < 128; ++bit) {
        const bool fixed = (bit >= 48 && bit < 52) || bit == 64 || bit == 65;
        // A fixed bit lands in just one of the two sets. A random bit would stay the same through
        // 1000 ids with a chance of 2^-999, so this does not fail by bad luck.
        EXPECT_EQ(ones[bit] && zeros[bit], !fixed) << "bit " << bit;
    }
}

}  // namespace
}  // namespace kirv
