#include "recording/recording_wait_win32.h"

#include <windows.h>

// Stop is a manual-reset event: once signalled it stays so, and every wait after it returns at
// once. Wake resets itself as the wait takes it, so that one wake ends one wait.
CRecordingWait::CRecordingWait()
    : m_hStop(CreateEventA(nullptr, TRUE, FALSE, nullptr)), m_hWake(CreateEventA(nullptr, FALSE, FALSE, nullptr))
{
}

CRecordingWait::~CRecordingWait()
{
    if (m_hStop != nullptr)
        CloseHandle(m_hStop);
    if (m_hWake != nullptr)
        CloseHandle(m_hWake);
}

WaitEnd CRecordingWait::Wait(unsigned milliseconds)
{
    // "WaitForMultipleObjects function": with several signalled, the lowest index is returned, so
    // the stop comes first.
    const HANDLE handles[] = {m_hStop, m_hWake};
    switch (WaitForMultipleObjects(2, handles, FALSE, milliseconds)) {
    case WAIT_TIMEOUT:
        return WaitEnd::Elapsed;
    case WAIT_OBJECT_0 + 1:
        return WaitEnd::Woken;
    default:
        return WaitEnd::Stopped;
    }
}

void CRecordingWait::Wake()
{
    SetEvent(m_hWake);
}

void CRecordingWait::Stop()
{
    SetEvent(m_hStop);
}
