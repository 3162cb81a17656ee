// The Time Card dialog of the real Tarvelo.exe, opened by its tray command and driven from outside
// over a small record folder: the list view is read through memory lent in the program's process,
// a row is clicked with the system's mouse input, and the month's file is checked byte for byte.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "res/resource.h"
#include "tests/program_driver_win32.h"
#include "tests/temp_folder.h"

namespace {

// February 2008: 29 days, the 1st a Friday.
constexpr int FEBRUARY_DAYS = 29;
const wchar_t* const WEEKDAYS[] = {L"金", L"土", L"日", L"月", L"火", L"水", L"木"};

std::vector<std::wstring> FebruaryRow(int day, std::vector<std::wstring> times, const wchar_t* remarks)
{
    wchar_t date[32];
    std::swprintf(date, 32, L"02月%02d日(%ls)", day, WEEKDAYS[(day - 1) % 7]);
    std::vector<std::wstring> row{date};
    row.insert(row.end(), times.begin(), times.end());
    row.push_back(remarks);
    return row;
}

std::string FebruaryLine(int day, const std::string& fields)
{
    char date[16];
    std::snprintf(date, sizeof date, "2008/02/%02d", day);
    return date + fields + "\r\n";
}

class TarveloTimeCardTest : public testing::Test {
protected:
    void SetUp() override
    {
        KillRunningPrograms();
        // The second byte of 表 is 0x5C, a backslash: the path must survive the INI and the program.
        m_recordFolder = m_folder / "勤務表";
        const std::string& record = m_recordFolder;
        WriteTestFile(m_program.InFolder("Tarvelo.ini"),
                      "[SETTING]\r\nRECORD_PATH=" + record + "\r\nSHOW_THIS_MONTH=0\r\n"
                      "[DEFAULT]\r\nWORK_START_HHMM=08:45\r\nWORK_END_HHMM=17:15\r\n");
        ASSERT_TRUE(CreateFolder(record));
        ASSERT_TRUE(CreateFolder(record + "\\data"));
        ASSERT_TRUE(CreateFolder(record + "\\data\\200801"));
        ASSERT_TRUE(CreateFolder(record + "\\data\\200802"));
        WriteTestFile(record + "\\data\\200802\\0204.log", "0855S\r\n0900A\r\n1230A\r\n1800S\r\n");
        // One line per day from the 1st: a line's place, not its date, gives its day.
        std::string timeCard;
        for (int day = 1; day <= 4; ++day)
            timeCard += FebruaryLine(day, "\t\t\t\t\t\t\t");
        WriteTestFile(record + "\\data\\200802.tsv", timeCard + FebruaryLine(5, "\t08:50\t17:00\t\t\t\t\t出張"));
        m_timeCardPath = record + "\\data\\200802.tsv";
        ASSERT_TRUE(m_program.StartAndWaitForWindow());
    }

    // Opens the dialog by the tray command; null when it does not appear.
    HWND OpenTimeCard() { return m_program.OpenDialog(ID_MENU_TIMECARD, TIME_CARD_CAPTION); }

    // Picks February 2008 in the month combo and presses 読込. (The program records into the same
    // folder, so the current month is listed too.)
    static bool LoadFebruary(HWND dialog) { return LoadMonthInTimeCard(dialog, L"2008年02月"); }

    CTempFolder m_folder;
    CProgramDriver m_program{m_folder.Path()};
    std::string m_recordFolder;
    std::string m_timeCardPath;
};

bool IsItemEnabled(HWND dialog, int id)
{
    return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE;
}

void ClickItem(HWND dialog, int id)
{
    ASSERT_TRUE(SendWithDeadline(GetDlgItem(dialog, id), BM_CLICK, 0, 0)) << id;
}

std::wstring ItemText(HWND dialog, int id)
{
    return GetWindowTextString(GetDlgItem(dialog, id));
}

// Waits until the panel names the day whose label starts with date, then until the dialog has
// finished with the input that brought it there: the date is only the first text the panel sets,
// and a message sent to the dialog is handled only once its thread is back in its message loop.
bool WaitForPanel(HWND dialog, const std::wstring& date)
{
    return WaitUntil([&] { return ItemText(dialog, IDC_EDIT_DATE).rfind(date, 0) == 0; }) &&
           SendWithDeadline(dialog, WM_NULL, 0, 0);
}

// Clicks the row with the system's mouse input, at its date.
bool ClickRow(const CRemoteListView& list, int row)
{
    RECT rect;
    return list.ScrollIntoView(row) && list.GetItemScreenRect(row, rect) &&
           ClickOnScreen({rect.left + 20, (rect.top + rect.bottom) / 2});
}

HWND GetFocusOf(HWND dialog)
{
    GUITHREADINFO thread = {};
    thread.cbSize = sizeof thread;
    return GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &thread) ? thread.hwndFocus : nullptr;
}

