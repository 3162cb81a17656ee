#include "recording/away_state.h"

#include <gtest/gtest.h>

#include <future>
#include <string>
#include <thread>

#include "recording/recording_fakes.h"
#include "tests/fixed_clock.h"
#include "tests/temp_folder.h"

namespace {

const char* Describe(DisplayState state)
{
    switch (state) {
    case DisplayState::Off:
        return "display off";
    case DisplayState::On:
        return "display on";
    case DisplayState::Dimmed:
        return "display dimmed";
    }
    return "?";
}

// What the tray window reports, as the table tests name it.
enum class Event { Lock, Unlock, Suspend, Resume, DisplayOff, DisplayOn, DisplayDimmed, SessionEnd };

void Report(CAwayState& away, Event event)
{
    switch (event) {
    case Event::Lock:
        away.OnSessionLock();
        break;
    case Event::Unlock:
        away.OnSessionUnlock();
        break;
    case Event::Suspend:
        away.OnSuspend();
        break;
    case Event::Resume:
        away.OnResume();
        break;
    case Event::DisplayOff:
        away.OnDisplayState(DisplayState::Off);
        break;
    case Event::DisplayOn:
        away.OnDisplayState(DisplayState::On);
        break;
    case Event::DisplayDimmed:
        away.OnDisplayState(DisplayState::Dimmed);
        break;
    case Event::SessionEnd:
        away.OnSessionEnd();
        break;
    }
}

std::string TakeLetters(CAwayState& away)
{
    const std::vector<char> letters = away.TakeEdgeLetters();
    return std::string(letters.begin(), letters.end());
}

class AwayStateTest : public testing::Test {
protected:
    RecordingJournal m_journal;
    CFakeScreenSaverDetector m_saver;
    CFakeRecordingWait m_wait{m_journal};
    CAwayState m_away{m_saver, m_wait};
};

}  // namespace

TEST(AwayState, AwayWhenASaverRunsTheSessionIsLockedTheDisplayIsOffOrTheComputerSleeps)
{
    const struct {
        bool saver;
        bool locked;
        DisplayState display;
        bool suspended;
        bool away;
    } cases[] = {
        {false, false, DisplayState::On, false, false},
        {false, false, DisplayState::Dimmed, false, false},  // dimmed is still in use
        {false, false, DisplayState::Off, false, true},
        {false, true, DisplayState::On, false, true},
        {false, true, DisplayState::Dimmed, false, true},
        {false, true, DisplayState::Off, false, true},
        {true, false, DisplayState::On, false, true},
        {true, false, DisplayState::Dimmed, false, true},
        {true, false, DisplayState::Off, false, true},
        {true, true, DisplayState::On, false, true},
        {true, true, DisplayState::Dimmed, false, true},
        {true, true, DisplayState::Off, false, true},
        {false, false, DisplayState::On, true, true},  // between the suspend and the sleep
        {false, true, DisplayState::Off, true, true},
    };
    for (const auto& c : cases) {
        RecordingJournal journal;
        CFakeRecordingWait wait(journal);
        CFakeScreenSaverDetector saver;
        saver.m_answers = {c.saver};
        CAwayState away(saver, wait);
        away.SetSessionLocked(c.locked);
        away.OnDisplayState(c.display);
        if (c.suspended)
            away.OnSuspend();
        EXPECT_EQ(away.IsScreenSaverRunning(), c.away) << "saver " << c.saver << ", locked " << c.locked << ", "
                                                       << Describe(c.display) << ", suspended " << c.suspended;
        // Anything the system reported answers without scanning the processes.
        const bool mustScan = !c.locked && c.display != DisplayState::Off && !c.suspended;
        EXPECT_EQ(saver.m_nCalls, mustScan ? 1u : 0u) << "saver " << c.saver << ", locked " << c.locked << ", "
                                                      << Describe(c.display) << ", suspended " << c.suspended;
    }
}

TEST_F(AwayStateTest, FollowsTheLatestReports)
{
    EXPECT_FALSE(m_away.IsScreenSaverRunning()) << "present until told otherwise";
    const struct {
        Event event;
        bool away;
    } steps[] = {
        {Event::Lock, true},        {Event::Unlock, false},    {Event::DisplayOff, true},
        {Event::DisplayOn, false},  {Event::Suspend, true},    {Event::Resume, false},
        {Event::SessionEnd, false},  // the session's end is no state of its own
    };
    for (const auto& step : steps) {
        Report(m_away, step.event);
        EXPECT_EQ(m_away.IsScreenSaverRunning(), step.away) << static_cast<int>(step.event);
    }
}

// A session found locked at start-up is no edge: the user did nothing then.
TEST_F(AwayStateTest, LockFoundAtStartUpIsNoEdge)
{
    m_wait.m_nStopAt = 2;
    m_away.SetSessionLocked(true);
    EXPECT_TRUE(m_away.IsScreenSaverRunning());
    EXPECT_EQ(TakeLetters(m_away), "");
    EXPECT_EQ(m_wait.Wait(1000), WaitEnd::Elapsed) << "the recording thread was not woken";
}

