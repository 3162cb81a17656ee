// The Time Card dialog on real controls, under Wine or Windows: load a month from a fixture
// folder, read the rows back from the list view, bring a day into the panel, apply and save.
#include "ui/time_card_dlg_win32.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include "platform/file_system.h"
#include "platform/text_win32.h"
#include "res/resource.h"
#include "settings/settings.h"
#include "tests/failing_fault_report.h"
#include "tests/fixed_clock.h"
#include "tests/memory_controls.h"
#include "tests/temp_folder.h"
#include "ui/dialog_controls_win32.h"

namespace {

// Reads one cell into a 128-character buffer and converts it to CP932, so it compares with the
// narrow literals below; longer text would be cut.
std::string ListText(HWND list, int row, int column)
{
    wchar_t text[128] = {};
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = 128;
    SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    return WideToCp932(text);
}

void Click(HWND dialog, int id)
{
    // BM_CLICK acts as a user click, so the dialog gets the button's command as usual.
    SendDlgItemMessageW(dialog, id, BM_CLICK, 0, 0);
}

class TimeCardDlgWin32Test : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(CDialogControls().Load());
        // The profile sends the records to the temp folder, so each test reads and writes only its
        // own files.
        WriteTestFile(m_profile.GetPath(), "[SETTING]\r\nRECORD_PATH=" + m_temp.Path() + "\r\nSHOW_THIS_MONTH=0\r\n");
        ASSERT_TRUE(CreateFolder(m_temp / "data"));
        // The two month folders give the combo its two entries; 200806 holds no data.
        ASSERT_TRUE(CreateFolder(m_temp / "data\\200806"));
        ASSERT_TRUE(CreateFolder(m_temp / "data\\200807"));
        // The test expects the log's four times back in columns 3 to 6 in file order, with 09:00
        // and 12:30 also as the 1st's clock-in and clock-out.
        WriteTestFile(m_temp / "data\\200807\\0701.log", "0855S\r\n0900A\r\n1230A\r\n1800S\r\n");
        // The 1st is blank in the month file and the 2nd already has times and a remark, so the
        // load must fill one day from the log and keep the other.
        WriteTestFile(m_temp / "data\\200807.tsv", "2008/07/01\t\t\t\t\t\t\t\r\n2008/07/02\t08:50\t17:00\t\t\t\t\t出張\r\n");
        ASSERT_TRUE(m_dlg.Create(nullptr));
    }

    CTempFolder m_temp;
    CProfileStore m_profile{m_temp / "Tarvelo.ini"};
    // The fixed clock puts today on the 15th, so row 14 is today's row and the 1st and 2nd are
    // past days.
    CFixedClock m_clock{{2008, 7, 15, 10, 0, 0}};
    CMemoryMessageBox m_messages;
    CFailingFaultReport m_faultReport;
    CFaultGuard m_guard{m_faultReport};
    // Declared last because it takes references to the members above, which must already be
    // constructed.
    CTimeCardDlgWin32 m_dlg{m_profile, m_messages, m_clock, m_guard};
};

}  // namespace

TEST_F(TimeCardDlgWin32Test, LoadsAMonthIntoTheListView)
{
    const HWND dialog = m_dlg.GetHwnd();
    const HWND combo = GetDlgItem(dialog, IDC_COMBO_MONTH);
    ASSERT_EQ(SendMessageW(combo, CB_GETCOUNT, 0, 0), 2);
    // Selection 0 is the month whose load is checked below.
    EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 0);
    Click(dialog, IDC_BUTTON_LOAD);

    const HWND list = GetDlgItem(dialog, IDC_LIST_DAYS);
    // One row for each day of the month, whether or not the day has data.
    ASSERT_EQ(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0), 31);
    const char* const day1[] = {"07月01日(火)", "09:00", "12:30", "08:55", "09:00", "12:30", "18:00", ""};
    for (int column = 0; column < 8; ++column)
        EXPECT_EQ(ListText(list, 0, column), day1[column]) << column;
    EXPECT_EQ(ListText(list, 1, 1), "08:50");
    EXPECT_EQ(ListText(list, 1, 7), "出張");
    EXPECT_EQ(ListText(list, 30, 0), "07月31日(木)");
    // Save stays disabled because the load has already written the file.
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDC_BUTTON_SAVE)));
    // The load writes the month's file at once, with the log's times for the past days.
    const std::string file = ReadTestFile(m_temp / "data\\200807.tsv");
    // Only the first line is compared; its last field, the remark, stays empty.
    EXPECT_EQ(file.substr(0, file.find('\n') + 1), "2008/07/01\t09:00\t12:30\t08:55\t09:00\t12:30\t18:00\t\r\n");
}

