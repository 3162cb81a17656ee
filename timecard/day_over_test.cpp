/*
 * Tests IsDayOver against 2008-07-15 at midnight, 10:30 and 23:59:59, so the time of day must
 * never change the answer, and also with no today.
 */
#include "timecard/day_over.h"

#include <gtest/gtest.h>

TEST(DayOver, OnlyDaysBeforeTodayAreOverAtAnyTimeOfToday)
{
    // 2007-12-31 and 2008-06-30 are over though their month or day lies later, because the year or
    // month decides first.
    const struct {
        int year, month, day;
        bool over;
    } cases[] = {
        {2008, 7, 14, true},  {2008, 7, 15, false}, {2008, 7, 16, false}, {2008, 6, 30, true},
        {2008, 8, 1, false},  {2007, 12, 31, true}, {2009, 1, 1, false},  {2007, 7, 15, true},
        {2008, 6, 15, true},
    };
    for (const LocalTime& now : {LocalTime{2008, 7, 15, 0, 0, 0}, LocalTime{2008, 7, 15, 10, 30, 0},
                                 LocalTime{2008, 7, 15, 23, 59, 59}}) {
        for (const auto& c : cases) {
            EXPECT_EQ(IsDayOver(c.year, c.month, c.day, now), c.over)
                << c.year << '-' << c.month << '-' << c.day << " at " << now.hour << ':' << now.minute;
        }
    }
}

TEST(DayOver, WithoutTodaysDateEveryDayIsOver)
{
    EXPECT_TRUE(IsDayOver(2008, 7, 15, std::nullopt));
    EXPECT_TRUE(IsDayOver(9999, 12, 31, std::nullopt));
}
