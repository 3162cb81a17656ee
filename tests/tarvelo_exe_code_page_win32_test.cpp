// The real Tarvelo.exe in folders named in Japanese, and in one that code page 932 cannot write.
// Its paths are code page 932 whatever the system's ANSI code page is: the ctest entry
// TarveloOnAWesternCodePage.UnderWine (tests/CMakeLists.txt) runs these tests again where that
// code page is 1252, and names the code page it expects in TARVELO_ANSI_CODE_PAGE.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/code_page.h"
#include "platform/file_system.h"
#include "platform/text_win32.h"
#include "res/resource.h"
#include "tests/program_driver_win32.h"
#include "tests/temp_folder.h"

namespace {

const wchar_t DIALOG_CLASS[] = L"#32770";

class TarveloCodePageTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The ctest entry under another locale says which code page it set up: make sure the
        // program really meets it, or the test would prove nothing there.
        if (const char* expected = std::getenv("TARVELO_ANSI_CODE_PAGE")) {
            ASSERT_EQ(GetACP(), static_cast<UINT>(std::atoi(expected)));
        }
        KillRunningPrograms();
    }

    // The lines recorded since the start, in the start's day's log and today's (should midnight
    // fall between).
    std::string ReadLogs(const std::string& recordFolder) const
    {
        SYSTEMTIME now;
        GetLocalTime(&now);
        std::string logs = ReadFileBytes(MakeDayLogPath(recordFolder, m_started));
        if (now.wDay != m_started.wDay)
            logs += ReadFileBytes(MakeDayLogPath(recordFolder, now));
        return logs;
    }

    // Waits until that many lines are recorded; returns the logs as last read.
    std::string WaitForLines(const std::string& recordFolder, size_t lines) const
    {
        constexpr size_t kLineSize = 7;  // HHMM, the letter, CR LF
        std::string logs;
        WaitUntil([&] { return (logs = ReadLogs(recordFolder)).size() >= lines * kLineSize; });
        return logs;
    }

    // Expects a refused start: the message in an exclamation box titled Tarvelo, exit code -1
    // once it is answered, and nothing written beside the program or under recordFolder.
    void ExpectRefusedStart(CProgramDriver& program, const std::wstring& message, const std::string& recordFolder)
    {
        ASSERT_TRUE(program.Start());
        std::vector<HWND> boxes;
        ASSERT_TRUE(WaitUntil([&] { return !(boxes = program.FindVisibleWindows(DIALOG_CLASS)).empty(); }));
        EXPECT_EQ(GetWindowTextString(boxes[0]), L"Tarvelo");
        const std::vector<std::wstring> texts = GetChildTexts(boxes[0]);
        EXPECT_NE(std::find(texts.begin(), texts.end(), message), texts.end()) << "the box says why";
        EXPECT_EQ(program.FindMainWindow(), nullptr) << "no tray icon";
        ASSERT_TRUE(SendWithDeadline(GetDlgItem(boxes[0], IDOK), BM_CLICK, 0, 0));
        DWORD exitCode = 0;
        ASSERT_TRUE(program.WaitForExit(exitCode));
        EXPECT_EQ(exitCode, static_cast<DWORD>(-1));
        EXPECT_TRUE(ListFolderNames(recordFolder).empty()) << "no data folder";
    }

    SYSTEMTIME m_started = {};
};

