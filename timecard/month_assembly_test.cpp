/*
 * Tests that reading a month's card and assembling the month from its daily logs fill a
 * CTimeCardData the way the day list shows it. The fixture builds a record folder with data\,
 * writes logs as data\YYYYMM\MMDD.log and cards as data\YYYYMM.tsv, and Load calls ReadMonthFile
 * and then AssembleMonth with an optional current date. The tests check several rules. Only days
 * that are over take their clock times from the log. A card's clock times and remarks outlast the
 * log's. A failed read sets the path and the rejected line. SaveMonth keeps an unread card as a
 * .bak beside the new one.
 */
#include "timecard/month_assembly.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>

#include "platform/file_system.h"
#include "tests/temp_folder.h"
#include "timecard/day_texts.h"

namespace {

// A day's texts as the day list shows them: date, clock-in, clock-out, startup, start, stop, end,
// remarks.
using Row = std::array<std::string, 8>;

// The current date for most tests: with it, 1 to 14 July are over and the 15th, being today, is
// not.
constexpr LocalTime k15July2008{2008, 7, 15, 10, 30, 0};

// A record folder with data\, the month folders and the files that a test writes.
class MonthAssemblyTest : public testing::Test {
protected:
    void SetUp() override
    {
        // ASSERT inside SetUp ends the test at once, so no test body runs without the record and
        // data folders.
        ASSERT_TRUE(CreateFolder(m_record));
        ASSERT_TRUE(CreateFolder(m_record + "\\data"));
    }
    // Creates the month folder only on the first log written for that month; later logs of the
    // same month go into the folder already there.
    void WriteLog(const std::string& month, const std::string& stem, const std::string& log)
    {
        const std::string folder = m_record + "\\data\\" + month;
        if (!PathExists(folder)) {
            ASSERT_TRUE(CreateFolder(folder));
        }
        WriteTestFile(folder + "\\" + stem + ".log", log);
    }
    void WriteCard(const std::string& month, const std::string& content)
    {
        WriteTestFile(m_record + "\\data\\" + month + ".tsv", content);
    }
    std::string ReadCard(const std::string& month) const
    {
        return ReadTestFile(m_record + "\\data\\" + month + ".tsv");
    }
    // The read must come before the assembly. EXPECT rather than ASSERT lets a test go on to
    // assemble after a failed read. m_data is reused, so each call builds on the same record
    // object.
    void Load(int year, int month, const std::optional<LocalTime>& today)
    {
        EXPECT_TRUE(ReadMonthFile(m_data, m_record, year, month));
        AssembleMonth(m_data, m_record, year, month, today);
    }
    // What the views show of the day in slot `day`, in their order.
    Row ShownDay(int day) const
    {
        // The texts come from FormatDayTexts, the same formatter the views use, so a Row compares
        // what a user would see.
        const DayTexts texts = FormatDayTexts(m_data, day);
        return {texts.date, texts.clockIn, texts.clockOut, texts.startup, texts.start, texts.stop, texts.end,
                texts.remarks};
    }

    // m_temp is declared before m_record because m_record's initializer uses it, and members are
    // initialized in declaration order.
    CTempFolder m_temp;
    // 表 ends in the byte of a backslash: every path below it must still be right.
    const std::string m_record = m_temp / "勤務表";
    CTimeCardData m_data;
};

// A full day's log. For a day that is over, the expectations show clock-in 09:12 and clock-out
// 18:40, which are the first and last A lines, while startup 08:55 and end 18:45 come from the
// first and last lines of all.
const char kWorkday[] = "0855S\r\n0912A\r\n1200A\r\n1840A\r\n1845S\r\n";

}  // namespace

