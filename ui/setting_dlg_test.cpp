#include "ui/setting_dlg.h"

#include <gtest/gtest.h>

#include "res/resource.h"
#include "settings/settings.h"
#include "tests/fixed_clock.h"
#include "tests/memory_controls.h"
#include "tests/temp_folder.h"
#include "ui/dialog_texts.h"

namespace {

class SettingDlgTest : public testing::Test {
public:
    SettingDlgTest()
    {
        m_chkShowThisMonth.m_bCheckBox = true;
        m_host.m_route = [this](int id, ControlEvent event) { return m_dlg.OnControlEvent(id, event); };
        m_dlg.Attach(m_window, m_editInterval, m_spinInterval, m_dtpClockIn, m_dtpClockOut, m_editBreak, m_spinBreak, m_chkShowThisMonth);
    }

    void SetIni(std::string_view text) { WriteTestFile(m_profile.GetPath(), text); }
    std::string IniText() const { return ReadTestFile(m_profile.GetPath()); }
    void Open() { ASSERT_TRUE(m_dlg.OnInitDialog()); }

    CTempFolder m_temp;
    CProfileStore m_profile{m_temp / "Tarvelo.ini"};
    CMemoryMessageBox m_messages;
    CMemoryDialogWindow m_window;
    // When the dialog opens, and so the time its pickers are created with.
    CFixedClock m_clock{{2008, 7, 15, 14, 27, 0}};
    CMemoryControlHost m_host;
    CMemoryEdit m_editInterval{m_host, IDC_SETTING_EDIT_INTERVAL};
    CMemorySpinButton m_spinInterval{m_editInterval};
    CMemoryDateTimePicker m_dtpClockIn{m_host, IDC_SETTING_CLOCK_IN, m_clock};
    CMemoryDateTimePicker m_dtpClockOut{m_host, IDC_SETTING_CLOCK_OUT, m_clock};
    CMemoryEdit m_editBreak{m_host, IDC_SETTING_EDIT_BREAK};
    CMemorySpinButton m_spinBreak{m_editBreak};
    CMemoryButton m_chkShowThisMonth{m_host, IDC_SETTING_SHOW_THIS_MONTH};
    CSettingDlg m_dlg{m_profile, m_messages};
};

constexpr char kAllKeys[] =
    "[SETTING]\r\nINTERVAL=10\r\nSHOW_THIS_MONTH=1\r\n\r\n[DEFAULT]\r\nWORK_START_HHMM=08:05\r\nWORK_END_HHMM=17:40\r\n"
    "BREAK_MINUTES=45\r\n";

}  // namespace

TEST_F(SettingDlgTest, OpeningWithoutKeysStoresTheDefaultsAndShowsThem)
{
    Open();
    EXPECT_EQ(m_profile.ReadInt(SETTING, INTERVAL, -1), 5);
    EXPECT_EQ(m_profile.ReadInt(SETTING, SHOW_THIS_MONTH, -1), 0);
    EXPECT_EQ(m_profile.ReadString(DEFAULT, WORK_START_HHMM, ""), "09:30");
    EXPECT_EQ(m_profile.ReadString(DEFAULT, WORK_END_HHMM, ""), "18:30");
    EXPECT_EQ(m_profile.ReadInt(DEFAULT, BREAK_MINUTES, -1), 60);
    EXPECT_EQ(m_editInterval.GetText(), "5");
    EXPECT_EQ(m_editBreak.GetText(), "60");
    EXPECT_EQ(m_spinBreak.m_lower, 0);
    EXPECT_EQ(m_spinBreak.m_upper, 240);
    EXPECT_EQ(m_spinInterval.m_lower, 1);
    EXPECT_EQ(m_spinInterval.m_upper, 30);
    EXPECT_EQ(m_chkShowThisMonth.GetCheck(), 0);
    EXPECT_EQ(m_dtpClockIn.GetTime().FormatHourMinute(), "09:30");
    EXPECT_EQ(m_dtpClockOut.GetTime().FormatHourMinute(), "18:30");
    EXPECT_EQ(m_dtpClockIn.m_format, "HH:mm");
    EXPECT_EQ(m_dtpClockOut.m_format, "HH:mm");
}