TEST_F(TarveloCodePageTest, RecordsIntoJapaneseFoldersAcrossARestartAndTheTimeCardLoadsTheMonth)
{
    CTempFolder temp;
    const std::string programFolder = temp / "勤怠";
    const std::string recordFolder = temp / "タイムカード";
    ASSERT_TRUE(CreateFolder(programFolder));
    ASSERT_TRUE(CreateFolder(recordFolder));
    const std::string ini = "[SETTING]\r\nRECORD_PATH=" + recordFolder + "\r\n";
    WriteTestFile(programFolder + "\\Tarvelo.ini", ini);
    CProgramDriver program(programFolder);

    GetLocalTime(&m_started);
    ASSERT_TRUE(program.StartAndWaitForWindow());
    ASSERT_EQ(WaitForLines(recordFolder, 1).size(), 7u);
    ASSERT_TRUE(SendWithDeadline(program.FindMainWindow(), WM_COMMAND, ID_MENU_EXIT, 0));
    DWORD exitCode = 1;
    ASSERT_TRUE(program.WaitForExit(exitCode));
    EXPECT_EQ(exitCode, 0u);

    // The folder stored at the first start is read back in the same encoding at the second.
    ASSERT_TRUE(program.StartAndWaitForWindow());
    const std::string logs = WaitForLines(recordFolder, 2);
    ASSERT_EQ(logs.size(), 14u) << logs;
    const std::string written = ReadFileBytes(program.InFolder("Tarvelo.ini"));
    EXPECT_EQ(written.rfind(ini, 0), 0u) << written;
    EXPECT_EQ(ListFolderNames(programFolder), std::vector<std::string>{}) << "nothing recorded beside the program";

    const HWND dialog = program.OpenDialog(ID_MENU_TIMECARD, TIME_CARD_CAPTION);
    ASSERT_NE(dialog, nullptr);
    wchar_t label[16];
    std::swprintf(label, 16, L"%04u年%02u月", m_started.wYear, m_started.wMonth);
    ASSERT_TRUE(LoadMonthInTimeCard(dialog, label)) << "the month is listed";
    const CRemoteListView list(GetDlgItem(dialog, IDC_LIST_DAYS));
    ASSERT_TRUE(list.IsReady());
    // 起動, the day's first line, as the list shows it.
    const std::wstring firstLine = Cp932ToWide(logs.substr(0, 2) + ":" + logs.substr(2, 2));
    EXPECT_EQ(list.GetItemText(m_started.wDay - 1, 3), firstLine);
}

TEST_F(TarveloCodePageTest, AProgramFolderThatCodePage932CannotWriteIsSaidAtStartUp)
{
    CTempFolder temp;
    // Łódź: no character of it but the d has a form in code page 932.
    const std::wstring folder = Cp932ToWide(temp.Path()) + L"\\\u0141\u00F3d\u017A";
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
    CProgramDriver program(folder);

    ExpectRefusedStart(program, L"プログラムのフォルダー名に使えない文字が含まれているため、起動できません。",
                       temp.Path());
    // Only the folder made above and its copy of the program.
    WIN32_FIND_DATAW entry;
    const HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &entry);
    ASSERT_NE(search, INVALID_HANDLE_VALUE);
    std::vector<std::wstring> names;
    do
        names.push_back(entry.cFileName);
    while (FindNextFileW(search, &entry));
    FindClose(search);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::wstring>{L".", L"..", L"Tarvelo.exe"}));
}

// Notepad saves UTF-8: a record folder named there with a character code page 932 lacks reaches
// the program as "?", a folder no record may go to.
TEST_F(TarveloCodePageTest, ARecordFolderThatCodePage932CannotWriteIsSaidAtStartUp)
{
    CTempFolder temp;
    const std::string programFolder = temp / "勤怠";
    ASSERT_TRUE(CreateFolder(programFolder));
    const std::string ini = "[SETTING]\r\nRECORD_PATH=" + Cp932ToUtf8(temp.Path()) + "\\\xC5\x81\xC3\xB3" "d\xC5\xBA\r\n";
    WriteTestFile(programFolder + "\\Tarvelo.ini", ini);
    CProgramDriver program(programFolder);

    ExpectRefusedStart(program, L"記録フォルダー(RECORD_PATH)の名前に使えない文字が含まれているため、起動できません。",
                       programFolder);
    EXPECT_EQ(ReadFileBytes(program.InFolder("Tarvelo.ini")), ini) << "the INI is left as it was";
    EXPECT_EQ(ListFolderNames(temp.Path()), std::vector<std::string>{"勤怠"});
}

}  // namespace
