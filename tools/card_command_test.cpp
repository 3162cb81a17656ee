/*
 * Runs the command against a temporary record folder that holds two July 2008 logs, with a fixed
 * clock on 15 July 2008. The tests check the printed rows, the summary and its totals, the
 * holidays, the help, the encodings, and each kind of argument or folder error. CardCommandTest
 * keeps the last run's output, errors and encoding, so a test can call Run several times and
 * inspect the latest. Several tests also check that a run leaves every file as it was and creates
 * none.
 */
#include "tools/card_command.h"

#include <gtest/gtest.h>

#include "platform/file_system.h"
#include "tests/fixed_clock.h"
#include "tests/temp_folder.h"
#include "tools/console.h"

namespace {

// The command drops the 10:30 time of day, which makes the 15th today.
constexpr LocalTime k15July2008{2008, 7, 15, 10, 30, 0};

// Splits on LF only. A trailing LF ends the last line without adding an empty one, and a CR would
// stay inside its line.
std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    if (start < text.size())
        lines.push_back(text.substr(start));  // a last line without LF shows up as one more
    return lines;
}

class CardCommandTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(CreateFolder(m_temp / "data"));
        ASSERT_TRUE(CreateFolder(m_temp / "data\\200807"));
        // The 1st's log gives the row the 08:55, 09:12, 18:40 and 18:45 seen in the expectations.
        // The 15th's log gives 09:30 and 10:15.
        WriteTestFile(m_temp / "data\\200807\\0701.log", "0855S\r\n0912A\r\n1840A\r\n1845S\r\n");
        WriteTestFile(m_temp / "data\\200807\\0715.log", "0930A\r\n1015A\r\n");
    }
    // Keeps the run's texts and encoding in members and returns only the status, so a test can
    // assert on the status and then read the texts.
    int Run(std::vector<std::string> args)
    {
        const CardRun run = RunCardCommand(args, m_clock);
        m_output = run.output;
        m_errors = run.errors;
        m_encoding = run.encoding;
        return run.status;
    }
    // The July 2008 time-card file inside the data folder.
    std::string Card() const { return m_temp / "data\\200807.tsv"; }

    CTempFolder m_temp;
    CFixedClock m_clock{k15July2008};
    std::string m_output;
    std::string m_errors;
    std::optional<CardEncoding> m_encoding;
};

}  // namespace

TEST_F(CardCommandTest, PrintsThe31RowsOfTheMonthInTheProgramsCodePage)
{
    // The file holds only the 1st's clock-in of 08:50 and its remark. The expected row adds the
    // 18:40 clock-out and the four times from the log.
    WriteTestFile(Card(), "2008/07/01\t08:50\t\t\t\t\t\t早出\r\n");
    ASSERT_EQ(Run({"--record-folder", m_temp.Path(), "--today", "2008-07-15", "--encoding", "cp932", "200807"}), 0);
    EXPECT_EQ(m_errors, "");
    const std::vector<std::string> lines = SplitLines(m_output);
    ASSERT_EQ(lines.size(), 31u);
    EXPECT_EQ(lines[0], "07月01日(火)\t08:50\t18:40\t08:55\t09:12\t18:40\t18:45\t早出");
    EXPECT_EQ(lines[1], "07月02日(水)\t\t\t\t\t\t\t");
    // The 15th is today, so its clock-in and clock-out stay empty while its log's times show.
    EXPECT_EQ(lines[14], "07月15日(火)\t\t\t09:30\t09:30\t10:15\t10:15\t");
    EXPECT_EQ(lines[30], "07月31日(木)\t\t\t\t\t\t\t");
    EXPECT_EQ(m_output.back(), '\n');
    // The output has LF line ends only, even when cp932 is asked for.
    EXPECT_EQ(m_output.find('\r'), std::string::npos);
}

