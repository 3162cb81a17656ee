/*
 * Drives the time-card dialog the way a user would, against in-memory controls, a fixed clock and
 * a temporary record folder. It covers opening, loading a month, moving the selection, editing the
 * panel, pressing 反映, saving, discarding and closing. The fixture writes an INI and daily logs,
 * then builds every control on one control host whose route passes each control event to the
 * dialog's OnControlEvent, so a simulated click reaches the same handler an id would. Message-box
 * answers are queued before each action and the shown texts are recorded, so each test fixes both
 * what is asked and in what order. Expected file lines, cell styles and totals are traced from the
 * July logs and the INI's working hours.
 */
#include "ui/time_card_dlg.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "platform/file_system.h"
#include "res/resource.h"
#include "settings/settings.h"
#include "tests/fixed_clock.h"
#include "tests/instant_wait.h"
#include "tests/memory_controls.h"
#include "tests/temp_folder.h"
#include "timecard/month_assembly.h"
#include "ui/day_list.h"
#include "ui/dialog_texts.h"

namespace {

using Answer = IMessageBox::Answer;

// A record folder with logs for July 2008 and, when asked, a time-card file; "now" is
// 2008-07-15 10:00, so the 15th is today.
class TimeCardDlgTest : public testing::Test {
public:
    // Members are built in declaration order, so the host, clock and profile exist before the
    // controls and the dialog that refer to them; the body then wires the routing, attaches the
    // controls and writes the files the dialog reads when it opens.
    TimeCardDlgTest()
    {
        // Every control event raised through m_host reaches m_dlg, so Click on a memory button
        // runs the dialog's handler for that button's id.
        m_host.m_route = [this](int id, ControlEvent event) { return m_dlg.OnControlEvent(id, event); };
        // The remarks column takes whatever this outer width leaves after the fixed columns, which
        // gives the 600 - 374 expected in the opening test.
        m_listDays.m_outerWidth = 600;
        m_dlg.Attach(m_window, AllControls());
        // The 09:30 and 18:30 here are what the two Default time buttons put in the pickers;
        // SHOW_THIS_MONTH=0 keeps the opening from loading, so tests call OnLoad themselves.
        WriteTestFile(m_profile.GetPath(), "[SETTING]\r\nRECORD_PATH=" + m_temp.Path() +
                                               "\r\nSHOW_THIS_MONTH=0\r\n[DEFAULT]\r\nWORK_START_HHMM=09:30\r\n"
                                               "WORK_END_HHMM=18:30\r\n");
        // With no lines given, only the month folder is created, so June appears in the combo with
        // no logs and July's folder exists before any log is written.
        for (const char* month : {"200806", "200807"})
            AddLog(month, "0101", "");
        // On the load this day's row shows 08:55, 09:00, 12:30 and 18:00 in the grey columns 3 to
        // 6, and it takes 09:00 and 12:30 as its clock-in and clock-out.
        AddLog("200807", "0701", "0855S\r\n0900A\r\n1230A\r\n1800S\r\n");
        // The 15th is today: its log fills the grey columns, with 09:12 in column 4, but its clock
        // times stay empty.
        AddLog("200807", "0715", "0912A\r\n0930A\r\n");
        // The 16th lies after today; with one entry its log's times match, so the totals test
        // counts it as 08:00 to 08:00 and adds nothing.
        AddLog("200807", "0716", "0800A\r\n");
    }

    // Both folders are created on each call, so any call can come first; a log file is written
    // only when lines are given.
    void AddLog(const std::string& month, const std::string& day, const std::string& lines)
    {
        CreateFolder(m_temp / "data");
        CreateFolder(m_temp / ("data\\" + month));
        if (!lines.empty())
            WriteTestFile(m_temp / ("data\\" + month + "\\" + day + ".log"), lines);
    }
    // July's time-card file, which the dialog writes at load and on save.
    std::string TimeCardFile() const { return ReadTestFile(m_temp / "data\\200807.tsv"); }
    void SetTimeCardFile(const std::string& text) { WriteTestFile(m_temp / "data\\200807.tsv", text); }

    // Lets a test give a second dialog its own combo and list while the date, pickers, remarks,
    // buttons and totals stay the fixture's shared controls.
    CTimeCardDlg::Controls ControlsWith(IComboBox& combo, IListView& list)
    {
        return CTimeCardDlg::Controls{combo,
                                      list,
                                      m_editDate,
                                      m_dtpClockIn,
                                      m_dtpClockOut,
                                      m_editRemarks,
                                      m_btnSave,
                                      m_btnCancelUpdates,
                                      m_btnClose,
                                      m_btnLoad,
                                      m_btnApply,
                                      m_btnSetClockInDefault,
                                      m_btnSetClockInStartup,
                                      m_btnSetClockInStart,
                                      m_btnSetClockOutDefault,
                                      m_btnSetClockOutStop,
                                      m_btnSetClockOutEnd,
                                      m_staticTotals};
    }
    CTimeCardDlg::Controls AllControls() { return ControlsWith(m_cmbMonth, m_listDays); }

    // Opens the dialog and loads July 2008 (the top of the combo).
    void OpenAndLoad()
    {
        // A failed ASSERT returns only from this helper, so the calling test goes on and its own
        // later checks fail instead.
        ASSERT_TRUE(m_dlg.OnInitDialog());
        m_dlg.OnLoad();
        // July has 31 days and gets one row per day, whether or not a day has a log.
        ASSERT_EQ(m_listDays.GetItemCount(), 31);
    }
    // The user clicks row (0 = day 1).
    void ClickRow(int row) { m_listDays.Click(row); }
    // The user sets both pickers and presses 反映 on the row.
    void ApplyTimes(int row, int inHour, int inMinute, int outHour, int outMinute)
    {
        // The click puts the day into the panel first, so the picker changes that follow are made
        // against that day.
        ClickRow(row);
        m_dtpClockIn.UserSetTime(inHour, inMinute);
        m_dtpClockOut.UserSetTime(outHour, outMinute);
        // The click applies the panel to that row; on a past day it leaves the month modified and
        // 保存 enabled.
        m_btnApply.Click();
    }

    CTempFolder m_temp;
    // An INI another program holds is read again after pauses that pass at once here.
    CInstantWait m_readRetryWait;
    // The INI lives in the temporary folder, so every test starts from the one the constructor
    // writes.
    CProfileStore m_profile{m_temp / "Tarvelo.ini", m_readRetryWait};
    CFixedClock m_clock{{2008, 7, 15, 10, 0, 0}};
    CMemoryMessageBox m_messages;
    CMemoryDialogWindow m_window;
    CMemoryControlHost m_host;
    CMemoryComboBox m_cmbMonth{m_host, IDC_COMBO_MONTH};
    CMemoryListView m_listDays{m_host, IDC_LIST_DAYS};
    CMemoryEdit m_editDate{m_host, IDC_EDIT_DATE};
    CMemoryDateTimePicker m_dtpClockIn{m_host, IDC_CLOCK_IN, m_clock};
    CMemoryDateTimePicker m_dtpClockOut{m_host, IDC_CLOCK_OUT, m_clock};
    CMemoryEdit m_editRemarks{m_host, IDC_EDIT_REMARKS};
    CMemoryButton m_btnSave{m_host, IDC_BUTTON_SAVE};
    CMemoryButton m_btnCancelUpdates{m_host, IDC_BUTTON_CANCEL_UPDATES};
    CMemoryButton m_btnClose{m_host, IDC_BUTTON_CLOSE};
    CMemoryButton m_btnLoad{m_host, IDC_BUTTON_LOAD};
    CMemoryButton m_btnApply{m_host, IDC_BUTTON_APPLY};
    CMemoryButton m_btnSetClockInDefault{m_host, IDC_SET_CLOCK_IN_DEFAULT};
    CMemoryButton m_btnSetClockInStartup{m_host, IDC_SET_CLOCK_IN_STARTUP};
    CMemoryButton m_btnSetClockInStart{m_host, IDC_SET_CLOCK_IN_START};
    CMemoryButton m_btnSetClockOutDefault{m_host, IDC_SET_CLOCK_OUT_DEFAULT};
    CMemoryButton m_btnSetClockOutStop{m_host, IDC_SET_CLOCK_OUT_STOP};
    CMemoryButton m_btnSetClockOutEnd{m_host, IDC_SET_CLOCK_OUT_END};
    CMemoryEdit m_staticTotals{m_host, IDC_STATIC_TOTALS};
    // Declared last so the profile, message box and clock it takes are built first; it receives
    // its controls only through Attach in the constructor.
    CTimeCardDlg m_dlg{m_profile, m_messages, m_clock};
};

}  // namespace

