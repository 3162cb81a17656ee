/*
 * Implements the Win32 control wrappers. Text going in is converted from code page 932 to UTF-16
 * and sent as one message to the wrapped window. Text coming out is read back and converted the
 * other way. A wrapper keeps only the handle given to Attach, so every state lives in the window
 * itself. The templated text members are instantiated here for the five interfaces.
 */
#include "ui/controls_win32.h"

#include <commctrl.h>

#include <vector>

#include "platform/text_win32.h"

template <class Interface>
std::string CWin32Control<Interface>::GetText() const
{
    const int length = GetWindowTextLengthW(m_hWnd);
    // The buffer has room for the terminator that GetWindowTextW writes.
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    // The text is cut to the count actually copied. If the copy fails, that count is 0 and the
    // result is empty.
    text.resize(static_cast<size_t>(GetWindowTextW(m_hWnd, text.data(), length + 1)));
    return WideToCp932(text);
}

template <class Interface>
void CWin32Control<Interface>::SetText(const std::string& text)
{
    SetWindowTextW(m_hWnd, Cp932ToWide(text).c_str());
}

// GetText and SetText are defined only in this file. Each interface used elsewhere has to be
// instantiated here, or those calls would not link.
template class CWin32Control<IControl>;
template class CWin32Control<IButton>;
template class CWin32Control<IDateTimePicker>;
template class CWin32Control<IComboBox>;
template class CWin32Control<IListView>;

int CWin32Button::GetCheck() const
{
    // Any state other than BST_CHECKED, the indeterminate one included, reads as 0.
    return SendMessageW(m_hWnd, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
}

void CWin32Button::SetCheck(int check)
{
    // Only 1 ticks the box; any other value clears it.
    SendMessageW(m_hWnd, BM_SETCHECK, check == 1 ? BST_CHECKED : BST_UNCHECKED, 0);
}

void CWin32DateTimePicker::SetFormat(const std::string& format)
{
    // The temporary wide string lives to the end of the full expression, which outlasts the
    // synchronous SendMessageW that reads it.
    SendMessageW(m_hWnd, DTM_SETFORMATW, 0, reinterpret_cast<LPARAM>(Cp932ToWide(format).c_str()));
}

bool CWin32DateTimePicker::SetTime(const COleDateTime& time)
{
    // Returning before any message leaves the picker's time as it was.
    if (!time.IsValid())
        return false;
    SYSTEMTIME st{};
    st.wYear = static_cast<WORD>(time.GetYear());
    st.wMonth = static_cast<WORD>(time.GetMonth());
    st.wDay = static_cast<WORD>(time.GetDay());
    // COleDateTime numbers the days of the week from 1 for Sunday, while SYSTEMTIME numbers them
    // from 0. So Sunday's 1 becomes 0.
    st.wDayOfWeek = static_cast<WORD>(time.GetDayOfWeek() - 1);
    st.wHour = static_cast<WORD>(time.GetHour());
    st.wMinute = static_cast<WORD>(time.GetMinute());
    st.wSecond = static_cast<WORD>(time.GetSecond());
    return SendMessageW(m_hWnd, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&st)) != 0;
}

COleDateTime CWin32DateTimePicker::GetTime() const
{
    SYSTEMTIME st{};
    COleDateTime time;
    // A default COleDateTime holds a valid zero date. The status is therefore set to invalid
    // explicitly, both when the picker has no valid time and when SetDateTime rejects the fields.
    if (SendMessageW(m_hWnd, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&st)) != GDT_VALID ||
        !time.SetDateTime(st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond))
        time.SetStatus(COleDateTime::invalid);
    return time;
}

void CWin32SpinButton::SetRange(int lower, int upper)
{
    // The lower bound goes in wParam and the upper bound in lParam. A negative bound keeps its
    // bits through the casts.
    SendMessageW(m_hWnd, UDM_SETRANGE32, static_cast<WPARAM>(lower), static_cast<LPARAM>(upper));
}

void CWin32SpinButton::SetPos(int position)
{
    SendMessageW(m_hWnd, UDM_SETPOS32, 0, static_cast<LPARAM>(position));
}

bool CWin32SpinButton::GetPos(int& position) const
{
    // "UDM_GETPOS32 message": the control reads its buddy's text and sets the error flag when the
    // text is empty, not a number or out of range; the position returned is then not the text's.
    BOOL error = FALSE;
    position = static_cast<int>(SendMessageW(m_hWnd, UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(&error)));
    return error == FALSE;
}