TEST_F(CardCommandTest, TakesTodayFromTheClockAndLeavesTheEncodingToTheStreamUnlessAsked)
{
    WriteTestFile(Card(), "2008/07/01\t08:50\t\t\t\t\t\t早出\r\n");
    // This uses the --record-folder=DIR form with no --today, so the fixed clock makes the 15th
    // today.
    ASSERT_EQ(Run({"--record-folder=" + m_temp.Path(), "200807"}), 0);
    // Without --encoding the run reports none, which leaves the choice to the stream.
    EXPECT_EQ(m_encoding, std::nullopt);
    const std::vector<std::string> lines = SplitLines(m_output);
    ASSERT_EQ(lines.size(), 31u);
    EXPECT_EQ(lines[0], "07月01日(火)\t08:50\t18:40\t08:55\t09:12\t18:40\t18:45\t早出");
    EXPECT_EQ(lines[14], "07月15日(火)\t\t\t09:30\t09:30\t10:15\t10:15\t");
    // Another day as today: the 15th is a past day like any other.
    ASSERT_EQ(Run({"--record-folder", m_temp.Path(), "--today=2008-07-16", "--encoding=utf-8", "200807"}), 0);
    EXPECT_EQ(m_encoding, CardEncoding::kUtf8);
    // With the 16th as today, the 15th is over and takes its clock-in of 09:30 and clock-out of
    // 10:15 from its log.
    EXPECT_EQ(SplitLines(m_output)[14], "07月15日(火)\t09:30\t10:15\t09:30\t09:30\t10:15\t10:15\t");
}

TEST_F(CardCommandTest, TheEncodingAskedForReachesTheStreamsWithTheirTexts)
{
    const struct {
        std::vector<std::string> args;
        int status;
        std::optional<CardEncoding> encoding;
    } cases[] = {
        {{"--holidays", "2024"}, 0, std::nullopt},
        {{"--holidays", "2024", "--encoding", "utf-8"}, 0, CardEncoding::kUtf8},
        {{"--encoding=cp932", "--holidays", "2024"}, 0, CardEncoding::kCp932},
        {{"--encoding", "cp932", "--encoding", "utf-8", "--holidays", "2024"}, 0, CardEncoding::kUtf8},
        {{"--encoding", "utf-8", "--help"}, 0, CardEncoding::kUtf8},
        // A mistake is told in the encoding asked before it.
        {{"--encoding", "utf-8", "--holidays", "1900"}, 1, CardEncoding::kUtf8},
        {{"--encoding", "cp932", "--record-folder", m_temp / "勤務表", "200807"}, 1, CardEncoding::kCp932},
        {{"--colour", "--encoding", "utf-8", "200807"}, 1, std::nullopt},
        {{"--encoding", "utf8", "200807"}, 1, std::nullopt},
    };
    // The reported encoding is the last one read before the end or before a mistake. --colour
    // fails before --encoding is read, and "utf8" is itself the mistake, so neither of those runs
    // sets one.
    for (const auto& c : cases) {
        EXPECT_EQ(Run(c.args), c.status) << c.args[0] << " " << c.args[1];
        EXPECT_EQ(m_encoding, c.encoding) << c.args[0] << " " << c.args[1];
        // The texts stay in the program's code page: 元日 or 勤務表 as written here.
        EXPECT_EQ(m_output.find('\r'), std::string::npos);
    }
    // After the loop, m_errors holds the last case's message, which names the wrong value utf8.
    EXPECT_NE(m_errors.find("utf8"), std::string::npos) << m_errors;
    // A folder whose name is not ASCII is named in the message through ShowPath.
    ASSERT_EQ(Run({"--record-folder", m_temp / "勤務表", "200807"}), 1);
    EXPECT_NE(m_errors.find(ShowPath(m_temp / "勤務表") + " does not exist"), std::string::npos) << m_errors;
}

TEST_F(CardCommandTest, HelpPrintsWhatEachOptionDoesAndExits0)
{
    // The help wins over a folder, a month or --holidays, as long as every argument reads.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--help"},
             {"--record-folder", m_temp.Path(), "--help"},
             {"--help", "200807"},
             {"--holidays", "2024", "--help"},
         }) {
        ASSERT_EQ(Run(args), 0) << args.size();
        EXPECT_EQ(m_errors, "");
        // The help text must start with the usage line.
        EXPECT_EQ(m_output.find("usage: tarvelo-card --record-folder DIR [--today YYYY-MM-DD]"), 0u) << m_output;
        for (const char* option : {"--record-folder DIR ", "--today YYYY-MM-DD ", "--summary ", "--ini PATH ",
                                   "--holidays YYYY ", "--encoding utf-8|cp932 ", "--help ", "実働", "Exit status"}) {
            EXPECT_NE(m_output.find(option), std::string::npos) << option;
        }
        EXPECT_EQ(m_output.back(), '\n');
    }
    // Help is not given over an argument that does not read: that is told, as always.
    EXPECT_EQ(Run({"--help", "--colour"}), 1);
    EXPECT_EQ(m_errors.find("tarvelo-card: unknown option --colour; usage: tarvelo-card"), 0u) << m_errors;
    // 200813 fails as a month before the help is reached, and nothing is printed.
    EXPECT_EQ(Run({"200813", "--help"}), 1);
    EXPECT_EQ(m_output, "");
}

