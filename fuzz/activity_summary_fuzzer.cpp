// A day's activity log as the month load summarises it, against the rule stated plainly: each
// line of exactly five characters (its LF or CR LF removed) whose first four are a clock time
// HHMM, 0000 to 2359, is a record of that time, active when its fifth is A. The summary scans the
// recorder's own lines faster than that; both must give the same four times.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "fuzz/property.h"
#include "fuzz/scratch_folder.h"
#include "timecard/activity_summary.h"

namespace {

struct DayTimes {
    std::string startup, start, stop, end;
};

// The time of HHMM, or -1 when the four characters are not a clock time.
int ReadClockTime(std::string_view hhmm)
{
    if (!std::all_of(hhmm.begin(), hhmm.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
        return -1;
    const int hour = std::stoi(std::string(hhmm.substr(0, 2)));
    const int minute = std::stoi(std::string(hhmm.substr(2, 2)));
    return hour < 24 && minute < 60 ? hour * 100 + minute : -1;
}

std::string FormatTime(int time)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d", time);
    return text;
}

DayTimes SummarizeByTheRule(std::string_view log)
{
    int earliest = 9999, latest = -1, earliestActive = 9999, latestActive = -1;
    while (!log.empty()) {
        const size_t newline = log.find('\n');
        std::string_view line = log.substr(0, newline);
        log.remove_prefix(newline == std::string_view::npos ? log.size() : newline + 1);
        if (newline != std::string_view::npos && !line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.size() != 5)
            continue;
        const int time = ReadClockTime(line.substr(0, 4));
        if (time < 0)
            continue;
        earliest = std::min(earliest, time);
        latest = std::max(latest, time);
        if (line[4] == 'A') {
            earliestActive = std::min(earliestActive, time);
            latestActive = std::max(latestActive, time);
        }
    }
    DayTimes times;
    if (earliest >= 9999)
        return times;
    times.startup = FormatTime(earliest);
    if (earliestActive < 9999)
        times.start = FormatTime(earliestActive);
    if (latestActive >= 0)
        times.stop = FormatTime(latestActive);
    if (latest >= 0)
        times.end = FormatTime(latest);
    return times;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const CScratchFolder folder;
    folder.CreateSubfolder("200807");
    const std::string_view log(reinterpret_cast<const char*>(data), size);
    folder.WriteFile("200807/0701.log", log);

    CActivitySummary summary;
    summary.SetFolder(folder / "200807");
    CheckProperty(summary.ReadLogs(), "the month folder reads");
    const DayTimes expected = SummarizeByTheRule(log);
    CheckProperty(summary.GetStartup(0) == expected.startup, "startup as the rule gives it");
    CheckProperty(summary.GetStart(0) == expected.start, "start as the rule gives it");
    CheckProperty(summary.GetStop(0) == expected.stop, "stop as the rule gives it");
    CheckProperty(summary.GetEnd(0) == expected.end, "end as the rule gives it");
    for (int day = 1; day < CActivitySummary::kDays; ++day)
        CheckProperty(summary.GetStartup(day).empty(), "a day without a log stays empty");
    return 0;
}
