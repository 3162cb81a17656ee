/*
 * Runs ReadMonth and SaveMonth against real files in a temporary folder. The tests cover the
 * written line form, which slots are written, reading lines into slots by their position, rejected
 * and unopenable files, the round trip of texts holding breaks, failed saves that leave the
 * earlier file alone, and the numbered backup copies. The fixture creates the data folder and
 * points its record at 200807.tsv inside it. Tests that need a record shaped like an assembled
 * month build it with LoadDays after a read.
 */
#include "timecard/time_card_data.h"
#include "timecard/time_card_file.h"

#include <gtest/gtest.h>

#include "platform/file_system.h"
#include "tests/temp_folder.h"
#include "timecard/field_text.h"

namespace {

// A record as loading leaves it: every day of the month dated, the other slots invalid.
void LoadDays(CTimeCardData& data, int year, int month)
{
    // Clearing first leaves nothing from an earlier month. Dating all 31 slots gives impossible
    // dates such as 2008/2/30 for a short month; those slots end up invalid, so February 2008
    // saves 29 lines.
    data.Clear();
    for (int day = 0; day < CTimeCardData::kDays; ++day)
        data.m_date[day].SetDateTime(year, month, day + 1, 0, 0, 0);
}

int CountLines(const std::string& text)
{
    int lines = 0;
    // Only CR LF pairs are counted, so a last line without one would be missed; every line
    // SaveMonth writes ends with CR LF.
    for (size_t at = 0; (at = text.find("\r\n", at)) != std::string::npos; at += 2)
        ++lines;
    return lines;
}

class TimeCardFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The data folder must exist beforehand: a save into a missing folder fails and creates
        // nothing, as AFailedSaveLeavesThePreviousFileAsItWas checks.
        ASSERT_TRUE(CreateFolder(m_temp / "data"));
        ASSERT_TRUE(m_data.SetPath(m_path));
    }

    CTempFolder m_temp;
    const std::string m_path = m_temp / "data\\200807.tsv";
    CTimeCardData m_data;
};

}  // namespace

TEST_F(TimeCardFileTest, WritesOneLineOfEightFieldsPerDay)
{
    LoadDays(m_data, 2008, 7);
    m_data.m_clockIn[0] = "09:12";
    m_data.m_clockOut[0] = "18:40";
    m_data.m_startup[0] = "08:55";
    m_data.m_start[0] = "09:12";
    m_data.m_stop[0] = "18:40";
    m_data.m_end[0] = "18:45";
    // Slot 1 has only a remark, so its line is the date, seven TABs and the remark.
    m_data.m_remarks[1] = "通院のため遅刻";
    ASSERT_TRUE(m_data.SaveMonth());
    const std::string file = ReadTestFile(m_path);
    const std::string firstTwo =
        "2008/07/01\t09:12\t18:40\t08:55\t09:12\t18:40\t18:45\t\r\n"
        "2008/07/02\t\t\t\t\t\t\t通院のため遅刻\r\n";
    EXPECT_EQ(file.substr(0, firstTwo.size()), firstTwo);
    EXPECT_EQ(CountLines(file), 31);
    // The last line is 19 bytes: the 10-byte date, seven TABs and CR LF (10 + 7 + 2).
    EXPECT_EQ(file.substr(file.size() - 19), "2008/07/31\t\t\t\t\t\t\t\r\n");
    // No read has failed on this record, so the save makes no copy and leaves no temporary file
    // behind.
    EXPECT_FALSE(PathExists(m_path + ".tmp"));
    EXPECT_FALSE(PathExists(m_path + ".001.bak"));
}