// Day 1 and day 14 are over and take clock times from their logs. Day 15 is today and day 16 is
// later, so both show only the log columns. Day 2 has no log, so only its date is filled.
TEST_F(MonthAssemblyTest, PastDaysTakeTheLogsTimesAndTodayAndLaterDaysKeepTheirClockTimesEmpty)
{
    WriteLog("200807", "0701", kWorkday);
    WriteLog("200807", "0714", "0800A\r\n1700A\r\n");
    WriteLog("200807", "0715", "0930A\r\n1015A\r\n");
    // A later day with a log (the clock was set back): not over either, so no clock times.
    WriteLog("200807", "0716", "0930S\r\n1000A\r\n");
    Load(2008, 7, k15July2008);

    EXPECT_EQ(ShownDay(0), (Row{"07月01日(火)", "09:12", "18:40", "08:55", "09:12", "18:40", "18:45", ""}));
    EXPECT_EQ(ShownDay(1), (Row{"07月02日(水)", "", "", "", "", "", "", ""}));
    EXPECT_EQ(ShownDay(13), (Row{"07月14日(月)", "08:00", "17:00", "08:00", "08:00", "17:00", "17:00", ""}));
    EXPECT_EQ(ShownDay(14), (Row{"07月15日(火)", "", "", "09:30", "09:30", "10:15", "10:15", ""}));
    // From "0930S 1000A": startup is the S line at 09:30, and start, stop and end are all the lone
    // A line at 10:00.
    EXPECT_EQ(ShownDay(15), (Row{"07月16日(水)", "", "", "09:30", "10:00", "10:00", "10:00", ""}));
    EXPECT_EQ(ShownDay(30)[0], "07月31日(木)");

    // Every day of the month is dated.
    for (int day = 0; day < CTimeCardData::kDays; ++day) {
        EXPECT_TRUE(m_data.m_date[day].IsValid());
        EXPECT_EQ(m_data.m_date[day].GetDay(), day + 1);
        EXPECT_EQ(m_data.m_date[day].GetMonth(), 7);
    }
    // The path points at the month's card even though no card exists on disk yet.
    EXPECT_EQ(m_data.GetPath(), m_record + "\\data\\200807.tsv");
    // Assembling writes nothing.
    EXPECT_FALSE(PathExists(m_record + "\\data\\200807.tsv"));
}

// The 15th of July 2007 and of June 2008 both fall before 15 July 2008, so each counts as over and
// takes its log's clock times.
TEST_F(MonthAssemblyTest, TheSameDayOfAnotherYearOrMonthIsAPastDay)
{
    WriteLog("200707", "0715", kWorkday);
    WriteLog("200806", "0615", kWorkday);
    // Each Load reads and assembles its own month into the same m_data, so the checks after it see
    // only that month.
    for (const auto& [year, month] : {std::pair{2007, 7}, std::pair{2008, 6}}) {
        Load(year, month, k15July2008);
        EXPECT_EQ(m_data.m_clockIn[14], "09:12") << year << month;
        EXPECT_EQ(m_data.m_clockOut[14], "18:40") << year << month;
    }
}

TEST_F(MonthAssemblyTest, WithoutTodaysDateEveryDayIsAPastDay)
{
    WriteLog("200807", "0715", kWorkday);
    Load(2008, 7, std::nullopt);
    EXPECT_EQ(m_data.m_clockIn[14], "09:12");
    EXPECT_EQ(m_data.m_clockOut[14], "18:40");
}

// February 2008 has 29 days. Slots 29 and 30 get no date and no texts, and the log named 0230 is
// ignored.
TEST_F(MonthAssemblyTest, DaysPastTheEndOfAShortMonthAreBlankAndTheirSlotsUntouched)
{
    WriteLog("200802", "0229", kWorkday);
    WriteLog("200802", "0230", kWorkday);  // no such day: never shown
    Load(2008, 2, k15July2008);
    EXPECT_EQ(ShownDay(28), (Row{"02月29日(金)", "09:12", "18:40", "08:55", "09:12", "18:40", "18:45", ""}));
    EXPECT_EQ(ShownDay(29), Row{});
    EXPECT_EQ(ShownDay(30), Row{});
    EXPECT_FALSE(m_data.m_date[29].IsValid());
    EXPECT_FALSE(m_data.m_date[30].IsValid());
    EXPECT_EQ(m_data.m_start[29], "");

    ASSERT_TRUE(m_data.SaveMonth());
    const std::string card = ReadCard("200802");
    // The saved card holds one line per day of the month: 29 lines for this February and none for
    // the blank slots.
    EXPECT_EQ(std::count(card.begin(), card.end(), '\n'), 29);
    // Card line format: YYYY/MM/DD, then clock-in, clock-out, startup, start, stop, end and
    // remarks, joined by tabs and ended by CRLF.
    const std::string lastLine = "2008/02/29\t09:12\t18:40\t08:55\t09:12\t18:40\t18:45\t\r\n";
    EXPECT_EQ(card.substr(card.size() - lastLine.size()), lastLine);
}