TEST_F(CardCommandTest, DaysPastTheEndOfAShortMonthAreSevenTabs)
{
    // February 2008 has 29 days, so rows 30 and 31 are blank, seven TABs with no date.
    ASSERT_EQ(Run({"--record-folder", m_temp.Path(), "--encoding", "cp932", "200802"}), 0);
    const std::vector<std::string> lines = SplitLines(m_output);
    ASSERT_EQ(lines.size(), 31u);
    EXPECT_EQ(lines[28], "02月29日(金)\t\t\t\t\t\t\t");
    EXPECT_EQ(lines[29], "\t\t\t\t\t\t\t");
    EXPECT_EQ(lines[30], "\t\t\t\t\t\t\t");
}

TEST_F(CardCommandTest, TakesTheRecordFolderWithTrailingSeparators)
{
    // Single and doubled backslashes and a slash are all trimmed. The data folder is still found,
    // and the 1st, with no time-card file, takes its clock-in of 09:12 from the log.
    for (const std::string& folder : {m_temp.Path() + "\\", m_temp.Path() + "\\\\", m_temp.Path() + "/"}) {
        ASSERT_EQ(Run({"--record-folder", folder, "--encoding", "cp932", "200807"}), 0) << folder;
        EXPECT_EQ(SplitLines(m_output)[0].substr(0, 18), "07月01日(火)\t09:12") << folder;
    }
}

TEST_F(CardCommandTest, BadArgumentsGiveStatus1AndOneUsageLine)
{
    const std::string folder = m_temp.Path();
    // Each case breaks one rule. The rules are a folder or month present, an option's value
    // present and valid, a known option, a month in shape and range, one month only, a real date
    // in shape, a known encoding, an INI that exists as a file, a four-digit holiday year in
    // range, and --holidays alone.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"200807"},
        {"--record-folder", folder},
        {"--record-folder"},
        {"--record-folder", ""},
        {"--record-folder", m_temp / "missing", "200807"},
        {"--record-folder", folder, "--verbose", "200807"},
        {"--record-folder", folder, "-x", "200807"},
        {"--record-folder", folder, "200813"},
        {"--record-folder", folder, "200800"},
        {"--record-folder", folder, "20087"},
        {"--record-folder", folder, "2008-07"},
        {"--record-folder", folder, "２００８０７"},
        {"--record-folder", folder, "0001" "07"},
        {"--record-folder", folder, "200807", "200808"},
        {"--record-folder", folder, "--today", "2008-02-30", "200807"},
        {"--record-folder", folder, "--today", "2008/07/15", "200807"},
        {"--record-folder", folder, "--today", "15.07.2008", "200807"},
        {"--record-folder", folder, "200807", "--today"},
        {"--record-folder", folder, "--encoding", "latin1", "200807"},
        {"--record-folder", folder, "--encoding", "UTF8", "200807"},
        {"--record-folder", folder, "--summary", "--ini", m_temp / "missing.ini", "200807"},
        {"--record-folder", folder, "--summary", "--ini", folder, "200807"},
        {"--record-folder", folder, "--summary", "200807", "--ini"},
        {"--holidays", "1947"},
        {"--holidays", "2151"},
        {"--holidays", "24"},
        {"--holidays", "２０２４"},
        {"--holidays"},
        {"--holidays", "2024", "--record-folder", folder},
        {"--holidays", "2024", "200807"},
        {"--holidays", "2024", "--summary"},
        {"--holidays", "2024", "--today", "2024-01-01"},
    };
    for (const auto& args : cases) {
        std::string joined;
        for (const std::string& arg : args)
            joined += "[" + arg + "]";
        EXPECT_EQ(Run(args), 1) << joined;
        EXPECT_EQ(m_output, "") << joined;
        // Every error is exactly one line, with the prefix at its start, the usage inside it, and
        // its only LF at its end.
        EXPECT_EQ(m_errors.find("tarvelo-card: "), 0u) << joined;
        EXPECT_NE(m_errors.find("; usage: tarvelo-card --record-folder DIR"), std::string::npos) << joined;
        EXPECT_EQ(m_errors.find('\n'), m_errors.size() - 1) << joined;
    }
}

