/*
 * Keeps COleDateTime as signed whole seconds from 1899-12-30: SetDateTime checks the fields and
 * turns a calendar date into a day number, and every getter turns it back through GetFields. Both
 * directions count days from 1970-01-01 and shift by kEpochDays.
 */
#include "platform/date_time.h"

#include <cstdio>

namespace {

constexpr long long kSecondsPerDay = 86400;

// Days from 1970-01-01 in the proleptic Gregorian calendar (H. Hinnant's days_from_civil).
long long DaysFromCivil(long long y, int m, int d)
{
    // Counting years from March puts the leap day last, so a year's day count does not depend on
    // February; January and February belong to the year before.
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(long long z, int& year, int& month, int& day)
{
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    // mp counts months from March; mp 10 and 11 are January and February, which is why the year
    // gets one added for month <= 2.
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

// Day -25569 from 1970-01-01, so the zero date-time has m_seconds 0.
const long long kEpochDays = DaysFromCivil(1899, 12, 30);

long long FloorDiv(long long a, long long b)
{
    // Plain division truncates toward zero; this subtracts one when the remainder is nonzero and
    // the signs differ, so -1 / 86400 gives -1, not 0.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

}  // namespace

int CountDaysInMonth(int year, int month)
{
    if (year < 100 || year > 9999 || month < 1 || month > 12)
        return 0;
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

bool COleDateTime::SetDateTime(int year, int month, int day, int hour, int minute, int second)
{
    // A day past the month's end (30 February) is no date.
    const bool inRange = day >= 1 && day <= CountDaysInMonth(year, month) && hour >= 0 && hour <= 23 &&
                         minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
    // On failure m_seconds keeps its old value; only the status changes.
    if (!inRange) {
        m_status = invalid;
        return false;
    }
    const long long days = DaysFromCivil(year, month, day) - kEpochDays;
    // For 1970-01-01 12:00 the days are 0 - (-25569) = 25569, giving 25569 * 86400 + 43200
    // seconds.
    m_seconds = days * kSecondsPerDay + hour * 3600 + minute * 60 + second;
    m_status = valid;
    return true;
}

COleDateTime::Fields COleDateTime::GetFields() const
{
    Fields f{};
    const long long days = FloorDiv(m_seconds, kSecondsPerDay);
    // Always 0 to 86399 thanks to FloorDiv: m_seconds of -1 is day -1 with second 86399,
    // 1899-12-29 23:59:59.
    const long long secondOfDay = m_seconds - days * kSecondsPerDay;
    CivilFromDays(days + kEpochDays, f.year, f.month, f.day);
    f.hour = static_cast<int>(secondOfDay / 3600);
    f.minute = static_cast<int>(secondOfDay / 60 % 60);
    f.second = static_cast<int>(secondOfDay % 60);
    return f;
}

int COleDateTime::GetYear() const { return GetFields().year; }
int COleDateTime::GetMonth() const { return GetFields().month; }
int COleDateTime::GetDay() const { return GetFields().day; }
int COleDateTime::GetHour() const { return GetFields().hour; }
int COleDateTime::GetMinute() const { return GetFields().minute; }
int COleDateTime::GetSecond() const { return GetFields().second; }

int COleDateTime::GetDayOfWeek() const
{
    // 1899-12-30 was a Saturday (7).
    const long long days = FloorDiv(m_seconds, kSecondsPerDay);
    // Day 0 gives (6 % 7 + 7) % 7 + 1 = 7, Saturday; day -1 gives 6, Friday; the added 7 keeps
    // negative remainders in range.
    return static_cast<int>(((days + 6) % 7 + 7) % 7) + 1;
}

std::string COleDateTime::FormatHourMinute() const
{
    const Fields f = GetFields();
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", f.hour, f.minute);
    return text;
}

