#include "ui/time_card_dlg.h"

#include "res/resource.h"
#include "settings/settings.h"
#include "timecard/day_over.h"
#include "timecard/field_text.h"
#include "timecard/month_assembly.h"
#include "timecard/month_label.h"
#include "timecard/time_card_file.h"
#include "timecard/work_rules.h"
#include "ui/day_list.h"
#include "ui/dialog_texts.h"
#include "ui/month_folders.h"

namespace {

// IDCANCEL is Esc and the close box. IDOK, an Enter that no control took, has no route: the dialog
// stays open.
const ControlRoute<CTimeCardDlg> kRoutes[] = {
    {IDCANCEL, ControlEvent::Clicked, &CTimeCardDlg::OnCancel},
    {IDC_BUTTON_CLOSE, ControlEvent::Clicked, &CTimeCardDlg::OnCancel},
    {IDC_BUTTON_LOAD, ControlEvent::Clicked, &CTimeCardDlg::OnLoad},
    {IDC_LIST_DAYS, ControlEvent::Clicked, &CTimeCardDlg::OnClickDayList},
    {IDC_LIST_DAYS, ControlEvent::SelectionChanged, &CTimeCardDlg::OnClickDayList},
    {IDC_CLOCK_IN, ControlEvent::Changed, &CTimeCardDlg::OnClockInChange},
    {IDC_CLOCK_OUT, ControlEvent::Changed, &CTimeCardDlg::OnClockOutChange},
    {IDC_EDIT_REMARKS, ControlEvent::Changed, &CTimeCardDlg::OnChangeRemarks},
    {IDC_SET_CLOCK_IN_DEFAULT, ControlEvent::Clicked, &CTimeCardDlg::OnSetClockInDefault},
    {IDC_SET_CLOCK_IN_STARTUP, ControlEvent::Clicked, &CTimeCardDlg::OnSetClockInStartup},
    {IDC_SET_CLOCK_IN_START, ControlEvent::Clicked, &CTimeCardDlg::OnSetClockInStart},
    {IDC_SET_CLOCK_OUT_DEFAULT, ControlEvent::Clicked, &CTimeCardDlg::OnSetClockOutDefault},
    {IDC_SET_CLOCK_OUT_STOP, ControlEvent::Clicked, &CTimeCardDlg::OnSetClockOutStop},
    {IDC_SET_CLOCK_OUT_END, ControlEvent::Clicked, &CTimeCardDlg::OnSetClockOutEnd},
    {IDC_BUTTON_APPLY, ControlEvent::Clicked, &CTimeCardDlg::OnApply},
    {IDC_BUTTON_SAVE, ControlEvent::Clicked, &CTimeCardDlg::OnSave},
    {IDC_BUTTON_CANCEL_UPDATES, ControlEvent::Clicked, &CTimeCardDlg::OnCancelUpdates},
};

COleDateTime ZeroClockTime()
{
    COleDateTime time;
    time.SetDateTime(1899, 12, 30, 0, 0, 0);
    return time;
}

}  // namespace

CTimeCardDlg::CTimeCardDlg(CProfileStore& profile, IMessageBox& messages, const IClock& clock)
    : m_profile(profile), m_messages(messages), m_clock(clock)
{
}

void CTimeCardDlg::Attach(IDialogWindow& window, const Controls& controls)
{
    m_pWindow = &window;
    m_pCmbMonth = &controls.cmbMonth;
    m_pListDays = &controls.listDays;
    m_pEditDate = &controls.editDate;
    m_pDtpClockIn = &controls.dtpClockIn;
    m_pDtpClockOut = &controls.dtpClockOut;
    m_pEditRemarks = &controls.editRemarks;
    m_pBtnSave = &controls.btnSave;
    m_pBtnCancelUpdates = &controls.btnCancelUpdates;
    m_pBtnClose = &controls.btnClose;
    m_pBtnLoad = &controls.btnLoad;
    m_pBtnApply = &controls.btnApply;
    m_pStaticTotals = &controls.staticTotals;
    m_timeControls = {&controls.dtpClockIn,           &controls.dtpClockOut,          &controls.btnSetClockInDefault,
                      &controls.btnSetClockInStartup, &controls.btnSetClockInStart,   &controls.btnSetClockOutDefault,
                      &controls.btnSetClockOutStop,   &controls.btnSetClockOutEnd};
}

