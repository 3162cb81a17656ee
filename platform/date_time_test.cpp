/*
 * Tests COleDateTime against tables of fields: the default zero date, which field sets are real
 * dates, month lengths, the day of the week, and the "HH:MM" form.
 */
#include "platform/date_time.h"

#include <gtest/gtest.h>

TEST(DateTime, StartsAsTheValidZeroDate)
{
    const COleDateTime zero;
    EXPECT_TRUE(zero.IsValid());
    EXPECT_EQ(zero.GetYear(), 1899);
    EXPECT_EQ(zero.GetMonth(), 12);
    EXPECT_EQ(zero.GetDay(), 30);
    EXPECT_EQ(zero.GetHour(), 0);
    EXPECT_EQ(zero.GetDayOfWeek(), 7);  // a Saturday
}

// The cases cover leap years by the century rules (2000 leap, 1900 not), both ends of the 100 to
// 9999 range, hour 24, minute 60, and day 31 in a 30-day month.
TEST(DateTime, IsValidOnlyForRealDatesAndTimes)
{
    const struct {
        int year, month, day, hour, minute, second;
        bool valid;
    } cases[] = {
        {2008, 7, 1, 0, 0, 0, true},       {2008, 2, 29, 0, 0, 0, true},
        {2007, 2, 29, 0, 0, 0, false},     {2008, 2, 30, 0, 0, 0, false},
        {2000, 2, 29, 0, 0, 0, true},      {1900, 2, 29, 0, 0, 0, false},
        {100, 1, 1, 0, 0, 0, true},        {99, 12, 31, 0, 0, 0, false},
        {9999, 12, 31, 23, 59, 59, true},  {10000, 1, 1, 0, 0, 0, false},
        {1899, 12, 30, 24, 0, 0, false},   {1899, 12, 30, 12, 60, 0, false},
        {1899, 12, 30, 23, 59, 0, true},   {2008, 13, 1, 0, 0, 0, false},
        {2008, 0, 1, 0, 0, 0, false},      {2008, 7, 0, 0, 0, 0, false},
        {2008, 4, 31, 0, 0, 0, false},     {2008, 7, 1, -1, 0, 0, false},
        {0, 0, 0, 0, 0, 0, false},
    };
    for (const auto& c : cases) {
        COleDateTime value;
        EXPECT_EQ(value.SetDateTime(c.year, c.month, c.day, c.hour, c.minute, c.second), c.valid)
            << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute;
        EXPECT_EQ(value.IsValid(), c.valid);
        // A valid value must give back every field it was set from, which checks that GetFields
        // undoes SetDateTime's conversion.
        if (c.valid) {
            EXPECT_EQ(value.GetYear(), c.year);
            EXPECT_EQ(value.GetMonth(), c.month);
            EXPECT_EQ(value.GetDay(), c.day);
            EXPECT_EQ(value.GetHour(), c.hour);
            EXPECT_EQ(value.GetMinute(), c.minute);
            EXPECT_EQ(value.GetSecond(), c.second);
        }
    }
}

// Month 13, month 0 and year 99 give 0, which makes any day fail SetDateTime's range check.
TEST(DateTime, CountsTheDaysOfAMonthFromTheCalendar)
{
    const struct {
        int year, month, days;
    } cases[] = {{2008, 7, 31}, {2008, 6, 30}, {2008, 2, 29}, {2009, 2, 28}, {1900, 2, 28}, {2000, 2, 29},
                 {2008, 13, 0}, {2008, 0, 0}, {99, 1, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(CountDaysInMonth(c.year, c.month), c.days) << c.year << "/" << c.month;
}

// Days before 1899-12-30 have negative day numbers, so the 1800 and year-100 cases check that
// GetDayOfWeek still lands in 1 to 7.
TEST(DateTime, GivesTheDayOfWeekFromSundayOne)
{
    const struct {
        int year, month, day, dayOfWeek;
    } cases[] = {
        {2008, 7, 1, 3},   // Tuesday
        {2026, 12, 11, 6},  // Friday
        {1899, 12, 31, 1},  // Sunday
        {1800, 1, 1, 4},    // Wednesday, before the zero date
        {100, 1, 1, 6},     // Friday, proleptic Gregorian
    };
    for (const auto& c : cases) {
        COleDateTime value;
        // ASSERT ends the test at a date that fails to set rather than checking a day of the week
        // for it.
        ASSERT_TRUE(value.SetDateTime(c.year, c.month, c.day, 0, 0, 0));
        EXPECT_EQ(value.GetDayOfWeek(), c.dayOfWeek) << c.year << "-" << c.month << "-" << c.day;
    }
}

TEST(DateTime, FormatsHourAndMinuteWithTwoDigitsEach)
{
    const struct {
        int hour, minute;
        const char* text;
    } cases[] = {{7, 5, "07:05"}, {0, 0, "00:00"}, {23, 59, "23:59"}, {18, 30, "18:30"}};
    for (const auto& c : cases) {
        COleDateTime time;
        // Times are set on the zero date, as ParseClockTime does, so only the hour and minute
        // vary.
        ASSERT_TRUE(time.SetDateTime(1899, 12, 30, c.hour, c.minute, 0));
        EXPECT_EQ(time.FormatHourMinute(), c.text);
    }
}