TEST_F(SettingDlgTest, UntouchedDialogEndsWithZeroAndWritesNothing)
{
    for (const bool save : {true, false}) {
        SetIni(kAllKeys);
        CMemoryDialogWindow window;
        m_dlg.Attach(window, m_editInterval, m_spinInterval, m_dtpClockIn, m_dtpClockOut, m_editBreak, m_spinBreak, m_chkShowThisMonth);
        Open();
        EXPECT_EQ(m_editInterval.GetText(), "10");
        EXPECT_EQ(m_chkShowThisMonth.GetCheck(), 1);
        save ? m_dlg.OnSaveSettings() : m_dlg.OnCancelSettings();
        EXPECT_TRUE(window.m_bEnded);
        EXPECT_EQ(window.m_result, 0);
        EXPECT_EQ(IniText(), kAllKeys);
        EXPECT_TRUE(m_messages.m_shown.empty());
    }
}

TEST_F(SettingDlgTest, EveryControlCountsAsAChangeAndSavingWritesAllFiveKeys)
{
    // What the writer makes of the stored values, with one key changed.
    auto written = [](const char* interval, const char* show, const char* start, const char* end,
                      const char* breakMinutes) {
        return std::string("[SETTING]\r\nINTERVAL=") + interval + "\r\nSHOW_THIS_MONTH=" + show +
               "\r\n\r\n[DEFAULT]\r\nWORK_START_HHMM=" + start + "\r\nWORK_END_HHMM=" + end +
               "\r\nBREAK_MINUTES=" + breakMinutes + "\r\n";
    };
    const struct {
        const char* name;
        std::function<void(SettingDlgTest&)> change;
        std::string iniAfter;
    } cases[] = {
        {"typing in the interval", [](SettingDlgTest& t) { t.m_editInterval.SetText("12"); },
         written("12", "1", "08:05", "17:40", "45")},
        {"the spinner's arrows", [](SettingDlgTest& t) { t.m_spinInterval.SetPos(11); },
         written("11", "1", "08:05", "17:40", "45")},
        {"the clock-in picker", [](SettingDlgTest& t) { t.m_dtpClockIn.UserSetTime(7, 5); },
         written("10", "1", "07:05", "17:40", "45")},
        {"the clock-out picker", [](SettingDlgTest& t) { t.m_dtpClockOut.UserSetTime(19, 0); },
         written("10", "1", "08:05", "19:00", "45")},
        {"typing in the break", [](SettingDlgTest& t) { t.m_editBreak.SetText("0"); },
         written("10", "1", "08:05", "17:40", "0")},
        {"the break's arrows", [](SettingDlgTest& t) { t.m_spinBreak.SetPos(50); },
         written("10", "1", "08:05", "17:40", "50")},
        {"the check box toggled twice",
         [](SettingDlgTest& t) {
             t.m_chkShowThisMonth.Click();
             t.m_chkShowThisMonth.Click();
         },
         kAllKeys},
        {"the check box once", [](SettingDlgTest& t) { t.m_chkShowThisMonth.Click(); },
         written("10", "0", "08:05", "17:40", "45")},
    };
    for (const auto& c : cases) {
        // All five keys are written even when only one changed: make the file differ in form
        // from what the writer produces, so that a write shows.
        SetIni("[SETTING]\r\nINTERVAL = 10\r\nSHOW_THIS_MONTH = 1\r\n\r\n[DEFAULT]\r\nWORK_START_HHMM = 0805\r\n"
               "WORK_END_HHMM = 17:40\r\nBREAK_MINUTES = 45\r\n");
        CMemoryDialogWindow window;
        m_dlg.Attach(window, m_editInterval, m_spinInterval, m_dtpClockIn, m_dtpClockOut, m_editBreak, m_spinBreak,
                     m_chkShowThisMonth);
        Open();
        c.change(*this);
        m_dlg.OnSaveSettings();
        EXPECT_TRUE(window.m_bEnded) << c.name;
        EXPECT_EQ(window.m_result, 1) << c.name;
        EXPECT_EQ(IniText(), c.iniAfter) << c.name;
    }
}

TEST_F(SettingDlgTest, OkAndCancelRunTheirOwnHandlers)
{
    SetIni(kAllKeys);
    Open();
    m_editInterval.SetText("20");
    m_messages.m_answers = {IMessageBox::Answer::No};
    CMemoryButton(m_host, IDCANCEL).Click();
    ASSERT_EQ(m_messages.m_shown.size(), 1u);
    EXPECT_EQ(m_messages.m_shown[0].text, kDiscardChangesQuestion);
    EXPECT_FALSE(m_window.m_bEnded);
    CMemoryButton(m_host, IDOK).Click();
    EXPECT_EQ(m_window.m_result, 1);
    EXPECT_EQ(m_profile.ReadInt(SETTING, INTERVAL, -1), 20);
}

