#include "timecard/month_assembly.h"

#include <cstdio>

#include "platform/file_system.h"
#include "timecard/day_log.h"
#include "timecard/day_over.h"

namespace {

std::string MakeMonthPath(const std::string& recordFolder, int year, int month, const char* suffix)
{
    char name[32];
    std::snprintf(name, sizeof name, "%04d%02d%s", year, month, suffix);
    return recordFolder + "\\data\\" + name;
}

// folder\MMDD.log; the log times of a day whose log cannot be read now are empty.
DayLogTimes ReadDayLog(const std::string& logFolder, int month, int day)
{
    char name[32];
    std::snprintf(name, sizeof name, "\\%02d%02d.log", month, day);
    std::string log;
    if (!ReadFileExclusive(logFolder + name, log))
        return DayLogTimes();
    return SummarizeDayLog(log);
}

}  // namespace

std::string MakeTimeCardPath(const std::string& recordFolder, int year, int month)
{
    return MakeMonthPath(recordFolder, year, month, ".tsv");
}

std::string MakeLogFolderPath(const std::string& recordFolder, int year, int month)
{
    return MakeMonthPath(recordFolder, year, month, "");
}

bool ReadMonthFile(CTimeCardData& data, const std::string& recordFolder, int year, int month)
{
    if (!data.SetPath(MakeTimeCardPath(recordFolder, year, month))) {
        // Keeping the previous path would read, and later save, another month's file.
        data.SetPath(std::string());
        data.Clear();
        return false;
    }
    return data.ReadMonth() && data.RejectLinesPast(CountDaysInMonth(year, month));
}

void AssembleMonth(CTimeCardData& data, const std::string& recordFolder, int year, int month,
                   const std::optional<LocalTime>& today)
{
    const std::string logFolder = MakeLogFolderPath(recordFolder, year, month);
    const int days = CountDaysInMonth(year, month);
    for (int slot = 0; slot < days; ++slot) {
        const int day = slot + 1;
        data.m_date[slot].SetDateTime(year, month, day, 0, 0, 0);
        DayLogTimes log = ReadDayLog(logFolder, month, day);
        // A day that is over without times of its own takes the log's; today's log is still
        // growing.
        if (IsDayOver(year, month, day, today)) {
            if (data.m_clockIn[slot].empty())
                data.m_clockIn[slot] = log.start;
            if (data.m_clockOut[slot].empty())
                data.m_clockOut[slot] = log.stop;
        }
        data.m_startup[slot] = std::move(log.startup);
        data.m_start[slot] = std::move(log.start);
        data.m_stop[slot] = std::move(log.stop);
        data.m_end[slot] = std::move(log.end);
    }
}
