// Tests of the real Tarvelo.exe, each copy started in a fresh folder of its own and driven from
// outside through its windows, its files and the shell.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>

#include "app/session_mutex_win32.h"
#include "platform/code_page.h"
#include "platform/file_system.h"
#include "platform/startup_shortcut_win32.h"
#include "platform/text_win32.h"
#include "recording/recording_texts.h"
#include "recording/screen_saver.h"
#include "res/resource.h"
#include "tests/program_driver_win32.h"
#include "tests/temp_folder.h"
#include "tray/main_wnd_win32.h"
#include "tray/notify_icon_win32.h"
#include "tray/tray_texts.h"

namespace {

const wchar_t DIALOG_CLASS[] = L"#32770";
const wchar_t MENU_CLASS[] = L"#32768";

bool Exists(const std::string& path)
{
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Where the tray menu's "start with Windows" entry puts its shortcut for this user.
std::wstring GetStartupLinkPath()
{
    PWSTR folder = nullptr;
    std::wstring path;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Startup, KF_FLAG_CREATE, nullptr, &folder)))
        path = std::wstring(folder) + L"\\Tarvelo.lnk";
    CoTaskMemFree(folder);
    return path;
}

int MinuteOfDay(const SYSTEMTIME& time)
{
    return time.wHour * 60 + time.wMinute;
}

class TarveloProgramTest : public testing::Test {
protected:
    void SetUp() override { KillRunningPrograms(); }

    // Waits for the first record of the day (either day, should midnight fall between) and
    // returns the log's bytes.
    // The record folder is the program's own unless told otherwise.
    std::string WaitForFirstRecord(const CProgramDriver& program, std::string recordFolder = "")
    {
        if (recordFolder.empty())
            recordFolder = program.Folder();
        std::string log;
        WaitUntil([&] {
            SYSTEMTIME now;
            GetLocalTime(&now);
            log = ReadFileBytes(MakeDayLogPath(recordFolder, now));
            if (log.empty())
                log = ReadFileBytes(MakeDayLogPath(recordFolder, m_started));
            return log.size() >= 7;
        });
        return log;
    }

    // The letters of the program's records in its folder, each run of one letter given once, from
    // the start's day on: an edge sample that would repeat the line before it is written only
    // when the minute has changed meanwhile.
    std::string ReadLetterRuns(const CProgramDriver& program) const
    {
        constexpr size_t kLineSize = 7;  // HHMM, the letter, CR LF
        SYSTEMTIME now;
        GetLocalTime(&now);
        std::string log = ReadFileBytes(MakeDayLogPath(program.Folder(), m_started));
        if (now.wDay != m_started.wDay)
            log += ReadFileBytes(MakeDayLogPath(program.Folder(), now));
        std::string runs;
        for (size_t at = 4; at < log.size(); at += kLineSize) {
            if (runs.empty() || runs.back() != log[at])
                runs += log[at];
        }
        return runs;
    }

    // Waits until the runs of letters are those expected; returns the last ones read.
    std::string WaitForLetterRuns(const CProgramDriver& program, const std::string& expected) const
    {
        std::string runs;
        WaitUntil([&] { return (runs = ReadLetterRuns(program)) == expected; });
        return runs;
    }

    // Starts the program while a screen saver runs, so that its first line is S, and ends the
    // saver: the sample at an edge that carries A then shows as a line of its own, whatever the
    // minute. The record folder is the program's own unless told otherwise.
    void StartAfterAScreenSaver(CProgramDriver& program, const std::string& recordFolder = "")
    {
        CTempFolder saverFolder;
        {
            CProgramDriver saver(saverFolder.Path(), "screen_saver_helper.exe", "SAVER.SCR");
            ASSERT_TRUE(saver.Start());
            ASSERT_TRUE(WaitUntil([] { return CScreenSaverDetector().IsScreenSaverRunning(); }));
            ASSERT_EQ(StartAndWaitForFirstRecord(program, recordFolder).substr(4), "S\r\n");
        }
        ASSERT_TRUE(WaitUntil([] { return !CScreenSaverDetector().IsScreenSaverRunning(); }));
    }

    // Starts the program in its folder and waits for its window and its first record.
    std::string StartAndWaitForFirstRecord(CProgramDriver& program, const std::string& recordFolder = "")
    {
        GetLocalTime(&m_started);
        EXPECT_TRUE(program.StartAndWaitForWindow());
        return WaitForFirstRecord(program, recordFolder);
    }

    // Expects one record "HHMM" + letter + CR LF taken between the start and now.
    void ExpectOneRecord(const std::string& log, char letter)
    {
        SYSTEMTIME now;
        GetLocalTime(&now);
        ASSERT_EQ(log.size(), 7u) << log;
        EXPECT_EQ(log.substr(4), std::string(1, letter) + "\r\n");
        const int hour = std::atoi(log.substr(0, 2).c_str());
        const int minute = std::atoi(log.substr(2, 2).c_str());
        const int recorded = hour * 60 + minute;
        const int first = MinuteOfDay(m_started);
        const int last = MinuteOfDay(now);
        if (first <= last)
            EXPECT_TRUE(recorded >= first && recorded <= last) << log;
        else  // midnight passed
            EXPECT_TRUE(recorded >= first || recorded <= last) << log;
    }

    SYSTEMTIME m_started = {};
};

