// The Time Card dialog on its Win32 template: binds the controls, hands their events to the
// dialog's logic, draws the day list's cells and the line of totals as the logic says, and hands
// the Enter key to the logic first.
#pragma once

#include "ui/controls_win32.h"
#include "ui/modal_dialog_win32.h"
#include "ui/time_card_dlg.h"

class CTimeCardDlgWin32 : public CModalDialog {
public:
    CTimeCardDlgWin32(CProfileStore& profile, IMessageBox& messages, const IClock& clock, CFaultGuard& guard);
    ~CTimeCardDlgWin32() override;

    bool HasUnsavedChanges() const override { return m_dlg.IsModified(); }
    bool SaveAtSessionEnd() override { return m_dlg.SaveAtSessionEnd(); }

protected:
    bool OnInitDialog() override;
    bool OnControlEvent(int id, ControlEvent event) override;
    bool OnNotify(const NMHDR& header, LRESULT& result) override;
    bool OnDrawItem(const DRAWITEMSTRUCT& item) override;
    bool PreTranslateMessage(MSG& message) override;

private:
    LRESULT OnCustomDrawDayList(const NMHDR& header);
    void DrawTotals(const DRAWITEMSTRUCT& item) const;

    CTimeCardDlg m_dlg;
    CWin32ComboBox m_cmbMonth;
    CWin32ListView m_listDays;
    CWin32Edit m_editDate;
    CWin32DateTimePicker m_dtpClockIn;
    CWin32DateTimePicker m_dtpClockOut;
    CWin32Edit m_editRemarks;
    CWin32Button m_btnSave;
    CWin32Button m_btnCancelUpdates;
    CWin32Button m_btnClose;
    CWin32Button m_btnLoad;
    CWin32Button m_btnApply;
    CWin32Button m_btnSetClockInDefault;
    CWin32Button m_btnSetClockInStartup;
    CWin32Button m_btnSetClockInStart;
    CWin32Button m_btnSetClockOutDefault;
    CWin32Button m_btnSetClockOutStop;
    CWin32Button m_btnSetClockOutEnd;
    CWin32Edit m_staticTotals;
    // The list's own font, and its bold form for today's row (ours to delete).
    HFONT m_hListFont = nullptr;
    HFONT m_hBoldFont = nullptr;
};
