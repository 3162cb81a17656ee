#include "recording/recording_loop.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/file_system.h"
#include "recording/recording_fakes.h"
#include "tests/fixed_clock.h"
#include "tests/instant_wait.h"
#include "tests/temp_folder.h"

namespace {

const char kBalloon[] = "balloon ファイル書き込みエラー / 時刻の記録に失敗しました。";

// The clock after each interval, five minutes apart from 23:50 on, past midnight.
const LocalTime kCycleTimes[] = {{2008, 5, 31, 23, 55, 0}, {2008, 6, 1, 0, 0, 0}, {2008, 6, 1, 0, 5, 0},
                                 {2008, 6, 1, 0, 10, 0},   {2008, 6, 1, 0, 15, 0}, {2008, 6, 1, 0, 20, 0}};

class RecordingLoopTest : public testing::Test {
protected:
    void SetIni(const std::string& recordPath, const std::string& interval)
    {
        WriteTestFile(m_profile.GetPath(),
                      "[SETTING]\r\nRECORD_PATH=" + recordPath + "\r\nINTERVAL=" + interval + "\r\n");
    }

    // Runs the loop until the wait with that number says the program is ending.
    void RunUntilWait(size_t stopAt)
    {
        m_wait.m_nStopAt = stopAt;
        RecordingContext context{m_profile, m_window, m_detector, m_writer, m_wait, m_clock, m_edges};
        EXPECT_EQ(RecordingThreadProc(context), 0u);
    }

    // Each wait for an interval moves the clock on five minutes, from 31 May 2008 23:50 past
    // midnight; a retry's second leaves the minute as it is.
    void LetIntervalsMoveTheClock()
    {
        m_wait.m_onWait = [this](size_t) {
            if (m_journal.back() != "wait 1000")
                m_clock.Set(kCycleTimes[m_nCycles++]);
        };
    }

    CTempFolder m_temp;
    CInstantWait m_readRetryWait;
    CProfileStore m_profile{m_temp / "Tarvelo.ini", m_readRetryWait};
    RecordingJournal m_journal;
    CFakeRecordingWindow m_window{m_journal};
    CFakeScreenSaverDetector m_detector;
    CFakeActivityWriter m_writer{m_journal};
    CFakeRecordingWait m_wait{m_journal};
    CNoDayEdges m_edges;
    CFixedClock m_clock{{2008, 5, 31, 23, 50, 0}};
    size_t m_nCycles = 0;
};

}  // namespace

TEST_F(RecordingLoopTest, FirstSampleAtOnceThenOneWaitPerInterval)
{
    SetIni("C:\\Rec", "5");
    m_detector.m_answers = {false, true, false};
    RunUntilWait(3);
    EXPECT_EQ(m_journal, (RecordingJournal{"clear flag",
                                           "write A", "wait 300000",
                                           "write S", "wait 300000",
                                           "write A", "wait 300000"}));
    EXPECT_EQ(m_writer.m_folders, (std::vector<std::string>(3, "C:\\Rec")));
}

TEST_F(RecordingLoopTest, FailedAppendIsRetriedOnceAfterASecondWithAFreshState)
{
    SetIni("C:\\Rec", "5");
    m_writer.m_failingCalls = {1};
    m_detector.m_answers = {false, true};  // the screen saver starts during the retry's second
    RunUntilWait(3);
    EXPECT_EQ(m_journal, (RecordingJournal{"clear flag",
                                           "write A failed", "wait 1000", "write S", "wait 300000",
                                           "write A", "wait 300000"}));
    EXPECT_EQ(m_detector.m_nCalls, 3u);
}

TEST_F(RecordingLoopTest, SecondFailureKeepsTheSampleWithOneBalloonAndTheErrorStatePerStreak)
{
    SetIni("C:\\Rec", "5");
    // Two streaks: the kept samples are written at the fifth and the seventh call.
    m_writer.m_failingCalls = {1, 2, 3, 4, 8, 9};
    LetIntervalsMoveTheClock();
    RunUntilWait(8);
    EXPECT_EQ(m_journal, (RecordingJournal{"clear flag",
                                           "write A failed", "wait 1000", "write A failed", kBalloon,
                                           "error state since 0531 2350", "wait 300000",
                                           "write A failed", "wait 1000", "write A failed", "wait 300000",
                                           "write A", "write A", "write A", "error state off", "wait 300000",
                                           "write A failed", "wait 1000", "write A failed", kBalloon,
                                           "error state since 0601 0005", "wait 300000",
                                           "write A", "write A", "error state off", "wait 300000"}));
    EXPECT_EQ(m_writer.m_written, (std::vector<std::string>{"0531 2350A", "0531 2355A", "0601 0000A",
                                                            "0601 0005A", "0601 0010A"}));
}

