#include "timecard/time_card_data.h"

#include <cstring>
#include <utility>

#include "platform/file_system.h"
#include "timecard/field_text.h"
#include "timecard/time_card_file.h"

CTimeCardData::CTimeCardData()
{
    std::memset(m_path, 0, sizeof m_path);
}

bool CTimeCardData::SetPath(const std::string& path)
{
    if (path.size() > kMaxPath)
        return false;
    if (path != m_path) {
        // What the last read found out concerns the file it read.
        m_bUnreadContent = false;
        m_nRejectedLine = 0;
        m_nLineCount = 0;
    }
    std::memset(m_path, 0, sizeof m_path);
    std::memcpy(m_path, path.data(), path.size());
    return true;
}

void CTimeCardData::Clear()
{
    for (int day = 0; day < kDays; ++day)
        ClearSlot(day);
}

void CTimeCardData::ClearSlot(int day)
{
    m_date[day].SetStatus(COleDateTime::invalid);
    m_clockIn[day].clear();
    m_clockOut[day].clear();
    m_startup[day].clear();
    m_start[day].clear();
    m_stop[day].clear();
    m_end[day].clear();
    m_remarks[day].clear();
}

bool CTimeCardData::ReadMonth()
{
    m_nRejectedLine = 0;
    m_nLineCount = 0;
    if (m_path[0] == '\0')
        return true;
    Clear();
    std::string content;
    if (!ReadFileExclusive(m_path, content)) {
        // A month without a file yet is an empty month; a file that is there but cannot be read
        // is not.
        m_bUnreadContent = PathExists(m_path);
        return !m_bUnreadContent;
    }
    for (const std::string_view line : SplitLines(content)) {
        // Lines past the 31 slots are not ignored: saving would drop them without a word.
        if (m_nLineCount >= kDays || !ParseLine(m_nLineCount, line)) {
            m_nRejectedLine = m_nLineCount + 1;
            m_bUnreadContent = true;
            return false;
        }
        ++m_nLineCount;
    }
    m_bUnreadContent = false;
    return true;
}

bool CTimeCardData::RejectLinesPast(int days)
{
    if (m_nRejectedLine != 0 || m_nLineCount <= days)
        return true;
    // Saving writes only the month's days: these lines would be gone without a copy.
    for (int day = days; day < m_nLineCount; ++day)
        ClearSlot(day);
    m_nRejectedLine = days + 1;
    m_nLineCount = days;
    m_bUnreadContent = true;
    return false;
}

bool CTimeCardData::ParseLine(int day, std::string_view line)
{
    TimeCardLine parsed;
    if (static_cast<unsigned>(day) >= static_cast<unsigned>(kDays) || !ParseCardLine(line, parsed))
        return false;
    m_date[day].SetDateTime(parsed.year, parsed.month, parsed.day, 0, 0, 0);
    m_clockIn[day] = std::move(parsed.texts[0]);
    m_clockOut[day] = std::move(parsed.texts[1]);
    m_startup[day] = std::move(parsed.texts[2]);
    m_start[day] = std::move(parsed.texts[3]);
    m_stop[day] = std::move(parsed.texts[4]);
    m_end[day] = std::move(parsed.texts[5]);
    m_remarks[day] = std::move(parsed.texts[6]);
    return true;
}

bool CTimeCardData::SaveMonth()
{
    if (m_path[0] == '\0')
        return true;
    std::string content;
    for (int day = 0; day < kDays; ++day) {
        const COleDateTime& date = m_date[day];
        if (!date.IsValid() || date.GetYear() <= 1970)
            continue;
        // The slot, not the date stored in it, decides the day written.
        content += FormatCardLine(TimeCardLine{date.GetYear(), date.GetMonth(), day + 1,
                                               {m_clockIn[day], m_clockOut[day], m_startup[day], m_start[day],
                                                m_stop[day], m_end[day], m_remarks[day]}});
    }
    if (m_bUnreadContent && !KeepBackup(m_path))
        return false;
    if (!ReplaceFileContents(m_path, content))
        return false;
    m_bUnreadContent = false;
    return true;
}