TEST_F(TimeCardFileTest, WritesOnlyValidDatesAfter1970)
{
    const struct {
        const char* what;
        int year, month;
        int lines;
    } cases[] = {{"July 2008", 2008, 7, 31}, {"February 2008", 2008, 2, 29}, {"February 2009", 2009, 2, 28},
                 {"July 1971", 1971, 7, 31}, {"July 1970", 1970, 7, 0}};
    for (const auto& c : cases) {
        LoadDays(m_data, c.year, c.month);
        ASSERT_TRUE(m_data.SaveMonth()) << c.what;
        EXPECT_EQ(CountLines(ReadTestFile(m_path)), c.lines) << c.what;
    }
    // A fresh record's dates are 1899; a cleared record's are invalid: an empty file either way.
    CTimeCardData fresh;
    ASSERT_TRUE(fresh.SetPath(m_path));
    ASSERT_TRUE(fresh.SaveMonth());
    EXPECT_EQ(ReadTestFile(m_path), "");
    LoadDays(m_data, 2008, 7);
    m_data.Clear();
    // The file is deleted first, so that its presence afterwards shows that saving an empty month
    // still writes a file.
    ASSERT_TRUE(DeleteFilePath(m_path));
    ASSERT_TRUE(m_data.SaveMonth());
    EXPECT_TRUE(PathExists(m_path));
    EXPECT_EQ(ReadTestFile(m_path), "");
}

TEST_F(TimeCardFileTest, TheSlotDecidesTheDayWritten)
{
    m_data.Clear();
    // The date says the 20th, but slot 4 is written as day 5; the year and month come from the
    // stored date.
    m_data.m_date[4].SetDateTime(2008, 7, 20, 0, 0, 0);
    ASSERT_TRUE(m_data.SaveMonth());
    EXPECT_EQ(ReadTestFile(m_path), "2008/07/05\t\t\t\t\t\t\t\r\n");
}

TEST_F(TimeCardFileTest, WithoutAPathNothingIsReadOrWritten)
{
    // A new record has no path, so ReadMonth returns at once without clearing: the text and the
    // valid 1899 date remain.
    CTimeCardData data;
    data.m_clockIn[0] = "09:00";
    EXPECT_TRUE(data.ReadMonth());
    EXPECT_EQ(data.m_clockIn[0], "09:00");
    EXPECT_TRUE(data.m_date[0].IsValid());
    EXPECT_TRUE(data.SaveMonth());
}

TEST_F(TimeCardFileTest, AMissingFileClearsTheRecordAndIsNoFailure)
{
    // June is loaded first so that the clearing done by the read shows in every slot.
    LoadDays(m_data, 2008, 6);
    m_data.m_remarks[2] = "old";
    EXPECT_TRUE(m_data.ReadMonth());
    EXPECT_FALSE(m_data.m_date[0].IsValid());
    EXPECT_EQ(m_data.m_remarks[2], "");
    EXPECT_EQ(m_data.GetRejectedLine(), 0);
    EXPECT_FALSE(PathExists(m_path));
}

TEST_F(TimeCardFileTest, StoresEachLineInTheSlotOfItsPosition)
{
    // Lines in another order land where they stand, whatever their dates say; LF alone ends a
    // line as well as CR LF.
    WriteTestFile(m_path,
                  "2008/07/02\t10:00\t19:00\t\t\t\t\t二日\r\n"
                  "2008/07/01\t09:00\t18:00\t08:55\t09:01\t17:59\t18:05\t\n"
                  "2008/7/3\t\t\t\t\t\t\t");
    ASSERT_TRUE(m_data.ReadMonth());
    EXPECT_EQ(m_data.m_date[0].GetDay(), 2);
    EXPECT_EQ(m_data.m_clockIn[0], "10:00");
    EXPECT_EQ(m_data.m_remarks[0], "二日");
    EXPECT_EQ(m_data.m_date[1].GetDay(), 1);
    EXPECT_EQ(m_data.m_clockOut[1], "18:00");
    EXPECT_EQ(m_data.m_startup[1], "08:55");
    EXPECT_EQ(m_data.m_start[1], "09:01");
    EXPECT_EQ(m_data.m_stop[1], "17:59");
    EXPECT_EQ(m_data.m_end[1], "18:05");
    EXPECT_EQ(m_data.m_remarks[1], "");
    // "2008/7/3" without a final line end is still read as the third line, and the slots after it
    // stay cleared.
    EXPECT_TRUE(m_data.m_date[2].IsValid());
    EXPECT_EQ(m_data.m_date[2].GetMonth(), 7);
    EXPECT_FALSE(m_data.m_date[3].IsValid());
}

