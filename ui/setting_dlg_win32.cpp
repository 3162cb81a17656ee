/*
 * Win32 side of the Settings dialog: OnInitDialog binds each template control to its wrapper and
 * hands them all to the CSettingDlg logic, which then handles every control event passed on
 * unchanged.
 */
#include "ui/setting_dlg_win32.h"

#include "res/resource.h"

CSettingDlgWin32::CSettingDlgWin32(CProfileStore& profile, IMessageBox& messages, CFaultGuard& guard)
    : CModalDialog(IDD_SETTING, guard), m_dlg(profile, messages)
{
}

bool CSettingDlgWin32::OnInitDialog()
{
    m_editInterval.Attach(GetItem(IDC_SETTING_EDIT_INTERVAL));
    m_spinInterval.Attach(GetItem(IDC_SETTING_SPIN_INTERVAL));
    m_dtpClockIn.Attach(GetItem(IDC_SETTING_CLOCK_IN));
    m_dtpClockOut.Attach(GetItem(IDC_SETTING_CLOCK_OUT));
    m_editBreak.Attach(GetItem(IDC_SETTING_EDIT_BREAK));
    m_spinBreak.Attach(GetItem(IDC_SETTING_SPIN_BREAK));
    m_chkShowThisMonth.Attach(GetItem(IDC_SETTING_SHOW_THIS_MONTH));
    // Attach needs every wrapper bound first, and it comes before m_dlg.OnInitDialog, which puts
    // the stored values into these controls.
    m_dlg.Attach(*this, m_editInterval, m_spinInterval, m_dtpClockIn, m_dtpClockOut, m_editBreak, m_spinBreak,
                 m_chkShowThisMonth);
    return m_dlg.OnInitDialog();
}

bool CSettingDlgWin32::OnControlEvent(int id, ControlEvent event)
{
    return m_dlg.OnControlEvent(id, event);
}