TEST_F(RecordingLoopTest, EndingDuringTheRetryWaitKeepsTheSampleForOneLastTry)
{
    SetIni("C:\\Rec", "5");
    m_writer.m_failingCalls = {1};
    RunUntilWait(1);
    EXPECT_EQ(m_journal, (RecordingJournal{"clear flag", "write A failed", "wait 1000", "write A"}));
    EXPECT_EQ(m_writer.m_written, (std::vector<std::string>{"0531 2350A"})) << "with the time it was taken";
}

// The folder comes back while the program ends: the last try writes what waits in memory.
TEST_F(RecordingLoopTest, KeptSamplesAreWrittenOldestFirstWhenTheProgramEnds)
{
    SetIni("C:\\Rec", "5");
    m_writer.m_bFailing = true;
    m_detector.m_answers = {true, true, false, false};
    LetIntervalsMoveTheClock();
    const auto moveClock = m_wait.m_onWait;
    m_wait.m_onWait = [&](size_t wait) {
        moveClock(wait);
        if (wait == 4)
            m_writer.m_bFailing = false;
    };
    RunUntilWait(4);
    EXPECT_EQ(std::vector<std::string>(m_journal.end() - 3, m_journal.end()),
              (RecordingJournal{"wait 300000", "write S", "write A"}));
    EXPECT_EQ(m_writer.m_written, (std::vector<std::string>{"0531 2350S", "0531 2355A"}))
        << "each the retry's sample, with its fresh state";
}

TEST_F(RecordingLoopTest, SamplesStillKeptWhenTheProgramEndsAreLostWithoutAnotherWait)
{
    SetIni("C:\\Rec", "5");
    m_writer.m_bFailing = true;
    RunUntilWait(4);
    EXPECT_EQ(std::vector<std::string>(m_journal.end() - 2, m_journal.end()),
              (RecordingJournal{"wait 300000", "write A failed"}))
        << "one last try, no retry's second";
}

TEST_F(RecordingLoopTest, WaitIsBoundedAndTheStoredIntervalLeftAsItIs)
{
    const struct {
        const char* stored;
        const char* waited;
        const char* storedAfter;
    } cases[] = {
        {"5", "wait 300000", "5"},
        {"0", "wait 60000", "0"},                         // would write without pause
        {"abc", "wait 60000", "abc"},                     // reads as 0
        {"-3", "wait 300000", "5"},                       // the INTERVAL rule stores 5
        {"1", "wait 60000", "1"},
        {"30", "wait 1800000", "30"},
        {"1440", "wait 86400000", "1440"},
        {"1441", "wait 86400000", "1441"},
        {"71583", "wait 86400000", "71583"},              // times 60000 beyond 32 bits
        {"2147483647", "wait 86400000", "2147483647"},
        {"99999999999", "wait 86400000", "99999999999"},  // beyond int
    };
    for (const auto& c : cases) {
        SetIni("C:\\Rec", c.stored);
        m_journal.clear();
        RunUntilWait(1);
        EXPECT_EQ(m_journal, (RecordingJournal{"clear flag", "write A", c.waited})) << c.stored;
        EXPECT_EQ(ReadTestFile(m_profile.GetPath()),
                  std::string("[SETTING]\r\nRECORD_PATH=C:\\Rec\r\nINTERVAL=") + c.storedAfter + "\r\n")
            << c.stored;
    }
}

TEST_F(RecordingLoopTest, FlagIsClearedAtStartSoAnEarlierChangeIsNotReadAgain)
{
    SetIni("C:\\Rec", "5");
    m_window.m_bSettingsChanged = true;
    m_wait.m_onWait = [this](size_t wait) {
        if (wait == 1)
            SetIni("C:\\Rec", "10");  // stored without the tray window's flag
    };
    RunUntilWait(3);
    EXPECT_EQ(m_journal, (RecordingJournal{"clear flag",
                                           "write A", "wait 300000",
                                           "write A", "wait 300000",
                                           "write A", "wait 300000"}));
}

