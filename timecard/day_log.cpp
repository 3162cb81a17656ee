/*
 * SummarizeDayLog takes the log a line at a time, keeps lines of five characters whose first four
 * ReadLogClock turns into minutes, widens one TimeRange for every record and another for A records
 * only, and formats the four extremes, leaving empty text for a range that got no record.
 */
#include "timecard/day_log.h"

#include <algorithm>

#include "platform/clock_text.h"
#include "timecard/field_text.h"

namespace {

constexpr int kNone = -1;

// The earliest and latest of some records' times, in minutes; kNone while there is none.
struct TimeRange {
    int earliest = kNone;
    int latest = kNone;

    void Add(int minutes)
    {
        // earliest needs the kNone test, since min with -1 would stay -1; latest needs none, as -1
        // is below every minute.
        earliest = earliest == kNone ? minutes : std::min(earliest, minutes);
        latest = std::max(latest, minutes);
    }
};

std::string FormatTime(int minutes)
{
    return minutes == kNone ? std::string() : FormatClockMinutes(minutes);
}

}  // namespace

DayLogTimes SummarizeDayLog(std::string_view log)
{
    TimeRange all;
    TimeRange active;
    while (!log.empty()) {
        const std::string_view line = TakeLine(log);
        int minutes = 0;
        if (line.size() != 5 || !ReadLogClock(line.substr(0, 4), minutes))
            continue;
        all.Add(minutes);
        if (line[4] == 'A')
            active.Add(minutes);
    }
    return {FormatTime(all.earliest), FormatTime(active.earliest), FormatTime(active.latest), FormatTime(all.latest)};
}
