#include "ui/setting_dlg.h"

#include <algorithm>

#include "res/resource.h"
#include "settings/settings.h"
#include "ui/dialog_texts.h"

namespace {

// IDOK is 設定完了 and Enter; IDCANCEL is キャンセル, Esc and the close box.
const ControlRoute<CSettingDlg> kRoutes[] = {
    {IDOK, ControlEvent::Clicked, &CSettingDlg::OnSaveSettings},
    {IDCANCEL, ControlEvent::Clicked, &CSettingDlg::OnCancelSettings},
    {IDC_SETTING_EDIT_INTERVAL, ControlEvent::Changed, &CSettingDlg::OnChange},
    {IDC_SETTING_EDIT_BREAK, ControlEvent::Changed, &CSettingDlg::OnChange},
    {IDC_SETTING_SHOW_THIS_MONTH, ControlEvent::Clicked, &CSettingDlg::OnChange},
    {IDC_SETTING_CLOCK_IN, ControlEvent::Changed, &CSettingDlg::OnTimeChange},
    {IDC_SETTING_CLOCK_OUT, ControlEvent::Changed, &CSettingDlg::OnTimeChange},
};

}  // namespace

CSettingDlg::CSettingDlg(CProfileStore& profile, IMessageBox& messages) : m_profile(profile), m_messages(messages)
{
}

void CSettingDlg::Attach(IDialogWindow& window, IControl& editInterval, ISpinButton& spinInterval,
                         IDateTimePicker& dtpClockIn, IDateTimePicker& dtpClockOut, IControl& editBreak,
                         ISpinButton& spinBreak, IButton& chkShowThisMonth)
{
    m_pWindow = &window;
    m_pEditInterval = &editInterval;
    m_pSpinInterval = &spinInterval;
    m_pDtpClockIn = &dtpClockIn;
    m_pDtpClockOut = &dtpClockOut;
    m_pEditBreak = &editBreak;
    m_pSpinBreak = &spinBreak;
    m_pChkShowThisMonth = &chkShowThisMonth;
}

bool CSettingDlg::OnInitDialog()
{
    m_pSpinInterval->SetRange(kIntervalMin, kIntervalMax);
    m_pSpinBreak->SetRange(kBreakMin, BREAK_MINUTES_MAX);
    m_pDtpClockIn->SetFormat("HH:mm");
    m_pDtpClockOut->SetFormat("HH:mm");
    // A value edited by hand outside the offered range is shown at the nearest bound; it is
    // stored only if the user saves.
    m_pSpinInterval->SetPos(std::clamp(GetInterval(m_profile), kIntervalMin, kIntervalMax));
    m_pSpinBreak->SetPos(std::clamp(GetBreakMinutes(m_profile), kBreakMin, BREAK_MINUTES_MAX));
    // A picker given no valid time would keep the time it was created with, the moment the dialog
    // opened, which 設定完了 would then store.
    m_pDtpClockIn->SetTime(ParseClockTimeOr(GetWorkStart(m_profile), WORK_START_DEFAULT));
    m_pDtpClockOut->SetTime(ParseClockTimeOr(GetWorkEnd(m_profile), WORK_END_DEFAULT));
    m_pChkShowThisMonth->SetCheck(GetShowThisMonth(m_profile) == 1 ? 1 : 0);
    // Last: filling the controls above raised change notifications that are not the user's.
    m_bChanged = false;
    return true;
}

bool CSettingDlg::OnControlEvent(int id, ControlEvent event)
{
    return RouteControlEvent(*this, kRoutes, id, event);
}

void CSettingDlg::OnChange()
{
    m_bChanged = true;
}

void CSettingDlg::OnTimeChange()
{
    m_bChanged = true;
}

void CSettingDlg::OnSaveSettings()
{
    if (!m_bChanged) {
        m_pWindow->EndDialog(0);
        return;
    }
    const std::optional<int> interval =
        TakeSpinnerValue(*m_pSpinInterval, *m_pEditInterval, kIntervalOutOfRangeMessage);
    if (!interval)
        return;
    const std::optional<int> breakMinutes = TakeSpinnerValue(*m_pSpinBreak, *m_pEditBreak, kBreakOutOfRangeMessage);
    if (!breakMinutes)
        return;
    m_profile.WriteInt(SETTING, INTERVAL, *interval);
    SetWorkStart(m_profile, m_pDtpClockIn->GetTime().FormatHourMinute());
    SetWorkEnd(m_profile, m_pDtpClockOut->GetTime().FormatHourMinute());
    m_profile.WriteInt(DEFAULT, BREAK_MINUTES, *breakMinutes);
    m_profile.WriteInt(SETTING, SHOW_THIS_MONTH, m_pChkShowThisMonth->GetCheck() == 1 ? 1 : 0);
    m_pWindow->EndDialog(1);
}

std::optional<int> CSettingDlg::TakeSpinnerValue(const ISpinButton& spin, IControl& edit, const char* refusal)
{
    // An empty field is refused here too: some up-down controls (Wine's) read it as 0, which the
    // break's range would take for a value.
    int value = 0;
    if (!edit.GetText().empty() && spin.GetPos(value))
        return value;
    // An empty field or a number outside the range typed by hand is never stored.
    m_messages.Show(refusal, IMessageBox::Buttons::Ok, IMessageBox::Icon::Exclamation);
    edit.Focus();
    return std::nullopt;
}

void CSettingDlg::OnCancelSettings()
{
    if (m_bChanged && m_messages.Show(kDiscardChangesQuestion, IMessageBox::Buttons::YesNo,
                                      IMessageBox::Icon::Question) != IMessageBox::Answer::Yes)
        return;
    m_pWindow->EndDialog(0);
}
