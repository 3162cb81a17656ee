#include "platform/clock_text.h"

#include <algorithm>

#include "platform/atoi_text.h"

namespace {

bool AreDigits(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

// Two digits as a number; the caller has checked them.
int ReadTwoDigits(std::string_view text)
{
    return (text[0] - '0') * 10 + (text[1] - '0');
}

}  // namespace

COleDateTime ParseClockTime(std::string_view text)
{
    const int hour = ReadAtoi(text.substr(0, 2));
    const int minute = ReadAtoi(text.size() >= 2 ? text.substr(text.size() - 2) : text);
    COleDateTime time;
    time.SetDateTime(1899, 12, 30, hour, minute, 0);
    return time;
}

std::optional<int> ReadLogClock(std::string_view hhmm)
{
    if (hhmm.size() != 4 || !AreDigits(hhmm))
        return std::nullopt;
    const int hour = ReadTwoDigits(hhmm.substr(0, 2));
    const int minute = ReadTwoDigits(hhmm.substr(2, 2));
    if (hour > 23 || minute > 59)
        return std::nullopt;
    return hour * 60 + minute;
}

std::optional<int> ReadClockMinutes(std::string_view text)
{
    if (text.size() != 5 || text[2] != ':' || !AreDigits(text.substr(0, 2)) || !AreDigits(text.substr(3, 2)))
        return std::nullopt;
    const int hour = ReadTwoDigits(text.substr(0, 2));
    const int minute = ReadTwoDigits(text.substr(3, 2));
    if (minute > 59 || hour > 24 || (hour == 24 && minute != 0))
        return std::nullopt;
    return hour * 60 + minute;
}

std::string FormatClockMinutes(int minutes)
{
    const int hour = minutes / 60;
    const int minute = minutes % 60;
    return {static_cast<char>('0' + hour / 10), static_cast<char>('0' + hour % 10), ':',
            static_cast<char>('0' + minute / 10), static_cast<char>('0' + minute % 10)};
}
