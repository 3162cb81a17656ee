// The Settings dialog of the real Tarvelo.exe, opened by its tray command and driven from outside;
// what it saved is read back from the INI file beside the program.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "res/resource.h"
#include "tests/program_driver_win32.h"
#include "tests/temp_folder.h"

namespace {

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// A number of the Settings dialog: typed out of its range it is refused with its own message and
// the file keeps the stored value; typed within it, it is saved with the other settings as they
// were.
struct NumberCase {
    const char* name;
    const char* ini;
    int control;
    const wchar_t* shown;
    const wchar_t* refused;
    const wchar_t* message;
    const char* keptLine;
    const wchar_t* accepted;
    std::vector<std::string> savedLines;
};

// GoogleTest names the case in its messages by this, not by the object's bytes.
void PrintTo(const NumberCase& c, std::ostream* out)
{
    *out << c.name;
}

class TarveloSettingsTest : public testing::TestWithParam<NumberCase> {};

TEST_P(TarveloSettingsTest, SavesATypedNumberAndRefusesOneOutOfRange)
{
    const NumberCase& c = GetParam();
    KillRunningPrograms();
    CTempFolder folder;
    CProgramDriver program(folder.Path());
    const std::string iniPath = program.InFolder("Tarvelo.ini");
    WriteTestFile(iniPath, c.ini);
    ASSERT_TRUE(program.StartAndWaitForWindow());
    const HWND dialog = program.OpenDialog(ID_MENU_SETTINGS, SETTINGS_CAPTION);
    ASSERT_NE(dialog, nullptr);
    const HWND field = GetDlgItem(dialog, c.control);
    EXPECT_EQ(GetWindowTextString(field), c.shown);
    // The time card cannot be opened meanwhile.
    ASSERT_TRUE(program.ChooseFromTrayMenu(L'c'));
    EXPECT_EQ(program.FindVisibleWindows(L"#32770"), std::vector<HWND>{dialog});

    ASSERT_TRUE(SendWithDeadline(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(c.refused)));
    // Posted: the handler waits in the message box until it is answered.
    PostMessageW(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
    const HWND box = program.WaitForDialog(L"Tarvelo");
    ASSERT_NE(box, nullptr);
    const std::vector<std::wstring> texts = GetChildTexts(box);
    EXPECT_NE(std::find(texts.begin(), texts.end(), c.message), texts.end());
    ASSERT_TRUE(SendWithDeadline(GetDlgItem(box, IDOK), BM_CLICK, 0, 0));
    ASSERT_TRUE(WaitUntil([&] { return program.FindDialog(L"Tarvelo") == nullptr; }));
    EXPECT_EQ(program.FindDialog(SETTINGS_CAPTION), dialog);
    EXPECT_TRUE(Contains(ReadFileBytes(iniPath), c.keptLine));

    ASSERT_TRUE(SendWithDeadline(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(c.accepted)));
    ASSERT_TRUE(SendWithDeadline(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0));
    ASSERT_TRUE(WaitUntil([&] { return program.FindDialog(SETTINGS_CAPTION) == nullptr; }));
    const std::string ini = ReadFileBytes(iniPath);
    for (const std::string& line : c.savedLines)
        EXPECT_TRUE(Contains(ini, line)) << line << " in " << ini;
    EXPECT_TRUE(program.IsRunning());
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, TarveloSettingsTest,
    testing::Values(
        NumberCase{"Interval",
                   "[SETTING]\r\nINTERVAL=5\r\nSHOW_THIS_MONTH=0\r\n"
                   "[DEFAULT]\r\nWORK_START_HHMM=08:05\r\nWORK_END_HHMM=17:40\r\n",
                   IDC_SETTING_EDIT_INTERVAL,
                   L"5",
                   L"45",
                   L"記録間隔には1から30までの数を入力してください。",
                   "\r\nINTERVAL=5\r\n",
                   L"12",
                   {"\r\nINTERVAL=12\r\n", "\r\nSHOW_THIS_MONTH=0\r\n", "\r\nWORK_START_HHMM=08:05\r\n",
                    "\r\nWORK_END_HHMM=17:40\r\n"}},
        NumberCase{"Break",
                   "[SETTING]\r\nINTERVAL=5\r\nSHOW_THIS_MONTH=0\r\n"
                   "[DEFAULT]\r\nWORK_START_HHMM=08:05\r\nWORK_END_HHMM=17:40\r\nBREAK_MINUTES=45\r\n",
                   IDC_SETTING_EDIT_BREAK,
                   L"45",
                   L"241",
                   L"休憩には0から240までの数を入力してください。",
                   "\r\nBREAK_MINUTES=45\r\n",
                   L"240",
                   {"\r\nBREAK_MINUTES=240\r\n", "\r\nINTERVAL=5\r\n"}}),
    [](const testing::TestParamInfo<NumberCase>& info) { return std::string(info.param.name); });

}  // namespace
