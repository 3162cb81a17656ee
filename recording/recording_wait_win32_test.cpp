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

TEST(RecordingWait, StopWakesTheRecordingThreadWhichThenEnds)
{
    CTempFolder temp;
    CProfileStore profile(temp / "Tarvelo.ini");
    WriteTestFile(profile.GetPath(), "[SETTING]\r\nRECORD_PATH=C:\\Rec\r\nINTERVAL=30\r\n");
    RecordingJournal journal;
    CFakeRecordingWindow window(journal);
    CFakeScreenSaverDetector detector;
    CSignallingWriter writer;
    CRecordingWait wait;
    CNoDayEdges edges;
    std::future<void> firstWrite = writer.m_firstWrite.get_future();
    CFixedClock clock({2008, 5, 21, 9, 0, 0});
    RecordingContext context{profile, window, detector, writer, wait, clock, edges};

    unsigned result = 1;
    std::thread thread([&] { result = RecordingThreadProc(context); });
    const bool wrote = firstWrite.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
    wait.Stop();
    thread.join();  // the thread is in its 30-minute wait: only the stop can have ended it
    EXPECT_TRUE(wrote);
    EXPECT_EQ(result, 0u);
    EXPECT_EQ(writer.m_nWrites, 1);
}

// The tray window reports a lock while the thread waits out its 30 minutes: the lock's sample is
// written at once, and the tray window learns so.
TEST(RecordingWait, EdgeWakesTheRecordingThreadForItsSampleAtOnce)
{
    CTempFolder temp;
    CProfileStore profile(temp / "Tarvelo.ini");
    WriteTestFile(profile.GetPath(), "[SETTING]\r\nRECORD_PATH=C:\\Rec\r\nINTERVAL=30\r\n");
    RecordingJournal journal;
    CFakeRecordingWindow window(journal);
    CFakeScreenSaverDetector saver;
    CSignallingWriter writer;
    CRecordingWait wait;
    CAwayState away(saver, wait);
    std::future<void> firstWrite = writer.m_firstWrite.get_future();
    CFixedClock clock({2008, 5, 21, 9, 0, 0});
    RecordingContext context{profile, window, away, writer, wait, clock, away};

    std::thread thread([&] { RecordingThreadProc(context); });
    const bool wrote = firstWrite.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
    clock.Set({2008, 5, 21, 9, 1, 0});
    away.OnSessionLock();
    const bool lockWritten = away.WaitForEdgeSamples(std::chrono::seconds(60));
    wait.Stop();
    thread.join();
    EXPECT_TRUE(wrote);
    EXPECT_TRUE(lockWritten);
    EXPECT_EQ(writer.m_nWrites, 2);
}
