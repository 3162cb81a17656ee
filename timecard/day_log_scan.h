// The records of one day's activity log (lines such as 0912A: the time HHMM, then A when the user
// was active, S when a screen saver ran). A line is a record only when it is five characters long
// once its LF or CR LF is removed, and its first four are a clock time 0000 to 2359, as the
// recorder writes them; any other line is skipped. Records need not be in time order.
#pragma once

#include <cstdint>
#include <string_view>

// A clock time as one number whose order is the times' order: its four characters HHMM, the first
// in the highest byte. Comparing these needs no arithmetic per line, and the text of a time is the
// number's bytes again.
using ClockKey = std::uint32_t;
constexpr ClockKey kNoTime = 0;  // below every clock time ("0000" is 0x30303030)

// The key of the four characters at text, whatever they are.
inline ClockKey MakeClockKey(const char* text)
{
    const auto byte = [text](int i) { return static_cast<ClockKey>(static_cast<unsigned char>(text[i])); };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

// The earliest and latest of some records; latest is kNoTime while there is none.
struct ClockRange {
    ClockKey earliest = UINT32_MAX;
    ClockKey latest = kNoTime;

    bool IsEmpty() const { return latest == kNoTime; }
    void Add(ClockKey first, ClockKey last)
    {
        earliest = first < earliest ? first : earliest;
        latest = last > latest ? last : latest;
    }
};

struct DayLogTimes {
    ClockRange all;     // every record
    ClockRange active;  // the records whose fifth character is A
};

DayLogTimes ScanDayLog(std::string_view log);
