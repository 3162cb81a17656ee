#include "app/tarvelo_app_win32.h"

#include <chrono>
#include <system_error>

#include "platform/file_system.h"
#include "settings/program_folders.h"
#include "ui/message_box_win32.h"

namespace {

// How long the exit waits for the recording thread's last write.
constexpr std::chrono::seconds kRecordingStopLimit{3};

void ShowProgramMessage(const char* text, IMessageBox::Icon icon)
{
    CWin32MessageBox().Show(text, IMessageBox::Buttons::Ok, icon);
}

// Why the program will not start in these folders; null when it can.
const char* DescribeFolderCheck(FolderCheck check)
{
    switch (check) {
    case FolderCheck::Usable:
        return nullptr;
    case FolderCheck::ExecutableFolderUnnamed:
        return "プログラムのフォルダー名に使えない文字が含まれているため、起動できません。";
    case FolderCheck::ExecutableFolderTooLong:
        return "プログラムのフォルダーのパスが長すぎるため、起動できません。";
    case FolderCheck::RecordFolderUnnamed:
        return "記録フォルダー(RECORD_PATH)の名前に使えない文字が含まれているため、起動できません。";
    case FolderCheck::RecordFolderTooLong:
        return "記録フォルダー(RECORD_PATH)のパスが長すぎるため、起動できません。";
    }
    return nullptr;
}

}  // namespace

CTarveloApp::CTarveloApp()
    : m_executablePath(GetExecutablePath()),
      m_profile(MakeProfilePath(m_executablePath)),
      m_mainWnd(m_profile, m_clock, m_guard, m_awayState),
      m_recordingContext{m_profile, m_mainWnd, m_awayState, m_writer, m_recordingWait, m_clock, m_awayState}
{
}

int CTarveloApp::Run()
{
    if (!InitInstance())
        return -1;
    MSG msg = {};
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return ExitInstance(static_cast<int>(msg.wParam));
}

bool CTarveloApp::InitInstance()
{
    // Before anything is written: a folder the program cannot name would take its records to
    // another folder, or to none.
    if (const char* problem = DescribeFolderCheck(CheckProgramFolders(m_executablePath, m_profile))) {
        ShowProgramMessage(problem, IMessageBox::Icon::Exclamation);
        return false;
    }
    if (!CreateMainWindow(m_sessionMutex, m_mainWnd))
        return false;
    // A refused tray icon has closed the window already: the program is ending, record nothing.
    if (m_mainWnd.IsWindow())
        StartRecording();
    return true;
}

int CTarveloApp::ExitInstance(int exitCode)
{
    const int result = m_guard.HasFaulted() ? -1 : exitCode;
    // A thread still stuck in a write uses what the destructors would take away: end the process
    // here, which ends the thread with it. Only samples that could not be written anyway are lost.
    if (!StopRecording())
        ExitProcess(static_cast<UINT>(result));
    return result;
}

void CTarveloApp::StartRecording()
{
    try {
        std::packaged_task<void()> body([this] { m_guard.Run([this] { RecordingThreadProc(m_recordingContext); }); });
        m_recordingEnded = body.get_future();
        m_recordingThread = std::thread(std::move(body));
    } catch (const std::system_error&) {
        // An icon that records nothing would mislead the user: say so and end instead.
        ShowProgramMessage("時刻の記録に失敗しました。", IMessageBox::Icon::Error);
        PostQuitMessage(-1);
    }
}

bool CTarveloApp::StopRecording()
{
    m_recordingWait.Stop();
    if (!m_recordingThread.joinable())
        return true;
    if (m_recordingEnded.wait_for(kRecordingStopLimit) != std::future_status::ready)
        return false;
    m_recordingThread.join();
    return true;
}

void CTarveloApp::ReportFault()
{
    ShowProgramMessage("予期しないエラーが発生したため、終了します。", IMessageBox::Icon::Error);
    m_mainWnd.Close();
}

bool CreateMainWindow(CSessionMutex& sessionMutex, CMainWnd& mainWnd)
{
    if (!CMainWnd::RegisterWindowClass())
        return false;
    // The window test also finds a copy that an older build, without the mutex, started.
    if (!sessionMutex.Acquire() || FindWindowW(MAIN_WND_CLASS, MAIN_WND_TITLE) != nullptr) {
        ShowProgramMessage("すでに起動しています。", IMessageBox::Icon::Exclamation);
        return false;
    }
    if (!mainWnd.Create())
        return false;
    mainWnd.AddTrayIcon();
    return true;
}