TEST_F(TimeCardDlgTest, OpeningFillsTheComboAndSetsUpAnEmptyDialog)
{
    ASSERT_TRUE(m_dlg.OnInitDialog());
    // Both month folders appear newest first and the top one is selected, yet no rows are loaded
    // because SHOW_THIS_MONTH is 0.
    EXPECT_EQ(m_cmbMonth.m_items, (std::vector<std::string>{"2008年07月", "2008年06月"}));
    EXPECT_EQ(m_cmbMonth.GetCurSel(), 0);
    EXPECT_EQ(m_listDays.GetItemCount(), 0);
    ASSERT_EQ(m_listDays.m_columns.size(), 8u);
    EXPECT_EQ(m_listDays.m_columns[0].heading, "日付");
    EXPECT_EQ(m_listDays.m_columns[7].heading, "備考");
    // At this DPI the first seven columns take 374 in all, and the remarks column gets the rest of
    // the 600.
    EXPECT_EQ(m_listDays.m_columns[7].width, 600 - 374);
    EXPECT_TRUE(m_listDays.m_bReportStyle);
    EXPECT_FALSE(m_btnSave.IsEnabled());
    EXPECT_FALSE(m_btnCancelUpdates.IsEnabled());
    EXPECT_FALSE(m_btnApply.IsEnabled());
    EXPECT_EQ(m_dtpClockIn.m_format, "HH:mm");
    // Opening reads the setting but leaves the stored 0 in place.
    EXPECT_EQ(m_profile.ReadInt(SETTING, SHOW_THIS_MONTH, -1), 0);
}

TEST_F(TimeCardDlgTest, ColumnWidthsFollowTheDisplaysDpi)
{
    // 144 is 1.5 times the usual 96, so the fixed columns scale by 1.5: their 374 becomes 561, and
    // the remarks column keeps the rest of 900.
    m_listDays.m_dpi = 144;
    m_listDays.m_outerWidth = 900;
    ASSERT_TRUE(m_dlg.OnInitDialog());
    EXPECT_EQ(m_listDays.GetColumnWidth(0), 120);
    EXPECT_EQ(m_listDays.GetColumnWidth(3), 60);
    EXPECT_EQ(m_listDays.GetColumnWidth(7), 900 - 561);
}

TEST_F(TimeCardDlgTest, LogColumnsAreTheGreyOnes)
{
    OpenAndLoad();
    // Rows 0, 14 and 30 are a past day, today and a later day, so the grey columns do not depend
    // on the day.
    for (int row : {0, 14, 30}) {
        for (int column = 0; column < 8; ++column) {
            const bool grey = m_dlg.GetCellStyle(row, column).colour == CellColour::Grey;
            // Columns 3 to 6 are the log's four times; every other column takes some other colour.
            EXPECT_EQ(grey, column >= 3 && column <= 6) << row << " " << column;
        }
    }
}

TEST_F(TimeCardDlgTest, ShowThisMonthLoadsTheTopMonthAtOpening)
{
    // Each value gets a new dialog, combo and list, so no earlier pass's load or combo items carry
    // over; the message box and the host are shared.
    for (const int value : {0, 1, 2}) {
        m_profile.WriteInt(SETTING, SHOW_THIS_MONTH, value);
        CMemoryComboBox combo{m_host, IDC_COMBO_MONTH};
        CMemoryListView list{m_host, IDC_LIST_DAYS};
        CTimeCardDlg dlg{m_profile, m_messages, m_clock};
        dlg.Attach(m_window, ControlsWith(combo, list));
        ASSERT_TRUE(dlg.OnInitDialog());
        // Only 1 loads the month at opening; 2, like 0, leaves the list empty, and no value shows
        // a message.
        EXPECT_EQ(list.GetItemCount(), value == 1 ? 31 : 0) << value;
        EXPECT_TRUE(m_messages.m_shown.empty());
    }
}

TEST_F(TimeCardDlgTest, LoadShowsTheMonthAndWritesItsFileAtOnce)
{
    OpenAndLoad();
    EXPECT_EQ(m_listDays.GetItemText(0, 0), "07月01日(火)");
    // A past day takes the log's start and stop as its clock-in and clock-out; today does not.
    EXPECT_EQ(m_listDays.m_rows[0], (std::vector<std::string>{"07月01日(火)", "09:00", "12:30", "08:55", "09:00",
                                                                "12:30", "18:00", ""}));
    // Today's clock-in stays empty even though its log starts at 09:12.
    EXPECT_EQ(m_listDays.GetItemText(14, 1), "");
    EXPECT_EQ(m_listDays.GetItemText(14, 4), "09:12");
    // After a load the focus rests on the close button.
    EXPECT_TRUE(m_host.m_pFocused == &m_btnClose);
    // The file is written during the load itself, so nothing is left to save.
    EXPECT_FALSE(m_btnSave.IsEnabled());
    const std::string file = TimeCardFile();
    // The file holds the row's eight fields, tab-separated, with a slashed date and CR LF line
    // ends; the empty last field is the remarks.
    EXPECT_EQ(file.substr(0, file.find('\n') + 1), "2008/07/01\t09:00\t12:30\t08:55\t09:00\t12:30\t18:00\t\r\n");
    // GetData holds the same values, indexed from 0 for day 1.
    EXPECT_EQ(m_dlg.GetData().m_clockIn[0], "09:00");
}

TEST_F(TimeCardDlgTest, LoadWithChangesAsksFirst)
{
    OpenAndLoad();
    ApplyTimes(1, 9, 0, 18, 0);
    ASSERT_TRUE(m_btnSave.IsEnabled());

    // No keeps the changed month: day 2 still shows 09:00 and the state stays modified.
    m_messages.m_answers = {Answer::No};
    m_dlg.OnLoad();
    EXPECT_EQ(m_messages.m_shown.back().text, kDiscardChangesQuestion);
    EXPECT_EQ(m_listDays.GetItemText(1, 1), "09:00");
    EXPECT_TRUE(m_dlg.IsModified());

    // Yes reloads from the file, where day 2 has no times, so its cell empties and both Save and
    // discard are disabled.
    m_messages.m_answers = {Answer::Yes};
    m_dlg.OnLoad();
    EXPECT_EQ(m_listDays.GetItemText(1, 1), "");
    EXPECT_FALSE(m_dlg.IsModified());
    EXPECT_FALSE(m_btnSave.IsEnabled());
    EXPECT_FALSE(m_btnCancelUpdates.IsEnabled());
}

