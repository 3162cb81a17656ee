/*
 * Checks ComputeMonthSheet's worked time, overtime, day kinds, stray flags and totals, and
 * FormatDuration's text, mostly on July 2024. SetDay writes a day's clock and log texts into the
 * slot before it. ComputeOneDay puts one day on Wednesday 3 July, with a current date after July
 * so that the day is over. The cases are tables traced against the rules, with expected values
 * that can be worked out by hand from the times.
 */
#include "timecard/month_sheet.h"

#include <gtest/gtest.h>

#include <iterator>

namespace {

// 09:30 to 18:30 with an hour's break: a standard day of 8:00.
constexpr WorkRules kDefaultRules{9 * 60 + 30, 18 * 60 + 30, 60};
// July 2024: Monday the 1st, 海の日 on Monday the 15th.
constexpr int kYear = 2024;
constexpr int kJuly = 7;
// The 1st of August makes every day of July over, so every July day gets its stray check.
constexpr LocalTime kAfterJuly{2024, 8, 1, 9, 0, 0};

struct ClockAndLog {
    const char* clockIn;
    const char* clockOut;
    const char* start;
    const char* stop;
};

// day is the day of the month, from 1 to 31, and it fills slot day − 1.
void SetDay(CTimeCardData& data, int day, const ClockAndLog& texts)
{
    data.m_clockIn[day - 1] = texts.clockIn;
    data.m_clockOut[day - 1] = texts.clockOut;
    data.m_start[day - 1] = texts.start;
    data.m_stop[day - 1] = texts.stop;
}

// The month with one day's clock times on Wednesday, July 3rd 2024.
MonthSheet ComputeOneDay(const char* clockIn, const char* clockOut, const WorkRules& rules)
{
    CTimeCardData data;
    SetDay(data, 3, {clockIn, clockOut, "", ""});
    return ComputeMonthSheet(data, kYear, kJuly, kAfterJuly, rules);
}

}  // namespace

