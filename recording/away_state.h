// Whether the user has left the computer: a screen saver runs, the session is locked or the
// display is off. Current Windows ships with no screen saver, and people lock the PC or let the
// display go dark instead, so all three give the samples the letter S. The tray window reports
// lock and display changes from its thread; the recording thread asks through the screen-saver
// detector's interface, so the loop itself does not know the difference.
#pragma once

#include <atomic>

#include "recording/recording_loop.h"

// The console display's state, with the values the system reports for it.
enum class DisplayState { Off = 0, On = 1, Dimmed = 2 };

// The display state for a value reported by the system. A dimmed display is still in use (it
// dims before it turns off), and a value the program does not know counts as on.
DisplayState ToDisplayState(unsigned long value);

class CAwayState : public IScreenSaverDetector {
public:
    explicit CAwayState(IScreenSaverDetector& screenSaver) : m_screenSaver(screenSaver) {}

    // From the tray window's thread.
    void SetSessionLocked(bool locked) { m_bSessionLocked = locked; }
    void SetDisplayState(DisplayState state) { m_displayState = state; }

    // True when the user is away. The processes are scanned only while the session is unlocked
    // and the display is on.
    bool IsScreenSaverRunning() override;

private:
    IScreenSaverDetector& m_screenSaver;
    std::atomic<bool> m_bSessionLocked{false};
    std::atomic<DisplayState> m_displayState{DisplayState::On};
};
