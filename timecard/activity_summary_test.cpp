/*
 * Tests CActivitySummary on a month folder data\200807 inside a temporary folder: each test writes
 * MMDD.log files, points a summary at that folder, calls ReadLogs and compares the four getter
 * texts of day slots. SetUp makes the folders before any test body writes a log, and an ASSERT
 * failing there stops the test before its body runs. Times bundles one slot's four getters so that
 * a mismatch prints them all.
 */
#include "timecard/activity_summary.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>

#include "platform/file_system.h"
#include "tests/temp_folder.h"

namespace {

class ActivitySummaryTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(CreateFolder(m_temp / "data"));
        ASSERT_TRUE(CreateFolder(m_folder));
    }
    std::string LogPath(const char* stem) const { return m_folder + "\\" + stem + ".log"; }

    CTempFolder m_temp;
    // Built from m_temp, so it must stay declared after m_temp: members are initialised in
    // declaration order.
    const std::string m_folder = m_temp / "data\\200807";
};

struct Times {
    std::string startup, start, stop, end;
    bool operator==(const Times& other) const
    {
        return startup == other.startup && start == other.start && stop == other.stop && end == other.end;
    }
};

// Found by argument-dependent lookup, so EXPECT_EQ can print both Times of a failed comparison.
std::ostream& operator<<(std::ostream& out, const Times& t)
{
    return out << "{" << t.startup << ", " << t.start << ", " << t.stop << ", " << t.end << "}";
}

// day is a slot index, day of the month minus one, passed unchecked to the getters.
Times TimesOf(const CActivitySummary& summary, int day)
{
    return {summary.GetStartup(day), summary.GetStart(day), summary.GetStop(day), summary.GetEnd(day)};
}

}  // namespace

// All fifteen logs are written before one ReadLogs, so each case's times must come from its own
// day's file alone.
TEST_F(ActivitySummaryTest, DerivesTheFourTimesOfEachDayFromItsLog)
{
    const struct {
        const char* stem;
        const char* log;
        Times times;
    } cases[] = {
        {"0701", "0855S\r\n0900A\r\n1230A\r\n1800S\r\n", {"0855", "0900", "1230", "1800"}},
        {"0702", "0855S\n0900A\n1230A\n1800S\n", {"0855", "0900", "1230", "1800"}},
        {"0703", "0800S\r\n1700S\r\n", {"0800", "", "", "1700"}},
        {"0704", "0900A\r\n1800A\r\n0800S\r\n", {"0800", "0900", "1800", "1800"}},
        {"0705", "930A\r\n\r\n09300A\r\n", {"", "", "", ""}},
        {"0706", "9999A\r\n", {"", "", "", ""}},
        {"0707", "", {"", "", "", ""}},
        {"0708", "12:3A\r\n0800S\r\n", {"0800", "", "", "0800"}},
        {"0709", "0900a\r\n1000s\r\n", {"0900", "", "", "1000"}},
        {"0710", "0930A\r\n0945A", {"0930", "0930", "0945", "0945"}},  // the last line needs no line end
        {"0711", "0900A\r\r\n1000A\r\n", {"1000", "1000", "1000", "1000"}},  // 0900A CR is six characters
        {"0712", "0900A\r\n9999S\r\n", {"0900", "0900", "0900", "0900"}},
        {"0713", "0000A\r\n2359A\r\n", {"0000", "0000", "2359", "2359"}},
        {"0716", "0900\r\r\n", {"0900", "", "", "0900"}},  // five characters, the fifth a CR
        {"0717", "09\n00\r\n1000A\n", {"1000", "1000", "1000", "1000"}},
    };
    for (const auto& c : cases)
        WriteTestFile(LogPath(c.stem), c.log);
    CActivitySummary summary;
    summary.SetFolder(m_folder);
    ASSERT_TRUE(summary.ReadLogs());
    // c.stem + 2 skips the month's "07": "0701" gives atoi 1 and slot 0, "0717" gives slot 16.
    for (const auto& c : cases)
        EXPECT_EQ(TimesOf(summary, std::atoi(c.stem + 2) - 1), c.times) << c.stem;
    // Days without a log, days 29 to 31 of a shorter month among them, stay empty.
    for (int day : {13, 14, 28, 29, 30})
        EXPECT_EQ(TimesOf(summary, day), Times{}) << day;
}

