#include "recording/away_state.h"

#include <gtest/gtest.h>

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

}  // namespace

TEST(AwayState, AwayWhenASaverRunsTheSessionIsLockedOrTheDisplayIsOff)
{
    const struct {
        bool saver;
        bool locked;
        DisplayState display;
        bool away;
    } cases[] = {
        {false, false, DisplayState::On, false},
        {false, false, DisplayState::Dimmed, false},  // dimmed is still in use
        {false, false, DisplayState::Off, true},
        {false, true, DisplayState::On, true},
        {false, true, DisplayState::Dimmed, true},
        {false, true, DisplayState::Off, true},
        {true, false, DisplayState::On, true},
        {true, false, DisplayState::Dimmed, true},
        {true, false, DisplayState::Off, true},
        {true, true, DisplayState::On, true},
        {true, true, DisplayState::Dimmed, true},
        {true, true, DisplayState::Off, true},
    };
    for (const auto& c : cases) {
        CFakeScreenSaverDetector saver;
        saver.m_answers = {c.saver};
        CAwayState away(saver);
        away.SetSessionLocked(c.locked);
        away.SetDisplayState(c.display);
        EXPECT_EQ(away.IsScreenSaverRunning(), c.away)
            << "saver " << c.saver << ", locked " << c.locked << ", " << Describe(c.display);
        // A locked session or a dark display answers without scanning the processes.
        const bool mustScan = !c.locked && c.display != DisplayState::Off;
        EXPECT_EQ(saver.m_nCalls, mustScan ? 1u : 0u)
            << "saver " << c.saver << ", locked " << c.locked << ", " << Describe(c.display);
    }
}

TEST(AwayState, FollowsTheLatestLockAndDisplayReports)
{
    CFakeScreenSaverDetector saver;
    CAwayState away(saver);
    EXPECT_FALSE(away.IsScreenSaverRunning()) << "present until told otherwise";
    away.SetSessionLocked(true);
    EXPECT_TRUE(away.IsScreenSaverRunning());
    away.SetSessionLocked(false);
    EXPECT_FALSE(away.IsScreenSaverRunning());
    away.SetDisplayState(DisplayState::Off);
    EXPECT_TRUE(away.IsScreenSaverRunning());
    away.SetDisplayState(DisplayState::On);
    EXPECT_FALSE(away.IsScreenSaverRunning());
}

TEST(AwayState, ReadsTheSystemsDisplayValues)
{
    const struct {
        unsigned long value;
        DisplayState state;
    } cases[] = {
        {0, DisplayState::Off},
        {1, DisplayState::On},
        {2, DisplayState::Dimmed},
        {3, DisplayState::On},  // unknown: the user is not taken for away
        {0xFFFFFFFFul, DisplayState::On},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToDisplayState(c.value), c.state) << c.value;
}

// The loop asks the away state as it asks a screen-saver detector: a lock reported while it
// waits gives the next sample S, the unlock the one after A.
TEST(AwayState, SamplesOfTheRecordingLoopCarrySWhileTheSessionIsLocked)
{
    CTempFolder temp;
    CProfileStore profile(temp / "Tarvelo.ini");
    RecordingJournal journal;
    CFakeRecordingWindow window(journal);
    CFakeScreenSaverDetector saver;
    CFakeActivityWriter writer(journal);
    CFakeRecordingWait wait(journal);
    CAwayState away(saver);
    const CFixedClock clock{{2008, 5, 31, 9, 0, 0}};
    wait.m_nStopAt = 4;
    wait.m_onWait = [&](size_t waitNumber) {
        if (waitNumber == 1)
            away.SetSessionLocked(true);
        if (waitNumber == 2)
            away.SetSessionLocked(false);
        if (waitNumber == 3)
            away.SetDisplayState(DisplayState::Off);
    };
    RecordingContext context{profile, window, away, writer, wait, clock};

    RecordingThreadProc(context);

    EXPECT_EQ(journal, (RecordingJournal{"clear flag",
                                         "write A", "wait 300000",
                                         "write S", "wait 300000",
                                         "write A", "wait 300000",
                                         "write S", "wait 300000"}));
}