TEST_F(CardCommandTest, AFolderThatIsNotARecordFolderIsRefusedWithWhatIsExpected)
{
    // A file and an empty folder sit beside the fixture's data folder, so each wrong kind of
    // folder can be given.
    WriteTestFile(m_temp / "notes.txt", "not a folder");
    ASSERT_TRUE(CreateFolder(m_temp / "empty"));
    const struct {
        std::string folder;
        const char* says;
    } cases[] = {
        {m_temp / "notes.txt", "is a file, not a folder"},
        {m_temp / "data", "is the data folder itself; give the folder that holds it"},
        {m_temp / "data\\", "is the data folder itself; give the folder that holds it"},
        {m_temp / "empty", "holds no data folder"},
    };
    // "data\\" trims to data, so it gets the same message as data itself.
    for (const auto& c : cases) {
        EXPECT_EQ(Run({"--record-folder", c.folder, "200807"}), 1) << c.folder;
        EXPECT_EQ(m_output, "") << c.folder;
        EXPECT_NE(m_errors.find(c.says), std::string::npos) << m_errors;
        EXPECT_NE(m_errors.find("--record-folder is the folder that holds data"), std::string::npos) << m_errors;
    }
}

TEST_F(CardCommandTest, AYearOutOfRangeIsNamedAsTheYear)
{
    // 0001 and 0099 read as digits but are below 100, so the year message is given instead of the
    // month message.
    for (const char* month : {"000107", "009912"}) {
        EXPECT_EQ(Run({"--record-folder", m_temp.Path(), month}), 1) << month;
        EXPECT_EQ(m_errors.find("tarvelo-card: the year " + std::string(month, 4) + " is outside 0100 to 9999; usage:"),
                  0u)
            << m_errors;
    }
    EXPECT_EQ(Run({"--record-folder", m_temp.Path(), "200813"}), 1);
    EXPECT_EQ(m_errors.find("tarvelo-card: the month is YYYYMM with a month 01 to 12, not 200813;"), 0u) << m_errors;
    // The edges 0100 and 9999 are both accepted.
    EXPECT_EQ(Run({"--record-folder", m_temp.Path(), "--encoding", "cp932", "010001"}), 0);
    EXPECT_EQ(Run({"--record-folder", m_temp.Path(), "--encoding", "cp932", "999912"}), 0);
}

TEST_F(CardCommandTest, AFileThatDidNotReadWholeGivesStatus2AndStillPrintsTheMonth)
{
    WriteTestFile(Card(),
                  "2008/07/01\t08:50\t19:00\t\t\t\t\t\r\n"
                  "2008/07/02\t09:00\r\n"
                  "2008/07/03\t10:00\t20:00\t\t\t\t\t\r\n");
    ASSERT_EQ(Run({"--record-folder", m_temp.Path(), "--today", "2008-07-15", "--encoding", "cp932", "200807"}), 2);
    EXPECT_EQ(m_errors, "tarvelo-card: " + ShowPath(Card()) + ": line 2 rejected\n");
    const std::vector<std::string> lines = SplitLines(m_output);
    ASSERT_EQ(lines.size(), 31u);
    EXPECT_EQ(lines[0], "07月01日(火)\t08:50\t19:00\t08:55\t09:12\t18:40\t18:45\t");
    EXPECT_EQ(lines[2], "07月03日(木)\t\t\t\t\t\t\t");  // after the rejected line: the logs alone

    std::string tooLong;
    // With 32 lines, the 32nd is past any month.
    for (int line = 1; line <= 32; ++line)
        tooLong += "2008/07/01\t\t\t\t\t\t\t\r\n";
    WriteTestFile(Card(), tooLong);
    EXPECT_EQ(Run({"--record-folder", m_temp.Path(), "200807"}), 2);
    EXPECT_EQ(m_errors, "tarvelo-card: " + ShowPath(Card()) + ": line 32 rejected (a month has at most 31 lines)\n");

    std::string june;
    // With 31 lines for June, the 31st is past June's 30 days.
    for (int line = 1; line <= 31; ++line)
        june += "2008/06/01\t\t\t\t\t\t\t\r\n";
    WriteTestFile(m_temp / "data\\200806.tsv", june);
    EXPECT_EQ(Run({"--record-folder", m_temp.Path(), "200806"}), 2);
    EXPECT_EQ(m_errors,
              "tarvelo-card: " + ShowPath(m_temp / "data\\200806.tsv") + ": line 31 rejected (the month has 30 days)\n");

    WriteTestFile(Card(), "2008/07/01\t08:50\t\t\t\t\t\t\r\n");
    {
        CExclusiveFile other;  // another program holds the file
        ASSERT_TRUE(other.Open(Card()));
        EXPECT_EQ(Run({"--record-folder", m_temp.Path(), "200807"}), 2);
    }
    // A file held open elsewhere cannot be read at all, which gives the "cannot be read" message.
    // The month still prints its 31 rows.
    EXPECT_EQ(m_errors, "tarvelo-card: " + ShowPath(Card()) + ": cannot be read\n");
    EXPECT_EQ(SplitLines(m_output).size(), 31u);
}

