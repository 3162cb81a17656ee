// The Settings dialog on real controls, under Wine or Windows.
#include "ui/setting_dlg_win32.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include "res/resource.h"
#include "settings/settings.h"
#include "tests/failing_fault_report.h"
#include "tests/memory_controls.h"
#include "tests/temp_folder.h"
#include "ui/dialog_controls_win32.h"

namespace {

// The 64-character buffer keeps at most 63 characters, which is enough for the short numbers these
// tests read.
std::wstring ItemText(HWND dialog, int id)
{
    wchar_t text[64] = {};
    GetDlgItemTextW(dialog, id, text, 64);
    return text;
}

class SettingDlgWin32Test : public testing::Test {
protected:
    void SetUp() override
    {
        // Both steps come before Create. Load must succeed before Create builds the dialog from
        // its template, and the INI is written first so the dialog opens with INTERVAL 10, an
        // unchecked box, 08:05 and a break of 45.
        ASSERT_TRUE(CDialogControls().Load());
        WriteTestFile(m_profile.GetPath(),
                      "[SETTING]\r\nINTERVAL=10\r\nSHOW_THIS_MONTH=0\r\n[DEFAULT]\r\nWORK_START_HHMM=08:05\r\n"
                      "WORK_END_HHMM=17:40\r\nBREAK_MINUTES=45\r\n");
        ASSERT_TRUE(m_dlg.Create(nullptr));
    }

    // Members are built in declaration order, so each comes after what it takes: the folder before
    // the profile inside it, the fault report before the guard, and all of them before the dialog.
    CTempFolder m_temp;
    CProfileStore m_profile{m_temp / "Tarvelo.ini"};
    CMemoryMessageBox m_messages;
    CFailingFaultReport m_faultReport;
    CFaultGuard m_guard{m_faultReport};
    CSettingDlgWin32 m_dlg{m_profile, m_messages, m_guard};
};

}  // namespace

TEST_F(SettingDlgWin32Test, OpensWithTheStoredValues)
{
    const HWND dialog = m_dlg.GetHwnd();
    EXPECT_EQ(ItemText(dialog, IDC_SETTING_EDIT_INTERVAL), L"10");
    EXPECT_EQ(ItemText(dialog, IDC_SETTING_EDIT_BREAK), L"45");
    EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_SETTING_SHOW_THIS_MONTH), static_cast<UINT>(BST_UNCHECKED));
    SYSTEMTIME st{};
    // GDT_VALID means the picker holds a time rather than none; the 08:05 comes from
    // WORK_START_HHMM.
    ASSERT_EQ(SendDlgItemMessageW(dialog, IDC_SETTING_CLOCK_IN, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&st)),
              GDT_VALID);
    EXPECT_EQ(st.wHour, 8);
    EXPECT_EQ(st.wMinute, 5);
}

// Its owner, the hidden main window, has no taskbar button: the dialog has its own, with the
// program's icon at the sizes the system shows.
TEST_F(SettingDlgWin32Test, HasATaskbarButtonWithTheProgramsIcon)
{
    const HWND dialog = m_dlg.GetHwnd();
    // The app-window bit must be set and the tool-window bit clear for the dialog to get its own
    // taskbar button.
    EXPECT_NE(GetWindowLongW(dialog, GWL_EXSTYLE) & WS_EX_APPWINDOW, 0);
    EXPECT_EQ(GetWindowLongW(dialog, GWL_EXSTYLE) & WS_EX_TOOLWINDOW, 0);
    const struct {
        WPARAM kind;
        int widthMetric;
    } icons[] = {{ICON_BIG, SM_CXICON}, {ICON_SMALL, SM_CXSMICON}};
    for (const auto& icon : icons) {
        const auto handle = reinterpret_cast<HICON>(SendMessageW(dialog, WM_GETICON, icon.kind, 0));
        ICONINFO info = {};
        ASSERT_TRUE(handle != nullptr && GetIconInfo(handle, &info)) << icon.kind;
        BITMAP bitmap = {};
        EXPECT_NE(GetObjectW(info.hbmColor, sizeof bitmap, &bitmap), 0);
        // Each icon's width must match its system size: SM_CXICON for ICON_BIG, SM_CXSMICON for
        // ICON_SMALL.
        EXPECT_EQ(bitmap.bmWidth, GetSystemMetrics(icon.widthMetric)) << icon.kind;
        // GetIconInfo hands both bitmaps to the caller, so each pass deletes them.
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
    }
}