TEST_F(MonthAssemblyTest, TheFilesClockTimesAndRemarksWinTheLogsTimesDoNot)
{
    WriteLog("200807", "0701", kWorkday);
    // Day 1's card clock times (08:50, 19:00) and remark stay, but its log columns of 07:00 are
    // replaced by the log's. Day 2 has no log, so its log columns go empty while its remark stays.
    WriteCard("200807",
              "2008/07/01\t08:50\t19:00\t07:00\t07:00\t07:00\t07:00\t早出\r\n"
              "2008/07/02\t\t\t07:00\t07:01\t19:59\t20:00\t有給休暇\r\n");
    Load(2008, 7, k15July2008);
    EXPECT_EQ(ShownDay(0), (Row{"07月01日(火)", "08:50", "19:00", "08:55", "09:12", "18:40", "18:45", "早出"}));
    EXPECT_EQ(ShownDay(1), (Row{"07月02日(水)", "", "", "", "", "", "", "有給休暇"}));
}

TEST_F(MonthAssemblyTest, SavingAfterTheLoadFixesPastDaysClockTimesInTheFile)
{
    WriteLog("200807", "0701", kWorkday);
    WriteLog("200807", "0715", kWorkday);
    Load(2008, 7, k15July2008);
    ASSERT_TRUE(m_data.SaveMonth());
    const std::string card = ReadCard("200807");
    // 49 is the length of the first line: ten characters of date, seven tab-led fields of six or
    // one character each, and CRLF.
    EXPECT_EQ(card.substr(0, 49), "2008/07/01\t09:12\t18:40\t08:55\t09:12\t18:40\t18:45\t\r\n");
    // Today's line (15 July) is saved with empty clock times but with its log columns filled.
    EXPECT_NE(card.find("2008/07/15\t\t\t08:55\t09:12\t18:40\t18:45\t\r\n"), std::string::npos);

    // From now on the file's times stay, though the log grows; the log columns follow the log.
    WriteLog("200807", "0701", std::string(kWorkday) + "1930A\r\n");
    // With the 16th as today, the 15th is over now. Its empty clock times in the card are filled
    // from the log, while day 1 keeps the 18:40 clock-out saved in the card.
    Load(2008, 7, LocalTime{2008, 7, 16, 9, 0, 0});
    EXPECT_EQ(ShownDay(0), (Row{"07月01日(火)", "09:12", "18:40", "08:55", "09:12", "19:30", "19:30", ""}));
    EXPECT_EQ(m_data.m_clockIn[14], "09:12");  // yesterday is past now
}

TEST_F(MonthAssemblyTest, AfterAReadFailureTheMonthIsBuiltFromTheReadPartAndTheLogs)
{
    const std::string original =
        "2008/07/01\t08:50\t19:00\t\t\t\t\t早出\r\n"
        "2008/07/02\tonly two fields\r\n"
        "2008/07/03\t10:00\t20:00\t\t\t\t\t遅番\r\n";
    WriteCard("200807", original);
    WriteLog("200807", "0703", kWorkday);
    // A path set beforehand, to show that a failed read replaces it with the failed month's path.
    ASSERT_TRUE(m_data.SetPath("C:\\previous\\200806.tsv"));

    EXPECT_FALSE(ReadMonthFile(m_data, m_record, 2008, 7));
    EXPECT_EQ(m_data.GetPath(), m_record + "\\data\\200807.tsv");  // the failed month, not the previous
    // Rejected lines are counted from 1, so the second line of the card is 2.
    EXPECT_EQ(m_data.GetRejectedLine(), 2);

    // The user chose to go on.
    AssembleMonth(m_data, m_record, 2008, 7, k15July2008);
    EXPECT_EQ(m_data.m_clockIn[0], "08:50");
    EXPECT_EQ(m_data.m_remarks[0], "早出");
    EXPECT_EQ(ShownDay(2), (Row{"07月03日(木)", "09:12", "18:40", "08:55", "09:12", "18:40", "18:45", ""}));

    // Saving keeps the unread file beside the new one.
    ASSERT_TRUE(m_data.SaveMonth());
    // The backup is named after the card with the suffix .001.bak, and it holds the unread card
    // byte for byte.
    EXPECT_EQ(ReadTestFile(m_record + "\\data\\200807.tsv.001.bak"), original);
    CTimeCardData back;
    // The newly saved card reads without failure.
    EXPECT_TRUE(ReadMonthFile(back, m_record, 2008, 7));
}