TEST_F(TimeCardDlgWin32Test, AppliesADayFromThePanelAndSavesIt)
{
    const HWND dialog = m_dlg.GetHwnd();
    Click(dialog, IDC_BUTTON_LOAD);
    const HWND list = GetDlgItem(dialog, IDC_LIST_DAYS);
    // Select the third row and tell the dialog of the click, as the list view would.
    LVITEMW state{};
    state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    state.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageW(list, LVM_SETITEMSTATE, 2, reinterpret_cast<LPARAM>(&state));
    // LVM_SETSELECTIONMARK takes the index in lParam, while LVM_SETITEMSTATE takes it in wParam.
    SendMessageW(list, LVM_SETSELECTIONMARK, 0, 2);
    NMITEMACTIVATE click{};
    click.hdr.hwndFrom = list;
    click.hdr.idFrom = IDC_LIST_DAYS;
    click.hdr.code = NM_CLICK;
    click.iItem = 2;
    SendMessageW(dialog, WM_NOTIFY, IDC_LIST_DAYS, reinterpret_cast<LPARAM>(&click));

    wchar_t date[32] = {};
    GetDlgItemTextW(dialog, IDC_EDIT_DATE, date, 32);
    EXPECT_EQ(WideToCp932(date), "07月03日(木)");
    // Apply stays disabled until the panel differs from the row just brought into it.
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDC_BUTTON_APPLY)));

    // Per the checks after Apply, the two default buttons fill in 09:30 and 18:30.
    Click(dialog, IDC_SET_CLOCK_IN_DEFAULT);
    Click(dialog, IDC_SET_CLOCK_OUT_DEFAULT);
    SetDlgItemTextW(dialog, IDC_EDIT_REMARKS, Cp932ToWide("在宅").c_str());
    ASSERT_TRUE(IsWindowEnabled(GetDlgItem(dialog, IDC_BUTTON_APPLY)));
    Click(dialog, IDC_BUTTON_APPLY);
    EXPECT_EQ(ListText(list, 2, 1), "09:30");
    EXPECT_EQ(ListText(list, 2, 2), "18:30");
    EXPECT_EQ(ListText(list, 2, 7), "在宅");
    ASSERT_TRUE(IsWindowEnabled(GetDlgItem(dialog, IDC_BUTTON_SAVE)));

    Click(dialog, IDC_BUTTON_SAVE);
    // An empty message log means the save showed no error or prompt.
    EXPECT_TRUE(m_messages.m_shown.empty());
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDC_BUTTON_SAVE)));
    const std::string file = ReadTestFile(m_temp / "data\\200807.tsv");
    EXPECT_NE(file.find("2008/07/03\t09:30\t18:30\t\t\t\t\t在宅\r\n"), std::string::npos) << file;
    // The 2nd must come through the save unchanged.
    EXPECT_NE(file.find("2008/07/02\t08:50\t17:00\t\t\t\t\t出張\r\n"), std::string::npos) << file;

    Click(dialog, IDC_BUTTON_CLOSE);
    EXPECT_TRUE(m_dlg.IsEnded());
}

namespace {

struct CellDrawn {
    COLORREF colour;
    LONG weight;
};

// Asks the dialog how it draws a cell, as the list view does while painting.
CellDrawn DrawCell(HWND dialog, int row, int column)
{
    const HWND list = GetDlgItem(dialog, IDC_LIST_DAYS);
    const HDC dc = GetDC(list);
    NMLVCUSTOMDRAW draw{};
    draw.nmcd.hdr.hwndFrom = list;
    draw.nmcd.hdr.idFrom = IDC_LIST_DAYS;
    draw.nmcd.hdr.code = NM_CUSTOMDRAW;
    // Only the sub-item stage is sent, since that is the stage where the dialog sets colour and
    // font.
    draw.nmcd.dwDrawStage = CDDS_ITEMPREPAINT | CDDS_SUBITEM;
    draw.nmcd.hdc = dc;
    draw.nmcd.dwItemSpec = static_cast<DWORD_PTR>(row);
    draw.iSubItem = column;
    SendMessageW(dialog, WM_NOTIFY, IDC_LIST_DAYS, reinterpret_cast<LPARAM>(&draw));
    LOGFONTW font{};
    // The font the handler selected is read back before the DC is released, to learn its weight.
    GetObjectW(GetCurrentObject(dc, OBJ_FONT), sizeof font, &font);
    ReleaseDC(list, dc);
    return {draw.clrText, font.lfWeight};
}

std::string TotalsText(HWND dialog)
{
    wchar_t text[128] = {};
    // Reads the control's window text, as set through the logic, rather than what was painted.
    GetDlgItemTextW(dialog, IDC_STATIC_TOTALS, text, 128);
    return WideToCp932(text);
}

}  // namespace

