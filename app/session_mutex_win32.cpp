#include "app/session_mutex_win32.h"

CSessionMutex::~CSessionMutex()
{
    if (m_hMutex != nullptr)
        CloseHandle(m_hMutex);
}

bool CSessionMutex::Acquire()
{
    // Only the mutex's existence counts: nobody waits for it, so it is not taken as owner.
    m_hMutex = CreateMutexW(nullptr, FALSE, SESSION_MUTEX_NAME);
    if (m_hMutex == nullptr) {
        // Denied: a copy started with other rights holds it. Any other failure leaves the
        // decision to the window test.
        return GetLastError() != ERROR_ACCESS_DENIED;
    }
    return GetLastError() != ERROR_ALREADY_EXISTS;
}
