// The figures of one month of the time card, worked out from the month record: the time worked
// each day, the days whose clock times stray from the activity log (乖離), and the
// month's totals. Plain values stand for the settings, so that the Time Card dialog,
// tarvelo-card and the tests share it without a settings store.
//
// A day is worked when its clock-in and clock-out are both times and differ; a clock-out earlier
// than the clock-in is on the next day (work past midnight). "24:00" is the midnight that ends
// the day: 00:00 to 24:00 is 24 hours, 22:00 to 24:00 two. Texts that are not "HH:MM" times
// count as missing.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/local_time.h"
#include "timecard/time_card_data.h"

// The settings the figures depend on: the working day from workStart to workEnd, in minutes
// after midnight, and the break taken off any day longer than six hours (0 to
// BREAK_MINUTES_MAX; a value outside is held to that range).
struct WorkRules {
    int workStart = 0;
    int workEnd = 0;
    int breakMinutes = 0;
};

// How the day list colours a date: Saturdays apart, Sundays and national holidays alike (a
// holiday on a Saturday is a holiday).
enum DayKind { WORKDAY, SATURDAY, SUNDAY_OR_HOLIDAY };

struct DaySheet {
    std::optional<int> workedMinutes;  // none when the day was not worked
    bool clockInStrays = false;        // more than 30 minutes from the log's 開始
    bool clockOutStrays = false;       // more than 30 minutes from the log's 停止
    DayKind kind = WORKDAY;
    bool today = false;                // the current date, which the day list draws bold
};

struct MonthSheet {
    // Day L + 1 at L, as in the month record; the days past the end of a shorter month stay blank.
    std::array<DaySheet, CTimeCardData::kDays> days;
    int workedDays = 0;              // 出勤日数
    int workedMinutes = 0;           // 実働
    int overtimeMinutes = 0;         // 所定外: beyond the standard day, on weekdays not holidays
    int holidayWorkMinutes = 0;      // 休日労働: all time worked on Saturdays, Sundays and holidays
    int strayDays = 0;               // 乖離日数
    bool overtimeOverLimit = false;  // 所定外 beyond 45:00
};

// The figures of the month of year and month that the record holds. today is the current local
// date, or nullopt when it could not be obtained; only a day that is over (day_over.h) can stray
// from its log, since today's log is still growing.
MonthSheet ComputeMonthSheet(const CTimeCardData& data, int year, int month,
                             const std::optional<LocalTime>& today, const WorkRules& rules);

// Minutes as "H:MM", the hours as many as they are ("0:05", "8:00", "123:05"); a negative
// duration takes a leading minus.
std::string FormatDuration(int minutes);