TEST_F(TimeCardDlgTest, ClickingARowFillsThePanelWithApplyDisabled)
{
    OpenAndLoad();
    // Emptying the file after the load shows the panel is filled from the month held in memory,
    // not by reading the file again.
    SetTimeCardFile("");
    ClickRow(0);
    EXPECT_EQ(m_editDate.GetText(), "07月01日(火)");
    EXPECT_EQ(m_dtpClockIn.GetTime().FormatHourMinute(), "09:00");
    EXPECT_EQ(m_dtpClockOut.GetTime().FormatHourMinute(), "12:30");
    // Filling the panel by a click is no edit, so 反映 stays off until something in the panel
    // changes.
    EXPECT_FALSE(m_btnApply.IsEnabled());

    // A change while a day is shown enables 反映; the same with the panel empty does not.
    m_editRemarks.SetText("通院");
    EXPECT_TRUE(m_btnApply.IsEnabled());
    // Row -1 is a click on no row: the panel empties and the pickers fall to 00:00.
    ClickRow(-1);
    EXPECT_EQ(m_editDate.GetText(), "");
    EXPECT_EQ(m_dtpClockIn.GetTime().FormatHourMinute(), "00:00");
    m_dtpClockIn.UserSetTime(8, 0);
    // With no day shown a picker change has nowhere to go, so 反映 stays disabled.
    EXPECT_FALSE(m_btnApply.IsEnabled());
}

TEST_F(TimeCardDlgTest, ThePanelFollowsTheSelectionHoweverItMoves)
{
    OpenAndLoad();
    ClickRow(0);
    // ↓, End and Home move the selection without a click.
    const struct {
        int row;
        const char* date;
        const char* clockIn;
    } moves[] = {{1, "07月02日(水)", "00:00"}, {30, "07月31日(木)", "00:00"}, {0, "07月01日(火)", "09:00"}};
    for (const auto& move : moves) {
        // Select moves the selection as keys do, without a click, so the panel follows the list's
        // selection itself.
        m_listDays.Select(move.row);
        EXPECT_EQ(m_editDate.GetText(), move.date) << move.row;
        EXPECT_EQ(m_dtpClockIn.GetTime().FormatHourMinute(), move.clockIn) << move.row;
        EXPECT_FALSE(m_btnApply.IsEnabled()) << move.row;
    }
    // 反映 after ↓ writes the day below, and only what its panel holds.
    m_listDays.Select(1);
    m_editRemarks.SetText("直行");
    m_btnApply.Click();
    // The pickers showed 00:00 for the 2nd but the user set no time, so the times stay empty and
    // only the remark is written.
    EXPECT_EQ(m_listDays.m_rows[1], (std::vector<std::string>{"07月02日(水)", "", "", "", "", "", "", "直行"}));
    EXPECT_EQ(m_listDays.m_rows[0], (std::vector<std::string>{"07月01日(火)", "09:00", "12:30", "08:55", "09:00",
                                                                "12:30", "18:00", ""}));
}

TEST_F(TimeCardDlgTest, ApplyAndTheTimeButtonsActOnTheDayThePanelNames)
{
    OpenAndLoad();
    ClickRow(0);
    // Ctrl+Space takes the selection away without selecting another row: the panel keeps 1 July.
    m_listDays.Select(-1);
    ASSERT_EQ(m_editDate.GetText(), "07月01日(火)");
    // 18:00 is the 1st's log column 6, so the button reads the panel's day although no row is
    // selected.
    m_btnSetClockOutEnd.Click();
    EXPECT_EQ(m_dtpClockOut.GetTime().FormatHourMinute(), "18:00");
    m_editRemarks.SetText("早退");
    m_btnApply.Click();
    // The clock-in was not touched and keeps 09:00, while the clock-out takes the button's 18:00.
    EXPECT_EQ(m_listDays.GetItemText(0, 1), "09:00");
    EXPECT_EQ(m_listDays.GetItemText(0, 2), "18:00");
    EXPECT_EQ(m_listDays.GetItemText(0, 7), "早退");
    EXPECT_EQ(m_dlg.GetData().m_remarks[0], "早退");
}

TEST_F(TimeCardDlgTest, ApplyWritesTimesOnlyOnPastDaysAndRemarksOnAnyDay)
{
    OpenAndLoad();
    // Row indexes are 0-based: row 1 is the 2nd, 14 is today and 15 the day after. A clock-out
    // earlier than the clock-in is stored as set, while equal times store both fields empty.
    const struct {
        const char* name;
        int row;
        int inHour, inMinute, outHour, outMinute;
        const char* in;
        const char* out;
    } cases[] = {
        {"a past day", 1, 9, 30, 18, 30, "09:30", "18:30"},
        {"clock-out before clock-in is kept", 2, 18, 0, 9, 0, "18:00", "09:00"},
        {"equal times empty both", 0, 12, 0, 12, 0, "", ""},
        {"today keeps its times", 14, 8, 0, 17, 0, "", ""},
        // Not over, its log's times are no default either.
        {"a later day keeps its times", 15, 9, 0, 17, 0, "", ""},
    };
    // Each case uses a different row of one loaded month, so an earlier apply never touches the
    // row a later case checks.
    for (const auto& c : cases) {
        ClickRow(c.row);
        m_dtpClockIn.UserSetTime(c.inHour, c.inMinute);
        m_dtpClockOut.UserSetTime(c.outHour, c.outMinute);
        m_editRemarks.SetText(std::string("メモ") + c.name);
        // OnApply is the same handler a 反映 click reaches through the host.
        m_dlg.OnApply();
        EXPECT_EQ(m_listDays.GetItemText(c.row, 1), c.in) << c.name;
        EXPECT_EQ(m_listDays.GetItemText(c.row, 2), c.out) << c.name;
        EXPECT_EQ(m_listDays.GetItemText(c.row, 7), std::string("メモ") + c.name) << c.name;
        EXPECT_EQ(m_dlg.GetData().m_clockIn[c.row], c.in) << c.name;
        EXPECT_EQ(m_dlg.GetData().m_clockOut[c.row], c.out) << c.name;
        EXPECT_EQ(m_dlg.GetData().m_remarks[c.row], std::string("メモ") + c.name) << c.name;
        // Even where the times are kept, the remark alone makes the month modified and enables
        // Save.
        EXPECT_TRUE(m_dlg.IsModified()) << c.name;
        EXPECT_TRUE(m_btnSave.IsEnabled()) << c.name;
        // Once applied, 反映 goes back to disabled until the panel changes again.
        EXPECT_FALSE(m_btnApply.IsEnabled()) << c.name;
    }
}

TEST_F(TimeCardDlgTest, OnADayNotOverThePickersAndTimeButtonsAreDisabled)
{
    OpenAndLoad();
    // The six time buttons, three per picker, which are enabled and disabled together with the
    // pickers.
    const std::vector<const CMemoryControl<IButton>*> buttons = {
        &m_btnSetClockInDefault, &m_btnSetClockInStartup, &m_btnSetClockInStart,
        &m_btnSetClockOutDefault, &m_btnSetClockOutStop, &m_btnSetClockOutEnd};
    const struct {
        const char* name;
        int row;
        bool enabled;
    } cases[] = {
        {"today", 14, false}, {"a past day", 13, true}, {"a later day", 30, false}, {"no day shown", -1, true},
    };
    // With no day shown the controls stay enabled, as on a past day; only today and later days
    // turn them off.
    for (const auto& c : cases) {
        ClickRow(c.row);
        EXPECT_EQ(m_dtpClockIn.IsEnabled(), c.enabled) << c.name;
        EXPECT_EQ(m_dtpClockOut.IsEnabled(), c.enabled) << c.name;
        for (const auto* button : buttons)
            EXPECT_EQ(button->IsEnabled(), c.enabled) << c.name;
    }
    // Enter on today's row goes to the remarks, the one thing to edit there, and 反映 keeps the
    // day's times for the log to give.
    m_listDays.Select(14);
    m_listDays.Focus();
    // With the list focused and today selected, Enter sends the focus to the remarks, since the
    // pickers are disabled.
    m_dlg.OnEnterKey();
    EXPECT_TRUE(m_editRemarks.HasFocus());
    m_editRemarks.SetText("午後半休");
    m_btnApply.Click();
    // Applying today's remark keeps its clock-in empty.
    EXPECT_EQ(m_listDays.GetItemText(14, 1), "");
    EXPECT_EQ(m_listDays.GetItemText(14, 7), "午後半休");
}

