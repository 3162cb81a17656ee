#include "timecard/activity_summary.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/file_system.h"
#include "platform/mbstring.h"

namespace {

// A clock time as one number whose order is the times' order: its four characters HHMM, the first
// in the highest byte. A month holds tens of thousands of log lines, and comparing these needs no
// arithmetic per line; the text of the cell is the number's bytes again.
using ClockKey = std::uint32_t;
constexpr ClockKey kNoTime = 0;  // below every clock time ("0000" is 0x30303030)
constexpr ClockKey kNoEarliest = UINT32_MAX;

// Four digits HHMM forming a clock time 00:00 to 23:59; kNoTime for anything else, a sign, a blank
// or a colon among them: read as a number it would become a clock-in the user never made. The
// four bytes are checked at once, each 0x30-0x39: its high half 3, and still 3 once 6 is added to
// it (no byte carries into the next).
ClockKey ReadClockKey(const char* text)
{
    std::uint32_t bytes;
    std::memcpy(&bytes, text, sizeof bytes);
    if ((bytes & 0xF0F0F0F0u) != 0x30303030u || ((bytes + 0x06060606u) & 0xF0F0F0F0u) != 0x30303030u)
        return kNoTime;
    const auto byte = [text](int i) { return static_cast<ClockKey>(static_cast<unsigned char>(text[i])); };
    const ClockKey key = byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
    // Hours up to "23", minutes up to "59".
    if ((key >> 16) > 0x3233u || (key & 0xFFFFu) > 0x3539u)
        return kNoTime;
    return key;
}

// Steps over the line that starts at line, up to just after its LF. A record is a line of exactly
// five characters once its LF or CR LF is removed, the first four a clock time: its key is
// returned and letter is the fifth character. Any other line gives kNoTime.
ClockKey ReadRecordLine(const char*& line, const char* logEnd, char& letter)
{
    // A line as the recorder writes it, a time, a letter and CR LF, is taken without a search.
    if (logEnd - line >= 7 && line[5] == '\r' && line[6] == '\n' && line[4] != '\n') {
        const ClockKey key = ReadClockKey(line);
        if (key != kNoTime) {
            letter = line[4];
            line += 7;
            return key;
        }
    }
    const char* const start = line;
    const void* newline = std::memchr(start, '\n', static_cast<size_t>(logEnd - start));
    const char* const lineEnd = newline != nullptr ? static_cast<const char*>(newline) : logEnd;
    size_t length = static_cast<size_t>(lineEnd - start);
    if (newline != nullptr && length > 0 && lineEnd[-1] == '\r')
        --length;  // CR LF ends a line as LF does
    line = newline != nullptr ? lineEnd + 1 : logEnd;
    if (length != 5)
        return kNoTime;
    letter = start[4];
    return ReadClockKey(start);
}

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

void CActivitySummary::SummarizeDay(int day, const std::string& log)
{
    ClockKey earliest = kNoEarliest;
    ClockKey latest = kNoTime;
    ClockKey earliestActive = kNoEarliest;
    ClockKey latestActive = kNoTime;
    const char* const logEnd = log.data() + log.size();
    char letter = 0;
    for (const char* line = log.data(); line < logEnd;) {
        const ClockKey key = ReadRecordLine(line, logEnd, letter);
        if (key == kNoTime)
            continue;
        earliest = std::min(earliest, key);
        latest = std::max(latest, key);
        if (letter == 'A') {
            earliestActive = std::min(earliestActive, key);
            latestActive = std::max(latestActive, key);
        }
    }
    if (latest == kNoTime)
        return;
    SetCell(m_startupHhmm[day], earliest);
    if (latestActive != kNoTime) {
        SetCell(m_startHhmm[day], earliestActive);
        SetCell(m_stopHhmm[day], latestActive);
    }
    SetCell(m_endHhmm[day], latest);
}

std::string CActivitySummary::GetStartup(int day) const { return GetCell(m_startupHhmm, day); }
std::string CActivitySummary::GetStart(int day) const { return GetCell(m_startHhmm, day); }
std::string CActivitySummary::GetStop(int day) const { return GetCell(m_stopHhmm, day); }
std::string CActivitySummary::GetEnd(int day) const { return GetCell(m_endHhmm, day); }
