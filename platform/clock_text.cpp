/*
 * Reads and writes times of day in the three forms clock_text.h lists; the log and card readers
 * check each digit through ReadTwoDigits, while ParseClockTime reads with ReadAtoi and leaves
 * out-of-range hours and minutes to SetDateTime.
 */
#include "platform/clock_text.h"

#include "platform/atoi_text.h"

namespace {

bool IsDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

// The number of the two digits at text[at]; none unless both are digits.
std::optional<int> ReadTwoDigits(std::string_view text, size_t at)
{
    // Callers must make sure text has both at and at+1; ReadLogClock and ReadClockMinutes check
    // the whole length first.
    if (!IsDigit(text[at]) || !IsDigit(text[at + 1]))
        return std::nullopt;
    return (text[at] - '0') * 10 + (text[at + 1] - '0');
}

}  // namespace

COleDateTime ParseClockTime(std::string_view text)
{
    const int hour = ReadAtoi(text.substr(0, 2));
    // A text shorter than two characters serves as its own minute, so "9" gives 09:09.
    const int minute = ReadAtoi(text.size() >= 2 ? text.substr(text.size() - 2) : text);
    COleDateTime time;
    // SetDateTime marks the result invalid for an hour of 24 or a negative one, as in "24:00" or
    // "-1:00".
    time.SetDateTime(1899, 12, 30, hour, minute, 0);
    return time;
}

bool ReadLogClock(std::string_view hhmm, int& minutes)
{
    if (hhmm.size() != 4)
        return false;
    const std::optional<int> hour = ReadTwoDigits(hhmm, 0);
    const std::optional<int> minute = ReadTwoDigits(hhmm, 2);
    if (!hour || !minute || *hour > 23 || *minute > 59)
        return false;
    minutes = *hour * 60 + *minute;
    return true;
}

std::optional<int> ReadClockMinutes(std::string_view text)
{
    if (text.size() != 5 || text[2] != ':')
        return std::nullopt;
    const std::optional<int> hour = ReadTwoDigits(text, 0);
    const std::optional<int> minute = ReadTwoDigits(text, 3);
    if (!hour || !minute || *minute > 59 || *hour > 24 || (*hour == 24 && *minute != 0))
        return std::nullopt;
    return *hour * 60 + *minute;
}

std::string FormatClockMinutes(int minutes)
{
    const int hour = minutes / 60;
    const int minute = minutes % 60;
    return {static_cast<char>('0' + hour / 10), static_cast<char>('0' + hour % 10), ':',
            static_cast<char>('0' + minute / 10), static_cast<char>('0' + minute % 10)};
}
