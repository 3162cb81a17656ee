#include "timecard/activity_summary.h"

#include <cstring>

#include "platform/file_system.h"
#include "platform/mbstring.h"
#include "timecard/day_log_scan.h"

namespace {

void SetCell(char (&cell)[5], ClockKey key)
{
    cell[0] = static_cast<char>(key >> 24);
    cell[1] = static_cast<char>(key >> 16);
    cell[2] = static_cast<char>(key >> 8);
    cell[3] = static_cast<char>(key);
    cell[4] = '\0';
}

std::string GetCell(const char (&cells)[CActivitySummary::kDays][5], int day)
{
    if (static_cast<unsigned>(day) >= static_cast<unsigned>(CActivitySummary::kDays))
        return std::string();
    return std::string(cells[day], strnlen(cells[day], sizeof cells[day]));
}

}  // namespace

CActivitySummary::CActivitySummary()
{
    ClearTimes();
}

void CActivitySummary::ClearTimes()
{
    std::memset(m_startupHhmm, 0, sizeof m_startupHhmm);
    std::memset(m_startHhmm, 0, sizeof m_startHhmm);
    std::memset(m_stopHhmm, 0, sizeof m_stopHhmm);
    std::memset(m_endHhmm, 0, sizeof m_endHhmm);
}

void CActivitySummary::SetFolder(const std::string& path)
{
    m_folder = path;
    // Only a backslash that is a character of its own: the second byte of 表 is one too.
    while (!m_folder.empty() && ReverseFindMultiByte(m_folder, '\\') == m_folder.size() - 1)
        m_folder.pop_back();
}

bool CActivitySummary::ReadLogs()
{
    if (m_folder.empty())
        return true;
    if (m_folder.size() < 2)
        return false;
    ClearTimes();  // a second read must not keep the times of a log that has gone since
    // folder\MMDD.log, the day's two digits rewritten for each day.
    std::string path = m_folder + "\\" + m_folder.substr(m_folder.size() - 2) + "00.log";
    const size_t dayAt = path.size() - 6;
    std::string log;  // one buffer for every day: no allocation per log once it is large enough
    for (int day = 1; day <= kDays; ++day) {
        path[dayAt] = static_cast<char>('0' + day / 10);
        path[dayAt + 1] = static_cast<char>('0' + day % 10);
        {
            CExclusiveFile file;
            if (!file.Open(path) || !file.ReadAll(log))
                continue;
        }
        SummarizeDay(day - 1, log);
    }
    return true;
}

void CActivitySummary::SummarizeDay(int day, std::string_view log)
{
    const DayLogTimes times = ScanDayLog(log);
    if (times.all.IsEmpty())
        return;
    SetCell(m_startupHhmm[day], times.all.earliest);
    if (!times.active.IsEmpty()) {
        SetCell(m_startHhmm[day], times.active.earliest);
        SetCell(m_stopHhmm[day], times.active.latest);
    }
    SetCell(m_endHhmm[day], times.all.latest);
}

std::string CActivitySummary::GetStartup(int day) const { return GetCell(m_startupHhmm, day); }
std::string CActivitySummary::GetStart(int day) const { return GetCell(m_startHhmm, day); }
std::string CActivitySummary::GetStop(int day) const { return GetCell(m_stopHhmm, day); }
std::string CActivitySummary::GetEnd(int day) const { return GetCell(m_endHhmm, day); }