TEST_F(TarveloProgramTest, FirstStartStoresSettingsBesideTheProgramAndRecordsAtOnce)
{
    CTempFolder folder;
    CProgramDriver program(folder.Path());

    const std::string log = StartAndWaitForFirstRecord(program);

    ExpectOneRecord(log, 'A');
    const std::string ini = ReadFileBytes(program.InFolder("Tarvelo.ini"));
    EXPECT_NE(ini.find("[SETTING]\r\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("\r\nRECORD_PATH=" + folder.Path() + "\r\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("\r\nINTERVAL=5\r\n"), std::string::npos) << ini;
    EXPECT_TRUE(HasTrayIcon(program.FindMainWindow()));
}

// Notepad on current Windows saves UTF-8, with or without a byte-order mark.
TEST_F(TarveloProgramTest, IniSavedAsUtf8RecordsInItsFolderAndStaysUtf8)
{
    for (const std::string mark : {"", "\xEF\xBB\xBF"}) {
        CTempFolder folder;
        CProgramDriver program(folder.Path());
        const std::string recordFolder = folder.Path() + "\\勤務表";
        ASSERT_TRUE(CreateDirectoryA(recordFolder.c_str(), nullptr));
        const std::string ini = mark + Cp932ToUtf8("[SETTING]\r\nRECORD_PATH=" + recordFolder + "\r\n");
        ASSERT_TRUE(ReplaceFileContents(program.InFolder("Tarvelo.ini"), ini));

        GetLocalTime(&m_started);
        ASSERT_TRUE(program.StartAndWaitForWindow());
        ASSERT_TRUE(WaitUntil([&] { return ReadFileBytes(program.InFolder("Tarvelo.ini")) != ini; }));
        EXPECT_EQ(WaitForFirstRecord(program, recordFolder).size(), 7u) << "mark: " << mark.size();

        // The defaults written beside the folder keep the file's encoding and its one section.
        const std::string written = ReadFileBytes(program.InFolder("Tarvelo.ini"));
        EXPECT_EQ(written.rfind(ini, 0), 0u) << written;
        EXPECT_EQ(written.find("[SETTING]", written.find("[SETTING]") + 1), std::string::npos) << written;
    }
}

// A line of the activity logs: its time as a minute of the start's day (the next day's go on past
// 24 * 60, so that one scale holds even when midnight falls between) and its state letter.
struct RecordedLine {
    int minute;
    char letter;
};

bool operator==(const RecordedLine& a, const RecordedLine& b)
{
    return a.minute == b.minute && a.letter == b.letter;
}

// The lines of the logs of the start's day and of today, today's after the start day's.
std::vector<RecordedLine> ReadRecordedLines(const std::string& recordFolder, const SYSTEMTIME& started)
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    std::string log = ReadFileBytes(MakeDayLogPath(recordFolder, started));
    const size_t startDayBytes = log.size();
    if (now.wDay != started.wDay)
        log += ReadFileBytes(MakeDayLogPath(recordFolder, now));
    std::vector<RecordedLine> lines;
    for (size_t at = 0; at + 7 <= log.size(); at += 7) {
        EXPECT_EQ(log.substr(at + 5, 2), "\r\n") << log;
        const int minute = std::atoi(log.substr(at, 2).c_str()) * 60 + std::atoi(log.substr(at + 2, 2).c_str());
        lines.push_back({at < startDayBytes ? minute : minute + 24 * 60, log[at + 4]});
    }
    return lines;
}

// The text of a tooltip that was not there when the texts before were read and that ends in the
// text given; empty when there is none.
std::wstring FindNewTooltipEndingIn(const std::vector<TooltipText>& before, const std::wstring& end)
{
    for (const TooltipText& shown : ReadTooltipTexts()) {
        const bool isNew = std::none_of(before.begin(), before.end(),
                                        [&](const TooltipText& old) { return old.tooltip == shown.tooltip; });
        if (isNew && shown.text.size() >= end.size() &&
            shown.text.compare(shown.text.size() - end.size(), end.size(), end) == 0)
            return shown.text;
    }
    return {};
}