TEST_F(TimeCardFileTest, ARejectedLineKeepsTheLinesBeforeIt)
{
    // An empty line has one field, not eight, so it is rejected like any other bad line, even as
    // the file's last line after the final CR LF.
    const struct {
        const char* what;
        std::string file;
        int rejected;
    } cases[] = {
        {"nine fields", "2008/07/01\t\t\t\t\t\t\t\r\n2008/07/02\t\t\t\t\t\t\ta\tb\r\n", 2},
        {"an empty line", "2008/07/01\t\t\t\t\t\t\t\r\n\r\n2008/07/03\t\t\t\t\t\t\t\r\n", 2},
        {"a blank line at the end", "2008/07/01\t\t\t\t\t\t\t\r\n2008/07/02\t\t\t\t\t\t\t\r\n\r\n", 3},
        {"a dashed date", "2008-07-01\t\t\t\t\t\t\t\r\n", 1},
    };
    for (const auto& c : cases) {
        WriteTestFile(m_path, c.file);
        LoadDays(m_data, 2008, 6);
        // Slot 20 lies past every case's lines, so the read itself must empty its remark.
        m_data.m_remarks[20] = "stale";
        EXPECT_FALSE(m_data.ReadMonth()) << c.what;
        EXPECT_EQ(m_data.GetRejectedLine(), c.rejected) << c.what;
        for (int day = 0; day < CTimeCardData::kDays; ++day)
            EXPECT_EQ(m_data.m_date[day].IsValid(), day < c.rejected - 1) << c.what << " slot " << day;
        EXPECT_EQ(m_data.m_remarks[20], "") << c.what;
    }
}

TEST_F(TimeCardFileTest, AFileOfMoreThan31LinesIsRejectedAtLine32)
{
    std::string file;
    for (int line = 1; line <= 32; ++line)
        file += "2008/07/01\t\t\t\t\t\t\t" + std::to_string(line) + "\r\n";
    WriteTestFile(m_path, file);
    EXPECT_FALSE(m_data.ReadMonth());
    EXPECT_EQ(m_data.GetRejectedLine(), 32);
    EXPECT_EQ(m_data.m_remarks[0], "1");
    EXPECT_EQ(m_data.m_remarks[30], "31");
}

TEST_F(TimeCardFileTest, AFileHeldByAnotherProgramIsAFailureAndClearsTheRecord)
{
    WriteTestFile(m_path, "2008/07/01\t09:00\t\t\t\t\t\t\r\n");
    m_data.m_remarks[0] = "stale";
    {
        // The other program's exclusive open makes the read fail. The file exists, so this is a
        // failure and not an empty month, and since no line was rejected, GetRejectedLine stays 0.
        CExclusiveFile other;
        ASSERT_TRUE(other.Open(m_path));
        EXPECT_FALSE(m_data.ReadMonth());
        EXPECT_EQ(m_data.GetRejectedLine(), 0);
        EXPECT_EQ(m_data.m_remarks[0], "");
        EXPECT_FALSE(m_data.m_date[0].IsValid());
    }
    EXPECT_TRUE(m_data.ReadMonth());
    EXPECT_EQ(m_data.m_clockIn[0], "09:00");
    // The read holds the file no longer than it reads.
    CExclusiveFile after;
    // This exclusive open succeeds only if the read has let the file go.
    EXPECT_TRUE(after.Open(m_path));
}

TEST_F(TimeCardFileTest, EverythingWrittenReadsBackWithBlanksForLineAndFieldBreaks)
{
    LoadDays(m_data, 2008, 7);
    // Each TAB, CR and LF becomes one blank, so CR LF becomes two blanks.
    m_data.m_remarks[0] = "会議\t資料\r\n作成";
    m_data.m_clockIn[1] = "09:00\r";
    m_data.m_clockOut[1] = "\n";
    m_data.m_startup[2] = std::string("表\x81");  // a lead byte alone at the end
    m_data.m_remarks[3] = "ソフト表示";
    ASSERT_TRUE(m_data.SaveMonth());

    CTimeCardData back;
    ASSERT_TRUE(back.SetPath(m_path));
    ASSERT_TRUE(back.ReadMonth());
    EXPECT_EQ(back.m_remarks[0], "会議 資料  作成");
    EXPECT_EQ(back.m_clockIn[1], "09:00 ");
    EXPECT_EQ(back.m_clockOut[1], " ");
    // The lone trailing byte comes back as a blank.
    EXPECT_EQ(back.m_startup[2], "表 ");
    EXPECT_EQ(back.m_remarks[3], "ソフト表示");
    for (int day = 0; day < CTimeCardData::kDays; ++day) {
        // All 31 July slots were written, so each reads back dated by its position.
        EXPECT_EQ(back.m_date[day].GetDay(), day + 1);
        EXPECT_EQ(back.m_date[day].GetMonth(), 7);
    }
}

