// The four times of one day's activity log (MMDD.log, lines such as 0912A: the time HHMM, then A
// when the user was active, S when a screen saver ran):
//     startup  the earliest record        start  the earliest A record
//     stop     the latest A record        end    the latest record
// A line is a record only when it is five characters long once its LF or CR LF is removed, and
// its first four are a clock time 0000 to 2359, as the recorder writes them; any other line is
// skipped. Records need not be in time order: a clock set back still gives the day's extremes.
#pragma once

#include <string>
#include <string_view>

struct DayLogTimes {
    // "HH:MM", or empty: all four for a log without records, start and stop for one without A.
    std::string startup, start, stop, end;
};

DayLogTimes SummarizeDayLog(std::string_view log);
