// The program's main window: never shown, it owns the notification-area icon, receives the icon's
// mouse messages, carries the popup menu and owns the dialogs that the menu opens. The recording
// thread reads its settings-changed flag and shows error balloons on its icon; the window reports
// the session's lock, the display's state, sleep and the session's end to the away state that
// the thread reads, and each of them asks the thread for a sample at once.
#pragma once

#include <windows.h>

#include <atomic>
#include <mutex>
#include <optional>
#include <string>

#include "platform/fault_guard.h"
#include "platform/local_time.h"
#include "platform/startup_shortcut_win32.h"
#include "recording/away_state.h"
#include "recording/recording_loop.h"
#include "storage/profile_store.h"
#include "tray/away_notifications_win32.h"
#include "tray/notify_icon_win32.h"
#include "tray/tray_icon_retry.h"
#include "tray/tray_menu_rule.h"
#include "ui/dialog_controls_win32.h"

// The window's class and title: together they tell another start of the program that one runs.
inline constexpr wchar_t MAIN_WND_CLASS[] = L"Tarvelo.CMainWnd";
inline constexpr wchar_t MAIN_WND_TITLE[] = L"Tarvelo";

class CAboutDlgWin32;
class CModalDialog;

class CMainWnd : public IRecordingWindow {
public:
    // The dialogs the menu opens read and write the settings; the time card needs today's date.
    // Every call from the system into the window and its dialogs runs under the guard.
    CMainWnd(CProfileStore& profile, const IClock& clock, CFaultGuard& guard, CAwayState& away);
    ~CMainWnd() override;
    CMainWnd(const CMainWnd&) = delete;
    CMainWnd& operator=(const CMainWnd&) = delete;

    // Registers the window class once per process; false when that fails.
    static bool RegisterWindowClass();

    // Creates the hidden tool window and gives it the program's big icon. False when the window
    // cannot be created.
    bool Create();
    // True from Create until the window is destroyed.
    bool IsWindow() const { return m_hWnd != nullptr; }
    // Asks the window to close, which ends the program; from any thread.
    void Close();

    // Adds the notification-area icon. A refused icon is tried again for about a minute; then the
    // program says so and closes the window, which ends it.
    void AddTrayIcon();

    // For the recording thread.
    bool IsSettingsChanged() const override { return m_bSettingsChanged; }
    void ClearSettingsChanged() override { m_bSettingsChanged = false; }
    // An error balloon on the icon; nothing shows without an icon. Texts in code page 932.
    void ShowBalloon(const std::string& title, const std::string& text) override;
    // The icon's error image and a tip that says since when; the window's own thread changes the
    // icon, so that a put-back of the icon never meets a change half made.
    void ShowRecordingFailed(const LocalTime& since) override;
    void ClearRecordingFailed() override;

private:
    static LRESULT CALLBACK WindowProcThunk(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    void OnTrayNotify(WPARAM anchor, LPARAM event);
    // Opens the popup menu with its top-left corner at the point and carries out what it ends in.
    void OpenTrayMenu(POINT at);
    // Follows the entries the menu highlights while it is open.
    void OnMenuSelect(UINT item, UINT flags, HMENU menu);
    // Brings the Time Card or Settings dialog that runs (or its message box) to the front.
    void BringOpenDialogForward();
    void OnCommand(UINT id);
    void OnTimer(UINT_PTR id);
    // Gives the icon the look the recording thread last asked for.
    void OnRecordingStateChanged();
    void SetRecordingFailed(std::optional<LocalTime> since);
    // Carries out what the icon rule asks after a try.
    void OnIconStep(TrayIconStep step);
    void OnMenuExit();
    void OnMenuTimeCard();
    void OnMenuSettings();
    void OnMenuAbout();
    void OnMenuStartup();
    LRESULT OnQueryEndSession(WPARAM wParam, LPARAM lParam);
    LRESULT OnPowerBroadcast(WPARAM event, LPARAM data);
    void OnEndSession(bool bEnding);
    // Runs a dialog the menu opened, known to 終了 and the end of the session while it runs.
    INT_PTR RunMenuDialog(CModalDialog& dlg);

    void RemoveTrayIcon();
    // Keeps the window out of sight after a dialog it owned has ended.
    void HideMainWindow();
    // The time card and settings entries are grey while either dialog runs.
    void EnableDialogEntries(bool enable);

    // Atomic because the recording thread posts to the window.
    std::atomic<HWND> m_hWnd{nullptr};
    // The window the icon was added with. The recording thread reads it for balloons, so it is
    // atomic, and it is cleared once the icon is gone.
    std::atomic<HWND> m_hNotifyWnd{nullptr};
    HICON m_hTrayIcon;
    HICON m_hErrorIcon;  // while samples cannot be written
    // The time of the first sample not written, while samples wait in memory; set by the
    // recording thread, shown by the window's thread.
    std::mutex m_failedLock;
    std::optional<LocalTime> m_failedSince;
    // Set once a saved Settings dialog changed the interval; the recording thread polls it.
    std::atomic<bool> m_bSettingsChanged{false};
    HMENU m_hMenuTray;
    CNotifyIcon m_notifyIcon;
    CTrayIconKeeper m_iconKeeper{m_notifyIcon};
    CProfileStore& m_profile;
    const IClock& m_clock;
    CFaultGuard& m_guard;
    CDialogControls m_dialogControls;
    CAwayNotifications m_awayNotifications;
    // The tray menu's "start with Windows" entry: checked while the shortcut starts this copy and
    // Windows has not turned it off.
    CStartupShortcut m_startupShortcut;
    // The popup menu's current or last opening: what its closing means.
    CTrayMenuFollower m_menuFollower;
    // The Time Card or Settings dialog while it runs, else null.
    CModalDialog* m_pOpenDialog = nullptr;
    // The About box while it runs, else null.
    CAboutDlgWin32* m_pAboutDlg = nullptr;
    // The shell's "TaskbarCreated" message: it is broadcast when the shell (re)starts.
    UINT m_uTaskbarCreated = 0;
};