TEST_F(MonthAssemblyTest, AFilePathTooLongIsAReadFailureAndLeavesNoPathToSaveTo)
{
    WriteCard("200807", "2008/07/01\t09:00\t\t\t\t\t\t\r\n");
    ASSERT_TRUE(ReadMonthFile(m_data, m_record, 2008, 7));
    // Joined with the data folder and the month's name, this 250-character folder name gives a
    // path too long to read.
    const std::string deep(250, 'x');
    EXPECT_FALSE(ReadMonthFile(m_data, deep, 2008, 8));
    // The failed read clears the path and the month's texts as well, so day 1 from the July card
    // that was read before is gone.
    EXPECT_STREQ(m_data.GetPath(), "");
    EXPECT_EQ(m_data.m_clockIn[0], "");
    AssembleMonth(m_data, deep, 2008, 8, k15July2008);
    // With an empty path, SaveMonth still reports success but writes no file, so July's card is
    // unchanged.
    EXPECT_TRUE(m_data.SaveMonth());  // nothing written anywhere
    EXPECT_EQ(ReadCard("200807"), "2008/07/01\t09:00\t\t\t\t\t\t\r\n");

    // No rejected line is left over from an earlier month.
    WriteCard("200806", "broken\r\n");
    EXPECT_FALSE(ReadMonthFile(m_data, m_record, 2008, 6));
    ASSERT_EQ(m_data.GetRejectedLine(), 1);
    EXPECT_FALSE(ReadMonthFile(m_data, deep, 2008, 8));
    EXPECT_EQ(m_data.GetRejectedLine(), 0);
}

TEST_F(MonthAssemblyTest, ALinePastAShortMonthsLastDayIsAReadFailureAndKeptBeforeTheSave)
{
    // June has 30 days: the 31st line, whatever its date, has no day to show it or to save it.
    const struct {
        // Each case sets how many lines the card has, the date of its last line, and which line
        // the read is expected to reject.
        const char* what;
        int year, month;
        int lines;
        const char* lastDate;
        int rejected;
    } cases[] = {
        {"June, a 31st line of no date", 2008, 6, 31, "2008/06/31", 31},
        {"June, a 31st line of a real date", 2007, 6, 31, "2007/07/01", 31},
        {"February of a leap year, 30 lines", 2008, 2, 30, "2008/02/30", 30},
        {"February, 29 lines", 2009, 2, 29, "2009/02/29", 29},
    };
    for (const auto& c : cases) {
        // Six digits and the terminating null fit in eight bytes.
        char name[8];
        std::snprintf(name, sizeof name, "%04d%02d", c.year, c.month);
        std::string original;
        // Every filler line carries the same date, with its line number as its remark. That shows
        // the lines fill slots by position, not by date.
        for (int line = 1; line < c.lines; ++line)
            original += "2008/06/01\t\t\t\t\t\t\t" + std::to_string(line) + "\r\n";
        original += std::string(c.lastDate) + "\t09:00\t18:00\t\t\t\t\t月末の行\r\n";
        WriteCard(name, original);

        EXPECT_FALSE(ReadMonthFile(m_data, m_record, c.year, c.month)) << c.what;
        EXPECT_EQ(m_data.GetRejectedLine(), c.rejected) << c.what;
        // The line just before the rejected one sits in slot rejected − 2, so line N went to slot
        // N − 1 whatever its date.
        EXPECT_EQ(m_data.m_remarks[c.rejected - 2], std::to_string(c.rejected - 1)) << c.what;
        // The rejected line's fields are not stored, even when its date is a real day of the next
        // month.
        EXPECT_EQ(m_data.m_remarks[c.rejected - 1], "") << c.what;
        AssembleMonth(m_data, m_record, c.year, c.month, k15July2008);  // the user chose to go on
        ASSERT_TRUE(m_data.SaveMonth()) << c.what;
        EXPECT_EQ(ReadTestFile(m_record + "\\data\\" + name + ".tsv.001.bak"), original) << c.what;
        const std::string saved = ReadCard(name);
        // The saved card has one line per day of the month, which in each case is one fewer than
        // the rejected line's number.
        EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), c.rejected - 1) << c.what;
        EXPECT_TRUE(ReadMonthFile(m_data, m_record, c.year, c.month)) << c.what;
    }
    // A month's own lines, all 30 of them, read whole.
    std::string june;
    // Thirty lines, one per day of June, read with no rejected line even though every line carries
    // the 1st's date.
    for (int line = 1; line <= 30; ++line)
        june += "2008/06/01\t\t\t\t\t\t\t\r\n";
    WriteCard("200806", june);
    EXPECT_TRUE(ReadMonthFile(m_data, m_record, 2008, 6));
}