TEST_F(TimeCardDlgTest, ApplyWritesOnlyTheTimesTheUserSet)
{
    // Times the pickers cannot show as stored: 24:00, and equal times.
    SetTimeCardFile("2008/07/01\t24:00\t18:00\t\t\t\t\t\r\n2008/07/02\t09:00\t09:00\t\t\t\t\t\r\n");
    OpenAndLoad();
    const struct {
        const char* name;
        int row;
        std::function<void(TimeCardDlgTest&)> edit;
        const char* in;
        const char* out;
    } cases[] = {
        {"remarks only", 0, [](TimeCardDlgTest&) {}, "24:00", "18:00"},
        {"remarks only, equal times", 1, [](TimeCardDlgTest&) {}, "09:00", "09:00"},
        {"the clock-out picker", 0, [](TimeCardDlgTest& t) { t.m_dtpClockOut.UserSetTime(19, 0); }, "24:00", "19:00"},
        {"a clock-in button", 0, [](TimeCardDlgTest& t) { t.m_btnSetClockInStartup.Click(); }, "08:55", "18:00"},
        {"the clock-in picker", 1, [](TimeCardDlgTest& t) { t.m_dtpClockIn.UserSetTime(8, 0); }, "08:00", "09:00"},
        {"both set equal",
         0,
         [](TimeCardDlgTest& t) {
             // 12:30 matches the 1st's log column 5, which the Stop button gives, so the pair is
             // equal and both are stored empty.
             t.m_dtpClockIn.UserSetTime(12, 30);
             t.m_btnSetClockOutStop.Click();
         },
         "", ""},
    };
    // Each case rewrites the file and discards with Ok so the month is reloaded from it, then
    // empties the answer queue because the case itself expects no question.
    for (const auto& c : cases) {
        SetTimeCardFile("2008/07/01\t24:00\t18:00\t\t\t\t\t\r\n2008/07/02\t09:00\t09:00\t\t\t\t\t\r\n");
        m_messages.m_answers = {Answer::Ok};
        m_dlg.OnCancelUpdates();
        m_messages.m_answers.clear();
        ClickRow(c.row);
        // Only the time the case touches counts as set; the other goes back unchanged, so 24:00
        // survives a clock-out edit and 08:55 comes from the 1st's log column 3.
        c.edit(*this);
        // The case's name goes in as the remark, so every case applies something even when it sets
        // no time.
        m_editRemarks.SetText(c.name);
        m_btnApply.Click();
        EXPECT_EQ(m_listDays.GetItemText(c.row, 1), c.in) << c.name;
        EXPECT_EQ(m_listDays.GetItemText(c.row, 2), c.out) << c.name;
        EXPECT_EQ(m_dlg.GetData().m_clockIn[c.row], c.in) << c.name;
        EXPECT_EQ(m_dlg.GetData().m_clockOut[c.row], c.out) << c.name;
        EXPECT_EQ(m_listDays.GetItemText(c.row, 7), c.name) << c.name;
    }
}

TEST_F(TimeCardDlgTest, ApplyLeavesTheFocusOnTheDayListForTheNextDay)
{
    OpenAndLoad();
    // 反映 by a click, and by Enter in the remarks.
    for (const bool byEnter : {false, true}) {
        ClickRow(1);
        // The focus is put on the remarks first, so the later check shows the apply itself moves
        // the focus back to the list.
        m_editRemarks.Focus();
        m_editRemarks.SetText("直行");
        // Enter with the focus in the remarks and 反映 enabled applies just as a click does.
        if (byEnter)
            m_dlg.OnEnterKey();
        else
            m_btnApply.Click();
        EXPECT_EQ(m_listDays.GetItemText(1, 7), "直行") << byEnter;
        EXPECT_TRUE(m_listDays.HasFocus()) << byEnter;
    }
    // ↓ then brings the next day into the panel.
    m_listDays.Select(2);
    // Row 2 is the 3rd.
    EXPECT_EQ(m_editDate.GetText(), "07月03日(木)");
}

TEST_F(TimeCardDlgTest, RemarksWithTabsOrLineBreaksAreStoredWithBlanks)
{
    OpenAndLoad();
    ClickRow(3);
    // Each tab becomes one blank and the two-character line break two blanks, giving the text
    // checked below.
    m_editRemarks.SetText("午前\t休\r\n了");
    m_dlg.OnApply();
    EXPECT_EQ(m_listDays.GetItemText(3, 7), "午前 休  了");
    // Save writes the blanked remark, so every line of the tab-separated file keeps its eight
    // fields.
    m_dlg.OnSave();
    // Reading the file back through the data class shows that what was stored is what the list
    // showed.
    CTimeCardData reread;
    ASSERT_TRUE(reread.SetPath(m_temp / "data\\200807.tsv"));
    ASSERT_TRUE(reread.ReadMonth());
    EXPECT_EQ(reread.m_remarks[3], "午前 休  了");
}

TEST_F(TimeCardDlgTest, EachTimeButtonSetsItsOwnPickerFromItsDefaultOrLogColumn)
{
    OpenAndLoad();
    ClickRow(0);
    // Each case changes its picker from what the case before left, and leaves the other one.
    const struct {
        CMemoryButton& button;
        CMemoryDateTimePicker& picker;
        CMemoryDateTimePicker& other;
        const char* time;
    } cases[] = {
        {m_btnSetClockInDefault, m_dtpClockIn, m_dtpClockOut, "09:30"},
        {m_btnSetClockInStartup, m_dtpClockIn, m_dtpClockOut, "08:55"},
        {m_btnSetClockInStart, m_dtpClockIn, m_dtpClockOut, "09:00"},
        {m_btnSetClockOutDefault, m_dtpClockOut, m_dtpClockIn, "18:30"},
        {m_btnSetClockOutStop, m_dtpClockOut, m_dtpClockIn, "12:30"},
        {m_btnSetClockOutEnd, m_dtpClockOut, m_dtpClockIn, "18:00"},
    };
    for (const auto& c : cases) {
        // 反映 is disabled before each click, so the check below shows this button's click enabled
        // it again.
        m_btnApply.Enable(false);
        const std::string other = c.other.GetTime().FormatHourMinute();
        c.button.Click();
        EXPECT_EQ(c.picker.GetTime().FormatHourMinute(), c.time) << c.time;
        EXPECT_EQ(c.other.GetTime().FormatHourMinute(), other) << c.time;
        EXPECT_TRUE(m_btnApply.IsEnabled()) << c.time;
    }
    // A day without a log sets 00:00; with no day shown, 反映 stays disabled.
    ClickRow(5);
    m_btnSetClockInStartup.Click();
    EXPECT_EQ(m_dtpClockIn.GetTime().FormatHourMinute(), "00:00");
    ClickRow(-1);
    m_btnSetClockOutDefault.Click();
    // A Default button needs no day and still sets its picker.
    EXPECT_EQ(m_dtpClockOut.GetTime().FormatHourMinute(), "18:30");
    EXPECT_FALSE(m_btnApply.IsEnabled());
}