TEST_F(TimeCardFileTest, AFailedSaveLeavesThePreviousFileAsItWas)
{
    const std::string previous = "2008/07/01\t09:00\t18:00\t\t\t\t\t大事\r\n";
    WriteTestFile(m_path, previous);
    LoadDays(m_data, 2008, 7);
    // Something where the temporary file would go: the new content cannot be written.
    ASSERT_TRUE(CreateFolder(m_path + ".tmp"));
    // The save fails, and the earlier file is left byte for byte.
    EXPECT_FALSE(m_data.SaveMonth());
    EXPECT_EQ(ReadTestFile(m_path), previous);

    // No data folder: nothing can be written.
    CTimeCardData elsewhere;
    ASSERT_TRUE(elsewhere.SetPath(m_temp / "gone\\200807.tsv"));
    LoadDays(elsewhere, 2008, 7);
    EXPECT_FALSE(elsewhere.SaveMonth());
    // The failed save creates no folder on its way.
    EXPECT_FALSE(PathExists(m_temp / "gone"));
}

TEST_F(TimeCardFileTest, AFileThatDidNotReadWholeIsKeptAsBakBeforeItIsOverwritten)
{
    const std::string original =
        "2008/07/01\t09:00\t18:00\t\t\t\t\t\r\n"
        "2008/07/02\tbroken line\r\n"
        "2008/07/03\t09:30\t18:30\t\t\t\t\t残りの月\r\n";
    WriteTestFile(m_path, original);
    EXPECT_FALSE(m_data.ReadMonth());
    LoadDays(m_data, 2008, 7);  // the user chose to go on; the month is assembled
    ASSERT_TRUE(m_data.SaveMonth());
    EXPECT_EQ(ReadTestFile(m_path + ".001.bak"), original);
    EXPECT_EQ(CountLines(ReadTestFile(m_path)), 31);

    // The copy is made once: saving again must not put the rewritten file in its place.
    m_data.m_remarks[0] = "edited";
    // The successful save ended the unread state, so this save makes no new copy and .001.bak
    // still holds the original.
    ASSERT_TRUE(m_data.SaveMonth());
    EXPECT_EQ(ReadTestFile(m_path + ".001.bak"), original);

    // A file that read whole is overwritten without a copy.
    ASSERT_TRUE(DeleteFilePath(m_path + ".001.bak"));
    // A whole read leaves no unread content, so the save that follows overwrites the file without
    // a copy.
    ASSERT_TRUE(m_data.ReadMonth());
    ASSERT_TRUE(m_data.SaveMonth());
    EXPECT_FALSE(PathExists(m_path + ".001.bak"));
}

TEST_F(TimeCardFileTest, EachDamagedContentIsKeptInACopyOfItsOwnThatSortsByAge)
{
    const std::string first = "2008/07/01\tbroken\r\n";
    const std::string second = "2008/07/01\t09:00\t18:00\t\t\t\t\t\r\nbroken again\r\n";
    // Each time the file is damaged, read, the user goes on and the month is saved.
    const auto damageReadAndSave = [&](const std::string& content) {
        WriteTestFile(m_path, content);
        EXPECT_FALSE(m_data.ReadMonth());
        LoadDays(m_data, 2008, 7);
        EXPECT_TRUE(m_data.SaveMonth());
    };
    damageReadAndSave(first);
    damageReadAndSave(second);
    EXPECT_EQ(ReadTestFile(m_path + ".001.bak"), first);
    EXPECT_EQ(ReadTestFile(m_path + ".002.bak"), second);

    // Content already kept needs no second copy.
    damageReadAndSave(first);
    damageReadAndSave(second);
    EXPECT_FALSE(PathExists(m_path + ".003.bak"));

    // A copy the user deleted leaves its number unused: a new one still sorts after the others.
    ASSERT_TRUE(DeleteFilePath(m_path + ".001.bak"));
    // The newest remaining copy is .002, so the new content goes to .003 and number 001 stays
    // unused.
    damageReadAndSave("third\r\n");
    EXPECT_FALSE(PathExists(m_path + ".001.bak"));
    EXPECT_EQ(ReadTestFile(m_path + ".003.bak"), "third\r\n");
    EXPECT_EQ(ReadTestFile(m_path + ".002.bak"), second);
}

