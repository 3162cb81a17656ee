/*
 * Checks the in-memory month record without touching any file: the state a new record starts in,
 * the length limit on its path, what Clear resets and keeps, and which line forms ParseLine
 * accepts into a slot. Each test builds its own record, and the tests rely on no order among them.
 */
#include "timecard/time_card_data.h"

#include <gtest/gtest.h>

TEST(TimeCardData, StartsWithZeroDatesEmptyTextsAndNoPath)
{
    CTimeCardData data;
    for (int day = 0; day < CTimeCardData::kDays; ++day) {
        EXPECT_TRUE(data.m_date[day].IsValid());
        // A new record's dates are the zero date-time, 1899-12-30, and valid; Clear makes them
        // invalid instead, as the next test checks.
        EXPECT_EQ(data.m_date[day].GetYear(), 1899);
        EXPECT_EQ(data.m_date[day].GetMonth(), 12);
        EXPECT_EQ(data.m_date[day].GetDay(), 30);
        // Joining the seven texts checks them all at once: the result is empty only when each one
        // is.
        EXPECT_EQ(data.m_clockIn[day] + data.m_clockOut[day] + data.m_startup[day] + data.m_start[day] +
                      data.m_stop[day] + data.m_end[day] + data.m_remarks[day],
                  "");
    }
    EXPECT_STREQ(data.GetPath(), "");
}

TEST(TimeCardData, AcceptsAPathOfUpTo260CharactersAndKeepsTheOldOneOtherwise)
{
    CTimeCardData data;
    // 260 characters is kMaxPath exactly; 261 is refused and the earlier path stays in place.
    const std::string longest(260, 'p');
    ASSERT_TRUE(data.SetPath(longest));
    EXPECT_EQ(data.GetPath(), longest);
    EXPECT_FALSE(data.SetPath(std::string(261, 'q')));
    EXPECT_EQ(data.GetPath(), longest);
    ASSERT_TRUE(data.SetPath("C:\\表\\data\\200807.tsv"));
    EXPECT_STREQ(data.GetPath(), "C:\\表\\data\\200807.tsv");
    // The empty path is accepted and means there is no file.
    ASSERT_TRUE(data.SetPath(""));
    EXPECT_STREQ(data.GetPath(), "");
}

TEST(TimeCardData, ClearInvalidatesDatesEmptiesTextsAndKeepsThePath)
{
    CTimeCardData data;
    ASSERT_TRUE(data.SetPath("C:\\data\\200807.tsv"));
    data.m_date[3].SetDateTime(2008, 7, 4, 0, 0, 0);
    data.m_clockIn[3] = "09:00";
    data.m_end[30] = "18:00";
    data.m_remarks[0] = "x";
    data.Clear();
    for (int day = 0; day < CTimeCardData::kDays; ++day) {
        EXPECT_FALSE(data.m_date[day].IsValid());
        EXPECT_EQ(data.m_clockIn[day] + data.m_end[day] + data.m_remarks[day], "");
    }
    EXPECT_STREQ(data.GetPath(), "C:\\data\\200807.tsv");
}

TEST(TimeCardLine, AcceptsEightFieldsWithAThreePartDate)
{
    // Only the field count and the three-part date decide acceptance. " 2008/ 7/1x" is accepted
    // with a valid date because the numbers are read as atoi reads them (2008, 7, 1). "2008/02/30"
    // and "x/y/z" are accepted, but their dates are invalid.
    const struct {
        std::string line;
        bool accepted;
        bool dateValid;
    } cases[] = {
        {"2008/07/01\t09:00\t18:00\t\t\t\t\t", true, true},
        {"2008/7/1\t\t\t\t\t\t\t", true, true},
        {" 2008/ 7/1x\t\t\t\t\t\t\t", true, true},
        {"2008/02/30\tany\ttext\t\t\t\t\tkept", true, false},
        {"x/y/z\t\t\t\t\t\t\t", true, false},
        {"2008-07-01\t\t\t\t\t\t\t", false, false},
        {"2008/07\t\t\t\t\t\t\t", false, false},
        {"2008/07/01/02\t\t\t\t\t\t\t", false, false},
        {"2008/07/01\t\t\t\t\t\t", false, false},
        {"2008/07/01\t\t\t\t\t\t\ta\tb", false, false},
        {"", false, false},
    };
    for (const auto& c : cases) {
        CTimeCardData data;
        // The remark set before parsing shows whether a rejected line stored anything.
        data.m_remarks[5] = "before";
        EXPECT_EQ(data.ParseLine(5, c.line), c.accepted) << c.line;
        if (c.accepted) {
            EXPECT_EQ(data.m_date[5].IsValid(), c.dateValid) << c.line;
        } else {
            EXPECT_EQ(data.m_remarks[5], "before") << c.line;  // nothing stored
            // Year 1899 means the slot still holds its starting zero date.
            EXPECT_EQ(data.m_date[5].GetYear(), 1899) << c.line;
        }
    }
    CTimeCardData data;
    ASSERT_TRUE(data.ParseLine(5, "2008/02/30\tany\ttext\t\t\t\t\tkept"));
    EXPECT_EQ(data.m_clockIn[5], "any");
    EXPECT_EQ(data.m_clockOut[5], "text");
    EXPECT_EQ(data.m_remarks[5], "kept");
    // Slots outside 0 to 30 are refused; the unsigned comparison catches -1 as well.
    EXPECT_FALSE(data.ParseLine(31, "2008/07/01\t\t\t\t\t\t\t"));
    EXPECT_FALSE(data.ParseLine(-1, "2008/07/01\t\t\t\t\t\t\t"));
}
