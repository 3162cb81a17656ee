// The system's side of the away state: the tray window asks for the session's lock and unlock
// notifications and for the console display's power setting, and hands each report, and those of
// sleep and the session's end, on to the away state that the recording thread reads. Each asks the
// thread for a sample at once; the window only signals, the thread writes.
#pragma once

#include <windows.h>

#include "recording/away_state.h"

class CAwayNotifications {
public:
    explicit CAwayNotifications(CAwayState& away) : m_away(away) {}
    ~CAwayNotifications() { Unregister(); }
    CAwayNotifications(const CAwayNotifications&) = delete;
    CAwayNotifications& operator=(const CAwayNotifications&) = delete;

    // Asks for the notifications to that window and reads whether the session is locked already,
    // as it is when the program starts behind the lock screen. The display's state comes at once
    // as a first notification.
    void Register(HWND hWnd);
    // Before the window is destroyed.
    void Unregister();

    // WM_WTSSESSION_CHANGE: lock and unlock; other changes say nothing about the lock.
    void OnSessionChange(WPARAM reason);
    // WM_POWERBROADCAST: going to sleep, waking up, and the console display's state.
    void OnPowerBroadcast(WPARAM event, LPARAM data);
    // WM_ENDSESSION when the session ends: returns once the sample is written, or after a few
    // seconds, since Windows may end the process as soon as the message has been answered.
    void OnSessionEnd();

private:
    void OnPowerSettingChange(LPARAM setting);

    CAwayState& m_away;
    HWND m_hSessionWnd = nullptr;
    HPOWERNOTIFY m_hDisplayNotify = nullptr;
};
