#include "ui/time_card_dlg_win32.h"

#include <commctrl.h>

#include "res/resource.h"

namespace {

constexpr COLORREF kGreyText = RGB(160, 160, 160);

}  // namespace

CTimeCardDlgWin32::CTimeCardDlgWin32(CProfileStore& profile, IMessageBox& messages, const IClock& clock,
                                     CFaultGuard& guard)
    : CModalDialog(IDD_TIMECARD, guard), m_dlg(profile, messages, clock)
{
}

bool CTimeCardDlgWin32::OnInitDialog()
{
    m_cmbMonth.Attach(GetItem(IDC_COMBO_MONTH));
    m_listDays.Attach(GetItem(IDC_LIST_DAYS));
    m_editDate.Attach(GetItem(IDC_EDIT_DATE));
    m_dtpClockIn.Attach(GetItem(IDC_CLOCK_IN));
    m_dtpClockOut.Attach(GetItem(IDC_CLOCK_OUT));
    m_editRemarks.Attach(GetItem(IDC_EDIT_REMARKS));
    m_btnSave.Attach(GetItem(IDC_BUTTON_SAVE));
    m_btnCancelUpdates.Attach(GetItem(IDC_BUTTON_CANCEL_UPDATES));
    m_btnClose.Attach(GetItem(IDC_BUTTON_CLOSE));
    m_btnLoad.Attach(GetItem(IDC_BUTTON_LOAD));
    m_btnApply.Attach(GetItem(IDC_BUTTON_APPLY));
    m_btnSetClockInDefault.Attach(GetItem(IDC_SET_CLOCK_IN_DEFAULT));
    m_btnSetClockInStartup.Attach(GetItem(IDC_SET_CLOCK_IN_STARTUP));
    m_btnSetClockInStart.Attach(GetItem(IDC_SET_CLOCK_IN_START));
    m_btnSetClockOutDefault.Attach(GetItem(IDC_SET_CLOCK_OUT_DEFAULT));
    m_btnSetClockOutStop.Attach(GetItem(IDC_SET_CLOCK_OUT_STOP));
    m_btnSetClockOutEnd.Attach(GetItem(IDC_SET_CLOCK_OUT_END));
    m_dlg.Attach(*this, CTimeCardDlg::Controls{m_cmbMonth,
                                               m_listDays,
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
                                               m_btnSetClockOutEnd});
    return m_dlg.OnInitDialog();
}

bool CTimeCardDlgWin32::OnControlEvent(int id, ControlEvent event)
{
    return m_dlg.OnControlEvent(id, event);
}

bool CTimeCardDlgWin32::OnNotify(const NMHDR& header, LRESULT& result)
{
    if (header.idFrom != IDC_LIST_DAYS || header.code != NM_CUSTOMDRAW)
        return false;
    result = OnCustomDrawDayList(header);
    return true;
}

LRESULT CTimeCardDlgWin32::OnCustomDrawDayList(const NMHDR& header)
{
    auto& draw = const_cast<NMLVCUSTOMDRAW&>(reinterpret_cast<const NMLVCUSTOMDRAW&>(header));
    switch (draw.nmcd.dwDrawStage) {
    case CDDS_PREPAINT: return CDRF_NOTIFYITEMDRAW;
    case CDDS_ITEMPREPAINT: return CDRF_NOTIFYSUBITEMDRAW;
    case CDDS_ITEMPREPAINT | CDDS_SUBITEM:
        draw.clrText = CTimeCardDlg::IsGreyColumn(draw.iSubItem) ? kGreyText : GetSysColor(COLOR_WINDOWTEXT);
        return CDRF_NEWFONT;
    default: return CDRF_DODEFAULT;
    }
}

bool CTimeCardDlgWin32::PreTranslateMessage(MSG& message)
{
    // The logic acts on Enter first; the key then goes on to the standard dialog processing.
    if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN)
        m_dlg.OnEnterKey();
    return false;
}