// The pickers and the six time buttons.
const int TIME_CONTROLS[] = {IDC_CLOCK_IN,           IDC_CLOCK_OUT,         IDC_SET_CLOCK_IN_DEFAULT,
                             IDC_SET_CLOCK_IN_STARTUP, IDC_SET_CLOCK_IN_START, IDC_SET_CLOCK_OUT_DEFAULT,
                             IDC_SET_CLOCK_OUT_STOP,   IDC_SET_CLOCK_OUT_END};

TEST_F(TarveloTimeCardTest, OpensFromTheTrayWithItsEntriesGreyListsEditsAndSavesAMonth)
{
    const HWND dialog = OpenTimeCard();
    ASSERT_NE(dialog, nullptr);
    // Neither dialog can be opened from the tray meanwhile.
    ASSERT_TRUE(m_program.ChooseFromTrayMenu(L'c'));
    ASSERT_TRUE(m_program.ChooseFromTrayMenu(L's'));
    EXPECT_EQ(m_program.FindVisibleWindows(L"#32770"), std::vector<HWND>{dialog});

    ASSERT_TRUE(LoadFebruary(dialog));
    const CRemoteListView list(GetDlgItem(dialog, IDC_LIST_DAYS));
    ASSERT_TRUE(list.IsReady());
    // The 4th from its log, 09:00 to 12:30; the 5th from the file, 08:50 to 17:00 less the
    // hour's break: 7:10, within the standard day of 08:45 to 17:15.
    EXPECT_EQ(ItemText(dialog, IDC_STATIC_TOTALS), L"出勤日数 2日　実働 10:40　所定外 0:00　休日労働 0:00　乖離日数 0日");

    ASSERT_EQ(list.GetItemCount(), 31);
    for (int row = 0; row < 31; ++row) {
        const int day = row + 1;
        std::vector<std::wstring> expected(8);
        if (day == 4)
            expected = FebruaryRow(day, {L"09:00", L"12:30", L"08:55", L"09:00", L"12:30", L"18:00"}, L"");
        else if (day == 5)
            expected = FebruaryRow(day, {L"08:50", L"17:00", L"", L"", L"", L""}, L"出張");
        else if (day <= FEBRUARY_DAYS)
            expected = FebruaryRow(day, {L"", L"", L"", L"", L"", L""}, L"");
        for (int column = 0; column < 8; ++column)
            EXPECT_EQ(list.GetItemText(row, column), expected[column]) << "row " << row << " column " << column;
    }

    ASSERT_TRUE(ClickRow(list, 3));
    ASSERT_TRUE(WaitForPanel(dialog, L"02月04日(月)"));
    EXPECT_FALSE(IsItemEnabled(dialog, IDC_BUTTON_APPLY));

    ClickItem(dialog, IDC_SET_CLOCK_IN_DEFAULT);
    ClickItem(dialog, IDC_SET_CLOCK_OUT_DEFAULT);
    ASSERT_TRUE(SendWithDeadline(GetDlgItem(dialog, IDC_EDIT_REMARKS), WM_SETTEXT, 0,
                                 reinterpret_cast<LPARAM>(L"在宅勤務")));
    ASSERT_TRUE(IsItemEnabled(dialog, IDC_BUTTON_APPLY));
    ClickItem(dialog, IDC_BUTTON_APPLY);
    EXPECT_EQ(list.GetItemText(3, 1), L"08:45");
    EXPECT_EQ(list.GetItemText(3, 2), L"17:15");
    EXPECT_EQ(list.GetItemText(3, 7), L"在宅勤務");
    ASSERT_TRUE(IsItemEnabled(dialog, IDC_BUTTON_SAVE));
    // 7:30 now on the 4th, whose clock-out lies far from its log's 12:30 stop.
    EXPECT_EQ(ItemText(dialog, IDC_STATIC_TOTALS), L"出勤日数 2日　実働 14:40　所定外 0:00　休日労働 0:00　乖離日数 1日");

    ClickItem(dialog, IDC_BUTTON_SAVE);
    EXPECT_FALSE(IsItemEnabled(dialog, IDC_BUTTON_SAVE));
    EXPECT_FALSE(IsItemEnabled(dialog, IDC_BUTTON_CANCEL_UPDATES));
    std::string expectedFile;
    for (int day = 1; day <= FEBRUARY_DAYS; ++day) {
        if (day == 4)
            expectedFile += FebruaryLine(day, "\t08:45\t17:15\t08:55\t09:00\t12:30\t18:00\t在宅勤務");
        else if (day == 5)
            expectedFile += FebruaryLine(day, "\t08:50\t17:00\t\t\t\t\t出張");
        else
            expectedFile += FebruaryLine(day, "\t\t\t\t\t\t\t");
    }
    EXPECT_EQ(ReadFileBytes(m_timeCardPath), expectedFile);

    ClickItem(dialog, IDC_BUTTON_CLOSE);
    ASSERT_TRUE(WaitUntil([&] { return m_program.FindVisibleWindows(L"#32770").empty(); }));
    EXPECT_TRUE(m_program.IsRunning());
    ASSERT_TRUE(m_program.ChooseFromTrayMenu(L's'));
    EXPECT_NE(m_program.FindDialog(SETTINGS_CAPTION), nullptr) << "the entries are enabled again";
}

