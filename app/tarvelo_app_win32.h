// The application object: start-up, the message loop and an orderly shut-down.
#pragma once

#include <future>
#include <string>
#include <thread>

#include "app/session_mutex_win32.h"
#include "platform/fault_guard.h"
#include "platform/local_time.h"
#include "recording/activity_writer.h"
#include "recording/away_state.h"
#include "recording/recording_loop.h"
#include "recording/screen_saver.h"
#include "recording/recording_wait_win32.h"
#include "storage/profile_store.h"
#include "tray/main_wnd_win32.h"

class CTarveloApp : private IFaultReport {
public:
    CTarveloApp();

    // Runs the program until its main window is destroyed. Returns the process exit code: 0 after
    // a normal close, -1 when another instance runs, the window cannot be created or the program
    // ended on a fault.
    int Run();

private:
    // False, once the user has been told why, when the program cannot run: its folders cannot
    // hold its files, another instance runs, or the window cannot be created.
    bool InitInstance();
    int ExitInstance(int exitCode);
    // The recording thread starts once the window and its icon exist, so that its error
    // balloons always have an icon to show on.
    void StartRecording();
    // Wakes the recording thread and waits for its end, before anything it uses goes away. The
    // thread's last try to write kept samples may hang on a network folder that does not answer:
    // false when the thread has not ended within a few seconds.
    bool StopRecording();
    // A fault stopped by the guard: the program cannot trust its state any more, so it says so
    // and ends in order (the window closes, the recording thread is stopped and joined).
    void ReportFault() override;

    // Members are destroyed in reverse order: the thread has ended before any of these, and the
    // mutex goes last, so that a new start waits until this copy has stopped recording.
    CSessionMutex m_sessionMutex;
    // In code page 932 as every path of the program; empty when that cannot write it.
    const std::string m_executablePath;
    CProfileStore m_profile;  // the INI file beside the executable
    CSystemClock m_clock;
    CFaultGuard m_guard{*this};
    // Wakes the recording thread for the day's edges and stops it at the end.
    CRecordingWait m_recordingWait;
    // The samples' letter: S for a screen saver, a locked session, a dark display or sleep; the
    // main window reports the last three, and the edges of the user's day.
    CScreenSaverDetector m_screenSaver;
    CAwayState m_awayState{m_screenSaver, m_recordingWait};
    CMainWnd m_mainWnd;
    CActivityWriter m_writer;
    RecordingContext m_recordingContext;
    std::thread m_recordingThread;
    std::future<void> m_recordingEnded;  // ready when the thread's body has returned
};

// Creates the hidden main window and its tray icon, unless another instance of the program runs
// (it holds the session's mutex or has its window): then it says so and returns false. Also false
// when the window cannot be created.
bool CreateMainWindow(CSessionMutex& sessionMutex, CMainWnd& mainWnd);
