// A dialog from the resource script, run modally with a message loop of our own, so that a dialog
// can look at keys before the standard dialog processing does (PreTranslateMessage). Its controls'
// notifications reach the dialog as (id, event) pairs for its logic's routing table. Dialogs with
// common controls need CDialogControls loaded first.
#pragma once

#include <windows.h>

#include "platform/fault_guard.h"
#include "ui/control_event.h"
#include "ui/controls.h"

class CModalDialog : public IDialogWindow {
public:
    // Every call from the system into the dialog runs under the guard.
    CModalDialog(int templateId, CFaultGuard& guard) : m_templateId(templateId), m_guard(guard) {}
    virtual ~CModalDialog();
    CModalDialog(const CModalDialog&) = delete;
    CModalDialog& operator=(const CModalDialog&) = delete;

    // Runs the dialog with the owner disabled until it ends; the result is EndDialog's, or -1
    // when the dialog could not be created.
    INT_PTR DoModal(HWND owner);

    // Creates the dialog without running it (tests drive it with messages).
    bool Create(HWND owner);
    HWND GetHwnd() const { return m_hWnd; }

    void EndDialog(int result) override;
    // Runs the dialog's own close routine, as Esc and the close box do, so that its question about
    // changes not saved comes first. True when the dialog has ended; false when the user kept it.
    bool RequestClose();
    // Changes the user applied in the dialog and has not saved; a dialog without such has none.
    virtual bool HasUnsavedChanges() const { return false; }
    // Saves those changes without a question, as the session ends; true when none is left unsaved.
    virtual bool SaveAtSessionEnd() { return true; }
    bool IsEnded() const { return m_bEnded; }
    int GetResult() const { return m_result; }

protected:
    virtual bool OnInitDialog() = 0;
    // A control's command or notification as an event; true when a handler took it.
    virtual bool OnControlEvent(int id, ControlEvent event) = 0;
    // Sees every notification first, for those that are not control events (custom drawing);
    // true when handled, with result its answer.
    virtual bool OnNotify(const NMHDR& header, LRESULT& result);
    // Draws an owner-drawn control; true when it was drawn.
    virtual bool OnDrawItem(const DRAWITEMSTRUCT& item);
    // Sees every message of the dialog's loop first; true when it was consumed.
    virtual bool PreTranslateMessage(MSG& message);

    HWND GetItem(int id) const { return GetDlgItem(m_hWnd, id); }

private:
    static INT_PTR CALLBACK DialogProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

    int m_templateId;
    CFaultGuard& m_guard;
    HWND m_hWnd = nullptr;
    bool m_bInitialised = false;
    bool m_bEnded = false;
    int m_result = 0;
    // The program's icons on the dialog, from Create until the object goes.
    HICON m_hBigIcon = nullptr;
    HICON m_hSmallIcon = nullptr;
};