TEST_F(TimeCardDlgWin32Test, DrawsTheCalendarTodayAndStrayTimesAndShowsTheTotals)
{
    const HWND dialog = m_dlg.GetHwnd();
    // Before any load, the totals are empty.
    EXPECT_EQ(TotalsText(dialog), "");
    Click(dialog, IDC_BUTTON_LOAD);
    // The 1st from its log, 3:30; the 2nd from the file, 08:50 to 17:00 less the hour's break.
    EXPECT_EQ(TotalsText(dialog), "出勤日数 2日　実働 10:40　所定外 0:00　休日労働 0:00　乖離日数 0日");

    // The expected sum is 3:30 for the 1st plus 7:10 for the 2nd, giving 10:40.
    const COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
    const CellDrawn weekday = DrawCell(dialog, 0, 0);
    // Row n is day n + 1: row 4 is the 5th, a Saturday, and row 5 is the 6th, a Sunday.
    const CellDrawn saturday = DrawCell(dialog, 4, 0);
    const CellDrawn sunday = DrawCell(dialog, 5, 0);
    const CellDrawn holiday = DrawCell(dialog, 20, 0);  // 海の日
    // Column 7 is the remark and column 4 one of the log columns, both on today's row.
    const CellDrawn today = DrawCell(dialog, 14, 7);
    const CellDrawn log = DrawCell(dialog, 14, 4);
    EXPECT_EQ(weekday.colour, text);
    // For the weekend colours only the hue is checked, not the exact RGB.
    EXPECT_EQ(GetBValue(saturday.colour) > GetRValue(saturday.colour), true) << std::hex << saturday.colour;
    EXPECT_EQ(GetRValue(sunday.colour) > GetBValue(sunday.colour), true) << std::hex << sunday.colour;
    EXPECT_EQ(holiday.colour, sunday.colour);
    // Log cells are grey even on today's row, while today's remark keeps the window-text colour
    // and both are bold.
    EXPECT_EQ(log.colour, RGB(160, 160, 160));
    EXPECT_EQ(today.colour, text);
    EXPECT_GE(today.weight, FW_BOLD);
    EXPECT_GE(log.weight, FW_BOLD);
    EXPECT_LT(weekday.weight, FW_BOLD);

    // The 1st clocked in an hour before its log's start: a warning, and one stray day.
    const HWND list = GetDlgItem(dialog, IDC_LIST_DAYS);
    LVITEMW state{};
    state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    state.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageW(list, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&state));
    NMITEMACTIVATE click{};
    click.hdr.hwndFrom = list;
    click.hdr.idFrom = IDC_LIST_DAYS;
    click.hdr.code = NM_CLICK;
    SendMessageW(dialog, WM_NOTIFY, IDC_LIST_DAYS, reinterpret_cast<LPARAM>(&click));
    // The fields run year, month, day of week, day, hour: 8:00 on the 1st.
    SYSTEMTIME eight{2008, 7, 2, 1, 8, 0, 0, 0};
    SendDlgItemMessageW(dialog, IDC_CLOCK_IN, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&eight));
    NMDATETIMECHANGE change{};
    change.nmhdr.hwndFrom = GetDlgItem(dialog, IDC_CLOCK_IN);
    change.nmhdr.idFrom = IDC_CLOCK_IN;
    change.nmhdr.code = DTN_DATETIMECHANGE;
    // DTM_SETSYSTEMTIME does not notify the parent, so the change notification is sent by hand for
    // the logic to see.
    SendMessageW(dialog, WM_NOTIFY, IDC_CLOCK_IN, reinterpret_cast<LPARAM>(&change));
    Click(dialog, IDC_BUTTON_APPLY);
    ASSERT_EQ(ListText(list, 0, 1), "08:00");
    // Moving clock-in from 09:00 to 08:00 adds one hour, so 10:40 becomes 11:40.
    EXPECT_EQ(TotalsText(dialog), "出勤日数 2日　実働 11:40　所定外 0:00　休日労働 0:00　乖離日数 1日");
    const CellDrawn stray = DrawCell(dialog, 0, 1);
    EXPECT_NE(stray.colour, text);
    EXPECT_NE(stray.colour, sunday.colour);
    // The clock-out still equals the log's 12:30, so it keeps the plain colour.
    EXPECT_EQ(DrawCell(dialog, 0, 2).colour, text);
}
