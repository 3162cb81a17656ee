#include "timecard/day_log.h"

#include <algorithm>
#include <optional>

#include "platform/clock_text.h"
#include "timecard/field_text.h"

namespace {

// The earliest and latest of some records' times, in minutes.
struct TimeRange {
    std::optional<int> earliest, latest;

    void Add(int minutes)
    {
        earliest = std::min(earliest.value_or(minutes), minutes);
        latest = std::max(latest.value_or(minutes), minutes);
    }
};

std::string FormatTime(const std::optional<int>& minutes)
{
    return minutes ? FormatClockMinutes(*minutes) : std::string();
}

}  // namespace

DayLogTimes SummarizeDayLog(std::string_view log)
{
    TimeRange all;
    TimeRange active;
    while (!log.empty()) {
        const std::string_view line = TakeLine(log);
        if (line.size() != 5)
            continue;
        int minutes = 0;
        if (!ReadLogClock(line.substr(0, 4), minutes))
            continue;
        all.Add(minutes);
        if (line[4] == 'A')
            active.Add(minutes);
    }
    return {FormatTime(all.earliest), FormatTime(active.earliest), FormatTime(active.latest), FormatTime(all.latest)};
}
