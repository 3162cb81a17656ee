/*
 * Runs the Settings dialog's logic against in-memory controls, message box and window over a real
 * ini file in a temporary folder. The controls report through a host whose route is the dialog's
 * OnControlEvent, so setting an edit's text or clicking a button reaches the dialog through its
 * routing table as a user's action would. Each test writes the file, opens the dialog with
 * OnInitDialog, acts on the controls and compares the file or its keys afterwards.
 */
#include "ui/setting_dlg.h"

#include <gtest/gtest.h>

#include "res/resource.h"
#include "settings/settings.h"
#include "tests/fixed_clock.h"
#include "tests/memory_controls.h"
#include "tests/temp_folder.h"
#include "ui/dialog_texts.h"

namespace {

// Members are built in declaration order: the folder before the profile stored in it, the clock
// before the pickers that read it, the host before the controls that report to it, each edit
// before its spinner, and the dialog last, after everything it is given.
class SettingDlgTest : public testing::Test {
public:
    SettingDlgTest()
    {
        // Click toggles the check, as the cases that click it once or twice rely on.
        m_chkShowThisMonth.m_bCheckBox = true;
        m_host.m_route = [this](int id, ControlEvent event) { return m_dlg.OnControlEvent(id, event); };
        m_dlg.Attach(m_window, m_editInterval, m_spinInterval, m_dtpClockIn, m_dtpClockOut, m_editBreak, m_spinBreak, m_chkShowThisMonth);
    }

    void SetIni(std::string_view text) { WriteTestFile(m_profile.GetPath(), text); }
    std::string IniText() const { return ReadTestFile(m_profile.GetPath()); }
    // An ASSERT in this helper ends only the helper, so the calling test runs on after a failed
    // open.
    void Open() { ASSERT_TRUE(m_dlg.OnInitDialog()); }

    CTempFolder m_temp;
    CProfileStore m_profile{m_temp / "Tarvelo.ini"};
    CMemoryMessageBox m_messages;
    CMemoryDialogWindow m_window;
    // When the dialog opens, and so the time its pickers are created with.
    CFixedClock m_clock{{2008, 7, 15, 14, 27, 0}};
    CMemoryControlHost m_host;
    // The spinner is built on its edit and SetPos shows as the edit's text; the routing table has
    // no entry for either spinner, so its arrows count as a change only through that edit's
    // Changed event.
    CMemoryEdit m_editInterval{m_host, IDC_SETTING_EDIT_INTERVAL};
    CMemorySpinButton m_spinInterval{m_editInterval};
    CMemoryDateTimePicker m_dtpClockIn{m_host, IDC_SETTING_CLOCK_IN, m_clock};
    CMemoryDateTimePicker m_dtpClockOut{m_host, IDC_SETTING_CLOCK_OUT, m_clock};
    CMemoryEdit m_editBreak{m_host, IDC_SETTING_EDIT_BREAK};
    CMemorySpinButton m_spinBreak{m_editBreak};
    CMemoryButton m_chkShowThisMonth{m_host, IDC_SETTING_SHOW_THIS_MONTH};
    CSettingDlg m_dlg{m_profile, m_messages};
};

// Exactly the writer's own text for these values, as the case that toggles the check box twice
// shows, so a save of unchanged values would leave it as it is.
constexpr char kAllKeys[] =
    "[SETTING]\r\nINTERVAL=10\r\nSHOW_THIS_MONTH=1\r\n\r\n[DEFAULT]\r\nWORK_START_HHMM=08:05\r\nWORK_END_HHMM=17:40\r\n"
    "BREAK_MINUTES=45\r\n";

}  // namespace