TEST_F(TimeCardDlgTest, EachButtonOfTheDialogRunsItsOwnHandler)
{
    ASSERT_TRUE(m_dlg.OnInitDialog());
    // The load button's click goes through the host to the load handler.
    m_btnLoad.Click();
    ASSERT_EQ(m_listDays.GetItemCount(), 31);

    ApplyTimes(1, 8, 0, 17, 0);
    EXPECT_EQ(m_listDays.GetItemText(1, 1), "08:00");
    ASSERT_TRUE(m_dlg.IsModified());
    // Save clears the modified state and writes the 2nd's line.
    m_btnSave.Click();
    EXPECT_FALSE(m_dlg.IsModified());
    EXPECT_NE(TimeCardFile().find("2008/07/02\t08:00\t17:00"), std::string::npos);

    ApplyTimes(2, 8, 0, 17, 0);
    m_messages.m_answers = {Answer::Ok};
    // Discard asks exactly once and, on Ok, reloads, so the 3rd's applied times are gone.
    m_btnCancelUpdates.Click();
    ASSERT_EQ(m_messages.m_shown.size(), 1u);
    EXPECT_EQ(m_messages.m_shown[0].text, kDiscardAllQuestion);
    EXPECT_EQ(m_listDays.GetItemText(2, 1), "");

    // Each pass attaches a new window, so m_bEnded shows that this id alone ended the dialog; a
    // temporary button with that id raises the click.
    for (const int close : {IDC_BUTTON_CLOSE, IDCANCEL}) {
        CMemoryDialogWindow window;
        m_dlg.Attach(window, AllControls());
        CMemoryButton(m_host, close).Click();
        EXPECT_TRUE(window.m_bEnded) << close;
    }
    // An Enter that no control took has no handler: the dialog stays open.
    EXPECT_FALSE(m_dlg.OnControlEvent(IDOK, ControlEvent::Clicked));
}

TEST_F(TimeCardDlgTest, SaveWritesTheLoadedMonthEvenWithAnotherPicked)
{
    OpenAndLoad();
    ApplyTimes(1, 9, 0, 18, 0);
    // The combo moves to June without loading it.
    m_cmbMonth.SetCurSel(1);
    m_dlg.OnSave();
    // Saving puts the combo back on the loaded month and writes July.
    EXPECT_EQ(m_cmbMonth.GetCurSel(), 0);
    EXPECT_NE(TimeCardFile().find("2008/07/02\t09:00\t18:00\t"), std::string::npos);
    EXPECT_FALSE(m_dlg.IsModified());
    EXPECT_FALSE(m_btnSave.IsEnabled());
    // After saving, the focus returns to the close button, as after a load.
    EXPECT_TRUE(m_host.m_pFocused == &m_btnClose);
    EXPECT_TRUE(m_messages.m_shown.empty());
}

TEST_F(TimeCardDlgTest, SaveAppliesAPendingPanelEditFirst)
{
    OpenAndLoad();
    ApplyTimes(1, 9, 0, 18, 0);
    // Row 3 is the 4th; its remark stays in the panel without 反映.
    ClickRow(3);
    m_editRemarks.SetText("在宅");
    ASSERT_TRUE(m_btnApply.IsEnabled());
    // Save applies the pending edit first, then writes the 2nd's applied times and the 4th's
    // remark together.
    m_btnSave.Click();
    // The 4th has no log and no times, so only its remarks field holds text.
    EXPECT_NE(TimeCardFile().find("2008/07/04\t\t\t\t\t\t\t在宅\r\n"), std::string::npos);
    EXPECT_NE(TimeCardFile().find("2008/07/02\t09:00\t18:00\t"), std::string::npos);
    EXPECT_EQ(m_listDays.GetItemText(3, 7), "在宅");
    EXPECT_FALSE(m_btnApply.IsEnabled());
    EXPECT_FALSE(m_dlg.IsModified());
    // The next click shows the day as saved.
    ClickRow(3);
    EXPECT_EQ(m_editRemarks.GetText(), "在宅");
}

TEST_F(TimeCardDlgTest, CloseWithOnlyAPendingPanelEditAsksToSaveIt)
{
    const struct {
        Answer answer;
        bool ended;
        bool saved;
    } cases[] = {{Answer::Yes, true, true}, {Answer::No, true, false}, {Answer::Cancel, false, false}};
    for (const auto& c : cases) {
        CMemoryDialogWindow window;
        // A new window per answer, so m_bEnded reflects this pass alone.
        m_dlg.Attach(window, AllControls());
        // Clearing the items lets the reopened dialog fill the combo from scratch.
        m_cmbMonth.m_items.clear();
        OpenAndLoad();
        ClickRow(3);
        // Nothing is applied, so only the panel edit is pending, yet closing still asks.
        m_editRemarks.SetText("在宅");
        m_messages.m_shown.clear();
        m_messages.m_answers = {c.answer};
        m_btnClose.Click();
        ASSERT_EQ(m_messages.m_shown.size(), 1u) << static_cast<int>(c.answer);
        EXPECT_EQ(m_messages.m_shown[0].text, kSaveChangesQuestion);
        EXPECT_EQ(window.m_bEnded, c.ended) << static_cast<int>(c.answer);
        EXPECT_EQ(TimeCardFile().find("在宅") != std::string::npos, c.saved) << static_cast<int>(c.answer);
        // Empties the file so this pass's saved remark cannot satisfy the next pass's check.
        SetTimeCardFile("");
    }
}

TEST_F(TimeCardDlgTest, AFailedSaveSaysSoAndKeepsTheChanges)
{
    OpenAndLoad();
    ApplyTimes(1, 9, 0, 18, 0);
    // The file as the load wrote it, before the failing save.
    const std::string before = TimeCardFile();
    // A folder where the temporary file must go makes the save fail.
    ASSERT_TRUE(CreateFolder(m_temp / "data\\200807.tsv.tmp"));
    // Ok answers the error message the failed save shows.
    m_messages.m_answers = {Answer::Ok};
    m_dlg.OnSave();
    ASSERT_EQ(m_messages.m_shown.size(), 1u);
    EXPECT_EQ(m_messages.m_shown[0].text, kSaveFailedMessage);
    EXPECT_EQ(m_messages.m_shown[0].icon, IMessageBox::Icon::Error);
    EXPECT_TRUE(m_dlg.IsModified());
    EXPECT_TRUE(m_btnSave.IsEnabled());
    EXPECT_EQ(TimeCardFile(), before);
}

