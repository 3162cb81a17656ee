/*
 * Checks, for an empty month, a usual one and one over the limit, that the parts join into the
 * expected line and that only the middle part starts with 所定外 and carries the warning.
 */
#include "ui/month_totals.h"

#include <gtest/gtest.h>

TEST(MonthTotals, GiveTheFiveFiguresWithOvertimeOnItsOwn)
{
    const struct {
        int days, worked, overtime, holidayWork, strays;
        bool overLimit;
        const char* line;
    } cases[] = {
        {0, 0, 0, 0, 0, false, "出勤日数 0日　実働 0:00　所定外 0:00　休日労働 0:00　乖離日数 0日"},
        {21, 10085, 2700, 485, 3, false, "出勤日数 21日　実働 168:05　所定外 45:00　休日労働 8:05　乖離日数 3日"},
        {31, 44640, 6001, 0, 31, true, "出勤日数 31日　実働 744:00　所定外 100:01　休日労働 0:00　乖離日数 31日"},
    };
    // Minutes read as hours and minutes with no days: 10085 is 168:05, 44640 is 744:00 and 6001 is
    // 100:01.
    for (const auto& c : cases) {
        MonthSheet sheet;
        sheet.workedDays = c.days;
        sheet.workedMinutes = c.worked;
        sheet.overtimeMinutes = c.overtime;
        sheet.holidayWorkMinutes = c.holidayWork;
        sheet.strayDays = c.strays;
        sheet.overtimeOverLimit = c.overLimit;
        const std::vector<TotalsPart> parts = FormatMonthTotals(sheet);
        EXPECT_EQ(JoinTotals(parts), c.line);
        ASSERT_EQ(parts.size(), 3u);
        EXPECT_EQ(parts[1].text.rfind("所定外 ", 0), 0u) << parts[1].text;
        EXPECT_EQ(parts[1].bWarning, c.overLimit);
        EXPECT_FALSE(parts[0].bWarning || parts[2].bWarning);
    }
}
