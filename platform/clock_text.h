// The three ways a time of day is written in this program's files, side by side. Each file format
// has its own, and each reader uses the one its format asks for:
//
//     the INI's default times   "09:30" or "0930", read as atoi reads numbers (ParseClockTime)
//     the activity log          "0930", four digits, nothing else (ReadLogClock)
//     the time-card file        "09:30", and "24:00" for the midnight that ends a day
//                               (ReadClockMinutes, FormatClockMinutes)
//
// Minutes count from midnight: 09:30 is 570.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/date_time.h"

// A time of day on 1899-12-30, the hour from the first two characters of the text and the minute
// from the last two, each read as atoi does ("9:30", "930" and "0930" are all 09:30; an empty
// text is 00:00); invalid for an hour outside 0-23 or a minute outside 0-59.
COleDateTime ParseClockTime(std::string_view text);

// The minutes of four digits HHMM forming 00:00 to 23:59, as the recorder writes a line's time;
// false for anything else, a sign, a blank or a colon among them: read as a number, such a text
// would become a clock-in the user never made. (A bool and an out-value rather than an optional:
// a month's load asks this of 44,640 lines, and GCC returns an optional<int> through memory.)
bool ReadLogClock(std::string_view hhmm, int& minutes);

// The minutes of an "HH:MM" time (00:00 to 23:59, and 24:00 as 1440); none for any other text,
// the empty one included.
std::optional<int> ReadClockMinutes(std::string_view text);

// "HH:MM" for minutes 0 to 1439.
std::string FormatClockMinutes(int minutes);