// 読込 writes the month's file again at once, fixing the default clock times of the days that are
// over. When that write fails the month is still to be saved: 保存 tries again and says so if it
// fails too, and saves once the folder can be written.
TEST_F(TimeCardDlgTest, AFailedWriteAtLoadLeavesTheMonthToBeSaved)
{
    // Created before loading, so the write the load makes fails too.
    ASSERT_TRUE(CreateFolder(m_temp / "data\\200807.tsv.tmp"));
    OpenAndLoad();
    EXPECT_TRUE(m_messages.m_shown.empty()) << "the load itself says nothing";
    // The failed write leaves the month modified, so Save and discard are enabled though the user
    // changed nothing.
    EXPECT_TRUE(m_dlg.IsModified());
    EXPECT_TRUE(m_btnSave.IsEnabled());
    EXPECT_TRUE(m_btnCancelUpdates.IsEnabled());
    EXPECT_FALSE(PathExists(m_temp / "data\\200807.tsv"));

    m_messages.m_answers = {Answer::Ok};
    m_dlg.OnSave();
    ASSERT_EQ(m_messages.m_shown.size(), 1u);
    EXPECT_EQ(m_messages.m_shown[0].text, kSaveFailedMessage);
    EXPECT_TRUE(m_dlg.IsModified());

    RemoveTestFolder(m_temp / "data\\200807.tsv.tmp");
    m_dlg.OnSave();
    // The save that succeeds shows no message: the count is still the one failure.
    EXPECT_EQ(m_messages.m_shown.size(), 1u);
    EXPECT_FALSE(m_dlg.IsModified());
    const std::string firstLine = "2008/07/01\t09:00\t12:30\t08:55\t09:00\t12:30\t18:00\t\r\n";
    // Once saved, the file's first line matches what a successful load writes.
    EXPECT_EQ(TimeCardFile().substr(0, firstLine.size()), firstLine);
}

// Another program holds the INI without sharing (here its path is a folder, which cannot be read
// as a file): the record folder is unknown, and nothing may be read from or written to a guess.
TEST_F(TimeCardDlgTest, AnUnreadableIniListsNoMonthsAndSaysSo)
{
    RemoveTestFolder(m_profile.GetPath());
    // A folder now stands at the INI's path.
    ASSERT_TRUE(CreateFolder(m_profile.GetPath()));
    m_messages.m_answers = {Answer::Ok};

    ASSERT_TRUE(m_dlg.OnInitDialog());
    m_dlg.OnLoad();

    EXPECT_EQ(m_cmbMonth.GetCount(), 0);
    EXPECT_EQ(m_listDays.GetItemCount(), 0);
    // Opening and loading together show the message only once.
    ASSERT_EQ(m_messages.m_shown.size(), 1u);
    EXPECT_EQ(m_messages.m_shown[0].text, kSettingsUnreadableMessage);
    EXPECT_FALSE(m_btnSave.IsEnabled());
}

TEST_F(TimeCardDlgTest, AnIniUnreadableAfterTheLoadKeepsTheMonthAndSavesItWhereItWasRead)
{
    OpenAndLoad();
    ApplyTimes(1, 9, 0, 18, 0);
    RemoveTestFolder(m_profile.GetPath());
    ASSERT_TRUE(CreateFolder(m_profile.GetPath()));
    // Yes answers the discard question and Ok the unreadable message, in that order.
    m_messages.m_answers = {Answer::Yes, Answer::Ok};

    m_dlg.OnLoad();  // the user agrees to lose the change, but no other month can be read
    ASSERT_EQ(m_messages.m_shown.size(), 2u);
    EXPECT_EQ(m_messages.m_shown[1].text, kSettingsUnreadableMessage);
    EXPECT_EQ(m_listDays.GetItemText(1, 1), "09:00") << "the month and its change stay";
    ASSERT_TRUE(m_dlg.IsModified());

    m_dlg.OnSave();
    EXPECT_FALSE(m_dlg.IsModified());
    // The save goes to the record folder read at the first load, and the leading CR LF shows the
    // 2nd's line follows the 1st's.
    EXPECT_NE(TimeCardFile().find("\r\n2008/07/02\t09:00\t18:00\t"), std::string::npos) << TimeCardFile();
}

// Nobody can be asked as the session ends: the applied change is saved without a question, and
// the file as it was is kept beside it.
TEST_F(TimeCardDlgTest, SessionEndSavesTheAppliedChangesKeepingThePreviousFile)
{
    OpenAndLoad();
    const std::string before = TimeCardFile();
    // With nothing modified, session end reports success and makes no backup.
    EXPECT_TRUE(m_dlg.SaveAtSessionEnd()) << "nothing to save";
    EXPECT_FALSE(PathExists(m_temp / "data\\200807.tsv.001.bak"));

    ApplyTimes(1, 9, 0, 18, 0);
    EXPECT_TRUE(m_dlg.SaveAtSessionEnd());

    EXPECT_TRUE(m_messages.m_shown.empty());
    EXPECT_FALSE(m_dlg.IsModified());
    EXPECT_NE(TimeCardFile().find("\r\n2008/07/02\t09:00\t18:00\t"), std::string::npos) << TimeCardFile();
    // The backup holds the file as the load wrote it, before this save.
    EXPECT_EQ(ReadTestFile(m_temp / "data\\200807.tsv.001.bak"), before);
}

TEST_F(TimeCardDlgTest, SessionEndWhoseSaveFailsReportsItAndKeepsTheChanges)
{
    OpenAndLoad();
    ApplyTimes(1, 9, 0, 18, 0);
    ASSERT_TRUE(CreateFolder(m_temp / "data\\200807.tsv.tmp"));
    // False reports the failure, and the changes stay for another try.
    EXPECT_FALSE(m_dlg.SaveAtSessionEnd());
    EXPECT_TRUE(m_dlg.IsModified());
}

TEST_F(TimeCardDlgTest, DiscardAsksAndReloadsOnOk)
{
    OpenAndLoad();
    ApplyTimes(1, 9, 0, 18, 0);
    // Cancel keeps the month and its change.
    m_messages.m_answers = {Answer::Cancel};
    m_dlg.OnCancelUpdates();
    EXPECT_EQ(m_messages.m_shown.back().text, kDiscardAllQuestion);
    EXPECT_EQ(m_listDays.GetItemText(1, 1), "09:00");
    EXPECT_TRUE(m_dlg.IsModified());

    m_messages.m_answers = {Answer::Ok};
    // Ok reloads the month and empties the panel too.
    m_dlg.OnCancelUpdates();
    EXPECT_EQ(m_listDays.GetItemText(1, 1), "");
    EXPECT_EQ(m_editDate.GetText(), "");
    EXPECT_FALSE(m_dlg.IsModified());
    EXPECT_FALSE(m_btnCancelUpdates.IsEnabled());
}

TEST_F(TimeCardDlgTest, CloseAsksOnlyWithChanges)
{
    const struct {
        const char* name;
        bool change;
        std::deque<Answer> answers;
        bool ended;
        bool saved;
    } cases[] = {
        {"no change", false, {}, true, false},
        {"Yes saves and ends", true, {Answer::Yes}, true, true},
        {"No ends without saving", true, {Answer::No}, true, false},
        {"Cancel stays", true, {Answer::Cancel}, false, false},
    };
    // Each case gets its own dialog, window and message box, and the host's route points at that
    // dialog so control events reach it and not m_dlg.
    for (const auto& c : cases) {
        CMemoryDialogWindow window;
        CMemoryMessageBox messages;
        CTimeCardDlg dlg{m_profile, messages, m_clock};
        dlg.Attach(window, AllControls());
        m_host.m_route = [&dlg](int id, ControlEvent event) { return dlg.OnControlEvent(id, event); };
        // Clearing the combo lets each new dialog fill it from scratch.
        m_cmbMonth.m_items.clear();
        ASSERT_TRUE(dlg.OnInitDialog());
        dlg.OnLoad();
        if (c.change) {
            // Selecting and then calling the click handler directly puts the 2nd into the panel.
            m_listDays.Select(1);
            dlg.OnClickDayList();
            m_editRemarks.SetText("有給");
            dlg.OnApply();
        }
        messages.m_answers = c.answers;
        dlg.OnCancel();
        EXPECT_EQ(window.m_bEnded, c.ended) << c.name;
        if (c.ended) {
            EXPECT_EQ(window.m_result, 1) << c.name;
        }
        EXPECT_EQ(TimeCardFile().find("有給") != std::string::npos, c.saved) << c.name;
        // A close with no change asks nothing; with a change, exactly one question.
        EXPECT_EQ(messages.m_shown.size(), c.change ? 1u : 0u) << c.name;
        SetTimeCardFile("");
    }
}