// Another program holds the INI without sharing while Tarvelo starts and takes its first sample.
// The sample must not go beside the executable, and no default may be written over the settings;
// once the INI can be read again, 終了's last try writes the kept sample into the stored folder.
// The INI is held until the tray icon's tip says since when nothing could be recorded: the program
// changes the tip once the first sample has been tried, tried again a second later and kept. (The
// icon is new, so its tip is a tooltip that was not there before the start.)
TEST_F(TarveloProgramTest, IniHeldAtStartRecordsNowhereElseAndTheKeptSampleReachesTheStoredFolder)
{
    CTempFolder folder;
    CProgramDriver program(folder.Path());
    const std::string recordFolder = folder.Path() + "\\record";
    ASSERT_TRUE(CreateDirectoryA(recordFolder.c_str(), nullptr));
    const std::string iniPath = program.InFolder("Tarvelo.ini");
    const std::string ini = "[SETTING]\r\nRECORD_PATH=" + recordFolder + "\r\nINTERVAL=5\r\n";
    ASSERT_TRUE(ReplaceFileContents(iniPath, ini));
    const HANDLE held =
        CreateFileA(iniPath.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const std::vector<TooltipText> tooltipsBefore = ReadTooltipTexts();

    GetLocalTime(&m_started);
    const bool started = program.StartAndWaitForWindow();
    std::wstring failedTip;
    const bool kept = started && WaitUntil([&] {
        return !(failedTip = FindNewTooltipEndingIn(tooltipsBefore, L"から記録できていません")).empty();
    });
    CloseHandle(held);
    ASSERT_TRUE(started);
    ASSERT_TRUE(kept) << "the icon's tip never said that samples wait";
    EXPECT_FALSE(Exists(program.InFolder("data"))) << "a sample went beside the executable";
    EXPECT_TRUE(ReadRecordedLines(recordFolder, m_started).empty());

    ASSERT_TRUE(SendWithDeadline(program.FindMainWindow(), WM_COMMAND, ID_MENU_EXIT, 0));
    DWORD exitCode = 1;
    ASSERT_TRUE(program.WaitForExit(exitCode));
    EXPECT_EQ(exitCode, 0u);
    const std::vector<RecordedLine> lines = ReadRecordedLines(recordFolder, m_started);
    ASSERT_EQ(lines.size(), 1u) << "the first sample, kept while the INI could not be read";
    EXPECT_EQ(lines[0].letter, 'A');
    EXPECT_LE(lines[0].minute - MinuteOfDay(m_started), 1) << "it keeps the time it was taken";
    SYSTEMTIME now;
    GetLocalTime(&now);
    const SYSTEMTIME& day = lines[0].minute < 24 * 60 ? m_started : now;
    LocalTime taken;
    taken.month = day.wMonth;
    taken.day = day.wDay;
    taken.hour = lines[0].minute / 60 % 24;
    taken.minute = lines[0].minute % 60;
    EXPECT_EQ(failedTip, Cp932ToWide(FormatRecordingFailedTip(taken))) << "the tip gives the same time";
    EXPECT_FALSE(Exists(program.InFolder("data")));
    EXPECT_EQ(ReadFileBytes(iniPath).rfind(ini, 0), 0u) << "the stored settings stay as they were";
}

TEST_F(TarveloProgramTest, SampleTakenWhileAScreenSaverRunsCarriesS)
{
    CTempFolder folder;
    // Any program started from a file whose name ends in .scr, in any case, counts as a screen
    // saver: the idle helper built beside the tests, copied under such a name, runs as one.
    CProgramDriver saver(folder.Path(), "screen_saver_helper.exe", "SAVER.SCR");
    ASSERT_TRUE(saver.Start());
    ASSERT_TRUE(WaitUntil([] { return CScreenSaverDetector().IsScreenSaverRunning(); }));
    CTempFolder programFolder;
    CProgramDriver program(programFolder.Path());

    const std::string log = StartAndWaitForFirstRecord(program);

    ExpectOneRecord(log, 'S');
}

TEST_F(TarveloProgramTest, SampleTakenWhileAProgramRunsFromAScriptsFolderCarriesA)
{
    CTempFolder folder;
    const std::string scripts = folder / "x.scripts";
    ASSERT_TRUE(CreateDirectoryA(scripts.c_str(), nullptr));
    CProgramDriver other(scripts, "screen_saver_helper.exe", "run.exe");
    ASSERT_TRUE(other.Start());
    CTempFolder programFolder;
    CProgramDriver program(programFolder.Path());

    const std::string log = StartAndWaitForFirstRecord(program);

    EXPECT_TRUE(other.IsRunning());
    ExpectOneRecord(log, 'A');
}

// Sends the program's main window the session change that Windows sends at a lock or unlock.
bool SendSessionChange(const CProgramDriver& program, WPARAM reason)
{
    DWORD session = 0;
    return ProcessIdToSessionId(program.ProcessId(), &session) &&
           SendWithDeadline(program.FindMainWindow(), WM_WTSSESSION_CHANGE, reason, session);
}

// Sends the program's main window a power event: going to sleep, or waking up.
bool SendPowerEvent(const CProgramDriver& program, WPARAM event)
{
    return SendWithDeadline(program.FindMainWindow(), WM_POWERBROADCAST, event, 0);
}

// Each report asks for a sample at once: the program records every five minutes, and the test
// is over within seconds. The lock's own sample carries the state just before it, A; the next,
// the suspend's, the locked state, S; the unlock, still asleep, S again; the wake-up A; the display
// turning off S; and the dimmed display, still in use, A.
TEST_F(TarveloProgramTest, LockedSessionAndDarkDisplayGiveTheFollowingSamplesS)
{
    CTempFolder folder;
    CProgramDriver program(folder.Path());
    ASSERT_NO_FATAL_FAILURE(StartAfterAScreenSaver(program));

    ASSERT_TRUE(SendSessionChange(program, WTS_SESSION_LOCK));
    EXPECT_EQ(WaitForLetterRuns(program, "SA"), "SA") << "locked";
    ASSERT_TRUE(SendPowerEvent(program, PBT_APMSUSPEND));
    EXPECT_EQ(WaitForLetterRuns(program, "SAS"), "SAS") << "suspended while locked";
    ASSERT_TRUE(SendSessionChange(program, WTS_SESSION_UNLOCK));
    ASSERT_TRUE(SendPowerEvent(program, PBT_APMRESUMEAUTOMATIC));
    EXPECT_EQ(WaitForLetterRuns(program, "SASA"), "SASA") << "unlocked and awake";

    ASSERT_TRUE(SendDisplayState(program.FindMainWindow(), 0));
    EXPECT_EQ(WaitForLetterRuns(program, "SASAS"), "SASAS") << "unlocked, display off";
    ASSERT_TRUE(SendDisplayState(program.FindMainWindow(), 2));
    EXPECT_EQ(WaitForLetterRuns(program, "SASASA"), "SASASA") << "unlocked, display dimmed";
}

// Going to sleep writes a sample with the state just before, A; a lock while asleep then gives S;
// the wake-up to the locked session S again; the unlock A.
TEST_F(TarveloProgramTest, SuspendAndUnlockWriteASampleAtOnce)
{
    CTempFolder folder;
    CProgramDriver program(folder.Path());
    ASSERT_NO_FATAL_FAILURE(StartAfterAScreenSaver(program));

    ASSERT_TRUE(SendPowerEvent(program, PBT_APMSUSPEND));
    EXPECT_EQ(WaitForLetterRuns(program, "SA"), "SA") << "suspended";
    ASSERT_TRUE(SendSessionChange(program, WTS_SESSION_LOCK));
    EXPECT_EQ(WaitForLetterRuns(program, "SAS"), "SAS") << "locked while asleep";
    ASSERT_TRUE(SendPowerEvent(program, PBT_APMRESUMESUSPEND));
    ASSERT_TRUE(SendSessionChange(program, WTS_SESSION_UNLOCK));
    EXPECT_EQ(WaitForLetterRuns(program, "SASA"), "SASA") << "awake and unlocked";
}

// Windows may end the process as soon as WM_ENDSESSION is answered: the sample is in the log by
// then. The program, which Wine lets run on, still ends normally afterwards.
TEST_F(TarveloProgramTest, SessionEndWritesASampleBeforeItsMessageIsAnswered)
{
    CTempFolder folder;
    CProgramDriver program(folder.Path());
    ASSERT_NO_FATAL_FAILURE(StartAfterAScreenSaver(program));
    const HWND window = program.FindMainWindow();

    ASSERT_TRUE(SendWithDeadline(window, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF));
    EXPECT_EQ(ReadLetterRuns(program), "SA");

    ASSERT_TRUE(SendWithDeadline(window, WM_COMMAND, ID_MENU_EXIT, 0));
    DWORD exitCode = 1;
    ASSERT_TRUE(program.WaitForExit(exitCode));
    EXPECT_EQ(exitCode, 0u);
}

// The record folder goes away after the first sample, as a network drive does, and comes back.
// The samples of a lock and of the end of the session are kept meanwhile: the program answers the
// end of the session only once its sample is written or kept, and so the lock's before it. The
// unlock once the folder is back writes the kept samples first, then its own. Each line's letter
// differs from the one before (the first is S, taken while a screen saver ran), so that none is
// left out as a repeat, whatever the minute. (Wine lets the program run on after the end of the
// session.)
TEST_F(TarveloProgramTest, SamplesTakenWhileTheRecordFolderIsMissingAreWrittenInOrderOnceItAppears)
{
    CTempFolder folder;
    CProgramDriver program(folder.Path());
    const std::string recordFolder = folder / "勤務表";
    const std::string movedAway = folder / "勤務表.away";
    ASSERT_TRUE(CreateDirectoryA(recordFolder.c_str(), nullptr));
    ASSERT_TRUE(
        ReplaceFileContents(program.InFolder("Tarvelo.ini"), "[SETTING]\r\nRECORD_PATH=" + recordFolder + "\r\n"));
    ASSERT_NO_FATAL_FAILURE(StartAfterAScreenSaver(program, recordFolder));

    ASSERT_TRUE(MoveFileA(recordFolder.c_str(), movedAway.c_str()));
    ASSERT_TRUE(SendSessionChange(program, WTS_SESSION_LOCK));
    ASSERT_TRUE(SendWithDeadline(program.FindMainWindow(), WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF));
    ASSERT_TRUE(MoveFileA(movedAway.c_str(), recordFolder.c_str()));
    ASSERT_TRUE(SendSessionChange(program, WTS_SESSION_UNLOCK));

    std::vector<RecordedLine> lines;
    WaitUntil([&] { return (lines = ReadRecordedLines(recordFolder, m_started)).size() >= 4; });
    std::string letters;
    for (const RecordedLine& line : lines)
        letters += line.letter;
    EXPECT_EQ(letters, "SASA") << "the first sample, the lock's and the session end's kept, the unlock's";
    SYSTEMTIME now;
    GetLocalTime(&now);
    ASSERT_FALSE(lines.empty());
    EXPECT_GE(lines.front().minute, MinuteOfDay(m_started));
    EXPECT_LE(lines.back().minute, MinuteOfDay(now) + (now.wDay != m_started.wDay ? 24 * 60 : 0));
    EXPECT_TRUE(std::is_sorted(lines.begin(), lines.end(),
                               [](const RecordedLine& a, const RecordedLine& b) { return a.minute < b.minute; }));

    ASSERT_TRUE(SendWithDeadline(program.FindMainWindow(), WM_COMMAND, ID_MENU_EXIT, 0));
    DWORD exitCode = 1;
    ASSERT_TRUE(program.WaitForExit(exitCode));
    EXPECT_EQ(exitCode, 0u);
    EXPECT_EQ(ReadRecordedLines(recordFolder, m_started), lines) << "nothing was left to write at the exit";
}

// Starts the copy and expects it to say that another runs, to end with -1 once the box is
// answered and to have written nothing.
void ExpectRefusedStart(CProgramDriver& second)
{
    ASSERT_TRUE(second.Start());
    std::vector<HWND> boxes;
    ASSERT_TRUE(WaitUntil([&] { return !(boxes = second.FindVisibleWindows(DIALOG_CLASS)).empty(); }));

    EXPECT_EQ(GetWindowTextString(boxes[0]), L"Tarvelo");
    const std::vector<std::wstring> texts = GetChildTexts(boxes[0]);
    EXPECT_NE(std::find(texts.begin(), texts.end(), L"すでに起動しています。"), texts.end());
    EXPECT_TRUE(second.IsRunning()) << "the box waits for an answer";
    ASSERT_TRUE(SendWithDeadline(GetDlgItem(boxes[0], IDOK), BM_CLICK, 0, 0));
    DWORD exitCode = 0;
    ASSERT_TRUE(second.WaitForExit(exitCode));
    EXPECT_EQ(exitCode, static_cast<DWORD>(-1));
    EXPECT_FALSE(Exists(second.InFolder("Tarvelo.ini"))) << "the refused start writes nothing";
    EXPECT_FALSE(Exists(second.InFolder("data")));
}

TEST_F(TarveloProgramTest, SecondStartSaysAlreadyRunningAndEndsWithMinusOne)
{
    CTempFolder firstFolder;
    CTempFolder secondFolder;
    CProgramDriver first(firstFolder.Path());
    CProgramDriver second(secondFolder.Path());
    ASSERT_TRUE(first.StartAndWaitForWindow());
    const HWND firstWindow = first.FindMainWindow();

    ExpectRefusedStart(second);

    EXPECT_TRUE(first.IsRunning());
    EXPECT_EQ(first.FindMainWindow(), firstWindow);
    EXPECT_TRUE(HasTrayIcon(firstWindow));
}

// A copy that holds the session's mutex but has no window yet (it is starting at the same
// instant) or no longer (it is ending) still counts as running.
TEST_F(TarveloProgramTest, StartWhileTheSessionMutexIsHeldSaysAlreadyRunning)
{
    const HANDLE mutex = CreateMutexW(nullptr, FALSE, SESSION_MUTEX_NAME);
    ASSERT_NE(mutex, nullptr);
    CTempFolder folder;
    CProgramDriver program(folder.Path());

    ExpectRefusedStart(program);

    CloseHandle(mutex);
}

TEST_F(TarveloProgramTest, ExitCommandEndsWithZeroAndAddsNoRecord)
{
    CTempFolder folder;
    CProgramDriver program(folder.Path());
    const std::string log = StartAndWaitForFirstRecord(program);
    ASSERT_EQ(log.size(), 7u);
    const HWND window = program.FindMainWindow();

    ASSERT_TRUE(SendWithDeadline(window, WM_COMMAND, ID_MENU_EXIT, 0));
    DWORD exitCode = 1;
    ASSERT_TRUE(program.WaitForExit(exitCode));

    EXPECT_EQ(exitCode, 0u);
    EXPECT_EQ(WaitForFirstRecord(program), log);
    EXPECT_FALSE(IsWindow(window));
}

// A click on the icon with the system's mouse input, through the shell: under Wine (without a
// notification area on the X display) the icons sit in a window of Wine's own, one child window
// each. False when that window or the icon is not there, or another window covers the icon.
bool ClickTrayIcon(DWORD down, DWORD up, POINT& at)
{
    const HWND tray = FindWindowW(nullptr, L"Wine System Tray");
    const HWND icon = tray != nullptr ? GetWindow(tray, GW_CHILD) : nullptr;
    RECT rect;
    if (icon == nullptr || !GetWindowRect(icon, &rect))
        return false;
    at = {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    return WindowFromPoint(at) == icon && ClickOnScreen(at, down, up);
}

TEST_F(TarveloProgramTest, ShellRestartBroadcastAddsTheIconAgain)
{
    CTempFolder folder;
    CProgramDriver program(folder.Path());
    ASSERT_TRUE(program.StartAndWaitForWindow());
    const HWND window = program.FindMainWindow();
    ASSERT_TRUE(WaitUntil([&] { return HasTrayIcon(window); }));
    // A restarted shell has forgotten every icon: take ours away as the restart would.
    ASSERT_TRUE(DeleteTrayIcon(window));
    ASSERT_FALSE(HasTrayIcon(window));

    PostMessageW(HWND_BROADCAST, RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);

    EXPECT_TRUE(WaitUntil([&] { return HasTrayIcon(window); }));
    // The shell has forgotten the icon's version with the icon: asked for again, the right
    // button still ends in the context-menu event that opens the menu.
    POINT at = {};
    ASSERT_TRUE(ClickTrayIcon(MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP, at));
    std::vector<HWND> menus;
    ASSERT_TRUE(WaitUntil([&] { return !(menus = program.FindVisibleWindows(MENU_CLASS)).empty(); }));
    ASSERT_TRUE(PressKeyIn(menus[0], VK_ESCAPE));
}

// Windows sends "TaskbarCreated" in more cases than a restart of the shell, and any program may
// broadcast it: the icon that still exists stays, without a word.
TEST_F(TarveloProgramTest, ShellRestartBroadcastWhileTheIconExistsKeepsItAndTheProgram)
{
    CTempFolder folder;
    CProgramDriver program(folder.Path());
    ASSERT_TRUE(program.StartAndWaitForWindow());
    const HWND window = program.FindMainWindow();
    ASSERT_TRUE(WaitUntil([&] { return HasTrayIcon(window); }));

    // Sent rather than broadcast, so that it has been handled when the call returns.
    ASSERT_TRUE(SendWithDeadline(window, RegisterWindowMessageW(L"TaskbarCreated"), 0, 0));

    EXPECT_TRUE(program.FindVisibleWindows(DIALOG_CLASS).empty());
    EXPECT_TRUE(program.IsRunning());
    EXPECT_TRUE(HasTrayIcon(window));
}

// The shell's events in the layout of NOTIFYICON_VERSION_4. The right button's release is followed
// by WM_CONTEXTMENU at the pointer, which opens the menu there; the keyboard (Shift+F10, the menu
// key) gives WM_CONTEXTMENU alone, at the icon, wherever the pointer is. Nothing else opens it.
TEST_F(TarveloProgramTest, OnlyTheContextMenuEventOpensTheMenuAtItsPointFromTheMouseOrTheKeyboard)
{
    CTempFolder folder;
    CProgramDriver program(folder.Path());
    ASSERT_TRUE(program.StartAndWaitForWindow());
    const HWND window = program.FindMainWindow();
    SetCursorPos(200, 150);

    for (const UINT event : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_RBUTTONDOWN, WM_RBUTTONUP,
                             WM_MOUSEMOVE, NIN_SELECT, NIN_KEYSELECT}) {
        program.PostTrayEvent(event, {200, 150});
        // A sent message returns only once the posted one is handled, so a menu would be open by then.
        ASSERT_TRUE(SendWithDeadline(window, WM_NULL, 0, 0));
        EXPECT_TRUE(program.FindVisibleWindows(MENU_CLASS).empty()) << "event " << event;
        EXPECT_TRUE(program.FindVisibleWindows(DIALOG_CLASS).empty()) << "event " << event;
    }

    const struct {
        const char* name;
        POINT at;
    } openings[] = {{"the mouse, at the pointer", {200, 150}}, {"the keyboard, at the icon", {330, 240}}};
    for (const auto& opening : openings) {
        program.PostTrayEvent(WM_CONTEXTMENU, opening.at);
        std::vector<HWND> menus;
        ASSERT_TRUE(WaitUntil([&] { return !(menus = program.FindVisibleWindows(MENU_CLASS)).empty(); }))
            << opening.name;
        RECT menu;
        GetWindowRect(menus[0], &menu);
        EXPECT_EQ(menu.left, opening.at.x) << opening.name;
        EXPECT_EQ(menu.top, opening.at.y) << opening.name;
        ASSERT_TRUE(PressKeyIn(menus[0], VK_ESCAPE));
        ASSERT_TRUE(WaitUntil([&] { return program.FindVisibleWindows(MENU_CLASS).empty(); })) << opening.name;
    }
}

// The shell's own events, as the program asked for them (NOTIFYICON_VERSION_4): releasing the
// right button over the icon opens the menu at the pointer, and a left click brings the dialog
// that runs to the front (the menu, left with Esc, has taken the foreground from it).
TEST_F(TarveloProgramTest, RealClicksOnTheIconOpenTheMenuAndFindTheDialog)
{
    CTempFolder folder;
    CProgramDriver program(folder.Path());
    ASSERT_TRUE(program.StartAndWaitForWindow());
    ASSERT_TRUE(WaitUntil([&] { return HasTrayIcon(program.FindMainWindow()); }));
    const HWND dialog = program.OpenDialog(ID_MENU_SETTINGS, SETTINGS_CAPTION);
    ASSERT_NE(dialog, nullptr);
    // Away from Wine's tray window, which both would cover at the top left of the screen.
    ASSERT_TRUE(SetWindowPos(dialog, nullptr, 300, 200, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE));

    POINT at = {};
    ASSERT_TRUE(ClickTrayIcon(MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP, at));
    std::vector<HWND> menus;
    ASSERT_TRUE(WaitUntil([&] { return !(menus = program.FindVisibleWindows(MENU_CLASS)).empty(); }));
    RECT menu;
    GetWindowRect(menus[0], &menu);
    EXPECT_EQ(menu.left, at.x);
    EXPECT_EQ(menu.top, at.y);
    ASSERT_TRUE(PressKeyIn(menus[0], VK_ESCAPE));
    ASSERT_TRUE(WaitUntil([&] { return program.FindVisibleWindows(MENU_CLASS).empty(); }));
    ASSERT_TRUE(SendWithDeadline(program.FindMainWindow(), WM_NULL, 0, 0));
    ASSERT_NE(GetForegroundWindow(), dialog);

    ASSERT_TRUE(ClickTrayIcon(MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, at));
    EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == dialog; }));
    EXPECT_TRUE(program.FindVisibleWindows(MENU_CLASS).empty()) << "the left button opens no menu";
}