TEST_F(SettingDlgTest, CancelAfterAChangeAsksAndYesWritesNothing)
{
    SetIni(kAllKeys);
    Open();
    m_editInterval.SetText("20");
    m_messages.m_answers = {IMessageBox::Answer::Yes};
    m_dlg.OnCancelSettings();
    ASSERT_EQ(m_messages.m_shown.size(), 1u);
    EXPECT_EQ(m_messages.m_shown[0].text, kDiscardChangesQuestion);
    EXPECT_EQ(m_messages.m_shown[0].buttons, IMessageBox::Buttons::YesNo);
    EXPECT_EQ(m_messages.m_shown[0].icon, IMessageBox::Icon::Question);
    EXPECT_TRUE(m_window.m_bEnded);
    EXPECT_EQ(m_window.m_result, 0);
    EXPECT_EQ(IniText(), kAllKeys);
}

TEST_F(SettingDlgTest, CancelAnsweredNoKeepsTheDialogAndItsValues)
{
    SetIni(kAllKeys);
    Open();
    m_editInterval.SetText("20");
    m_messages.m_answers = {IMessageBox::Answer::No};
    m_dlg.OnCancelSettings();
    EXPECT_FALSE(m_window.m_bEnded);
    EXPECT_EQ(m_editInterval.GetText(), "20");
    m_dlg.OnSaveSettings();
    EXPECT_EQ(m_window.m_result, 1);
    EXPECT_EQ(m_profile.ReadInt(SETTING, INTERVAL, -1), 20);
}

TEST_F(SettingDlgTest, AnIntervalTypedOutsideTheRangeIsRefusedAndNothingIsWritten)
{
    for (const char* typed : {"0", "45", "", "100000"}) {
        SetIni(kAllKeys);
        CMemoryDialogWindow window;
        CMemoryMessageBox messages;
        CSettingDlg dlg(m_profile, messages);
        m_host.m_route = [&dlg](int id, ControlEvent event) { return dlg.OnControlEvent(id, event); };
        dlg.Attach(window, m_editInterval, m_spinInterval, m_dtpClockIn, m_dtpClockOut, m_editBreak, m_spinBreak, m_chkShowThisMonth);
        ASSERT_TRUE(dlg.OnInitDialog());
        m_editInterval.SetText(typed);
        messages.m_answers = {IMessageBox::Answer::Ok};
        dlg.OnSaveSettings();
        EXPECT_FALSE(window.m_bEnded) << typed;
        ASSERT_EQ(messages.m_shown.size(), 1u) << typed;
        EXPECT_EQ(messages.m_shown[0].text, kIntervalOutOfRangeMessage);
        EXPECT_TRUE(m_editInterval.HasFocus()) << typed;
        EXPECT_EQ(IniText(), kAllKeys) << typed;

        m_editInterval.SetText("30");
        dlg.OnSaveSettings();
        EXPECT_EQ(window.m_result, 1) << typed;
        EXPECT_EQ(m_profile.ReadInt(SETTING, INTERVAL, -1), 30) << typed;
    }
}

TEST_F(SettingDlgTest, AStoredIntervalOutsideTheRangeIsShownWithinItWithoutWriting)
{
    const struct {
        const char* stored;
        const char* shown;
    } cases[] = {{"0", "1"}, {"45", "30"}, {"abc", "1"}, {"30", "30"}, {"1", "1"}};
    for (const auto& c : cases) {
        const std::string ini = std::string("[SETTING]\r\nINTERVAL=") + c.stored +
                                "\r\nSHOW_THIS_MONTH=0\r\n[DEFAULT]\r\nWORK_START_HHMM=09:30\r\nWORK_END_HHMM=18:30\r\n"
                                "BREAK_MINUTES=60\r\n";
        SetIni(ini);
        Open();
        EXPECT_EQ(m_editInterval.GetText(), c.shown) << c.stored;
        EXPECT_EQ(IniText(), ini) << c.stored;
    }
}

TEST_F(SettingDlgTest, AStoredBreakOutsideTheRangeIsShownWithinItWithoutWriting)
{
    const struct {
        const char* stored;
        const char* shown;
    } cases[] = {{"300", "240"}, {"240", "240"}, {"0", "0"}, {"abc", "0"}};
    for (const auto& c : cases) {
        const std::string ini = std::string("[SETTING]\r\nINTERVAL=5\r\nSHOW_THIS_MONTH=0\r\n[DEFAULT]\r\n"
                                            "WORK_START_HHMM=09:30\r\nWORK_END_HHMM=18:30\r\nBREAK_MINUTES=") +
                                c.stored + "\r\n";
        SetIni(ini);
        Open();
        EXPECT_EQ(m_editBreak.GetText(), c.shown) << c.stored;
        EXPECT_EQ(IniText(), ini) << c.stored;
    }
}

