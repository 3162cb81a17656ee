#include "recording/screen_saver.h"

#include <windows.h>
#include <psapi.h>

namespace {

// Fixed buffers on the stack: a scan allocates nothing. Processes beyond the first 1000 are not
// examined.
constexpr DWORD kMaxProcesses = 1000;
constexpr DWORD kPathSize = 1000;

// True when the process was started from a screen-saver file.
bool IsScreenSaverProcess(HANDLE process)
{
    char path[kPathSize];
    DWORD length = sizeof path;
    return QueryFullProcessImageNameA(process, 0, path, &length) &&
           IsScreenSaverExecutablePath(std::string_view(path, length));
}

}  // namespace

bool CScreenSaverDetector::IsScreenSaverRunning()
{
    DWORD ids[kMaxProcesses];
    DWORD written = 0;
    if (!EnumProcesses(ids, sizeof ids, &written))
        return false;
    const DWORD count = written / sizeof(DWORD);
    for (DWORD i = 0; i < count; ++i) {
        // The limited right is enough for the executable's name and is granted for more
        // processes than a full query. The idle process, other users' processes and one that has
        // just ended cannot be opened; they count as no screen saver.
        const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, ids[i]);
        if (process == nullptr)
            continue;
        const bool found = IsScreenSaverProcess(process);
        CloseHandle(process);
        if (found)
            return true;
    }
    return false;
}