TEST_F(SettingDlgWin32Test, SavingAfterTypingWritesAllFourKeys)
{
    const HWND dialog = m_dlg.GetHwnd();
    SetDlgItemTextW(dialog, IDC_SETTING_EDIT_INTERVAL, L"12");
    // The click turns the box from the stored 0 to checked, so 1 is saved.
    SendDlgItemMessageW(dialog, IDC_SETTING_SHOW_THIS_MONTH, BM_CLICK, 0, 0);
    SendDlgItemMessageW(dialog, IDOK, BM_CLICK, 0, 0);
    ASSERT_TRUE(m_dlg.IsEnded());
    EXPECT_EQ(m_dlg.GetResult(), 1);
    EXPECT_EQ(m_profile.ReadInt(SETTING, INTERVAL, -1), 12);
    EXPECT_EQ(m_profile.ReadInt(SETTING, SHOW_THIS_MONTH, -1), 1);
    // The pickers were left alone, so their stored texts are written back unchanged.
    EXPECT_EQ(m_profile.ReadString(DEFAULT, WORK_START_HHMM, ""), "08:05");
    EXPECT_EQ(m_profile.ReadString(DEFAULT, WORK_END_HHMM, ""), "17:40");
}

TEST_F(SettingDlgWin32Test, AnIntervalOutsideTheRangeIsRefused)
{
    const HWND dialog = m_dlg.GetHwnd();
    // 45 and 0 lie outside the accepted range, and the empty text is no number; each one is
    // refused with one message.
    for (const wchar_t* typed : {L"45", L"0", L""}) {
        SetDlgItemTextW(dialog, IDC_SETTING_EDIT_INTERVAL, typed);
        // Each refusal shows a message, answered here with Ok.
        m_messages.m_answers = {IMessageBox::Answer::Ok};
        SendDlgItemMessageW(dialog, IDOK, BM_CLICK, 0, 0);
        EXPECT_FALSE(m_dlg.IsEnded());
    }
    EXPECT_EQ(m_messages.m_shown.size(), 3u);
    // Nothing is written: INTERVAL keeps the 10 from SetUp.
    EXPECT_EQ(m_profile.ReadInt(SETTING, INTERVAL, -1), 10);
}

TEST_F(SettingDlgWin32Test, TheBreakIsStoredWithinZeroTo240AndRefusedOutside)
{
    const HWND dialog = m_dlg.GetHwnd();
    for (const wchar_t* typed : {L"241", L""}) {
        SetDlgItemTextW(dialog, IDC_SETTING_EDIT_BREAK, typed);
        m_messages.m_answers = {IMessageBox::Answer::Ok};
        SendDlgItemMessageW(dialog, IDOK, BM_CLICK, 0, 0);
        EXPECT_FALSE(m_dlg.IsEnded());
        // After each refusal the focus returns to the break's edit box, ready for a correction.
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDC_SETTING_EDIT_BREAK));
    }
    EXPECT_EQ(m_messages.m_shown.size(), 2u);
    EXPECT_EQ(m_profile.ReadInt(DEFAULT, BREAK_MINUTES, -1), 45);

    // The arrows stop at the range's ends.
    SendDlgItemMessageW(dialog, IDC_SETTING_SPIN_BREAK, UDM_SETPOS32, 0, 0);
    // The spin button's buddy edit shows its position, and 0, the lower end, is accepted as it is.
    EXPECT_EQ(ItemText(dialog, IDC_SETTING_EDIT_BREAK), L"0");
    SendDlgItemMessageW(dialog, IDC_SETTING_SPIN_BREAK, UDM_SETPOS32, 0, 500);
    // 500 is clamped to the upper end, 240.
    EXPECT_EQ(ItemText(dialog, IDC_SETTING_EDIT_BREAK), L"240");
    // A value at the end of the range passes the check and is saved.
    SendDlgItemMessageW(dialog, IDOK, BM_CLICK, 0, 0);
    ASSERT_TRUE(m_dlg.IsEnded());
    EXPECT_EQ(m_profile.ReadInt(DEFAULT, BREAK_MINUTES, -1), 240);
}

TEST_F(SettingDlgWin32Test, UntouchedCancelEndsWithZeroWithoutAQuestion)
{
    // With nothing changed, Cancel ends the dialog with result 0 and asks nothing.
    SendDlgItemMessageW(m_dlg.GetHwnd(), IDCANCEL, BM_CLICK, 0, 0);
    ASSERT_TRUE(m_dlg.IsEnded());
    EXPECT_EQ(m_dlg.GetResult(), 0);
    EXPECT_TRUE(m_messages.m_shown.empty());
}
