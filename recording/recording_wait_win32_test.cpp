#include "recording/recording_wait_win32.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "recording/away_state.h"
#include "recording/recording_fakes.h"
#include "tests/fixed_clock.h"
#include "tests/temp_folder.h"

namespace {

// Tells the test when the recording thread has written its first sample.
class CSignallingWriter : public IActivityWriter {
public:
    bool WriteActivityRecord(const std::string&, const ActivitySample&) override
    {
        if (++m_nWrites == 1)
            m_firstWrite.set_value();
        return true;
    }

    std::promise<void> m_firstWrite;
    int m_nWrites = 0;
};

}  // namespace

TEST(RecordingWait, WaitsTheFullTimeUnlessWokenOrStoppedAndNeverAfterTheStop)
{
    CRecordingWait wait;
    EXPECT_EQ(wait.Wait(0), WaitEnd::Elapsed);
    EXPECT_EQ(wait.Wait(10), WaitEnd::Elapsed);
    wait.Wake();
    wait.Wake();
    EXPECT_EQ(wait.Wait(60000), WaitEnd::Woken) << "a wake before the wait ends it";
    EXPECT_EQ(wait.Wait(0), WaitEnd::Elapsed) << "wakes that came together end one wait";
    wait.Wake();
    wait.Stop();
    EXPECT_EQ(wait.Wait(60000), WaitEnd::Stopped) << "the stop over a wake";
    EXPECT_EQ(wait.Wait(0), WaitEnd::Stopped);
}

// The real wait under a recording thread that records every 30 minutes: only the wait's events
// can make it do anything more within the test.
class RecordingWaitThreadTest : public testing::Test {
protected:
    void SetUp() override
    {
        WriteTestFile(m_profile.GetPath(), "[SETTING]\r\nRECORD_PATH=C:\\Rec\r\nINTERVAL=30\r\n");
    }

    // Waits for the thread's first sample; false when it does not come.
    bool WaitForFirstWrite()
    {
        return m_firstWrite.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
    }

    CTempFolder m_temp;
    CProfileStore m_profile{m_temp / "Tarvelo.ini"};
    RecordingJournal m_journal;
    CFakeRecordingWindow m_window{m_journal};
    CFakeScreenSaverDetector m_saver;
    CSignallingWriter m_writer;
    std::future<void> m_firstWrite = m_writer.m_firstWrite.get_future();
    CRecordingWait m_wait;
    CFixedClock m_clock{{2008, 5, 21, 9, 0, 0}};
};

TEST_F(RecordingWaitThreadTest, StopWakesTheRecordingThreadWhichThenEnds)
{
    CNoDayEdges edges;
    RecordingContext context{m_profile, m_window, m_saver, m_writer, m_wait, m_clock, edges};

    unsigned result = 1;
    std::thread thread([&] { result = RecordingThreadProc(context); });
    const bool wrote = WaitForFirstWrite();
    m_wait.Stop();
    thread.join();  // the thread is in its 30-minute wait: only the stop can have ended it
    EXPECT_TRUE(wrote);
    EXPECT_EQ(result, 0u);
    EXPECT_EQ(m_writer.m_nWrites, 1);
}

// The tray window reports a lock while the thread waits out its 30 minutes: the lock's sample is
// written at once, and the tray window learns so.
TEST_F(RecordingWaitThreadTest, EdgeWakesTheRecordingThreadForItsSampleAtOnce)
{
    CAwayState away(m_saver, m_wait);
    RecordingContext context{m_profile, m_window, away, m_writer, m_wait, m_clock, away};

    std::thread thread([&] { RecordingThreadProc(context); });
    const bool wrote = WaitForFirstWrite();
    m_clock.Set({2008, 5, 21, 9, 1, 0});
    away.OnSessionLock();
    const bool lockWritten = away.WaitForEdgeSamples(std::chrono::seconds(60));
    m_wait.Stop();
    thread.join();
    EXPECT_TRUE(wrote);
    EXPECT_TRUE(lockWritten);
    EXPECT_EQ(m_writer.m_nWrites, 2);
}