TEST_F(TimeCardDlgTest, CloseWhoseSaveFailsKeepsTheDialogOpen)
{
    OpenAndLoad();
    ApplyTimes(1, 9, 0, 18, 0);
    ASSERT_TRUE(CreateFolder(m_temp / "data\\200807.tsv.tmp"));
    // Yes tries to save, which fails, and Ok answers the failure message.
    m_messages.m_answers = {Answer::Yes, Answer::Ok};
    m_dlg.OnCancel();
    EXPECT_FALSE(m_window.m_bEnded);
    EXPECT_EQ(m_messages.m_shown.back().text, kSaveFailedMessage);
    EXPECT_TRUE(m_dlg.IsModified());
    m_messages.m_answers = {Answer::No};
    // Answered No, the second close ends the dialog without saving.
    m_dlg.OnCancel();
    EXPECT_TRUE(m_window.m_bEnded);
}

TEST_F(TimeCardDlgTest, EnterRoutesByTheFocusedControl)
{
    OpenAndLoad();
    // On the list: the selected row comes into the panel and the focus moves to the clock-in picker.
    m_listDays.Select(0);
    m_listDays.Focus();
    m_dlg.OnEnterKey();
    EXPECT_EQ(m_editDate.GetText(), "07月01日(火)");
    EXPECT_TRUE(m_dtpClockIn.HasFocus());
    // On a picker or the remarks, with an edit pending: 反映.
    m_editRemarks.SetText("直行");
    m_editRemarks.Focus();
    m_dlg.OnEnterKey();
    EXPECT_EQ(m_listDays.GetItemText(0, 7), "直行");
    EXPECT_FALSE(m_btnApply.IsEnabled());
    // 反映 disabled: Enter in the remarks does nothing.
    m_editRemarks.Focus();
    m_editRemarks.SetText("");
    // Forcing 反映 off means Enter, here with an empty remark, changes nothing and the 直行 remark
    // stays.
    m_btnApply.Enable(false);
    m_dlg.OnEnterKey();
    EXPECT_EQ(m_listDays.GetItemText(0, 7), "直行");
    // On the combo: a load, asking first since a change is unsaved.
    m_cmbMonth.Focus();
    m_messages.m_answers = {Answer::Yes};
    // Enter on the combo loads; Yes answers the discard question, and the month read back from the
    // file has no remark for the 1st.
    m_dlg.OnEnterKey();
    EXPECT_FALSE(m_dlg.IsModified());
    EXPECT_EQ(m_listDays.GetItemText(0, 7), "");
}

TEST_F(TimeCardDlgTest, ComputeSelectedDateReturnsTheComboToTheLoadedMonth)
{
    OpenAndLoad();
    m_cmbMonth.SetCurSel(1);
    // Row 24 is the 25th.
    ClickRow(24);
    EXPECT_EQ(m_cmbMonth.GetCurSel(), 0);
    // 25 July is a later day than 15 July: Apply leaves its times.
    m_dtpClockIn.UserSetTime(9, 0);
    m_dlg.OnApply();
    // The 25th is after today, so the picker's 09:00 is not stored.
    EXPECT_EQ(m_listDays.GetItemText(24, 1), "");
}

TEST_F(TimeCardDlgTest, AClickBeforeAnyLoadTouchesNoComboItem)
{
    ASSERT_TRUE(m_dlg.OnInitDialog());
    m_cmbMonth.SetCurSel(1);
    m_listDays.Focus();
    // Before any load there is no month: the combo change stays and neither Enter on the list nor
    // a click fills the panel.
    m_dlg.OnEnterKey();
    ClickRow(0);
    EXPECT_EQ(m_cmbMonth.GetCurSel(), 1);
    EXPECT_EQ(m_editDate.GetText(), "");
    EXPECT_FALSE(m_btnApply.IsEnabled());
}

TEST_F(TimeCardDlgTest, AReadFailureAnsweredNoLeavesNothingToSave)
{
    OpenAndLoad();
    // A load fills the totals line.
    EXPECT_NE(m_staticTotals.GetText(), "");
    ApplyTimes(1, 9, 0, 18, 0);
    // The file now holds a line that cannot be read as a time-card line.
    SetTimeCardFile("2008/07/01\tbroken line\r\n");
    // Yes discards the change; No to the read-failure question leaves no month loaded.
    m_messages.m_answers = {Answer::Yes, Answer::No};
    m_dlg.OnLoad();
    EXPECT_EQ(m_messages.m_shown.back().text, kReadFailedQuestion);
    EXPECT_EQ(m_listDays.GetItemCount(), 0);
    EXPECT_FALSE(m_dlg.IsModified());
    EXPECT_FALSE(m_btnSave.IsEnabled());
    EXPECT_EQ(m_staticTotals.GetText(), "") << "no month, no totals";
    // With no month loaded, cells take the plain style.
    EXPECT_EQ(m_dlg.GetCellStyle(0, 0).colour, CellColour::WindowText);
    // With no month there is nothing to save, the close ends the dialog, and the broken file stays
    // as it was.
    m_dlg.OnSave();
    m_dlg.OnCancel();
    EXPECT_TRUE(m_window.m_bEnded);
    EXPECT_EQ(TimeCardFile(), "2008/07/01\tbroken line\r\n");
}

TEST_F(TimeCardDlgTest, AReadFailureAnsweredYesShowsWhatWasReadAndKeepsABackup)
{
    SetTimeCardFile("2008/07/01\t08:50\t17:00\t\t\t\t\t出張\r\nbroken\r\n");
    ASSERT_TRUE(m_dlg.OnInitDialog());
    // Yes keeps the lines that were read, so the 1st shows its times and remark.
    m_messages.m_answers = {Answer::Yes};
    m_dlg.OnLoad();
    EXPECT_EQ(m_listDays.GetItemText(0, 1), "08:50");
    EXPECT_EQ(m_listDays.GetItemText(0, 7), "出張");
    // The file as read, broken line included, is kept in the backup.
    EXPECT_EQ(ReadTestFile(m_temp / "data\\200807.tsv.001.bak"), "2008/07/01\t08:50\t17:00\t\t\t\t\t出張\r\nbroken\r\n");
}

TEST_F(TimeCardDlgTest, TheTotalsLineFollowsLoadApplyAndDiscard)
{
    ASSERT_TRUE(m_dlg.OnInitDialog());
    // Before a load the totals line is empty.
    EXPECT_EQ(m_staticTotals.GetText(), "");
    OpenAndLoad();
    // The 1st: 09:00 to 12:30 from its log, no break. The 16th, after today, is 08:00 to 08:00.
    EXPECT_EQ(m_staticTotals.GetText(), "出勤日数 1日　実働 3:30　所定外 0:00　休日労働 0:00　乖離日数 0日");

    // Saturday the 5th, 09:00 to 18:00: holiday work less the hour's break.
    ApplyTimes(4, 9, 0, 18, 0);
    EXPECT_EQ(m_staticTotals.GetText(), "出勤日数 2日　実働 11:30　所定外 0:00　休日労働 8:00　乖離日数 0日");
    // Tuesday the 8th, 08:00 to 20:00: 11:00 worked, 3:00 beyond the standard 8:00.
    ApplyTimes(7, 8, 0, 20, 0);
    // The 8th's 11:00 joins the 1st's 3:30 and the 5th's 8:00: 22:30 worked on three days.
    EXPECT_EQ(m_staticTotals.GetText(), "出勤日数 3日　実働 22:30　所定外 3:00　休日労働 8:00　乖離日数 0日");

    m_messages.m_answers = {Answer::Ok};
    m_dlg.OnCancelUpdates();
    // Discarding reloads the month, so the totals fall back to the 1st alone.
    EXPECT_EQ(m_staticTotals.GetText(), "出勤日数 1日　実働 3:30　所定外 0:00　休日労働 0:00　乖離日数 0日");
}