TEST_F(CardCommandTest, ChangesCreatesAndHoldsNoFile)
{
    // The dialog would save here (a past day's times from its log) and keep a copy of the broken
    // file; the tool does neither.
    const std::string broken = "2008/07/01\t\t\t\t\t\t\t\r\nbroken\r\n";
    WriteTestFile(Card(), broken);
    EXPECT_EQ(Run({"--record-folder", m_temp.Path(), "200807"}), 2);
    // The broken file stays as written and no backup or temporary file appears. Each file read can
    // be opened exclusively afterwards, so none was left open.
    EXPECT_EQ(ReadTestFile(Card()), broken);
    EXPECT_FALSE(PathExists(Card() + ".001.bak"));
    EXPECT_FALSE(PathExists(Card() + ".tmp"));
    for (const std::string& path : {Card(), m_temp / "data\\200807\\0701.log", m_temp / "data\\200807\\0715.log"}) {
        CExclusiveFile file;
        EXPECT_TRUE(file.Open(path)) << path;
    }
    ASSERT_TRUE(DeleteFilePath(Card()));
    // With no time-card file the run gives status 0 and still creates none. A month with no data
    // gets neither a folder nor a file.
    EXPECT_EQ(Run({"--record-folder", m_temp.Path(), "200807"}), 0);
    EXPECT_FALSE(PathExists(Card()));
    EXPECT_EQ(Run({"--record-folder", m_temp.Path(), "200901"}), 0);
    EXPECT_FALSE(PathExists(m_temp / "data\\200901"));
    EXPECT_FALSE(PathExists(m_temp / "data\\200901.tsv"));
}

TEST_F(CardCommandTest, SummaryAddsWorkedTimeAndStrayMarksToEachRowAndTheTotals)
{
    // The 1st clocked in at 08:30, 42 minutes before its log's start; Saturday the 5th worked.
    WriteTestFile(Card(), "2008/07/01\t08:30\t\t\t\t\t\t早出\r\n"
                          "2008/07/02\t\t\t\t\t\t\t\r\n2008/07/03\t\t\t\t\t\t\t\r\n2008/07/04\t\t\t\t\t\t\t\r\n"
                          "2008/07/05\t10:00\t12:00\t\t\t\t\t\r\n");
    // The 1st runs from 08:30 to 18:40, 10:10 less the 60-minute break, which is 9:10. The default
    // standard day of 09:30 to 18:30 less the break is 8:00, so 1:10 is over. Saturday the 5th's
    // 2:00 is holiday work, so the totals are 2 days, 11:10, 1:10, 2:00 and one stray day.
    ASSERT_EQ(Run({"--record-folder", m_temp.Path(), "--today", "2008-07-15", "--summary", "--encoding", "cp932",
                   "200807"}),
              0);
    std::vector<std::string> lines = SplitLines(m_output);
    ASSERT_EQ(lines.size(), 32u);
    EXPECT_EQ(lines[0], "07月01日(火)\t08:30\t18:40\t08:55\t09:12\t18:40\t18:45\t早出\t9:10\t乖離");
    EXPECT_EQ(lines[1], "07月02日(水)\t\t\t\t\t\t\t\t\t");
    EXPECT_EQ(lines[4], "07月05日(土)\t10:00\t12:00\t\t\t\t\t\t2:00\t");
    EXPECT_EQ(lines[14], "07月15日(火)\t\t\t09:30\t09:30\t10:15\t10:15\t\t\t");  // today: not over
    EXPECT_EQ(lines[31], "合計\t2\t11:10\t1:10\t2:00\t1");

    // The 15th over: its log's 45 minutes count.
    ASSERT_EQ(Run({"--record-folder", m_temp.Path(), "--today", "2008-07-16", "--summary", "200807"}), 0);
    lines = SplitLines(m_output);
    ASSERT_EQ(lines.size(), 32u);
    EXPECT_EQ(lines[14], "07月15日(火)\t09:30\t10:15\t09:30\t09:30\t10:15\t10:15\t\t0:45\t");
    // The 15th's 0:45, from 09:30 to 10:15, adds a third day and brings the worked total to 11:55.
    EXPECT_EQ(lines[31], "合計\t3\t11:55\t1:10\t2:00\t1");
}

