// The named mutex that lets one copy of the program run in a Windows session. The window test
// alone leaves a gap: two copies started at the same instant, or one started while another is
// still ending, both find no window and both record every sample.
#pragma once

#include <windows.h>

// Local to the session, so that another user signed in on the same machine records for himself.
inline constexpr wchar_t SESSION_MUTEX_NAME[] = L"Local\\Tarvelo.Session";

class CSessionMutex {
public:
    CSessionMutex() = default;
    ~CSessionMutex();
    CSessionMutex(const CSessionMutex&) = delete;
    CSessionMutex& operator=(const CSessionMutex&) = delete;

    // Creates the mutex and keeps it until the object ends. False when another copy holds it.
    bool Acquire();

private:
    HANDLE m_hMutex = nullptr;
};