// Waits until the window is the one the keyboard's input goes to.
bool WaitForForeground(HWND window)
{
    return WaitUntil([&] { return GetForegroundWindow() == window; });
}

// The Time Card and Settings dialogs each have a taskbar button and a place in the task switcher,
// although their owner, the hidden main window, has neither. (Their icons are tested in the
// dialogs' own tests: Wine answers WM_GETICON from another process with no icon.) The tray
// brings the one that runs to the front: a click on the icon, and the letter of either grey entry.
// A menu left with Esc does not (the foreground stays with the program's hidden window under Wine,
// where the notification area takes no focus).
TEST_F(TarveloProgramTest, ARunningDialogHasATaskbarButtonAndTheTrayBringsItForward)
{
    CTempFolder folder;
    CProgramDriver program(folder.Path());
    ASSERT_TRUE(program.StartAndWaitForWindow());
    const HWND window = program.FindMainWindow();
    const struct {
        UINT command;
        const wchar_t* caption;
    } dialogs[] = {{ID_MENU_TIMECARD, TIME_CARD_CAPTION}, {ID_MENU_SETTINGS, SETTINGS_CAPTION}};
    for (const auto& d : dialogs) {
        const HWND dialog = program.OpenDialog(d.command, d.caption);
        ASSERT_NE(dialog, nullptr);
        const LONG style = GetWindowLongW(dialog, GWL_EXSTYLE);
        EXPECT_NE(style & WS_EX_APPWINDOW, 0) << d.command;
        EXPECT_EQ(style & WS_EX_TOOLWINDOW, 0) << d.command;
        ASSERT_TRUE(WaitForForeground(dialog));

        const auto leaveTheMenuWithEsc = [&] {
            const HWND menu = program.OpenTrayMenu();
            ASSERT_NE(menu, nullptr);
            ASSERT_TRUE(PressKeyIn(menu, VK_ESCAPE));
            ASSERT_TRUE(WaitUntil([&] { return program.FindVisibleWindows(MENU_CLASS).empty(); }));
            ASSERT_TRUE(SendWithDeadline(window, WM_NULL, 0, 0));
            EXPECT_NE(GetForegroundWindow(), dialog) << d.command;
        };
        for (const wchar_t letter : {L'c', L's'}) {
            ASSERT_NO_FATAL_FAILURE(leaveTheMenuWithEsc());
            const HWND menu = program.OpenTrayMenu();
            ASSERT_NE(menu, nullptr);
            ASSERT_TRUE(PostMessageW(menu, WM_CHAR, letter, 0));
            EXPECT_TRUE(WaitForForeground(dialog)) << d.command << " letter " << static_cast<char>(letter);
        }
        ASSERT_NO_FATAL_FAILURE(leaveTheMenuWithEsc());
        program.PostTrayEvent(NIN_SELECT, {330, 240});
        EXPECT_TRUE(WaitForForeground(dialog)) << d.command;
        EXPECT_EQ(program.FindVisibleWindows(DIALOG_CLASS), std::vector<HWND>{dialog}) << d.command;

        PostMessageW(dialog, WM_CLOSE, 0, 0);
        ASSERT_TRUE(WaitUntil([&] { return program.FindVisibleWindows(DIALOG_CLASS).empty(); }));
    }
}

