// The system's side of the away state: the tray window asks for the session's lock and unlock
// notifications and for the console display's power setting, and hands each report on to the
// away state that the recording thread reads.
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
    // WM_POWERBROADCAST's PBT_POWERSETTINGCHANGE: the console display's state.
    void OnPowerSettingChange(LPARAM setting);

private:
    CAwayState& m_away;
    HWND m_hSessionWnd = nullptr;
    HPOWERNOTIFY m_hDisplayNotify = nullptr;
};