bool CTimeCardDlg::OnInitDialog()
{
    FillMonthCombo();
    SetupDayList(*m_pListDays);
    m_pDtpClockIn->SetFormat("HH:mm");
    m_pDtpClockOut->SetFormat("HH:mm");
    ResetDayPanel();
    SetModified(false);
    RefreshDayPanel(false);
    if (GetShowThisMonth(m_profile) == 1)
        OnLoad();
    return true;
}

bool CTimeCardDlg::OnControlEvent(int id, ControlEvent event)
{
    return RouteControlEvent(*this, kRoutes, id, event);
}

void CTimeCardDlg::FillMonthCombo()
{
    const std::optional<std::string> recordFolder = ReadRecordFolder();
    if (!recordFolder)
        return;
    const std::vector<std::string> labels = ListMonthLabels(*recordFolder);
    for (size_t i = 0; i < labels.size(); ++i)
        m_pCmbMonth->InsertString(static_cast<int>(i), labels[i]);
    m_pCmbMonth->SetCurSel(0);
}

void CTimeCardDlg::ResetDayPanel()
{
    m_nPanelRow = -1;
    m_bClockInSet = false;
    m_bClockOutSet = false;
    EnableTimeControls(true);
    m_pDtpClockIn->SetTime(ZeroClockTime());
    m_pDtpClockOut->SetTime(ZeroClockTime());
    m_pEditDate->SetText("");
    m_pEditRemarks->SetText("");
}

void CTimeCardDlg::RefreshDayPanel(bool enableApply)
{
    m_pBtnApply->Enable(enableApply);
    m_pEditDate->SetText(GetPanelDay().date);
}

DayTexts CTimeCardDlg::GetPanelDay() const
{
    // Before a month is shown the record holds no day that the list shows.
    return m_shownMonth ? FormatDayTexts(m_data, m_nPanelRow) : DayTexts();
}

void CTimeCardDlg::ComputeSelectedDate(int row)
{
    SelectLoadedMonth();
    if (m_shownMonth)
        m_selectedDate.SetDateTime(m_shownMonth->year, m_shownMonth->month, row + 1, 0, 0, 0);
    else
        m_selectedDate.SetStatus(COleDateTime::invalid);
}

bool CTimeCardDlg::IsSelectedDayOver() const
{
    return m_selectedDate.IsValid() &&
           IsDayOver(m_selectedDate.GetYear(), m_selectedDate.GetMonth(), m_selectedDate.GetDay(), m_clock.Now());
}

void CTimeCardDlg::EnableTimeControls(bool enable)
{
    for (IControl* control : m_timeControls)
        control->Enable(enable);
}

std::optional<std::string> CTimeCardDlg::ReadRecordFolder()
{
    std::optional<std::string> recordFolder = ReadRecordPath(m_profile);
    if (!recordFolder)
        m_messages.Show(kSettingsUnreadableMessage, IMessageBox::Buttons::Ok, IMessageBox::Icon::Error);
    return recordFolder;
}

bool CTimeCardDlg::LoadMonth()
{
    if (m_pCmbMonth->GetCount() == 0)
        return true;
    // Refused before anything changes: the month shown keeps its changes, which still go to the
    // file they were read from.
    const std::optional<std::string> recordFolder = ReadRecordFolder();
    if (!recordFolder)
        return false;
    m_pListDays->DeleteAllItems();
    m_shownMonth.reset();
    ResetDayPanel();
    m_monthIndex = m_pCmbMonth->GetCurSel();
    const YearMonth month = ReadMonthLabel(m_pCmbMonth->GetLBText(m_monthIndex));
    if (!ReadMonthFile(m_data, *recordFolder, month.year, month.month) &&
        m_messages.Show(kReadFailedQuestion, IMessageBox::Buttons::YesNo, IMessageBox::Icon::Error) !=
            IMessageBox::Answer::Yes) {
        // The record holds only part of the month now: nothing may save it over the month's
        // file, and no change of the month shown before is left to save.
        m_data.SetPath("");
        SetModified(false);
        UpdateMonthSheet();
        return false;
    }
    AssembleMonth(m_data, *recordFolder, month.year, month.month, m_clock.Now());
    m_shownMonth = month;
    for (int day = 0; day < CTimeCardData::kDays; ++day) {
        m_pListDays->InsertItem(day, "");
        DrawDay(day);
    }
    UpdateMonthSheet();
    return true;
}