TEST_F(SettingDlgTest, OpeningWithoutKeysStoresTheDefaultsAndShowsThem)
{
    Open();
    // The reads on open leave the defaults in a file that lacked the keys, and the spinners'
    // ranges are 1 to 30 and 0 to 240.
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
    // Both 設定完了 and キャンセル end with 0 when nothing changed, with no question and no write; each
    // pass binds a new window, as the one ended in the first pass would still read as ended.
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
             // Back at its stored value, it still counts as a change, so the save rewrites all
             // five keys in the writer's form, which is kAllKeys.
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
        // The change goes through the host to the dialog's handlers and sets its changed flag, so
        // the save writes rather than ending with 0.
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
    // A temporary button with the command's id, so its click takes the routing table's path to
    // OnCancelSettings or OnSaveSettings.
    CMemoryButton(m_host, IDCANCEL).Click();
    ASSERT_EQ(m_messages.m_shown.size(), 1u);
    EXPECT_EQ(m_messages.m_shown[0].text, kDiscardChangesQuestion);
    EXPECT_FALSE(m_window.m_bEnded);
    // No kept the dialog and its typed 20, which IDOK then saves with result 1.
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
    // Yes ends with 0 and writes nothing, so the typed 20 is lost.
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
    // No keeps the dialog open and the edit as typed; the changed flag stays set, so the later
    // save writes.
    m_dlg.OnCancelSettings();
    EXPECT_FALSE(m_window.m_bEnded);
    EXPECT_EQ(m_editInterval.GetText(), "20");
    m_dlg.OnSaveSettings();
    EXPECT_EQ(m_window.m_result, 1);
    EXPECT_EQ(m_profile.ReadInt(SETTING, INTERVAL, -1), 20);
}

// A number typed outside its range is refused with its own message, its field gets the focus and
// nothing is written, not even the other number typed with it; once the number is within the
// range, both are saved.
TEST_F(SettingDlgTest, ANumberTypedOutsideItsRangeIsRefusedWithItsOwnMessageAndNothingIsWritten)
{
    struct Number {
        // Pointers to members, so a case names which fixture edit it types into; this->* picks
        // that edit from the fixture.
        CMemoryEdit SettingDlgTest::*edit;
        const char* section;
        const char* key;
    };
    const Number interval{&SettingDlgTest::m_editInterval, SETTING, INTERVAL};
    const Number breakMinutes{&SettingDlgTest::m_editBreak, DEFAULT, BREAK_MINUTES};
    const struct {
        Number refused;
        const char* typed;
        const char* message;
        int accepted;
        Number other;  // typed as 12 with it
    } cases[] = {
        {interval, "0", kIntervalOutOfRangeMessage, 30, breakMinutes},
        {interval, "45", kIntervalOutOfRangeMessage, 30, breakMinutes},
        {interval, "", kIntervalOutOfRangeMessage, 30, breakMinutes},
        {interval, "100000", kIntervalOutOfRangeMessage, 30, breakMinutes},
        {breakMinutes, "241", kBreakOutOfRangeMessage, 240, interval},
        {breakMinutes, "", kBreakOutOfRangeMessage, 240, interval},
        {breakMinutes, "1000", kBreakOutOfRangeMessage, 240, interval},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.refused.key) + " typed as \"" + c.typed + '"');
        SetIni(kAllKeys);
        CMemoryDialogWindow window;
        // A new dialog and message box per case, so the shown messages count from zero and no
        // changed flag carries over; the host's route points at this dialog instead of m_dlg.
        CMemoryMessageBox messages;
        CSettingDlg dlg(m_profile, messages);
        m_host.m_route = [&dlg](int id, ControlEvent event) { return dlg.OnControlEvent(id, event); };
        dlg.Attach(window, m_editInterval, m_spinInterval, m_dtpClockIn, m_dtpClockOut, m_editBreak, m_spinBreak,
                   m_chkShowThisMonth);
        ASSERT_TRUE(dlg.OnInitDialog());
        // The other number is typed as a valid 12, yet it is not written either: both values are
        // taken before any key is written, so a refusal of either returns first.
        CMemoryEdit& refused = this->*c.refused.edit;
        (this->*c.other.edit).SetText("12");
        refused.SetText(c.typed);
        messages.m_answers = {IMessageBox::Answer::Ok};
        dlg.OnSaveSettings();
        EXPECT_FALSE(window.m_bEnded);
        ASSERT_EQ(messages.m_shown.size(), 1u);
        EXPECT_EQ(messages.m_shown[0].text, c.message);
        EXPECT_EQ(messages.m_shown[0].icon, IMessageBox::Icon::Exclamation);
        // TakeSpinnerValue put the focus on the refused field, and the file is still kAllKeys.
        EXPECT_TRUE(refused.HasFocus());
        EXPECT_EQ(IniText(), kAllKeys);

        // The top of each range is accepted, 30 for the interval and 240 for the break, and the
        // other number is saved as 12 alongside it.
        refused.SetText(std::to_string(c.accepted));
        dlg.OnSaveSettings();
        EXPECT_EQ(window.m_result, 1);
        EXPECT_EQ(m_profile.ReadInt(c.refused.section, c.refused.key, -1), c.accepted);
        EXPECT_EQ(m_profile.ReadInt(c.other.section, c.other.key, -1), 12);
    }
}