// The entry is checked while the shortcut starts this copy, and choosing it turns that around: a
// shortcut left by a copy in another folder is replaced, and the second choice removes ours.
TEST_F(TarveloProgramTest, StartWithWindowsEntryCreatesAndRemovesTheStartupShortcut)
{
    const std::wstring link = GetStartupLinkPath();
    ASSERT_FALSE(link.empty());
    CTempFolder folder;
    CProgramDriver program(folder.Path());
    ASSERT_TRUE(program.StartAndWaitForWindow());
    ASSERT_TRUE(CStartupShortcut(link, L"C:\\Old\\Tarvelo.exe").Set(true));
    const CStartupShortcut shortcut(link, Cp932ToWide(program.InFolder("Tarvelo.exe")));
    ASSERT_EQ(shortcut.ReadState().target, StartupShortcutTarget::Elsewhere);

    ASSERT_TRUE(program.ChooseFromTrayMenu(L'w'));
    EXPECT_EQ(shortcut.ReadState().target, StartupShortcutTarget::ThisProgram);

    ASSERT_TRUE(program.ChooseFromTrayMenu(L'w'));
    EXPECT_EQ(GetFileAttributesW(link.c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(program.FindVisibleWindows(DIALOG_CLASS).empty()) << "no error was shown";
    DeleteFileW(link.c_str());
}

// Stands in for Settings: while it lives, opening an ms-settings: address writes the address into
// a file, through a handler of the scheme registered in the test's Wine prefix (Wine 8 reads the
// handlers of HKEY_CLASSES_ROOT only, not the user's own).
class CSettingsStandIn {
public:
    explicit CSettingsStandIn(const std::string& outputPath)
    {
        const std::wstring command =
            L"cmd.exe /c echo %1> \"" + Cp932ToWide(outputPath) + L"\"";
        m_bReady = SetString(kSchemeKey, nullptr, L"URL:ms-settings") &&
                   SetString(kSchemeKey, L"URL Protocol", L"") &&
                   SetString(std::wstring(kSchemeKey) + L"\\shell\\open\\command", nullptr, command);
    }
    ~CSettingsStandIn() { RegDeleteTreeW(HKEY_CLASSES_ROOT, kSchemeKey); }
    CSettingsStandIn(const CSettingsStandIn&) = delete;
    CSettingsStandIn& operator=(const CSettingsStandIn&) = delete;

    bool IsReady() const { return m_bReady; }

private:
    static constexpr wchar_t kSchemeKey[] = L"ms-settings";

    static bool SetString(const std::wstring& key, const wchar_t* name, const std::wstring& value)
    {
        return RegSetKeyValueW(HKEY_CLASSES_ROOT, key.c_str(), name, REG_SZ, value.c_str(),
                               static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
    }

    bool m_bReady = false;
};

// Task Manager has turned the shortcut off and left it in place, keeping that under the
// shortcut's name. Choosing the entry then writes nothing and removes nothing: it says that
// Windows keeps the entry off and opens Settings' Startup page; the program never writes the
// state itself.
TEST_F(TarveloProgramTest, StartWithWindowsEntryTurnedOffInWindowsSaysSoAndOpensSettings)
{
    const std::wstring link = GetStartupLinkPath();
    ASSERT_FALSE(link.empty());
    const wchar_t approvedKey[] =
        L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\StartupApproved\\StartupFolder";
    const BYTE off[] = {0x03, 0, 0, 0, 0x17, 0x79, 0xBD, 0x01, 0x17, 0xD9, 0xD1, 0x01};
    // Whatever the test's end, the state and the shortcut go, so that no other test meets them.
    const std::unique_ptr<const wchar_t, void (*)(const wchar_t*)> cleanUp(approvedKey, [](const wchar_t* key) {
        RegDeleteKeyValueW(HKEY_CURRENT_USER, key, L"Tarvelo.lnk");
        DeleteFileW(GetStartupLinkPath().c_str());
    });
    ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, approvedKey, L"Tarvelo.lnk", REG_BINARY, off, sizeof off),
              ERROR_SUCCESS);
    CTempFolder folder;
    CProgramDriver program(folder.Path());
    const CSettingsStandIn settings(folder / "opened.txt");
    ASSERT_TRUE(settings.IsReady());
    ASSERT_TRUE(program.StartAndWaitForWindow());
    const CStartupShortcut shortcut(link, Cp932ToWide(program.InFolder("Tarvelo.exe")));
    ASSERT_TRUE(shortcut.Set(true));

    // Posted: the handler waits in the message box until it is answered.
    PostMessageW(program.FindMainWindow(), WM_COMMAND, ID_MENU_STARTUP, 0);
    const HWND box = program.WaitForDialog(L"Tarvelo");
    ASSERT_NE(box, nullptr);
    const std::vector<std::wstring> texts = GetChildTexts(box);
    EXPECT_NE(std::find(texts.begin(), texts.end(), Cp932ToWide(kStartupTurnedOffText)), texts.end());
    EXPECT_EQ(ReadFileBytes(folder / "opened.txt"), "") << "Settings opens once the message is read";
    ASSERT_TRUE(SendWithDeadline(GetDlgItem(box, IDOK), BM_CLICK, 0, 0));

    std::string opened;
    EXPECT_TRUE(WaitUntil([&] { return !(opened = ReadFileBytes(folder / "opened.txt")).empty(); }));
    EXPECT_EQ(opened, "ms-settings:startupapps\r\n");
    EXPECT_EQ(shortcut.ReadState().target, StartupShortcutTarget::ThisProgram) << "the shortcut stays";
    BYTE kept[16] = {};
    DWORD size = sizeof kept;
    EXPECT_EQ(RegGetValueW(HKEY_CURRENT_USER, approvedKey, L"Tarvelo.lnk", RRF_RT_REG_BINARY, nullptr, kept, &size),
              ERROR_SUCCESS);
    EXPECT_EQ(std::vector<BYTE>(kept, kept + size), std::vector<BYTE>(off, off + sizeof off));
}

TEST_F(TarveloProgramTest, AboutChosenTwiceShowsOneBoxWithTheVersionAndFocusesIt)
{
    CTempFolder folder;
    CProgramDriver program(folder.Path());
    ASSERT_TRUE(program.StartAndWaitForWindow());
    const HWND window = program.FindMainWindow();

    PostMessageW(window, WM_COMMAND, ID_MENU_ABOUT, 0);
    std::vector<HWND> boxes;
    ASSERT_TRUE(WaitUntil([&] { return !(boxes = program.FindVisibleWindows(DIALOG_CLASS)).empty(); }));
    const HWND about = boxes[0];
    PostMessageW(window, WM_COMMAND, ID_MENU_ABOUT, 0);
    ASSERT_TRUE(SendWithDeadline(window, WM_NULL, 0, 0));

    EXPECT_EQ(program.FindVisibleWindows(DIALOG_CLASS), std::vector<HWND>{about});
    EXPECT_EQ(GetWindowTextString(about), L"Tarvelo");
    const std::vector<std::wstring> texts = GetChildTexts(about);
    EXPECT_NE(std::find(texts.begin(), texts.end(), L"Tarvelo Version 1.0.3"), texts.end());
    GUITHREADINFO thread = {};
    thread.cbSize = sizeof thread;
    ASSERT_TRUE(GetGUIThreadInfo(GetWindowThreadProcessId(about, nullptr), &thread));
    EXPECT_EQ(thread.hwndActive, about);

    // Ending the program while the box is open takes the box with it.
    PostMessageW(window, WM_COMMAND, ID_MENU_EXIT, 0);
    DWORD exitCode = 1;
    ASSERT_TRUE(program.WaitForExit(exitCode));
    EXPECT_EQ(exitCode, 0u);
}

}  // namespace