TEST_F(TimeCardFileTest, AFileThatCouldNotBeOpenedIsKeptAsBakAsWell)
{
    const std::string original = "2008/07/01\t09:00\t18:00\t\t\t\t\t\r\n";
    WriteTestFile(m_path, original);
    {
        CExclusiveFile other;
        ASSERT_TRUE(other.Open(m_path));
        // A file that exists but cannot be opened counts as unread content too, so the next save
        // keeps a copy of it.
        EXPECT_FALSE(m_data.ReadMonth());
    }
    LoadDays(m_data, 2008, 7);
    ASSERT_TRUE(m_data.SaveMonth());
    EXPECT_EQ(ReadTestFile(m_path + ".001.bak"), original);
}

TEST_F(TimeCardFileTest, WithoutTheBakCopyTheFileIsNotOverwritten)
{
    const std::string original = "2008/07/01\tbroken\r\n";
    WriteTestFile(m_path, original);
    EXPECT_FALSE(m_data.ReadMonth());
    LoadDays(m_data, 2008, 7);
    // The folder in the way makes writing the copy fail, and without the copy the save writes
    // nothing.
    ASSERT_TRUE(CreateFolder(m_path + ".001.bak.tmp"));  // the copy cannot be made
    EXPECT_FALSE(m_data.SaveMonth());
    EXPECT_EQ(ReadTestFile(m_path), original);
}

TEST_F(TimeCardFileTest, TheBakRuleFollowsThePath)
{
    // A failed read of one month says nothing about another month's file.
    WriteTestFile(m_path, "broken\r\n");
    EXPECT_FALSE(m_data.ReadMonth());
    const std::string august = m_temp / "data\\200808.tsv";
    WriteTestFile(august, "2008/08/01\t\t\t\t\t\t\t\r\n");
    // Changing the path drops the unread state of the failed July read, so August is overwritten
    // without a copy.
    ASSERT_TRUE(m_data.SetPath(august));
    LoadDays(m_data, 2008, 8);
    ASSERT_TRUE(m_data.SaveMonth());
    EXPECT_FALSE(PathExists(august + ".001.bak"));
}

TEST(TimeCardFileLines, ReadTheDatesNumbersAndSevenTextsAndWriteThemBack)
{
    TimeCardLine line;
    // "7/01" reads as month 7, day 1; formatting pads it back to "07/01".
    ASSERT_TRUE(ParseCardLine("2008/7/01\t09:12\t18:40\t08:55\t09:12\t18:40\t18:45\t表示の確認", line));
    EXPECT_EQ(line.year, 2008);
    EXPECT_EQ(line.month, 7);
    EXPECT_EQ(line.day, 1);
    EXPECT_EQ(line.texts, (TimeCardTexts{"09:12", "18:40", "08:55", "09:12", "18:40", "18:45", "表示の確認"}));
    EXPECT_EQ(FormatCardLine(line), "2008/07/01\t09:12\t18:40\t08:55\t09:12\t18:40\t18:45\t表示の確認\r\n");

    // The numbers need not form a date; texts that would break the line are written as blanks.
    const TimeCardLine odd{2008, 2, 30, {"a\tb", "\r", "\n", "", "", "", "ソ"}};
    // 2008/02/30 is written as given, and each TAB, CR or LF in a text is written as one blank.
    EXPECT_EQ(FormatCardLine(odd), "2008/02/30\ta b\t \t \t\t\t\tソ\r\n");
    TimeCardLine back;
    // The formatted line, split from its CR LF, parses back with day 30 and the last text
    // unchanged.
    ASSERT_TRUE(ParseCardLine(SplitLines(FormatCardLine(odd))[0], back));
    EXPECT_EQ(back.day, 30);
    EXPECT_EQ(back.texts[6], "ソ");

    // An empty line, seven fields, or a dashed date are each refused.
    for (const char* wrong : {"", "2008/07/01\t\t\t\t\t\t", "2008-07-01\t\t\t\t\t\t\t"})
        EXPECT_FALSE(ParseCardLine(wrong, back)) << wrong;
}
