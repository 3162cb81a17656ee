/*
 * Tests the three time-of-day readers and the card's formatter against tables of texts, so the
 * formats' differences show side by side: the same "0930" is a time for the log, a time for the
 * INI, and no time for the card.
 */
#include "platform/clock_text.h"

#include <gtest/gtest.h>

// The odd cases follow from atoi: "9" gives 09:09 since one character is both the first two and
// the last two, "09:3" reads ":3" as 0, and "ab:cd" is 00:00 because no digits reads as 0.
TEST(ParseClockTime, ReadsHourFromTheFirstTwoAndMinuteFromTheLastTwoCharacters)
{
    const struct {
        const char* text;
        bool valid;
        int hour, minute;
    } cases[] = {
        {"", true, 0, 0},       {"9", true, 9, 9},       {"9:30", true, 9, 30},
        {"09:3", true, 9, 0},   {"18:30", true, 18, 30}, {"1830", true, 18, 30},
        {"23:59", true, 23, 59}, {"24:00", false, 0, 0}, {"12:60", false, 0, 0},
        {"-1:00", false, 0, 0}, {"ab:cd", true, 0, 0},
    };
    for (const auto& c : cases) {
        const COleDateTime time = ParseClockTime(c.text);
        EXPECT_EQ(time.IsValid(), c.valid) << '"' << c.text << '"';
        if (c.valid) {
            EXPECT_EQ(time.GetYear(), 1899);
            EXPECT_EQ(time.GetMonth(), 12);
            EXPECT_EQ(time.GetDay(), 30);
            EXPECT_EQ(time.GetHour(), c.hour) << c.text;
            EXPECT_EQ(time.GetMinute(), c.minute) << c.text;
            EXPECT_EQ(time.GetSecond(), 0);
        }
    }
}

// Each number setting stores its default where the key is missing, empty or negative; any other
// value stays as the user left it and is given as atoi reads it.

TEST(LogClock, IsFourDigitsFormingATimeOfDay)
{
    const struct {
        const char* text;
        std::optional<int> minutes;
    } cases[] = {
        {"0000", 0},          {"0930", 570},        {"2359", 1439},       {"2400", std::nullopt},
        {"2959", std::nullopt}, {"3000", std::nullopt}, {"0960", std::nullopt}, {"9999", std::nullopt},
        {" -12", std::nullopt}, {"-012", std::nullopt}, {"12:3", std::nullopt}, {" 930", std::nullopt},
        {"+930", std::nullopt}, {"12 3", std::nullopt}, {"0x10", std::nullopt}, {"09/0", std::nullopt},
        {"930", std::nullopt},  {"09300", std::nullopt}, {"", std::nullopt},
        {"0\xf0" "00", std::nullopt},
        {"１２", std::nullopt},  // two double-byte digits are four bytes, but no digits
    };
    for (const auto& c : cases) {
        // Starting at -1 means an accepted case proves ReadLogClock wrote its minutes; a start of
        // 0 would let "0000" pass unwritten.
        int minutes = -1;
        EXPECT_EQ(ReadLogClock(c.text, minutes), c.minutes.has_value()) << '"' << c.text << '"';
        if (c.minutes) {
            EXPECT_EQ(minutes, *c.minutes) << c.text;
        }
    }
}

// ReadClockMinutes wants exactly five characters with the colon third, so a missing leading zero,
// a trailing blank or the log's colonless form all fail.
TEST(ClockMinutes, ReadsHoursAndMinutesAndNothingElse)
{
    const struct {
        const char* text;
        std::optional<int> minutes;
    } cases[] = {
        {"00:00", 0},
        {"09:30", 570},
        {"23:59", 1439},
        {"24:00", 1440},
        {"24:01", std::nullopt},
        {"25:00", std::nullopt},
        {"12:60", std::nullopt},
        {"9:30", std::nullopt},
        {"09:3", std::nullopt},
        {"09:30 ", std::nullopt},
        {"0930", std::nullopt},
        {"09-30", std::nullopt},
        {"ab:cd", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadClockMinutes(c.text), c.minutes) << c.text;
}

// Each value must read back unchanged after formatting, covering one-digit minutes, the first full
// hour and the last minute of the day.
TEST(ClockMinutes, FormatAsTheCardWritesThemAndReadBack)
{
    for (const int minutes : {0, 5, 59, 60, 570, 1439}) {
        const std::string text = FormatClockMinutes(minutes);
        EXPECT_EQ(ReadClockMinutes(text), minutes) << text;
    }
    EXPECT_EQ(FormatClockMinutes(0), "00:00");
    EXPECT_EQ(FormatClockMinutes(9 * 60 + 5), "09:05");
    EXPECT_EQ(FormatClockMinutes(23 * 60 + 59), "23:59");
}