// Each event after those before it: the letters of the edge samples it asks for, and whether it
// wakes the recording thread (it does when it asks for one).
TEST_F(AwayStateTest, EachEdgeAsksForASampleWithTheStateItCarries)
{
    const struct {
        std::vector<Event> before;
        bool saver;
        Event event;
        const char* letters;
    } cases[] = {
        // A person leaves: the sample carries the state just before.
        {{}, false, Event::Lock, "A"},
        {{}, true, Event::Lock, "S"},  // a screen saver ran until then
        {{Event::DisplayOff}, false, Event::Lock, "S"},
        {{}, false, Event::Suspend, "A"},
        {{Event::DisplayOff}, false, Event::Suspend, "S"},  // the display went dark first
        {{Event::Lock}, false, Event::Suspend, "S"},
        {{}, false, Event::SessionEnd, "A"},
        {{Event::Lock}, false, Event::SessionEnd, "S"},
        // The user comes back: the state after the event.
        {{Event::Lock}, false, Event::Unlock, "A"},
        {{Event::Lock, Event::DisplayOff}, false, Event::Unlock, "S"},
        {{Event::Suspend}, false, Event::Resume, "A"},
        {{Event::Suspend, Event::Lock}, false, Event::Resume, "S"},  // woken to the lock screen
        {{Event::Suspend}, false, Event::Lock, "S"},
        {{Event::DisplayOff}, false, Event::DisplayOn, "A"},
        {{Event::DisplayOff}, false, Event::DisplayDimmed, "A"},
        {{Event::DisplayOff}, true, Event::DisplayOn, "S"},
        {{Event::Lock, Event::DisplayOff}, false, Event::DisplayOn, "S"},
        // The display turns off because nobody used the computer.
        {{}, false, Event::DisplayOff, "S"},
        {{Event::DisplayDimmed}, false, Event::DisplayOff, "S"},
        // The system repeats the display's state, and dims it before it turns off: no edge.
        {{}, false, Event::DisplayOn, ""},
        {{}, false, Event::DisplayDimmed, ""},
        {{Event::DisplayDimmed}, false, Event::DisplayOn, ""},
        {{Event::DisplayOff}, false, Event::DisplayOff, ""},
    };
    for (const auto& c : cases) {
        RecordingJournal journal;
        CFakeRecordingWait wait(journal);
        wait.m_nStopAt = 10;
        CFakeScreenSaverDetector saver;
        saver.m_answers = {c.saver};
        CAwayState away(saver, wait);
        for (const Event event : c.before)
            Report(away, event);
        away.TakeEdgeLetters();
        wait.Wait(0);  // takes the wake-up of the events before

        Report(away, c.event);

        const std::string letters = c.letters;
        EXPECT_EQ(TakeLetters(away), letters) << "case " << (&c - cases);
        EXPECT_EQ(wait.Wait(0), letters.empty() ? WaitEnd::Elapsed : WaitEnd::Woken) << "case " << (&c - cases);
    }
}

TEST_F(AwayStateTest, EdgesAreTakenInOrderOnceWithOneScanForAll)
{
    m_saver.m_answers = {false, true};
    Report(m_away, Event::DisplayOff);
    Report(m_away, Event::DisplayOn);
    Report(m_away, Event::Lock);
    Report(m_away, Event::Unlock);
    EXPECT_EQ(TakeLetters(m_away), "SAAA");
    EXPECT_EQ(m_saver.m_nCalls, 1u);
    EXPECT_EQ(TakeLetters(m_away), "") << "each edge once";
}

TEST_F(AwayStateTest, WaitForEdgeSamplesReturnsOnceTheThreadHasTakenThem)
{
    EXPECT_TRUE(m_away.WaitForEdgeSamples(std::chrono::milliseconds(0))) << "nothing reported";
    Report(m_away, Event::SessionEnd);
    EXPECT_FALSE(m_away.WaitForEdgeSamples(std::chrono::milliseconds(0))) << "not taken yet";
    EXPECT_EQ(TakeLetters(m_away), "A");
    EXPECT_FALSE(m_away.WaitForEdgeSamples(std::chrono::milliseconds(0))) << "taken, not written yet";

    std::promise<bool> waited;
    std::thread tray([&] { waited.set_value(m_away.WaitForEdgeSamples(std::chrono::minutes(5))); });
    m_away.OnEdgeSamplesTaken();
    tray.join();
    EXPECT_TRUE(waited.get_future().get());
}

// The loop asks the away state as it asks a screen-saver detector: the interval samples while
// the session is locked, or the display is off, carry S.
TEST_F(AwayStateTest, IntervalSamplesOfTheRecordingLoopCarrySWhileTheUserIsAway)
{
    CTempFolder temp;
    CProfileStore profile(temp / "Tarvelo.ini");
    CFakeRecordingWindow window(m_journal);
    CFakeActivityWriter writer(m_journal);
    CFixedClock clock{{2008, 5, 31, 9, 0, 0}};
    m_wait.m_nStopAt = 7;
    // Each report during an interval, and the interval after its edge sample passes.
    m_wait.m_onWait = [&](size_t waitNumber) {
        clock.Set({2008, 5, 31, 9, static_cast<int>(waitNumber) * 5, 0});
        if (waitNumber == 1)
            m_away.OnSessionLock();
        if (waitNumber == 3)
            m_away.OnSessionUnlock();
        if (waitNumber == 5)
            m_away.OnDisplayState(DisplayState::Off);
    };
    RecordingContext context{profile, window, m_away, writer, m_wait, clock, m_away};

    RecordingThreadProc(context);

    EXPECT_EQ(writer.m_written, (std::vector<std::string>{"0531 0900A", "0531 0905A", "0531 0910S", "0531 0915A",
                                                          "0531 0920A", "0531 0925S", "0531 0930S"}));
}