int CWin32ComboBox::GetCount() const
{
    return static_cast<int>(SendMessageW(m_hWnd, CB_GETCOUNT, 0, 0));
}

int CWin32ComboBox::GetCurSel() const
{
    // CB_GETCURSEL returns CB_ERR, which is -1, when nothing is selected. That is the -1 the
    // interface promises.
    return static_cast<int>(SendMessageW(m_hWnd, CB_GETCURSEL, 0, 0));
}

void CWin32ComboBox::SetCurSel(int index)
{
    // An index of -1 or one past the items clears the selection.
    SendMessageW(m_hWnd, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void CWin32ComboBox::InsertString(int index, const std::string& text)
{
    SendMessageW(m_hWnd, CB_INSERTSTRING, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(Cp932ToWide(text).c_str()));
}

std::string CWin32ComboBox::GetLBText(int index) const
{
    const LRESULT length = SendMessageW(m_hWnd, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
    // CB_GETLBTEXTLEN returns CB_ERR for an index outside the items, so such an index gives an
    // empty string.
    if (length == CB_ERR)
        return std::string();
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    SendMessageW(m_hWnd, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    // For a 4-character item, the buffer of 5 is cut back to 4, dropping the terminator.
    text.resize(static_cast<size_t>(length));
    return WideToCp932(text);
}

void CWin32ListView::InsertColumn(int column, const std::string& heading, Align align, int width)
{
    std::wstring text = Cp932ToWide(heading);
    LVCOLUMNW lvc{};
    // LVCF_SUBITEM with iSubItem equal to the position lets SetItemText address this column by the
    // same number.
    lvc.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
    lvc.fmt = align == Align::Center ? LVCFMT_CENTER : LVCFMT_LEFT;
    lvc.cx = width;
    lvc.pszText = text.data();
    lvc.iSubItem = column;
    SendMessageW(m_hWnd, LVM_INSERTCOLUMNW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&lvc));
}

int CWin32ListView::GetColumnWidth(int column) const
{
    return static_cast<int>(SendMessageW(m_hWnd, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column), 0));
}

int CWin32ListView::GetOuterWidth() const
{
    RECT rect{};
    GetWindowRect(m_hWnd, &rect);
    // The window rectangle includes the border, so the width counts it. If the call fails, the
    // zeroed rectangle gives 0.
    return rect.right - rect.left;
}

int CWin32ListView::ScaleForDpi(int pixels) const
{
    const HDC dc = GetDC(m_hWnd);
    // Without a device context, 96 is used and pixels come back unchanged. At 144 DPI, MulDiv(80,
    // 144, 96) gives 120.
    const int dpi = dc != nullptr ? GetDeviceCaps(dc, LOGPIXELSX) : 96;
    if (dc != nullptr)
        ReleaseDC(m_hWnd, dc);
    return MulDiv(pixels, dpi, 96);
}

void CWin32ListView::SetReportStyle()
{
    // Mask 0: these two replace the whole extended style.
    SendMessageW(m_hWnd, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    // Disabling the header window is what keeps the headings from being clicked or dragged.
    EnableWindow(reinterpret_cast<HWND>(SendMessageW(m_hWnd, LVM_GETHEADER, 0, 0)), FALSE);
}

void CWin32ListView::DeleteAllItems()
{
    SendMessageW(m_hWnd, LVM_DELETEALLITEMS, 0, 0);
}

void CWin32ListView::InsertItem(int row, const std::string& text)
{
    std::wstring wide = Cp932ToWide(text);
    LVITEMW item{};
    // Only the row's first cell is set here, at index row. The other columns get their text from
    // SetItemText.
    item.mask = LVIF_TEXT;
    item.iItem = row;
    item.pszText = wide.data();
    SendMessageW(m_hWnd, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
}

void CWin32ListView::SetItemText(int row, int column, const std::string& text)
{
    std::wstring wide = Cp932ToWide(text);
    LVITEMW item{};
    // The row goes in wParam. The message reads only iSubItem and pszText from the item.
    item.iSubItem = column;
    item.pszText = wide.data();
    SendMessageW(m_hWnd, LVM_SETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

int CWin32ListView::GetSelectedRow() const
{
    // Not the selection mark: the control moves the mark only after it has told its parent of the
    // newly selected row, so during LVN_ITEMCHANGED the mark still names the row left.
    return static_cast<int>(SendMessageW(m_hWnd, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}