TEST_F(TimeCardDlgTest, TheFiguresFollowTheSettingsAndNeverWriteThem)
{
    const std::string ini = "[SETTING]\r\nRECORD_PATH=" + m_temp.Path() +
                            "\r\nSHOW_THIS_MONTH=0\r\n[DEFAULT]\r\nWORK_START_HHMM=09:00\r\nWORK_END_HHMM=17:00\r\n"
                            "BREAK_MINUTES=0\r\n";
    WriteTestFile(m_profile.GetPath(), ini);
    OpenAndLoad();
    // 08:00 to 18:00 with no break is 10:00, and 3:30 plus 10:00 gives the 13:30 below.
    ApplyTimes(7, 8, 0, 18, 0);
    // 10:00 worked without a break; the standard day is 8:00.
    EXPECT_EQ(m_staticTotals.GetText(), "出勤日数 2日　実働 13:30　所定外 2:00　休日労働 0:00　乖離日数 0日");

    // Without the rules' keys the defaults serve, and none is stored.
    const std::string bare = "[SETTING]\r\nRECORD_PATH=" + m_temp.Path() + "\r\nSHOW_THIS_MONTH=0\r\n";
    WriteTestFile(m_profile.GetPath(), bare);
    // Yes answers the discard question, since the 8th was changed.
    m_messages.m_answers = {Answer::Yes};
    m_dlg.OnLoad();
    ApplyTimes(7, 8, 0, 18, 0);
    // The default break takes an hour, so 08:00 to 18:00 counts 9:00, 1:00 beyond 8:00, and 3:30
    // plus 9:00 gives 12:30.
    EXPECT_EQ(m_staticTotals.GetText(), "出勤日数 2日　実働 12:30　所定外 1:00　休日労働 0:00　乖離日数 0日");
    // The INI is left byte for byte as written.
    EXPECT_EQ(ReadTestFile(m_profile.GetPath()), bare);
}

TEST_F(TimeCardDlgTest, CellsShowTheCalendarTodayAndTheDaysThatStray)
{
    // The 1st's clock-in is an hour before its log's start; the 2nd's clock-out an hour after
    // the log's stop (the 2nd has no log: nothing to compare).
    SetTimeCardFile("2008/07/01\t08:00\t12:30\t\t\t\t\t\r\n2008/07/02\t09:00\t19:00\t\t\t\t\t\r\n");
    OpenAndLoad();
    EXPECT_EQ(m_staticTotals.GetText(), "出勤日数 2日　実働 13:30　所定外 1:00　休日労働 0:00　乖離日数 1日");
    const struct {
        int row;
        int column;
        CellColour colour;
        bool bBold;
    } cases[] = {
        {0, COLUMN_DATE, CellColour::WindowText, false},      // Tuesday
        {0, COLUMN_CLOCK_IN, CellColour::Warning, false},     // 08:00 against 09:00
        {0, COLUMN_CLOCK_OUT, CellColour::WindowText, false}, // 12:30 as logged
        {1, COLUMN_CLOCK_OUT, CellColour::WindowText, false},
        {4, COLUMN_DATE, CellColour::Saturday, false},
        {5, COLUMN_DATE, CellColour::SundayOrHoliday, false},
        {20, COLUMN_DATE, CellColour::SundayOrHoliday, false},  // 海の日, Monday the 21st
        {20, COLUMN_CLOCK_IN, CellColour::WindowText, false},
        {14, COLUMN_DATE, CellColour::WindowText, true},        // today, every cell bold
        {14, COLUMN_REMARKS, CellColour::WindowText, true},
        {14, COLUMN_START, CellColour::Grey, true},
        {15, COLUMN_DATE, CellColour::WindowText, false},
    };
    for (const auto& c : cases) {
        const CellStyle style = m_dlg.GetCellStyle(c.row, c.column);
        EXPECT_EQ(style.colour, c.colour) << c.row << " " << c.column;
        EXPECT_EQ(style.bBold, c.bBold) << c.row << " " << c.column;
    }

    // Applying the logged time clears the warning.
    ClickRow(0);
    // 09:00 matches the 1st's log start.
    m_dtpClockIn.UserSetTime(9, 0);
    m_btnApply.Click();
    EXPECT_EQ(m_dlg.GetCellStyle(0, COLUMN_CLOCK_IN).colour, CellColour::WindowText);
    EXPECT_NE(m_staticTotals.GetText().find("乖離日数 0日"), std::string::npos);
}

TEST_F(TimeCardDlgTest, OvertimeBeyondFortyFiveHoursIsTheWarningPart)
{
    // Weekdays from the 1st to the 11th, 09:30 to 23:30: 13:00 worked, 5:00 beyond each.
    std::string file;
    for (int day = 1; day <= 11; ++day) {
        // The 5th and 6th are the weekend and are written with every field empty.
        const bool weekday = day != 5 && day != 6;
        char line[64];
        // Each line has the date, two times and five empty fields, eight fields in all.
        std::snprintf(line, sizeof line, "2008/07/%02d\t%s\r\n", day,
                      weekday ? "09:30\t23:30\t\t\t\t\t" : "\t\t\t\t\t\t");
        file += line;
    }
    SetTimeCardFile(file);
    OpenAndLoad();
    const std::vector<TotalsPart>& parts = m_dlg.GetTotals();
    // Three parts, with 所定外 at index 1.
    ASSERT_EQ(parts.size(), 3u);
    // Nine weekdays, the 1st to 4th and 7th to 11th, each 14:00 less an hour's break, 13:00, which
    // is 5:00 beyond 8:00: 9 times 5:00 is 45:00, which does not warn yet.
    EXPECT_EQ(parts[1].text, "所定外 45:00");
    EXPECT_FALSE(parts[1].bWarning);

    // Row 11 is the 12th: 09:30 to 18:31 less the break is 8:01, which counts as 休日労働.
    ApplyTimes(11, 9, 30, 18, 31);  // Saturday the 12th: holiday work, not 所定外
    EXPECT_FALSE(m_dlg.GetTotals()[1].bWarning);
    // Row 13 is the 14th: its 8:01 is 0:01 beyond the standard, taking 所定外 past 45:00, and only
    // that part warns.
    ApplyTimes(13, 9, 30, 18, 31);  // Monday the 14th: one minute more
    ASSERT_EQ(m_dlg.GetTotals().size(), 3u);
    EXPECT_EQ(m_dlg.GetTotals()[1].text, "所定外 45:01");
    EXPECT_TRUE(m_dlg.GetTotals()[1].bWarning);
    EXPECT_FALSE(m_dlg.GetTotals()[0].bWarning);
    EXPECT_FALSE(m_dlg.GetTotals()[2].bWarning);
    // The static control shows the three parts joined.
    EXPECT_EQ(m_staticTotals.GetText(), JoinTotals(m_dlg.GetTotals()));
}
