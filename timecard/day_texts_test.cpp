#include "timecard/day_texts.h"

#include <gtest/gtest.h>

namespace {

bool IsBlank(const DayTexts& texts)
{
    return (texts.date + texts.clockIn + texts.clockOut + texts.startup + texts.start + texts.stop + texts.end +
            texts.remarks)
        .empty();
}

}  // namespace

TEST(DayTexts, AreTheSlotsTextsUnderItsDateLabel)
{
    CTimeCardData data;
    ASSERT_TRUE(data.ParseLine(0, "2008/07/01\t09:00\t18:00\t08:55\t09:02\t17:58\t18:05\t有給"));
    const DayTexts texts = FormatDayTexts(data, 0);
    EXPECT_EQ(texts.date, "07月01日(火)");
    EXPECT_EQ(texts.clockIn, "09:00");
    EXPECT_EQ(texts.clockOut, "18:00");
    EXPECT_EQ(texts.startup, "08:55");
    EXPECT_EQ(texts.start, "09:02");
    EXPECT_EQ(texts.stop, "17:58");
    EXPECT_EQ(texts.end, "18:05");
    EXPECT_EQ(texts.remarks, "有給");
    // The slot, not the date stored in it, decides the day of the label.
    data.m_date[30].SetDateTime(2008, 7, 1, 0, 0, 0);
    EXPECT_EQ(FormatDayTexts(data, 30).date, "07月31日(火)");
}

TEST(DayTexts, AreBlankForASlotThatIsNoDayAndOutsideTheMonth)
{
    CTimeCardData data;
    data.Clear();
    data.m_clockIn[30] = "09:00";  // a slot without a date is past the end of a shorter month
    EXPECT_TRUE(IsBlank(FormatDayTexts(data, 30)));
    data.m_date[30].SetDateTime(2008, 7, 31, 0, 0, 0);
    EXPECT_EQ(FormatDayTexts(data, 30).clockIn, "09:00");
    for (int day : {31, -1, 100, -2147483647 - 1})
        EXPECT_TRUE(IsBlank(FormatDayTexts(data, day))) << day;
}