TEST_F(RecordingLoopTest, NewIntervalTakesEffectAfterTheRunningWaitAndIsReadAfterEveryLaterCycle)
{
    SetIni("C:\\Rec", "5");
    m_wait.m_onWait = [this](size_t wait) {
        if (wait == 1) {  // the Settings dialog stores 10 while the first wait runs
            SetIni("C:\\Rec", "10");
            m_window.m_bSettingsChanged = true;
        }
        if (wait == 3)    // later values are read without the flag being set again
            SetIni("C:\\Rec", "7");
        if (wait == 4)
            SetIni("C:\\Rec", "0");
    };
    RunUntilWait(5);
    EXPECT_EQ(m_journal, (RecordingJournal{"clear flag",
                                           "write A", "wait 300000",
                                           "write A", "wait 600000",
                                           "write A", "wait 600000",
                                           "write A", "wait 420000",
                                           "write A", "wait 60000"}));
    EXPECT_TRUE(m_window.m_bSettingsChanged);
}

TEST_F(RecordingLoopTest, RecordFolderIsReadOnceAtStart)
{
    SetIni("C:\\Rec", "5");
    m_wait.m_onWait = [this](size_t) {
        SetIni("D:\\Other", "5");
        m_window.m_bSettingsChanged = true;
    };
    RunUntilWait(3);
    EXPECT_EQ(m_writer.m_folders, (std::vector<std::string>(3, "C:\\Rec")));
}

// Another program holds the INI without sharing: here the INI's path is a folder, which exists
// and cannot be read as a file.
TEST_F(RecordingLoopTest, UnreadableIniRecordsNowhereUntilTheStoredFolderIsKnown)
{
    ASSERT_TRUE(CreateFolder(m_profile.GetPath()));
    m_wait.m_onWait = [&](size_t wait) {
        if (wait == 2) {
            RemoveTestFolder(m_profile.GetPath());
            SetIni("C:\\Rec", "7");
        }
    };
    RunUntilWait(3);
    EXPECT_EQ(m_journal, (RecordingJournal{"clear flag",
                                           "wait 1000", kBalloon, "error state since 0531 2350", "wait 300000",
                                           "write A", "write A", "error state off", "wait 420000"}));
    EXPECT_EQ(m_writer.m_folders, (std::vector<std::string>(2, "C:\\Rec"))) << "the kept sample too";
    EXPECT_EQ(ReadTestFile(m_profile.GetPath()), "[SETTING]\r\nRECORD_PATH=C:\\Rec\r\nINTERVAL=7\r\n")
        << "nothing stored over the unread settings";
    // The folder and the interval are read at the start and again before both tries of the first
    // sample; each of those six reads is tried five times, with four pauses between.
    EXPECT_EQ(m_readRetryWait.m_waits, std::vector<unsigned>(6 * 4, 200));
}

TEST_F(RecordingLoopTest, RecordFolderLongerThanTheBufferIsHandedOnEmpty)
{
    const std::string fits = "C:\\" + std::string(257, 'a');
    const std::string tooLong = fits + "a";
    const struct {
        const std::string& stored;
        const char* handedOn;
    } cases[] = {{fits, fits.c_str()}, {tooLong, ""}};
    for (const auto& c : cases) {
        SetIni(c.stored, "5");
        m_writer.m_folders.clear();
        RunUntilWait(1);
        EXPECT_EQ(m_writer.m_folders, (std::vector<std::string>{c.handedOn})) << c.stored.size();
    }
}

TEST(CopyRecordPath, CopiesUpTo260CharactersAndLeavesTheBufferAloneOtherwise)
{
    const struct {
        std::string folder;
        bool copied;
    } cases[] = {
        {"", true},
        {"C:\\勤務表", true},
        {std::string(260, 'a'), true},
        {std::string(261, 'a'), false},
        {std::string(1000, 'a'), false},
    };
    for (const auto& c : cases) {
        char buffer[261];
        std::memset(buffer, 'x', sizeof buffer);
        EXPECT_EQ(CopyRecordPath(buffer, c.folder), c.copied) << c.folder.size();
        if (c.copied)
            EXPECT_EQ(std::string(buffer), c.folder);
        else
            EXPECT_EQ(std::string(buffer, sizeof buffer), std::string(261, 'x')) << c.folder.size();
    }
}