void CTimeCardDlg::OnLoad()
{
    if (m_modified && m_messages.Show(kDiscardChangesQuestion, IMessageBox::Buttons::YesNo,
                                      IMessageBox::Icon::Question) != IMessageBox::Answer::Yes)
        return;
    if (!LoadMonth())
        return;
    // The load fixes the default clock times of the days that are over in the month's file. When
    // that write fails they are still to be saved: the month stays changed, so that 保存 tries
    // again and says so if it fails too.
    SetModified(!m_data.SaveMonth());
    m_pBtnClose->Focus();
    RefreshDayPanel(false);
}

void CTimeCardDlg::OnClickDayList()
{
    ResetDayPanel();
    const int row = m_pListDays->GetSelectedRow();
    ComputeSelectedDate(row);
    m_nPanelRow = row;
    const DayTexts day = GetPanelDay();
    m_pEditDate->SetText(day.date);
    m_pDtpClockIn->SetTime(ParseClockTime(day.clockIn));
    m_pDtpClockOut->SetTime(ParseClockTime(day.clockOut));
    m_pEditRemarks->SetText(day.remarks);
    // A day that is not over takes its times from the log at the next load, so 反映 keeps none
    // from the panel: let nobody type one.
    EnableTimeControls(m_pEditDate->GetText().empty() || IsSelectedDayOver());
    // Last: the texts set above may have enabled 反映 through their change notifications.
    RefreshDayPanel(false);
}

void CTimeCardDlg::OnClockInChange()
{
    m_bClockInSet = true;
    OnTimeChange();
}

void CTimeCardDlg::OnClockOutChange()
{
    m_bClockOutSet = true;
    OnTimeChange();
}

void CTimeCardDlg::OnTimeChange()
{
    if (!m_pEditDate->GetText().empty())
        m_pBtnApply->Enable(true);
}

void CTimeCardDlg::OnChangeRemarks()
{
    OnTimeChange();
}

void CTimeCardDlg::OnEnterKey()
{
    if (m_pListDays->HasFocus()) {
        OnClickDayList();
        // On a day that is not over the remarks are all there is to edit.
        if (m_pDtpClockIn->IsEnabled())
            m_pDtpClockIn->Focus();
        else
            m_pEditRemarks->Focus();
    } else if (m_pCmbMonth->HasFocus()) {
        OnLoad();
    } else if (m_pBtnApply->IsEnabled() &&
               (m_pDtpClockIn->HasFocus() || m_pDtpClockOut->HasFocus() || m_pEditRemarks->HasFocus())) {
        OnApply();
    }
}

void CTimeCardDlg::SetPickerFromText(IDateTimePicker& picker, const std::string& text)
{
    picker.SetTime(ParseClockTime(text));
    (&picker == m_pDtpClockIn ? m_bClockInSet : m_bClockOutSet) = true;
    if (!m_pEditDate->GetText().empty())
        RefreshDayPanel(true);
}

void CTimeCardDlg::OnSetClockInDefault() { SetPickerFromText(*m_pDtpClockIn, GetWorkStart(m_profile)); }
void CTimeCardDlg::OnSetClockInStartup() { SetPickerFromText(*m_pDtpClockIn, GetPanelDay().startup); }
void CTimeCardDlg::OnSetClockInStart() { SetPickerFromText(*m_pDtpClockIn, GetPanelDay().start); }
void CTimeCardDlg::OnSetClockOutDefault() { SetPickerFromText(*m_pDtpClockOut, GetWorkEnd(m_profile)); }
void CTimeCardDlg::OnSetClockOutStop() { SetPickerFromText(*m_pDtpClockOut, GetPanelDay().stop); }
void CTimeCardDlg::OnSetClockOutEnd() { SetPickerFromText(*m_pDtpClockOut, GetPanelDay().end); }

