// The program's notification-area icon, one function per shell action. Each fills a fresh
// NOTIFYICONDATAW with only the flags its action needs. True when the shell accepted the call;
// GetLastError then tells why it did not.
#pragma once

#include <windows.h>

#include <string>

#include "tray/tray_icon_retry.h"

// The message the icon sends to its window. With NOTIFYICON_VERSION_4 the event (a mouse message,
// WM_CONTEXTMENU, NIN_SELECT, NIN_KEYSELECT) is in LOWORD(lParam) and the point it happened at in
// wParam, in screen coordinates.
inline constexpr UINT WM_TRAYNOTIFY = WM_USER + 1;

// Adds the icon with its tip (NIM_ADD).
bool AddNotifyIcon(HWND hWnd, HICON hIcon, const wchar_t* tip);
// Gives the existing icon the same image and tip again (NIM_MODIFY); false when there is no icon.
bool ModifyNotifyIcon(HWND hWnd, HICON hIcon, const wchar_t* tip);
// Removes the icon (NIM_DELETE).
bool DeleteNotifyIcon(HWND hWnd);
// Asks the shell for NOTIFYICON_VERSION_4 (NIM_SETVERSION): the keyboard then reaches the icon as
// WM_CONTEXTMENU and NIN_KEYSELECT at the icon's place, not as mouse messages at the pointer. The
// shell forgets it with the icon, so it is asked for each time the icon is put in place.
bool SetNotifyIconVersion(HWND hWnd);
// Gives the keyboard focus back to the notification area (NIM_SETFOCUS).
bool FocusNotifyIcon(HWND hWnd);
// An error balloon on the icon; texts in code page 932. It stays until the user closes it or the
// shell's own time limit for balloons ends it.
bool ShowErrorBalloon(HWND hWnd, const std::string& title, const std::string& text);

// The program's one icon for the rule that keeps it in place: the window it belongs to, and the
// image and tip it shows now, which a put-back repeats.
class CNotifyIcon : public ITrayIconShell {
public:
    CNotifyIcon(HICON hIcon, std::wstring tip) : m_hIcon(hIcon), m_tip(std::move(tip)) {}

    void SetWindow(HWND hWnd) { m_hWnd = hWnd; }
    // The image and tip of the next add or modify.
    void SetLook(HICON hIcon, std::wstring tip)
    {
        m_hIcon = hIcon;
        m_tip = std::move(tip);
    }

    bool AddIcon() override { return AddNotifyIcon(m_hWnd, m_hIcon, m_tip.c_str()); }
    bool ModifyIcon() override { return ModifyNotifyIcon(m_hWnd, m_hIcon, m_tip.c_str()); }
    void DeleteIcon() override { DeleteNotifyIcon(m_hWnd); }

private:
    HWND m_hWnd = nullptr;
    HICON m_hIcon;
    std::wstring m_tip;
};