TEST(Duration, IsHoursColonTwoDigitMinutes)
{
    const struct {
        int minutes;
        const char* text;
    } cases[] = {
        {0, "0:00"}, {5, "0:05"}, {480, "8:00"}, {6000, "100:00"}, {7385, "123:05"}, {-30, "-0:30"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatDuration(c.minutes), c.text) << c.minutes;
}

// The cases run through the rules in turn: the six-hour break boundary, spans past midnight, 24:00
// as a start or an end, the break held to its range, and texts that are not HH:MM times.
TEST(MonthSheet, WorkedTimeIsTheSpanLessTheBreakOfALongDay)
{
    const struct {
        const char* clockIn;
        const char* clockOut;
        int breakMinutes;
        std::optional<int> worked;
    } cases[] = {
        {"09:30", "18:30", 60, 480},
        {"09:00", "15:00", 60, 360},   // six hours exactly keep their break
        {"09:00", "15:01", 60, 301},
        {"22:00", "06:00", 60, 420},   // past midnight
        {"22:00", "24:00", 60, 120},
        {"00:00", "24:00", 60, 1380},  // the whole day
        {"24:00", "08:00", 60, 420},   // from the midnight that ends the day
        {"09:00", "18:00", 0, 540},
        {"09:00", "18:00", 240, 300},
        {"09:00", "18:00", 300, 300},  // held to four hours
        {"09:00", "18:00", -10, 540},  // held to none
        {"09:00", "09:00", 60, std::nullopt},
        {"24:00", "00:00", 60, std::nullopt},  // the same instant
        {"09:00", "", 60, std::nullopt},
        {"", "18:00", 60, std::nullopt},
        {"9:00", "18:00", 60, std::nullopt},
        {"09:00", "6pm", 60, std::nullopt},
    };
    for (const auto& c : cases) {
        // The working day stays 09:30 to 18:30, and only the break changes from case to case.
        const WorkRules rules{kDefaultRules.workStart, kDefaultRules.workEnd, c.breakMinutes};
        const MonthSheet sheet = ComputeOneDay(c.clockIn, c.clockOut, rules);
        const std::string label = std::string(c.clockIn) + "-" + c.clockOut;
        EXPECT_EQ(sheet.days[2].workedMinutes, c.worked) << label;
        EXPECT_EQ(sheet.workedDays, c.worked ? 1 : 0) << label;
        EXPECT_EQ(sheet.workedMinutes, c.worked.value_or(0)) << label;
    }
}

// Night shift: the standard day is 540 − 60 = 480, and 22:00 to 08:00 works 600 − 60 = 540, which
// leaves 60 over. Another case: 08:00 to 18:31 works 631 − 60 = 571, which is 91 over.
TEST(MonthSheet, OvertimeIsWorkBeyondTheStandardDayWithItsOwnBreakRule)
{
    const struct {
        WorkRules rules;
        const char* clockIn;
        const char* clockOut;
        int overtime;
    } cases[] = {
        {kDefaultRules, "09:30", "18:30", 0},
        {kDefaultRules, "09:30", "19:30", 60},
        {kDefaultRules, "08:00", "18:31", 91},
        {kDefaultRules, "10:00", "17:00", 0},  // a short day owes nothing back
        // A standard day of six hours keeps its break: 6:00 worked is no overtime.
        {{9 * 60, 15 * 60, 60}, "09:00", "16:00", 0},
        {{9 * 60, 15 * 60, 60}, "09:00", "16:01", 1},
        // One of 6:01 loses it and is 5:01.
        {{9 * 60, 15 * 60 + 1, 60}, "09:00", "15:00", 59},
        // A night shift, 22:00 to 07:00.
        {{22 * 60, 7 * 60, 60}, "22:00", "08:00", 60},
    };
    for (const auto& c : cases) {
        const MonthSheet sheet = ComputeOneDay(c.clockIn, c.clockOut, c.rules);
        EXPECT_EQ(sheet.overtimeMinutes, c.overtime) << c.clockIn << "-" << c.clockOut;
        EXPECT_EQ(sheet.holidayWorkMinutes, 0);
    }
}

TEST(MonthSheet, WeekendsAndHolidaysCountAllTheirWorkAsHolidayWork)
{
    CTimeCardData data;
    for (int day : {1, 6, 7, 15})  // Monday, Saturday, Sunday, 海の日
        SetDay(data, day, {"09:30", "19:30", "", ""});
    // Each of the four days works 600 − 60 = 540 minutes. Only Monday the 1st adds overtime, 540 −
    // 480 = 60, and the three others go to holiday work.
    const MonthSheet sheet = ComputeMonthSheet(data, kYear, kJuly, kAfterJuly, kDefaultRules);

    EXPECT_EQ(sheet.days[0].kind, WORKDAY);
    EXPECT_EQ(sheet.days[5].kind, SATURDAY);
    EXPECT_EQ(sheet.days[6].kind, SUNDAY_OR_HOLIDAY);
    EXPECT_EQ(sheet.days[14].kind, SUNDAY_OR_HOLIDAY);
    EXPECT_EQ(sheet.workedDays, 4);
    EXPECT_EQ(sheet.workedMinutes, 4 * 540);
    EXPECT_EQ(sheet.overtimeMinutes, 60);
    EXPECT_EQ(sheet.holidayWorkMinutes, 3 * 540);
}

TEST(MonthSheet, ColoursDatesByWeekdayAndHoliday)
{
    const struct {
        int year, month, day;
        DayKind kind;
    } cases[] = {
        {2024, 11, 1, WORKDAY},
        {2024, 11, 2, SATURDAY},
        {2024, 11, 3, SUNDAY_OR_HOLIDAY},   // 文化の日 on a Sunday
        {2024, 11, 4, SUNDAY_OR_HOLIDAY},   // its substitute
        {2024, 11, 23, SUNDAY_OR_HOLIDAY},  // 勤労感謝の日 on a Saturday
        {2024, 11, 30, SATURDAY},
        {2019, 4, 30, SUNDAY_OR_HOLIDAY},   // between two holidays
        {2024, 2, 29, WORKDAY},
    };
    for (const auto& c : cases) {
        // A fresh record is enough, because the day kinds depend only on the date.
        const MonthSheet sheet = ComputeMonthSheet(CTimeCardData(), c.year, c.month, kAfterJuly, kDefaultRules);
        EXPECT_EQ(sheet.days[c.day - 1].kind, c.kind) << c.year << "-" << c.month << "-" << c.day;
    }
}

TEST(MonthSheet, RowsPastTheMonthsEndCountForNothing)
{
    CTimeCardData data;
    for (int day = 27; day <= 31; ++day)
        SetDay(data, day, {"09:00", "19:00", "12:00", "12:00"});
    // February 2023 has 28 days, so only the 27th and 28th count. Each of them strays, by 180
    // minutes on the clock-in and 420 on the clock-out.
    const MonthSheet sheet = ComputeMonthSheet(data, 2023, 2, kAfterJuly, kDefaultRules);

    EXPECT_EQ(sheet.workedDays, 2);  // 27th and 28th
    EXPECT_EQ(sheet.strayDays, 2);
    for (int day = 29; day <= 31; ++day) {
        EXPECT_FALSE(sheet.days[day - 1].workedMinutes) << day;
        EXPECT_FALSE(sheet.days[day - 1].clockInStrays) << day;
        EXPECT_EQ(sheet.days[day - 1].kind, WORKDAY) << day;
    }
}

TEST(MonthSheet, ClockTimesStrayMoreThanHalfAnHourFromTheLog)
{
    const struct {
        ClockAndLog texts;
        bool clockInStrays;
        bool clockOutStrays;
    } cases[] = {
        {{"09:00", "18:00", "09:30", "18:00"}, false, false},  // 30 minutes exactly
        {{"09:00", "18:00", "09:31", "18:00"}, true, false},
        {{"10:01", "18:00", "09:30", "18:00"}, true, false},
        {{"09:00", "18:31", "09:00", "18:00"}, false, true},
        {{"09:00", "17:29", "09:00", "18:00"}, false, true},
        {{"08:00", "20:00", "09:00", "19:00"}, true, true},
        {{"09:00", "", "08:00", "18:00"}, true, false},  // each pair on its own
        {{"", "", "09:00", "18:00"}, false, false},
        {{"09:00", "18:00", "", ""}, false, false},
        {{"9:00", "18:00", "10:00", "18:00"}, false, false},  // not a time
        // A clock-out past midnight lies beyond the day's log.
        {{"22:00", "00:10", "22:00", "23:55"}, false, false},
        {{"22:00", "01:00", "22:00", "23:59"}, false, true},
        {{"09:00", "24:00", "09:00", "23:45"}, false, false},
    };
    // Past midnight: for 22:00 to 00:10, the clock-out is shifted to 1450 and compared with 1435,
    // so it is off by 15. For 01:00 against 23:59, it becomes 1500 against 1439, off by 61, which
    // strays. A clock-out of 24:00 is already 1440 and is not shifted.
    for (const auto& c : cases) {
        CTimeCardData data;
        SetDay(data, 3, c.texts);
        const MonthSheet sheet = ComputeMonthSheet(data, kYear, kJuly, kAfterJuly, kDefaultRules);
        const std::string label = std::string(c.texts.clockIn) + "-" + c.texts.clockOut + " " +
                                  c.texts.start + "-" + c.texts.stop;
        EXPECT_EQ(sheet.days[2].clockInStrays, c.clockInStrays) << label;
        EXPECT_EQ(sheet.days[2].clockOutStrays, c.clockOutStrays) << label;
        EXPECT_EQ(sheet.strayDays, c.clockInStrays || c.clockOutStrays ? 1 : 0) << label;
    }
}

TEST(MonthSheet, OnlyDaysBeforeTodayStray)
{
    CTimeCardData data;
    for (int day : {9, 10, 11})
        SetDay(data, day, {"09:00", "18:00", "10:00", "18:00"});
    const struct {
        std::optional<LocalTime> today;
        bool strays9, strays10, strays11;
        int todayInJuly;  // the day drawn as today; 0 for none
    } cases[] = {
        {LocalTime{2024, 7, 10, 23, 59, 0}, true, false, false, 10},
        {LocalTime{2024, 7, 9, 0, 0, 0}, false, false, false, 9},
        {LocalTime{2024, 8, 1, 0, 0, 0}, true, true, true, 0},
        {LocalTime{2025, 1, 1, 0, 0, 0}, true, true, true, 0},
        {LocalTime{2024, 6, 30, 0, 0, 0}, false, false, false, 0},
        {LocalTime{2023, 7, 10, 0, 0, 0}, false, false, false, 0},
        {std::nullopt, true, true, true, 0},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        // Taking 10 July 23:59 as the current date leaves only the 9th over. Taking 9 July at
        // midnight leaves none over. A date in June 2024 or in July 2023 is before the whole
        // month, so no day strays.
        const MonthSheet sheet = ComputeMonthSheet(data, kYear, kJuly, c.today, kDefaultRules);
        EXPECT_EQ(sheet.days[8].clockInStrays, c.strays9) << i;
        EXPECT_EQ(sheet.days[9].clockInStrays, c.strays10) << i;
        EXPECT_EQ(sheet.days[10].clockInStrays, c.strays11) << i;
        for (int day = 1; day <= 31; ++day)
            EXPECT_EQ(sheet.days[day - 1].today, day == c.todayInJuly) << i << " day " << day;
        EXPECT_EQ(sheet.strayDays, c.strays9 + c.strays10 + c.strays11) << i;
        // The worked time of every day counts, whether the day is over or not.
        EXPECT_EQ(sheet.workedDays, 3) << i;  // today's and future work still count
    }
}

TEST(MonthSheet, OvertimeBeyondFortyFiveHoursIsFlagged)
{
    CTimeCardData data;
    // Nine weekdays of 14 hours: 13:00 worked, five hours over each.
    for (int day : {1, 2, 3, 4, 5, 8, 9, 10, 11})
        SetDay(data, day, {"09:30", "23:30", "", ""});
    // Each day works 840 − 60 = 780, which is 300 over the standard day, and nine of them give
    // 2700, which is exactly 45:00 and not over the limit.
    MonthSheet sheet = ComputeMonthSheet(data, kYear, kJuly, kAfterJuly, kDefaultRules);
    EXPECT_EQ(sheet.overtimeMinutes, 45 * 60);
    EXPECT_FALSE(sheet.overtimeOverLimit);

    // This day works 541 − 60 = 481, one minute over, which brings the total to 9 × 780 + 481 =
    // 7501, or 125:01.
    SetDay(data, 12, {"09:30", "18:31", "", ""});
    sheet = ComputeMonthSheet(data, kYear, kJuly, kAfterJuly, kDefaultRules);
    EXPECT_EQ(FormatDuration(sheet.overtimeMinutes), "45:01");
    EXPECT_TRUE(sheet.overtimeOverLimit);
    EXPECT_EQ(sheet.workedDays, 10);
    EXPECT_EQ(FormatDuration(sheet.workedMinutes), "125:01");
}