// While another handle holds a log, the assembly treats that day as having no log. Afterwards, no
// handle the assembly opened is left open.
TEST_F(MonthAssemblyTest, ALogInUseCountsAsMissingAndIsReleasedAfterTheRead)
{
    WriteLog("200807", "0701", "0900A\r\n");
    WriteLog("200807", "0702", "1000A\r\n");
    const std::string today = m_record + "\\data\\200807\\0702.log";
    {
        // The block ends before the appends, so the recorder's handle is closed by the time they
        // run.
        CExclusiveFile recorder;  // another handle on today's log
        ASSERT_TRUE(recorder.Open(today));
        Load(2008, 7, k15July2008);
    }
    EXPECT_EQ(m_data.m_start[0], "09:00");
    // Day 2 shows only its date, although its log exists.
    EXPECT_EQ(ShownDay(1), (Row{"07月02日(水)", "", "", "", "", "", "", ""}));
    // No log stays held: the recorder's next append goes through.
    EXPECT_TRUE(AppendToFile(m_record + "\\data\\200807\\0701.log", "0905A\r\n"));
    EXPECT_TRUE(AppendToFile(today, "1005A\r\n"));
}

TEST_F(MonthAssemblyTest, LoadingAgainForgetsLogsThatHaveGoneAndDaysWithoutALogStayEmpty)
{
    WriteLog("200807", "0701", "0900A\r\n");
    WriteLog("200807", "0731", "0900A\r\n");
    Load(2008, 7, k15July2008);
    EXPECT_EQ(m_data.m_startup[30], "09:00");
    for (int day : {1, 13, 14, 28, 29})
        EXPECT_EQ(ShownDay(day), (Row{ShownDay(day)[0], "", "", "", "", "", "", ""})) << day;
    // Loading again into the same m_data must not keep day 1's times from the first load once its
    // log is gone.
    ASSERT_TRUE(DeleteFilePath(m_record + "\\data\\200807\\0701.log"));
    Load(2008, 7, k15July2008);
    EXPECT_EQ(m_data.m_startup[0], "");
    EXPECT_EQ(m_data.m_clockIn[0], "");
}

TEST(MonthPaths, AreBelowTheDataFolder)
{
    EXPECT_EQ(MakeTimeCardPath("C:\\勤務表", 2008, 7), "C:\\勤務表\\data\\200807.tsv");
    EXPECT_EQ(MakeLogFolderPath("C:\\勤務表", 2008, 12), "C:\\勤務表\\data\\200812");
    // The year is padded to four digits, so 987 becomes 0987.
    EXPECT_EQ(MakeTimeCardPath("D:", 987, 1), "D:\\data\\098701.tsv");
}