void CTimeCardDlg::OnApply()
{
    // A day is shown exactly when the panel's row is a day of the month shown.
    if (m_pEditDate->GetText().empty())
        return;
    const int day = m_nPanelRow;
    ComputeSelectedDate(day);
    if (IsSelectedDayOver() && (m_bClockInSet || m_bClockOutSet)) {
        std::string in = TakeTime(m_data.m_clockIn[day], *m_pDtpClockIn, m_bClockInSet);
        std::string out = TakeTime(m_data.m_clockOut[day], *m_pDtpClockOut, m_bClockOutSet);
        // Equal times mean "no time": a day off, or a mistake being taken back.
        if (in == out)
            in = out = std::string();
        m_data.m_clockIn[day] = in;
        m_data.m_clockOut[day] = out;
    }
    // A TAB or line break could not be stored in the time-card file.
    m_data.m_remarks[day] = MakeFieldText(m_pEditRemarks->GetText());
    DrawDay(day);
    m_bClockInSet = false;
    m_bClockOutSet = false;
    UpdateMonthSheet();
    SetModified(true);
    RefreshDayPanel(false);
    // 反映 has just disabled itself, perhaps with the focus on it; on the list, ↓ goes on to the
    // next day.
    m_pListDays->Focus();
}

std::string CTimeCardDlg::TakeTime(const std::string& stored, const IDateTimePicker& picker, bool bSetByUser) const
{
    return bSetByUser ? picker.GetTime().FormatHourMinute() : stored;
}

void CTimeCardDlg::DrawDay(int day)
{
    DrawDayRow(*m_pListDays, day, FormatDayTexts(m_data, day));
}

void CTimeCardDlg::ApplyPendingEdit()
{
    if (m_pBtnApply->IsEnabled())
        OnApply();
}

void CTimeCardDlg::OnSave()
{
    SelectLoadedMonth();
    ApplyPendingEdit();
    if (!m_modified)
        return;
    if (!m_data.SaveMonth()) {
        m_messages.Show(kSaveFailedMessage, IMessageBox::Buttons::Ok, IMessageBox::Icon::Error);
        return;
    }
    SetModified(false);
    m_pBtnClose->Focus();
    RefreshDayPanel(false);
}

void CTimeCardDlg::OnCancelUpdates()
{
    SelectLoadedMonth();
    if (!m_modified)
        return;
    if (m_messages.Show(kDiscardAllQuestion, IMessageBox::Buttons::OkCancel, IMessageBox::Icon::Question) !=
        IMessageBox::Answer::Ok)
        return;
    SetModified(false);
    m_pBtnClose->Focus();
    RefreshDayPanel(false);
    ResetDayPanel();
    LoadMonth();
}

void CTimeCardDlg::OnCancel()
{
    ApplyPendingEdit();
    if (m_modified) {
        const IMessageBox::Answer answer =
            m_messages.Show(kSaveChangesQuestion, IMessageBox::Buttons::YesNoCancel, IMessageBox::Icon::Question);
        if (answer == IMessageBox::Answer::Cancel)
            return;
        if (answer == IMessageBox::Answer::Yes && !m_data.SaveMonth()) {
            // Keep the dialog and its changes: the user can try again, or close and answer No.
            m_messages.Show(kSaveFailedMessage, IMessageBox::Buttons::Ok, IMessageBox::Icon::Error);
            return;
        }
    }
    m_pWindow->EndDialog(1);
}

bool CTimeCardDlg::SaveAtSessionEnd()
{
    if (!m_modified)
        return true;
    // Saved without the user's word: the file as it was stays at hand.
    if (!KeepBackup(m_data.GetPath()) || !m_data.SaveMonth())
        return false;
    SetModified(false);
    return true;
}

void CTimeCardDlg::SetModified(bool modified)
{
    m_modified = modified;
    m_pBtnSave->Enable(modified);
    m_pBtnCancelUpdates->Enable(modified);
}

void CTimeCardDlg::SelectLoadedMonth()
{
    if (m_monthIndex >= 0 && m_monthIndex < m_pCmbMonth->GetCount())
        m_pCmbMonth->SetCurSel(m_monthIndex);
}

void CTimeCardDlg::UpdateMonthSheet()
{
    m_sheet = MonthSheet();
    m_totals.clear();
    if (m_shownMonth) {
        m_sheet = ComputeMonthSheet(m_data, m_shownMonth->year, m_shownMonth->month, m_clock.Now(),
                                    ReadWorkRules(m_profile));
        m_totals = FormatMonthTotals(m_sheet);
    }
    m_pStaticTotals->SetText(JoinTotals(m_totals));
}
