// The in-memory backend of the dialog controls, for tests. It behaves like the platform wherever
// the dialogs rely on it (see ui/controls.h), and lets a test act as the user: type, click, pick
// a time, select a row, answer a message box.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/local_time.h"
#include "ui/control_event.h"
#include "ui/controls.h"
#include "ui/message_box.h"

// What the controls of one dialog share: which of them has the keyboard focus, and the way their
// events reach the dialog's logic. A test sets the route to the logic's OnControlEvent, as the
// Win32 dialog procedure calls it, so that every event goes through the logic's routing table.
class CMemoryControlHost {
public:
    void Deliver(int id, ControlEvent event)
    {
        if (m_route)
            m_route(id, event);
    }

    const IControl* m_pFocused = nullptr;
    std::function<bool(int id, ControlEvent event)> m_route;
};

template <class Interface>
class CMemoryControl : public Interface {
public:
    // id: the control's resource id, which its events carry.
    CMemoryControl(CMemoryControlHost& host, int id) : m_host(host), m_id(id) {}
    ~CMemoryControl() override
    {
        if (HasFocus())
            m_host.m_pFocused = nullptr;
    }
    CMemoryControl(const CMemoryControl&) = delete;
    CMemoryControl& operator=(const CMemoryControl&) = delete;

    std::string GetText() const override { return m_text; }
    void SetText(const std::string& text) override
    {
        m_text = text;
        Notify(ControlEvent::Changed);
    }
    // As EnableWindow does, disabling the control that has the focus leaves no control with it.
    void Enable(bool enable) override
    {
        m_bEnabled = enable;
        if (!enable && HasFocus())
            m_host.m_pFocused = nullptr;
    }
    bool IsEnabled() const override { return m_bEnabled; }
    // As SetFocus does, a disabled control does not take the focus.
    void Focus() override
    {
        if (m_bEnabled)
            m_host.m_pFocused = this;
    }
    bool HasFocus() const override { return m_host.m_pFocused == this; }

protected:
    // The control's notification (EN_CHANGE, BN_CLICKED, DTN_DATETIMECHANGE, NM_CLICK,
    // LVN_ITEMCHANGED) on its way to the dialog.
    void Notify(ControlEvent event) { m_host.Deliver(m_id, event); }

    std::string m_text;
    bool m_bEnabled = true;
    CMemoryControlHost& m_host;
    int m_id;
};

using CMemoryEdit = CMemoryControl<IControl>;

class CMemoryButton : public CMemoryControl<IButton> {
public:
    using CMemoryControl::CMemoryControl;
    int GetCheck() const override { return m_check; }
    void SetCheck(int check) override { m_check = check; }
    // A click by the user: the button takes the focus, a check box toggles itself, and the click
    // notification follows. A disabled button ignores it.
    void Click();
    bool m_bCheckBox = false;

private:
    int m_check = 0;
};

class CMemoryDateTimePicker : public CMemoryControl<IDateTimePicker> {
public:
    // As the real control does, the picker starts at the current time.
    CMemoryDateTimePicker(CMemoryControlHost& host, int id, const IClock& clock);
    void SetFormat(const std::string& format) override { m_format = format; }
    bool SetTime(const COleDateTime& time) override;
    COleDateTime GetTime() const override { return m_time; }
    // The user changes the time: DTN_DATETIMECHANGE follows. A disabled picker ignores it.
    void UserSetTime(int hour, int minute);
    std::string m_format;

private:
    COleDateTime m_time;
};

class CMemorySpinButton : public ISpinButton {
public:
    explicit CMemorySpinButton(CMemoryEdit& buddy) : m_buddy(buddy) {}
    void SetRange(int lower, int upper) override;
    void SetPos(int position) override;
    bool GetPos(int& position) const override;
    int m_lower = 0;
    int m_upper = 100;

private:
    CMemoryEdit& m_buddy;
    int m_position = 0;
};

class CMemoryComboBox : public CMemoryControl<IComboBox> {
public:
    using CMemoryControl::CMemoryControl;
    int GetCount() const override { return static_cast<int>(m_items.size()); }
    int GetCurSel() const override { return m_curSel; }
    void SetCurSel(int index) override;
    void InsertString(int index, const std::string& text) override;
    std::string GetLBText(int index) const override;
    std::string GetText() const override { return GetLBText(m_curSel); }
    std::vector<std::string> m_items;

private:
    int m_curSel = -1;
};

class CMemoryListView : public CMemoryControl<IListView> {
public:
    struct Column {
        std::string heading;
        Align align;
        int width;
    };
    using CMemoryControl::CMemoryControl;
    void InsertColumn(int column, const std::string& heading, Align align, int width) override;
    int GetColumnWidth(int column) const override;
    int GetOuterWidth() const override { return m_outerWidth; }
    int ScaleForDpi(int pixels) const override { return pixels * m_dpi / 96; }
    void SetReportStyle() override { m_bReportStyle = true; }
    void DeleteAllItems() override;
    void InsertItem(int row, const std::string& text) override;
    void SetItemText(int row, int column, const std::string& text) override;
    // What the list shows, for the tests to read: the dialog draws the list and never reads it.
    std::string GetItemText(int row, int column) const;  // empty outside the rows
    int GetItemCount() const { return static_cast<int>(m_rows.size()); }
    int GetSelectedRow() const override { return m_selectedRow; }
    // The selection moves to a row (or -1 for none), as the arrow keys, Home/End, the page keys or
    // Ctrl+Space move it: a row newly selected raises the selection change.
    void Select(int row);
    // The user clicks a row: the list takes the focus, the row is selected, and NM_CLICK follows.
    void Click(int row)
    {
        Focus();
        Select(row);
        Notify(ControlEvent::Clicked);
    }

    std::vector<Column> m_columns;
    std::vector<std::vector<std::string>> m_rows;
    int m_outerWidth = 0;
    int m_dpi = 96;
    bool m_bReportStyle = false;

private:
    int m_selectedRow = -1;
};

// Answers message boxes from a script and remembers every box shown. A box without a scripted
// answer fails the test.
class CMemoryMessageBox : public IMessageBox {
public:
    struct Shown {
        std::string text;
        Buttons buttons;
        Icon icon;
    };
    Answer Show(const std::string& text, Buttons buttons, Icon icon) override;
    std::deque<Answer> m_answers;
    std::vector<Shown> m_shown;
};

class CMemoryDialogWindow : public IDialogWindow {
public:
    void EndDialog(int result) override;
    bool m_bEnded = false;
    int m_result = 0;
};
