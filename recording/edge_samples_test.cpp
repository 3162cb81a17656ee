// The recording loop with the samples at the day's edges: the away state is the real one, fed as
// the tray window feeds it; the waits, the screen saver, the writer and the window are fakes.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "recording/away_state.h"
#include "recording/recording_fakes.h"
#include "recording/recording_loop.h"
#include "tests/fixed_clock.h"
#include "tests/temp_folder.h"

namespace {

LocalTime At(int hour, int minute)
{
    return {2008, 5, 31, hour, minute, 0};
}

class EdgeSamplesTest : public testing::Test {
protected:
    void SetUp() override
    {
        WriteTestFile(m_profile.GetPath(), "[SETTING]\r\nRECORD_PATH=C:\\Rec\r\nINTERVAL=5\r\n");
    }

    void RunUntilWait(size_t stopAt)
    {
        m_wait.m_nStopAt = stopAt;
        RecordingContext context{m_profile, m_window, m_away, m_writer, m_wait, m_clock, m_away};
        EXPECT_EQ(RecordingThreadProc(context), 0u);
    }

    CTempFolder m_temp;
    CProfileStore m_profile{m_temp / "Tarvelo.ini"};
    RecordingJournal m_journal;
    CFakeRecordingWindow m_window{m_journal};
    CFakeScreenSaverDetector m_saver;
    CFakeActivityWriter m_writer{m_journal};
    CFakeRecordingWait m_wait{m_journal};
    CAwayState m_away{m_saver, m_wait};
    CFixedClock m_clock{At(9, 0)};
};

}  // namespace

// The lock at 09:02 writes its line at once, and the next sample comes a full interval later.
TEST_F(EdgeSamplesTest, EdgeSampleIsTakenAtOnceAndTheNextFollowsAFullIntervalAfterIt)
{
    m_wait.m_onWait = [&](size_t wait) {
        if (wait == 1) {
            m_clock.Set(At(9, 2));
            m_away.OnSessionLock();
        }
        if (wait == 2)
            m_clock.Set(At(9, 7));
    };
    RunUntilWait(3);
    EXPECT_EQ(m_journal, (RecordingJournal{"clear flag",
                                           "write A", "wait 300000",
                                           "write A", "wait 300000",
                                           "write S", "wait 300000"}));
    EXPECT_EQ(m_writer.m_written, (std::vector<std::string>{"0531 0900A", "0531 0902A", "0531 0907S"}));
}

// The events come while the loop waits after its first sample, 0900A.
TEST_F(EdgeSamplesTest, EdgeSampleThatWouldRepeatTheLastLineIsNotWrittenTwice)
{
    const struct {
        int minute;
        std::function<void(CAwayState&)> report;
        std::vector<std::string> written;
    } cases[] = {
        {0, [](CAwayState& a) { a.OnSessionLock(); }, {"0531 0900A"}},
        {3, [](CAwayState& a) { a.OnSessionLock(); }, {"0531 0900A", "0531 0903A"}},
        {0, [](CAwayState& a) { a.OnDisplayState(DisplayState::Off); }, {"0531 0900A", "0531 0900S"}},
        {0,
         [](CAwayState& a) {
             a.OnDisplayState(DisplayState::Off);
             a.OnDisplayState(DisplayState::On);
         },
         {"0531 0900A", "0531 0900S", "0531 0900A"}},
        {0,
         [](CAwayState& a) {
             a.OnDisplayState(DisplayState::Off);
             a.OnSessionLock();
         },
         {"0531 0900A", "0531 0900S"}},
        // The system reports a wake-up twice: automatic, then caused by the user.
        {3,
         [](CAwayState& a) {
             a.OnResume();
             a.OnResume();
         },
         {"0531 0900A", "0531 0903A"}},
    };
    for (const auto& c : cases) {
        RecordingJournal journal;
        CFakeScreenSaverDetector saver;
        CFakeActivityWriter writer(journal);
        CFakeRecordingWait wait(journal);
        CAwayState away(saver, wait);
        CFixedClock clock(At(9, 0));
        wait.m_nStopAt = 2;
        wait.m_onWait = [&](size_t) {
            clock.Set(At(9, c.minute));
            c.report(away);
        };
        RecordingContext context{m_profile, m_window, away, writer, wait, clock, away};
        RecordingThreadProc(context);
        EXPECT_EQ(writer.m_written, c.written) << "case " << (&c - cases);
    }
}

// A lock reported while a failed interval sample waits for its retry, and its sample that fails
// once too: the edge is taken right after the retry, and its retry keeps the lock's letter.
TEST_F(EdgeSamplesTest, EdgeReportedDuringARetryIsTakenAfterItAndKeepsItsLetterForItsOwnRetry)
{
    m_writer.m_failingCalls = {1, 3};
    m_wait.m_onWait = [&](size_t wait) {
        if (wait == 1) {
            m_clock.Set(At(9, 1));
            m_away.OnSessionLock();
        }
    };
    RunUntilWait(3);
    EXPECT_EQ(m_journal, (RecordingJournal{"clear flag",
                                           "write A failed", "wait 1000", "write S",
                                           "write A failed", "wait 1000", "write A",
                                           "wait 300000"}));
}

// At the end of the session the tray window waits for the sample: the thread says it is written
// before it waits again.
TEST_F(EdgeSamplesTest, SessionEndSampleIsWrittenBeforeTheTrayWindowIsLetGo)
{
    bool bTakenBeforeWrite = true;
    bool bTakenAfterWrite = false;
    m_wait.m_onWait = [&](size_t wait) {
        if (wait == 1) {
            m_clock.Set(At(18, 3));
            m_away.OnSessionEnd();
            bTakenBeforeWrite = m_away.WaitForEdgeSamples(std::chrono::milliseconds(0));
        }
        if (wait == 2)
            bTakenAfterWrite = m_away.WaitForEdgeSamples(std::chrono::milliseconds(0));
    };
    RunUntilWait(2);
    EXPECT_FALSE(bTakenBeforeWrite);
    EXPECT_TRUE(bTakenAfterWrite);
    EXPECT_EQ(m_writer.m_written, (std::vector<std::string>{"0531 0900A", "0531 1803A"}));
}