// A stored interval or break outside its range is shown at the nearest end of it, a value that is
// no number as the lowest; the file stays as it was.
TEST_F(SettingDlgTest, AStoredNumberOutsideItsRangeIsShownWithinItWithoutWriting)
{
    // E.g. INTERVAL=45 is clamped to 30 and BREAK_MINUTES=300 to 240, while the bounds themselves,
    // 1, 30, 0 and 240, show as stored.
    const struct {
        CMemoryEdit SettingDlgTest::*edit;
        const char* interval;
        const char* breakMinutes;
        const char* shown;
    } cases[] = {
        {&SettingDlgTest::m_editInterval, "0", "60", "1"},
        {&SettingDlgTest::m_editInterval, "45", "60", "30"},
        {&SettingDlgTest::m_editInterval, "abc", "60", "1"},
        {&SettingDlgTest::m_editInterval, "30", "60", "30"},
        {&SettingDlgTest::m_editInterval, "1", "60", "1"},
        {&SettingDlgTest::m_editBreak, "5", "300", "240"},
        {&SettingDlgTest::m_editBreak, "5", "240", "240"},
        {&SettingDlgTest::m_editBreak, "5", "0", "0"},
        {&SettingDlgTest::m_editBreak, "5", "abc", "0"},
    };
    for (const auto& c : cases) {
        // No blank line between the sections, unlike the writer's form, so an unchanged text shows
        // that opening wrote nothing.
        const std::string ini = std::string("[SETTING]\r\nINTERVAL=") + c.interval +
                                "\r\nSHOW_THIS_MONTH=0\r\n[DEFAULT]\r\nWORK_START_HHMM=09:30\r\nWORK_END_HHMM=18:30\r\n"
                                "BREAK_MINUTES=" + c.breakMinutes + "\r\n";
        SCOPED_TRACE(ini);
        SetIni(ini);
        Open();
        EXPECT_EQ((this->*c.edit).GetText(), c.shown);
        EXPECT_EQ(IniText(), ini);
    }
}

TEST_F(SettingDlgTest, ShowThisMonthOtherThanOneShowsClearAndIsSavedAsZero)
{
    // Only 1 checks the box; the stored 2 stays until a save, which writes 0 from the clear box.
    // The interval changes so that the save writes at all.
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
    // 930 without a colon, hours 25 and 24, and minute 60 each fall back to 09:30 or 18:30, and
    // the save stores the time shown in place of the stored text.
    for (const auto& c : cases) {
        SetIni(std::string("[SETTING]\r\nINTERVAL=5\r\nSHOW_THIS_MONTH=0\r\n[DEFAULT]\r\nWORK_START_HHMM=") + c.start +
               "\r\nWORK_END_HHMM=" + c.end + "\r\n");
        // A new window per pass, as the save in the previous pass ended the old one.
        CMemoryDialogWindow window;
        m_dlg.Attach(window, m_editInterval, m_spinInterval, m_dtpClockIn, m_dtpClockOut, m_editBreak, m_spinBreak, m_chkShowThisMonth);
        Open();
        EXPECT_EQ(m_dtpClockIn.GetTime().FormatHourMinute(), c.shownStart) << c.start;
        EXPECT_EQ(m_dtpClockOut.GetTime().FormatHourMinute(), c.shownEnd) << c.end;
        // Only the interval changes, so the pickers' times are saved as shown.
        m_editInterval.SetText("6");
        m_dlg.OnSaveSettings();
        EXPECT_EQ(m_profile.ReadString(DEFAULT, WORK_START_HHMM, ""), c.shownStart) << c.start;
        EXPECT_EQ(m_profile.ReadString(DEFAULT, WORK_END_HHMM, ""), c.shownEnd) << c.end;
    }
}
