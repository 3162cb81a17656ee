#include "recording/away_state.h"

DisplayState ToDisplayState(unsigned long value)
{
    switch (value) {
    case static_cast<unsigned long>(DisplayState::Off):
        return DisplayState::Off;
    case static_cast<unsigned long>(DisplayState::Dimmed):
        return DisplayState::Dimmed;
    default:
        return DisplayState::On;
    }
}

bool CAwayState::IsScreenSaverRunning()
{
    return m_bSessionLocked || m_displayState == DisplayState::Off || m_screenSaver.IsScreenSaverRunning();
}
