// Whether the times of a run of the recorder's lines go forward. The log scan takes a run's first
// and last time as its earliest and latest only when they do; checking that took more of a month
// load than checking the run's bytes. The form is the recorder's: sixteen lines of seven bytes,
// "HHMMX\r\n", every one of them already checked to have four digits there.
#pragma once

#include <cstddef>

#include "timecard/day_log_scan.h"

constexpr size_t kRunLineBytes = 7;
constexpr size_t kRunLines = 16;
constexpr size_t kRunBytes = kRunLineBytes * kRunLines;

// The time of the run's line as a key.
inline ClockKey ReadRunKey(const char* run, size_t line)
{
    return MakeClockKey(run + line * kRunLineBytes);
}

// True when no line's time is earlier than the line's before it, two ways to the same answer:
// plain code for every processor, and one that gathers four times at once with the byte shuffle
// of SSSE3 (Intel processors since 2006, AMD since 2011), only where HasByteShuffle().
bool RunTimesAscendPlain(const char* run);
bool RunTimesAscendShuffled(const char* run);
bool HasByteShuffle();

// The quicker of the two that this processor has.
using RunOrderCheck = bool (*)(const char* run);
RunOrderCheck ChooseRunOrderCheck();
