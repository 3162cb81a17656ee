// Whether the user has left the computer: a screen saver runs, the session is locked, the display
// is off or the computer is going to sleep. Current Windows ships with no screen saver, and people
// lock the PC or let the display go dark instead, so all of these give the samples the letter S.
// The tray window reports the system's events from its thread; the recording thread asks through
// the screen-saver detector's interface, so the loop itself does not know the difference.
//
// The events are also the day's edges: each asks the recording thread for a sample at once, so
// that the first and last A of a day fall on the minute the user came or went.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

#include "recording/recording_wait.h"
#include "recording/screen_saver.h"

// The samples at the day's edges. The tray window's thread reports that the user came or went and
// wakes the wait; each report's letter is settled when the loop takes it.
class IDayEdges {
public:
    virtual ~IDayEdges() = default;
    // The letters of the samples reported since the last call, oldest first.
    virtual std::vector<char> TakeEdgeLetters() = 0;
    // The samples of the letters taken last are written, or kept when they could not be.
    virtual void OnEdgeSamplesTaken() = 0;
};

// The console display's state, with the values the system reports for it.
enum class DisplayState { Off = 0, On = 1, Dimmed = 2 };

// The display state for a value reported by the system. A dimmed display is still in use (it
// dims before it turns off), and a value the program does not know counts as on.
DisplayState ToDisplayState(unsigned long value);

class CAwayState : public IScreenSaverDetector, public IDayEdges {
public:
    // The wait is the recording thread's, woken at every edge.
    CAwayState(IScreenSaverDetector& screenSaver, IRecordingWait& wait) : m_screenSaver(screenSaver), m_wait(wait) {}

    // From the tray window's thread. At start-up: the lock as the system reports it, no edge.
    void SetSessionLocked(bool locked);

    // The events, from the tray window's thread. Lock, sleep and the end of the session are
    // things a person does, so their sample carries the state just before the event: a lock at
    // 18:03 gives 1803A. The others carry the state they leave: the display turns off because
    // nobody used the computer, so its sample is S.
    void OnSessionLock();
    void OnSessionUnlock();
    void OnSuspend();
    void OnResume();
    void OnSessionEnd();
    // An edge only when the display turns off or back on; a dimmed display counts as on.
    void OnDisplayState(DisplayState state);

    // Waits until the recording thread has written, or kept, the samples of every edge reported
    // so far. False when it has not done so within the limit.
    bool WaitForEdgeSamples(std::chrono::milliseconds limit);

    // True when the user is away. The processes are scanned only when nothing else says so.
    bool IsScreenSaverRunning() override;

    // For the recording thread. The processes are scanned at most once for all the letters, and
    // only when an edge's own state does not say away.
    std::vector<char> TakeEdgeLetters() override;
    void OnEdgeSamplesTaken() override;

private:
    // What the system has reported; a screen saver is not among it, the processes tell that.
    struct Reported {
        bool bSessionLocked = false;
        DisplayState display = DisplayState::On;
        bool bSuspended = false;

        bool IsAway() const { return bSessionLocked || display == DisplayState::Off || bSuspended; }
    };

    // Under m_lock: queues an edge whose sample carries that state, and wakes the thread.
    void AddEdge(bool bAway);

    IScreenSaverDetector& m_screenSaver;
    IRecordingWait& m_wait;
    std::mutex m_lock;
    std::condition_variable m_edgesTaken;
    Reported m_reported;
    // The edges not taken yet: whether the state each carries is away, a screen saver aside.
    std::vector<bool> m_edges;
    // Edges counted from the start: reported, handed to the thread, and written or kept.
    uint64_t m_nReported = 0;
    uint64_t m_nHandedOn = 0;
    uint64_t m_nTaken = 0;
};