TEST_F(ActivitySummaryTest, ALineCountsOnlyWhenItsFirstFourCharactersAreAClockTime)
{
    // Each log holds one line that is not a record and the recorder's 1000S: only 1000 counts.
    const char* const notTimes[] = {" -12A", "-012A", "12:3A", " 930A", "+930A", "12 3A", "2400A",
                                    "0960A", "9999A", "0x10A", "１２A"};
    // Eleven lines not records go to days 1 to 11; snprintf with %02zu turns day 0 into stem
    // "0701".
    for (size_t day = 0; day < std::size(notTimes); ++day) {
        char stem[8];
        std::snprintf(stem, sizeof stem, "07%02zu", day + 1);
        WriteTestFile(LogPath(stem), std::string(notTimes[day]) + "\r\n1000S\r\n");
    }
    WriteTestFile(LogPath("0720"), "0000A\r\n2359A\r\n2359S\n");  // the ends of the day do count
    CActivitySummary summary;
    summary.SetFolder(m_folder);
    ASSERT_TRUE(summary.ReadLogs());
    for (size_t day = 0; day < std::size(notTimes); ++day)
        EXPECT_EQ(TimesOf(summary, static_cast<int>(day)), (Times{"1000", "", "", "1000"})) << notTimes[day];
    EXPECT_EQ(TimesOf(summary, 19), (Times{"0000", "0000", "2359", "2359"}));
}

// Day 31 is slot 30, the last in range; 31, -1 and 1000 fall outside 0..30 and must give empty
// texts.
TEST_F(ActivitySummaryTest, GettersOutsideTheMonthGiveEmptyTexts)
{
    WriteTestFile(LogPath("0731"), "0900A\r\n");
    CActivitySummary summary;
    summary.SetFolder(m_folder);
    ASSERT_TRUE(summary.ReadLogs());
    EXPECT_EQ(summary.GetStartup(30), "0900");
    for (int day : {31, -1, 1000})
        EXPECT_EQ(TimesOf(summary, day), Times{}) << day;
}

TEST_F(ActivitySummaryTest, TrailingBackslashesOfTheFolderAreDropped)
{
    WriteTestFile(LogPath("0701"), "0900A\r\n");
    CActivitySummary summary;
    // The literal is two backslashes, both dropped before the month's digits are looked for.
    summary.SetFolder(m_folder + "\\\\");
    ASSERT_TRUE(summary.ReadLogs());
    EXPECT_EQ(summary.GetStart(0), "0900");
}

// The 0701 log exists, yet neither summary is pointed at its folder, so neither may read it.
TEST_F(ActivitySummaryTest, ReadsNothingWithoutAUsableFolder)
{
    WriteTestFile(LogPath("0701"), "0900A\r\n");
    CActivitySummary none;
    EXPECT_TRUE(none.ReadLogs());
    EXPECT_EQ(TimesOf(none, 0), Times{});
    CActivitySummary tooShort;
    // Once its trailing backslash goes, "7" is one character, too short for the month's two
    // digits, so ReadLogs returns false.
    tooShort.SetFolder("7\\");
    EXPECT_FALSE(tooShort.ReadLogs());
    EXPECT_EQ(TimesOf(tooShort, 0), Times{});
}

TEST_F(ActivitySummaryTest, ALogInUseCountsAsMissingAndIsReleasedAfterTheRead)
{
    WriteTestFile(LogPath("0701"), "0900A\r\n");
    WriteTestFile(LogPath("0702"), "1000A\r\n");
    CActivitySummary summary;
    summary.SetFolder(m_folder);
    {
        // The handle stays open for the whole ReadLogs call and goes out of scope at the block's
        // end.
        CExclusiveFile recorder;  // another handle on today's log
        ASSERT_TRUE(recorder.Open(LogPath("0702")));
        ASSERT_TRUE(summary.ReadLogs());
    }
    EXPECT_EQ(summary.GetStart(0), "0900");
    EXPECT_EQ(TimesOf(summary, 1), Times{});
    // No log stays held: the recorder's next append goes through.
    EXPECT_TRUE(AppendToFile(LogPath("0701"), "0905A\r\n"));
    EXPECT_TRUE(AppendToFile(LogPath("0702"), "1005A\r\n"));
}

TEST_F(ActivitySummaryTest, ReadingAgainForgetsLogsThatHaveGone)
{
    WriteTestFile(LogPath("0701"), "0900A\r\n");
    CActivitySummary summary;
    summary.SetFolder(m_folder);
    ASSERT_TRUE(summary.ReadLogs());
    ASSERT_TRUE(DeleteFilePath(LogPath("0701")));
    // The second read must empty slot 0 rather than keep the 0900 of the first.
    ASSERT_TRUE(summary.ReadLogs());
    EXPECT_EQ(TimesOf(summary, 0), Times{});
}

// The month path ends in a backslash beside a multibyte folder name, so dropping trailing
// backslashes runs next to those bytes; day 15 is slot 14.
TEST_F(ActivitySummaryTest, ReadsLogsBelowAFolderWhoseNameHasADoubleByteBackslash)
{
    CTempFolder temp;
    const std::string folder = temp / "勤務表";
    ASSERT_TRUE(CreateFolder(folder));
    ASSERT_TRUE(CreateFolder(folder + "\\200807"));
    WriteTestFile(folder + "\\200807\\0715.log", "0800A\r\n");
    CActivitySummary summary;
    summary.SetFolder(folder + "\\200807\\");
    ASSERT_TRUE(summary.ReadLogs());
    EXPECT_EQ(summary.GetStartup(14), "0800");
}