TEST_F(CardCommandTest, SummaryTakesItsRulesFromTheProgramsIniWithoutWritingIt)
{
    WriteTestFile(Card(), "2008/07/01\t08:30\t\t\t\t\t\t\r\n");
    const std::string iniPath = m_temp / "Tarvelo.ini";
    const struct {
        const char* ini;
        const char* totals;
    } cases[] = {
        // 10:10 at work: the standard day is 7:30 with half an hour's break.
        {"[DEFAULT]\r\nWORK_START_HHMM=09:00\r\nWORK_END_HHMM=17:00\r\nBREAK_MINUTES=30\r\n",
         "合計\t1\t9:40\t2:10\t0:00\t1"},
        // The keys missing or empty: the defaults, as the program would store them.
        {"[SETTING]\r\nINTERVAL=5\r\n[DEFAULT]\r\nWORK_START_HHMM=\r\n", "合計\t1\t9:10\t1:10\t0:00\t1"},
        // A break beyond 240 minutes is held to 240, on the standard day too (5:00).
        {"[DEFAULT]\r\nBREAK_MINUTES=600\r\n", "合計\t1\t6:10\t1:10\t0:00\t1"},
    };
    for (const auto& c : cases) {
        WriteTestFile(iniPath, c.ini);
        ASSERT_EQ(Run({"--record-folder", m_temp.Path(), "--today", "2008-07-15", "--summary", "--ini", iniPath,
                       "--encoding", "cp932", "200807"}),
                  0)
            << m_errors;
        // With a 30-minute break, the 1st's 10:10 at work is 9:40 worked, and 9:40 less the 7:30
        // standard day leaves the 2:10 over.
        EXPECT_EQ(SplitLines(m_output).back(), c.totals) << c.ini;
        // The INI must be left exactly as written.
        EXPECT_EQ(ReadTestFile(iniPath), c.ini);
    }
}

TEST_F(CardCommandTest, SummaryOfAShortMonthHasBlankRowsOfNineTabs)
{
    // February has no file and no logs, so there are 29 dated rows and two blank ones, each with
    // both summary fields empty, and the totals are all zero.
    ASSERT_EQ(Run({"--record-folder", m_temp.Path(), "--summary", "--encoding", "cp932", "200802"}), 0);
    const std::vector<std::string> lines = SplitLines(m_output);
    ASSERT_EQ(lines.size(), 32u);
    EXPECT_EQ(lines[28], "02月29日(金)\t\t\t\t\t\t\t\t\t");
    EXPECT_EQ(lines[30], "\t\t\t\t\t\t\t\t\t");
    EXPECT_EQ(lines[31], "合計\t0\t0:00\t0:00\t0:00\t0");
}

TEST_F(CardCommandTest, HolidaysArePrintedOnePerLineInDateOrder)
{
    ASSERT_EQ(Run({"--holidays", "2024", "--encoding", "cp932"}), 0);
    EXPECT_EQ(m_errors, "");
    const std::vector<std::string> lines = SplitLines(m_output);
    // The 2024 lines are in date order. 02-12 and 08-12 print with the name 休日.
    ASSERT_EQ(lines.size(), 21u);
    EXPECT_EQ(lines[0], "2024-01-01\t元日");
    EXPECT_EQ(lines[3], "2024-02-12\t休日");
    EXPECT_EQ(lines[13], "2024-08-12\t休日");
    EXPECT_EQ(lines[20], "2024-11-23\t勤労感謝の日");

    // The --holidays=YYYY form works too, and 2019 includes 05-01.
    ASSERT_EQ(Run({"--holidays=2019"}), 0);
    EXPECT_NE(m_output.find("2019-05-01\t即位の日\n"), std::string::npos) << m_output;
    // The first and last supported years and two years between them all print, and each line
    // starts with its own year.
    for (const char* year : {"1955", "2099", "1948", "2150"}) {
        EXPECT_EQ(Run({"--encoding", "cp932", "--holidays", year}), 0) << year;
        EXPECT_EQ(m_output.rfind(std::string(year) + "-", 0), 0u) << year;
        EXPECT_EQ(m_output.back(), '\n') << year;
    }
}