TEST_F(TarveloTimeCardTest, EnterOnTheListBringsTheSelectedRowIntoThePanel)
{
    const HWND dialog = OpenTimeCard();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(LoadFebruary(dialog));
    const HWND listWindow = GetDlgItem(dialog, IDC_LIST_DAYS);
    ASSERT_TRUE(CRemoteListView(listWindow).SelectRow(4));
    ASSERT_TRUE(SendWithDeadline(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(listWindow), TRUE));

    PostMessageW(listWindow, WM_KEYDOWN, VK_RETURN, 0);

    ASSERT_TRUE(WaitForPanel(dialog, L"02月05日(火)"));
    EXPECT_EQ(ItemText(dialog, IDC_EDIT_REMARKS), L"出張");
    EXPECT_EQ(GetFocusOf(dialog), GetDlgItem(dialog, IDC_CLOCK_IN));
    EXPECT_FALSE(IsItemEnabled(dialog, IDC_BUTTON_APPLY));
    EXPECT_EQ(m_program.FindVisibleWindows(L"#32770"), std::vector<HWND>{dialog}) << "Enter does not end it";
}

TEST_F(TarveloTimeCardTest, ArrowKeysCarryThePanelAndSaveTakesAnEditNotYetApplied)
{
    const HWND dialog = OpenTimeCard();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(LoadFebruary(dialog));
    const HWND listWindow = GetDlgItem(dialog, IDC_LIST_DAYS);
    const CRemoteListView list(listWindow);
    ASSERT_TRUE(list.IsReady());
    ASSERT_TRUE(ClickRow(list, 3));
    ASSERT_TRUE(WaitForPanel(dialog, L"02月04日(月)"));

    // ↓ brings the next day into the panel, and 反映 writes that day, its times as they were.
    ASSERT_TRUE(PressKeyIn(listWindow, VK_DOWN));
    ASSERT_TRUE(WaitForPanel(dialog, L"02月05日(火)"));
    EXPECT_EQ(ItemText(dialog, IDC_EDIT_REMARKS), L"出張");
    ASSERT_TRUE(SendWithDeadline(GetDlgItem(dialog, IDC_EDIT_REMARKS), WM_SETTEXT, 0,
                                 reinterpret_cast<LPARAM>(L"直行")));
    ClickItem(dialog, IDC_BUTTON_APPLY);
    EXPECT_EQ(list.GetItemText(4, 7), L"直行");
    EXPECT_EQ(list.GetItemText(4, 1), L"08:50");
    EXPECT_EQ(list.GetItemText(4, 2), L"17:00");
    EXPECT_EQ(list.GetItemText(3, 1), L"09:00");
    EXPECT_EQ(list.GetItemText(3, 7), L"");
    // The focus is back on the list: ↓ goes on to the next day.
    EXPECT_EQ(GetFocusOf(dialog), listWindow);
    ASSERT_TRUE(PressKeyIn(listWindow, VK_DOWN));
    ASSERT_TRUE(WaitForPanel(dialog, L"02月06日(水)"));

    // 保存 with an edit that 反映 has not taken saves it too.
    ASSERT_TRUE(SendWithDeadline(GetDlgItem(dialog, IDC_EDIT_REMARKS), WM_SETTEXT, 0,
                                 reinterpret_cast<LPARAM>(L"在宅")));
    ASSERT_TRUE(IsItemEnabled(dialog, IDC_BUTTON_APPLY));
    ClickItem(dialog, IDC_BUTTON_SAVE);
    EXPECT_FALSE(IsItemEnabled(dialog, IDC_BUTTON_APPLY));
    EXPECT_FALSE(IsItemEnabled(dialog, IDC_BUTTON_SAVE));
    EXPECT_EQ(list.GetItemText(5, 7), L"在宅");
    const std::string file = ReadFileBytes(m_timeCardPath);
    EXPECT_NE(file.find(FebruaryLine(5, "\t08:50\t17:00\t\t\t\t\t直行")), std::string::npos) << file;
    EXPECT_NE(file.find(FebruaryLine(6, "\t\t\t\t\t\t\t在宅")), std::string::npos) << file;
}