TEST_F(SettingDlgTest, ABreakTypedOutsideTheRangeIsRefusedWithItsOwnMessageAndNothingIsWritten)
{
    for (const char* typed : {"241", "", "1000"}) {
        SetIni(kAllKeys);
        CMemoryDialogWindow window;
        CMemoryMessageBox messages;
        CSettingDlg dlg(m_profile, messages);
        m_host.m_route = [&dlg](int id, ControlEvent event) { return dlg.OnControlEvent(id, event); };
        dlg.Attach(window, m_editInterval, m_spinInterval, m_dtpClockIn, m_dtpClockOut, m_editBreak, m_spinBreak,
                   m_chkShowThisMonth);
        ASSERT_TRUE(dlg.OnInitDialog());
        m_editInterval.SetText("12");
        m_editBreak.SetText(typed);
        messages.m_answers = {IMessageBox::Answer::Ok};
        dlg.OnSaveSettings();
        EXPECT_FALSE(window.m_bEnded) << typed;
        ASSERT_EQ(messages.m_shown.size(), 1u) << typed;
        EXPECT_EQ(messages.m_shown[0].text, kBreakOutOfRangeMessage);
        EXPECT_EQ(messages.m_shown[0].icon, IMessageBox::Icon::Exclamation);
        EXPECT_TRUE(m_editBreak.HasFocus()) << typed;
        EXPECT_EQ(IniText(), kAllKeys) << typed;

        m_editBreak.SetText("240");
        dlg.OnSaveSettings();
        EXPECT_EQ(window.m_result, 1) << typed;
        EXPECT_EQ(m_profile.ReadInt(DEFAULT, BREAK_MINUTES, -1), 240) << typed;
        EXPECT_EQ(m_profile.ReadInt(SETTING, INTERVAL, -1), 12) << typed;
    }
}

TEST_F(SettingDlgTest, ShowThisMonthOtherThanOneShowsClearAndIsSavedAsZero)
{
    SetIni("[SETTING]\r\nINTERVAL=5\r\nSHOW_THIS_MONTH=2\r\n");
    Open();
    EXPECT_EQ(m_chkShowThisMonth.GetCheck(), 0);
    EXPECT_EQ(m_profile.ReadInt(SETTING, SHOW_THIS_MONTH, -1), 2);
    m_editInterval.SetText("6");
    m_dlg.OnSaveSettings();
    EXPECT_EQ(m_profile.ReadInt(SETTING, SHOW_THIS_MONTH, -1), 0);
}

TEST_F(SettingDlgTest, AnInvalidStoredTimeShowsTheBuiltInDefaultAndSavesIt)
{
    const struct {
        const char* start;
        const char* end;
        const char* shownStart;
        const char* shownEnd;
    } cases[] = {
        {"930", "18:30", "09:30", "18:30"},
        {"25:00", "17:15", "09:30", "17:15"},
        {"08:00", "18:60", "08:00", "18:30"},
        {"ab:cd", "24:00", "00:00", "18:30"},
    };
    for (const auto& c : cases) {
        SetIni(std::string("[SETTING]\r\nINTERVAL=5\r\nSHOW_THIS_MONTH=0\r\n[DEFAULT]\r\nWORK_START_HHMM=") + c.start +
               "\r\nWORK_END_HHMM=" + c.end + "\r\n");
        CMemoryDialogWindow window;
        m_dlg.Attach(window, m_editInterval, m_spinInterval, m_dtpClockIn, m_dtpClockOut, m_editBreak, m_spinBreak, m_chkShowThisMonth);
        Open();
        EXPECT_EQ(m_dtpClockIn.GetTime().FormatHourMinute(), c.shownStart) << c.start;
        EXPECT_EQ(m_dtpClockOut.GetTime().FormatHourMinute(), c.shownEnd) << c.end;
        m_editInterval.SetText("6");
        m_dlg.OnSaveSettings();
        EXPECT_EQ(m_profile.ReadString(DEFAULT, WORK_START_HHMM, ""), c.shownStart) << c.start;
        EXPECT_EQ(m_profile.ReadString(DEFAULT, WORK_END_HHMM, ""), c.shownEnd) << c.end;
    }
}
