/*
 * Tests the process-scanning screen-saver detector against real processes. An idle helper
 * executable is copied under a temporary folder with a chosen name and started from there, and the
 * detector must report it only while a copy whose file name ends in .scr runs. Each test holds a
 * session-wide mutex, so no other test's helper is seen during its scans. The tests poll through
 * WaitUntil because a started or ended process may reach the process list only after a moment.
 */
#include "recording/screen_saver.h"

#include <gtest/gtest.h>

#include <functional>

#include <windows.h>

#include "platform/file_system.h"
#include "tests/temp_folder.h"

namespace {

// Asks again every 50 ms for up to 60 s.
bool WaitUntil(const std::function<bool()>& condition)
{
    // 1200 tries 50 ms apart give the 60 s; the condition is asked before each sleep, so a true
    // answer returns at once.
    for (int i = 0; i < 1200; ++i) {
        if (condition())
            return true;
        Sleep(50);
    }
    return false;
}

std::string GetHelperPath()
{
    const std::string tests = GetExecutablePath();
    // The helper is looked for in the test executable's folder: everything before the last
    // backslash of its path, then the helper's name.
    return tests.substr(0, tests.rfind('\\')) + "\\screen_saver_helper.exe";
}

// The idle helper, copied to a path and started from there; ended with the object.
class CHelperProcess {
public:
    explicit CHelperProcess(const std::string& path)
    {
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        std::string commandLine = "\"" + path + "\"";
        // When the copy or the start fails, m_process stays zero-initialised: IsRunning then gives
        // false, the test's ASSERT reports the name, and the destructor returns at once.
        if (CopyFileA(GetHelperPath().c_str(), path.c_str(), FALSE))
            CreateProcessA(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                           nullptr, &startup, &m_process);
        // Only the process handle is kept, for IsRunning and for ending the process; the thread
        // handle is closed here.
        if (m_process.hThread != nullptr)
            CloseHandle(m_process.hThread);
    }
    ~CHelperProcess()
    {
        if (m_process.hProcess == nullptr)
            return;
        TerminateProcess(m_process.hProcess, 0);
        // TerminateProcess only starts the ending; the wait lets the process finish before its
        // handle is closed and the test goes on.
        WaitForSingleObject(m_process.hProcess, 60000);
        CloseHandle(m_process.hProcess);
    }
    CHelperProcess(const CHelperProcess&) = delete;
    CHelperProcess& operator=(const CHelperProcess&) = delete;

    bool IsRunning() const
    {
        // A zero timeout only polls: WAIT_TIMEOUT means the process has not ended yet.
        return m_process.hProcess != nullptr && WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT;
    }

private:
    PROCESS_INFORMATION m_process{};
};

// The detector sees every process of the session, so a test that starts a screen saver and one
// that must see none cannot run side by side (ctest runs the tests two at a time): each holds this
// session-wide mutex while it runs.
class CScreenSaverTestLock {
public:
    CScreenSaverTestLock() : m_hMutex(CreateMutexW(nullptr, FALSE, L"TarveloScreenSaverDetectorTest"))
    {
        // Blocks until the other test releases the mutex; if the mutex cannot be created, the test
        // runs without the lock rather than failing.
        if (m_hMutex != nullptr)
            WaitForSingleObject(m_hMutex, INFINITE);
    }
    ~CScreenSaverTestLock()
    {
        if (m_hMutex == nullptr)
            return;
        ReleaseMutex(m_hMutex);
        CloseHandle(m_hMutex);
    }
    CScreenSaverTestLock(const CScreenSaverTestLock&) = delete;
    CScreenSaverTestLock& operator=(const CScreenSaverTestLock&) = delete;

private:
    const HANDLE m_hMutex;
};

}  // namespace

TEST(ScreenSaverDetector, SeesAProcessStartedFromAScrFileInAnyCaseUntilItEnds)
{
    const CScreenSaverTestLock alone;
    for (const char* name : {"Tarvelo Test.scr", "SAVER.SCR"}) {
        CTempFolder temp;
        CScreenSaverDetector detector;
        // The first scan must find nothing, or a match later would not show that this helper was
        // seen.
        ASSERT_FALSE(detector.IsScreenSaverRunning()) << "a .scr process runs already";
        bool seen = false;
        {
            // The helper is terminated when this block ends, so the WaitUntil after it checks that
            // the detector stops reporting it.
            CHelperProcess saver(temp / name);
            ASSERT_TRUE(saver.IsRunning()) << name;
            seen = WaitUntil([&] { return detector.IsScreenSaverRunning(); });
        }
        EXPECT_TRUE(seen) << name;
        EXPECT_TRUE(WaitUntil([&] { return !detector.IsScreenSaverRunning(); })) << name;
    }
}

TEST(ScreenSaverDetector, IgnoresAProcessWhosePathHasScrOnlyInAFolderOrLibraryName)
{
    const CScreenSaverTestLock alone;
    CTempFolder temp;
    const std::string folder = temp / "x.scripts";
    ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
    CScreenSaverDetector detector;

    // One path has .scr in a folder name and the other inside a name ending .exe; the detector
    // must match neither.
    for (const std::string& path : {folder + "\\run.exe", temp / "foo.scr.exe"}) {
        CHelperProcess program(path);
        ASSERT_TRUE(program.IsRunning()) << path;
        EXPECT_FALSE(detector.IsScreenSaverRunning()) << path;
    }
}