TEST_F(TarveloTimeCardTest, OnTodaysRowThePickersAndTimeButtonsAreDisabled)
{
    SYSTEMTIME today = {};
    GetLocalTime(&today);
    wchar_t label[16];
    std::swprintf(label, 16, L"%04d年%02d月", today.wYear, today.wMonth);
    wchar_t date[16];
    std::swprintf(date, 16, L"%02d月%02d日", today.wMonth, today.wDay);
    char folder[16];
    std::snprintf(folder, sizeof folder, "%04d%02d", today.wYear, today.wMonth);
    // The program may not have recorded yet: the month must be listed all the same.
    CreateFolder(m_recordFolder + "\\data\\" + folder);

    const HWND dialog = OpenTimeCard();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(LoadMonthInTimeCard(dialog, label));
    const CRemoteListView list(GetDlgItem(dialog, IDC_LIST_DAYS));
    ASSERT_TRUE(list.IsReady());
    ASSERT_TRUE(ClickRow(list, today.wDay - 1));
    ASSERT_TRUE(WaitForPanel(dialog, date));
    for (const int id : TIME_CONTROLS)
        EXPECT_FALSE(IsItemEnabled(dialog, id)) << id;
    EXPECT_TRUE(IsItemEnabled(dialog, IDC_EDIT_REMARKS));

    // A past day has them all again.
    ASSERT_TRUE(LoadFebruary(dialog));
    ASSERT_TRUE(ClickRow(list, 3));
    ASSERT_TRUE(WaitForPanel(dialog, L"02月04日(月)"));
    for (const int id : TIME_CONTROLS)
        EXPECT_TRUE(IsItemEnabled(dialog, id)) << id;
}

// The message box of this copy that asks the question, once it shows; null when it does not.
HWND WaitForQuestion(const CProgramDriver& program, const wchar_t* question)
{
    HWND found = nullptr;
    WaitUntil([&] {
        for (const HWND box : program.FindVisibleWindows(L"#32770")) {
            const std::vector<std::wstring> texts = GetChildTexts(box);
            if (std::find(texts.begin(), texts.end(), question) != texts.end())
                found = box;
        }
        return found != nullptr;
    });
    return found;
}

TEST_F(TarveloTimeCardTest, ExitWithAnAppliedChangeAsksCancelKeepsTheProgramAndYesWritesTheFile)
{
    const HWND dialog = OpenTimeCard();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(LoadFebruary(dialog));
    const CRemoteListView list(GetDlgItem(dialog, IDC_LIST_DAYS));
    ASSERT_TRUE(list.IsReady());
    ASSERT_TRUE(ClickRow(list, 4));
    ASSERT_TRUE(WaitUntil([&] { return ItemText(dialog, IDC_EDIT_DATE) == L"02月05日(火)"; }));
    ASSERT_TRUE(SendWithDeadline(GetDlgItem(dialog, IDC_EDIT_REMARKS), WM_SETTEXT, 0,
                                 reinterpret_cast<LPARAM>(L"直行")));
    ClickItem(dialog, IDC_BUTTON_APPLY);
    ASSERT_TRUE(IsItemEnabled(dialog, IDC_BUTTON_SAVE));
    const std::string before = ReadFileBytes(m_timeCardPath);

    // キャンセル: the program, the dialog and the change stay.
    PostMessageW(m_program.FindMainWindow(), WM_COMMAND, ID_MENU_EXIT, 0);
    HWND question = WaitForQuestion(m_program, L"更新内容を保存しますか？");
    ASSERT_NE(question, nullptr);
    ClickItem(question, IDCANCEL);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(question); }));
    ASSERT_TRUE(SendWithDeadline(m_program.FindMainWindow(), WM_NULL, 0, 0));
    EXPECT_TRUE(m_program.IsRunning());
    EXPECT_EQ(m_program.FindVisibleWindows(L"#32770"), std::vector<HWND>{dialog});
    EXPECT_TRUE(IsItemEnabled(dialog, IDC_BUTTON_SAVE));
    EXPECT_EQ(ReadFileBytes(m_timeCardPath), before);

    // はい: the change is saved and the program ends as 終了 asked.
    PostMessageW(m_program.FindMainWindow(), WM_COMMAND, ID_MENU_EXIT, 0);
    question = WaitForQuestion(m_program, L"更新内容を保存しますか？");
    ASSERT_NE(question, nullptr);
    ClickItem(question, IDYES);
    DWORD exitCode = 1;
    ASSERT_TRUE(m_program.WaitForExit(exitCode));
    EXPECT_EQ(exitCode, 0u);
    const std::string file = ReadFileBytes(m_timeCardPath);
    EXPECT_NE(file.find(FebruaryLine(5, "\t08:50\t17:00\t\t\t\t\t直行")), std::string::npos) << file;
}

}  // namespace
