// A day's activity log as the month load reads it from its file: the four times are clock times
// of the log's own records in their order (startup <= start <= stop <= end, each "HH:MM"), start
// and stop come together, a log without records gives none, and a day without a log stays empty.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/property.h"
#include "fuzz/scratch_folder.h"
#include "platform/clock_text.h"
#include "timecard/day_log.h"
#include "timecard/month_assembly.h"

namespace {

// The minutes of a time shown, or none for the empty text; aborts for any other text.
std::optional<int> ReadShownTime(const std::string& text)
{
    if (text.empty())
        return std::nullopt;
    const std::optional<int> minutes = ReadClockMinutes(text);
    CheckProperty(minutes && *minutes < 24 * 60, "a time is HH:MM within the day");
    return minutes;
}

// a <= b where both are there.
bool InOrder(const std::optional<int>& a, const std::optional<int>& b)
{
    return !a || !b || *a <= *b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const CScratchFolder folder;
    folder.CreateSubfolder("data");
    folder.CreateSubfolder("data/200807");
    const std::string_view log(reinterpret_cast<const char*>(data), size);
    folder.WriteFile("data/200807/0701.log", log);

    const DayLogTimes times = SummarizeDayLog(log);
    const std::optional<int> startup = ReadShownTime(times.startup);
    const std::optional<int> start = ReadShownTime(times.start);
    const std::optional<int> stop = ReadShownTime(times.stop);
    const std::optional<int> end = ReadShownTime(times.end);
    CheckProperty(startup.has_value() == end.has_value(), "startup and end come together");
    CheckProperty(start.has_value() == stop.has_value(), "start and stop come together");
    CheckProperty(!start || startup, "an active record is a record");
    CheckProperty(InOrder(startup, start) && InOrder(start, stop) && InOrder(stop, end) && InOrder(startup, end),
                  "startup <= start <= stop <= end");

    // The month load reads the same times from the file, and nothing for the days without a log.
    CTimeCardData month;
    AssembleMonth(month, folder.Path(), 2008, 7, std::nullopt);
    CheckProperty(month.m_startup[0] == times.startup && month.m_start[0] == times.start &&
                      month.m_stop[0] == times.stop && month.m_end[0] == times.end,
                  "the month shows the log's times");
    for (int day = 1; day < CTimeCardData::kDays; ++day)
        CheckProperty(month.m_startup[day].empty(), "a day without a log stays empty");
    return 0;
}
