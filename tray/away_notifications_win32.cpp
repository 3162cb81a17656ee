#include "tray/away_notifications_win32.h"

#include <chrono>
#include <cstring>

#include <wtsapi32.h>

namespace {

// "WTSINFOEXW structure (wtsapi32.h)": the session's lock state is SessionFlags of the level-1
// data, which the union's 8-byte members place at offset 8. MinGW-w64's headers lack the class
// and the structure, so only the fields read here are declared.
constexpr WTS_INFO_CLASS kSessionInfoEx = static_cast<WTS_INFO_CLASS>(25);
constexpr LONG kSessionStateLock = 0;

// How long the end of the session waits for its sample: the retry after a failed append fits,
// a record folder that hangs does not hold the session's end.
constexpr std::chrono::seconds kSessionEndSampleLimit{3};

struct SessionInfoExHead {
    DWORD Level;
    alignas(8) ULONG SessionId;
    WTS_CONNECTSTATE_CLASS SessionState;
    LONG SessionFlags;
};

// False also when the system cannot say: the user is then taken to be present.
bool IsSessionLocked()
{
    LPWSTR buffer = nullptr;
    DWORD bytes = 0;
    if (!WTSQuerySessionInformationW(WTS_CURRENT_SERVER_HANDLE, WTS_CURRENT_SESSION, kSessionInfoEx, &buffer,
                                     &bytes))
        return false;
    bool locked = false;
    if (bytes >= sizeof(SessionInfoExHead)) {
        SessionInfoExHead info;
        std::memcpy(&info, buffer, sizeof info);
        locked = info.Level == 1 && info.SessionFlags == kSessionStateLock;
    }
    WTSFreeMemory(buffer);
    return locked;
}

}  // namespace

void CAwayNotifications::Register(HWND hWnd)
{
    // Registered before the query, so that a lock between the two arrives as a message after it.
    if (WTSRegisterSessionNotification(hWnd, NOTIFY_FOR_THIS_SESSION))
        m_hSessionWnd = hWnd;
    m_away.SetSessionLocked(IsSessionLocked());
    m_hDisplayNotify = RegisterPowerSettingNotification(hWnd, &GUID_CONSOLE_DISPLAY_STATE, DEVICE_NOTIFY_WINDOW_HANDLE);
}

void CAwayNotifications::Unregister()
{
    if (m_hSessionWnd != nullptr)
        WTSUnRegisterSessionNotification(m_hSessionWnd);
    m_hSessionWnd = nullptr;
    if (m_hDisplayNotify != nullptr)
        UnregisterPowerSettingNotification(m_hDisplayNotify);
    m_hDisplayNotify = nullptr;
}

void CAwayNotifications::OnSessionChange(WPARAM reason)
{
    if (reason == WTS_SESSION_LOCK)
        m_away.OnSessionLock();
    else if (reason == WTS_SESSION_UNLOCK)
        m_away.OnSessionUnlock();
}

void CAwayNotifications::OnPowerBroadcast(WPARAM event, LPARAM data)
{
    switch (event) {
    case PBT_APMSUSPEND:
        m_away.OnSuspend();
        break;
    // "PBT_APMRESUMEAUTOMATIC event": sent at every wake-up; PBT_APMRESUMESUSPEND follows when
    // the user woke the computer. The second sample, in the same minute, is not written again.
    case PBT_APMRESUMEAUTOMATIC:
    case PBT_APMRESUMESUSPEND:
        m_away.OnResume();
        break;
    case PBT_POWERSETTINGCHANGE:
        OnPowerSettingChange(data);
        break;
    default:
        break;
    }
}

void CAwayNotifications::OnSessionEnd()
{
    m_away.OnSessionEnd();
    m_away.WaitForEdgeSamples(kSessionEndSampleLimit);
}

void CAwayNotifications::OnPowerSettingChange(LPARAM setting)
{
    const auto* power = reinterpret_cast<const POWERBROADCAST_SETTING*>(setting);
    if (power == nullptr || !IsEqualGUID(power->PowerSetting, GUID_CONSOLE_DISPLAY_STATE) ||
        power->DataLength < sizeof(DWORD))
        return;
    DWORD value = 0;
    std::memcpy(&value, power->Data, sizeof value);
    m_away.OnDisplayState(ToDisplayState(value));
}
