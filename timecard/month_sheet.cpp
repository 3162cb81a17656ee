/*
 * Works out a month's figures from the record. ComputeMonthSheet holds the break to its range and
 * works out the standard day from the rules with the same six-hour break rule. It marks the
 * month's holidays, then walks each real day of the month. For each day it sets the day's kind and
 * worked time and adds them to the totals. The today flag is set for every day, but the stray
 * check runs only for days that IsDayOver reports as over. FormatDuration renders any of the
 * totals as H:MM.
 */
#include "timecard/month_sheet.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/clock_text.h"
#include "platform/date_time.h"
#include "settings/settings.h"
#include "timecard/day_over.h"
#include "timecard/holidays.h"

namespace {

constexpr int kMinutesPerDay = 24 * 60;
constexpr int kBreakThreshold = 6 * 60;
constexpr int kStrayTolerance = 30;
constexpr int kOvertimeLimit = 45 * 60;

// From start to end, past midnight when end is the earlier; zero when they are the same time.
int MeasureSpan(int start, int end)
{
    // Example: 22:00 to 06:00 gives 360 + 1440 − 1320 = 480. "24:00" as 1440 makes 00:00 to 24:00
    // equal to 1440, and 24:00 to 00:00 equal to 0.
    return end >= start ? end - start : end + kMinutesPerDay - start;
}

// The break comes off only a day longer than six hours; six hours exactly keep it.
int DeductBreak(int span, int breakMinutes)
{
    // Example: a 360-minute span stays 360, and a 361-minute span with a 60-minute break becomes
    // 301.
    return span > kBreakThreshold ? span - breakMinutes : span;
}

bool Strays(int clock, int log)
{
    // A difference of exactly 30 minutes does not stray.
    return std::abs(clock - log) > kStrayTolerance;
}

// Which days of the month are national holidays, by day of the month.
std::array<bool, CTimeCardData::kDays + 1> MarkHolidays(int year, int month)
{
    // Indexed by day of the month from 1 to 31, so index 0 is never set and the array needs one
    // more element than kDays.
    std::array<bool, CTimeCardData::kDays + 1> marks{};
    for (const Holiday& holiday : ListHolidays(year)) {
        if (holiday.month == month)
            marks[holiday.day] = true;
    }
    return marks;
}

}  // namespace

MonthSheet ComputeMonthSheet(const CTimeCardData& data, int year, int month,
                             const std::optional<LocalTime>& today, const WorkRules& rules)
{
    const int breakMinutes = std::clamp(rules.breakMinutes, 0, BREAK_MINUTES_MAX);
    // With the rules 09:30 to 18:30 and a 60-minute break: 540 − 60 = 480. The standard day
    // follows the same six-hour rule as a worked day.
    const int standardDay = DeductBreak(MeasureSpan(rules.workStart, rules.workEnd), breakMinutes);
    const auto holidays = MarkHolidays(year, month);

    MonthSheet sheet;
    COleDateTime firstDay;
    firstDay.SetDateTime(year, month, 1, 0, 0, 0);
    const int firstDayOfWeek = firstDay.GetDayOfWeek();
    const int days = CountDaysInMonth(year, month);
    for (int day = 1; day <= days; ++day) {
        const int slot = day - 1;
        DaySheet& daySheet = sheet.days[slot];
        // 1 is Sunday. Example: July 2024 starts on a Monday (2), so day 6 gives (2 + 6 − 2) % 7 +
        // 1 = 7, a Saturday.
        const int dayOfWeek = (firstDayOfWeek + day - 2) % 7 + 1;
        // Holidays are tested first, so a holiday on a Saturday is marked SUNDAY_OR_HOLIDAY.
        if (dayOfWeek == 1 || holidays[day])
            daySheet.kind = SUNDAY_OR_HOLIDAY;
        else if (dayOfWeek == 7)
            daySheet.kind = SATURDAY;

        const std::optional<int> clockIn = ReadClockMinutes(data.m_clockIn[slot]);
        // Not const: the shift below moves it onto the next day for the log comparison, after the
        // worked time has been taken from the unshifted value.
        std::optional<int> clockOut = ReadClockMinutes(data.m_clockOut[slot]);
        if (clockIn && clockOut) {
            const int span = MeasureSpan(*clockIn, *clockOut);
            // A zero span, as in 09:00 to 09:00 or 24:00 to 00:00, is not a worked day.
            if (span > 0) {
                const int worked = DeductBreak(span, breakMinutes);
                daySheet.workedMinutes = worked;
                ++sheet.workedDays;
                sheet.workedMinutes += worked;
                // Time on Saturdays, Sundays and holidays goes only to holiday work and never adds
                // to overtime.
                if (daySheet.kind != WORKDAY)
                    sheet.holidayWorkMinutes += worked;
                else if (worked > standardDay)
                    sheet.overtimeMinutes += worked - standardDay;
            }
            // Compared with the log, a clock-out past midnight lies beyond the day's end.
            if (*clockOut < *clockIn)
                *clockOut += kMinutesPerDay;
        }

        // The flag is set whether or not the day is over, so today is drawn bold even when its
        // strays are not checked.
        daySheet.today = today && today->year == year && today->month == month && today->day == day;
        // Days not yet over have already added their worked time to the totals and only skip the
        // stray check.
        if (!IsDayOver(year, month, day, today))
            continue;
        const std::optional<int> start = ReadClockMinutes(data.m_start[slot]);
        const std::optional<int> stop = ReadClockMinutes(data.m_stop[slot]);
        // Each pair is judged alone. A missing or malformed text on either side means that pair
        // does not stray.
        daySheet.clockInStrays = clockIn && start && Strays(*clockIn, *start);
        daySheet.clockOutStrays = clockOut && stop && Strays(*clockOut, *stop);
        if (daySheet.clockInStrays || daySheet.clockOutStrays)
            ++sheet.strayDays;
    }
    // Strictly over 45:00, so exactly 2700 minutes is not flagged.
    sheet.overtimeOverLimit = sheet.overtimeMinutes > kOvertimeLimit;
    return sheet;
}

std::string FormatDuration(int minutes)
{
    const char* sign = minutes < 0 ? "-" : "";
    // The magnitude is taken as long long, so even INT_MIN has one. Example: 7385 gives 123 and 5,
    // which print as "123:05".
    const long long magnitude = std::llabs(static_cast<long long>(minutes));
    char text[32];
    std::snprintf(text, sizeof text, "%s%lld:%02lld", sign, magnitude / 60, magnitude % 60);
    return text;
}
