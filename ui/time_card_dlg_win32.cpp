/*
 * Wraps the platform-neutral time card logic held in m_dlg in a Win32 modal dialog. OnInitDialog
 * binds each template control to its wrapper, hands them all to the logic, then runs the logic's
 * own initialisation. Control events pass straight through to the logic. The day list's
 * custom-draw notifications and the owner-drawn totals control are painted from the cell styles
 * and totals parts the logic reports. The list's font and a bold copy of it are fetched once at
 * init and shared by both kinds of drawing; only the bold copy is created here, so only it is
 * deleted.
 */
#include "ui/time_card_dlg_win32.h"

#include <commctrl.h>

#include "platform/text_win32.h"
#include "res/resource.h"

namespace {

// Dark enough to read on the window's white; the selected row is drawn in the system's
// highlight colours whatever these say, so none of them sits on the highlight.
COLORREF GetTextColour(CellColour colour)
{
    // Each logical colour maps to a fixed RGB. WindowText, and any value not listed, falls out of
    // the switch to the current system window-text colour.
    switch (colour) {
    case CellColour::Grey: return RGB(160, 160, 160);
    case CellColour::Saturday: return RGB(0, 64, 200);
    case CellColour::SundayOrHoliday: return RGB(208, 0, 0);
    case CellColour::Warning: return RGB(200, 96, 0);
    case CellColour::WindowText: break;
    }
    return GetSysColor(COLOR_WINDOWTEXT);
}

HFONT MakeBoldFont(HFONT font)
{
    LOGFONTW logFont = {};
    // GetObjectW returns 0 when it cannot read the font; the caller then gets nullptr and bold
    // cells are drawn in the plain list font.
    if (GetObjectW(font, sizeof logFont, &logFont) == 0)
        return nullptr;
    logFont.lfWeight = FW_BOLD;
    // Every other attribute is copied from the source font, so the bold form keeps its face and
    // size; the caller owns the new font.
    return CreateFontIndirectW(&logFont);
}

}  // namespace

CTimeCardDlgWin32::CTimeCardDlgWin32(CProfileStore& profile, IMessageBox& messages, const IClock& clock,
                                     CFaultGuard& guard)
    : CModalDialog(IDD_TIMECARD, guard), m_dlg(profile, messages, clock)
{
}

CTimeCardDlgWin32::~CTimeCardDlgWin32()
{
    // The bold font stays null if init never ran or MakeBoldFont failed. m_hListFont is not
    // deleted because it belongs to the list control or is a stock object.
    if (m_hBoldFont != nullptr)
        DeleteObject(m_hBoldFont);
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
    m_staticTotals.Attach(GetItem(IDC_STATIC_TOTALS));
    // WM_GETFONT gives null when the control uses the system font, hence the stock fallback.
    m_hListFont = reinterpret_cast<HFONT>(SendMessageW(GetItem(IDC_LIST_DAYS), WM_GETFONT, 0, 0));
    if (m_hListFont == nullptr)
        m_hListFont = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    // May be null; cell drawing then falls back to the list font.
    m_hBoldFont = MakeBoldFont(m_hListFont);
    // Every wrapper is bound above before the logic receives them, so its initialisation can read
    // and fill the controls. Its result becomes this dialog's result.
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
                                               m_btnSetClockOutEnd,
                                               m_staticTotals});
    return m_dlg.OnInitDialog();
}

bool CTimeCardDlgWin32::OnControlEvent(int id, ControlEvent event)
{
    return m_dlg.OnControlEvent(id, event);
}

bool CTimeCardDlgWin32::OnNotify(const NMHDR& header, LRESULT& result)
{
    // Only the day list's custom draw is handled here; every other notification returns false.
    if (header.idFrom != IDC_LIST_DAYS || header.code != NM_CUSTOMDRAW)
        return false;
    // The draw stage's answer must reach the list as the message result, so it travels through
    // result, not through the return value.
    result = OnCustomDrawDayList(header);
    return true;
}

LRESULT CTimeCardDlgWin32::OnCustomDrawDayList(const NMHDR& header)
{
    // The list sends the larger NMLVCUSTOMDRAW behind this header. It is written to because the
    // list reads clrText back after the handler returns.
    auto& draw = const_cast<NMLVCUSTOMDRAW&>(reinterpret_cast<const NMLVCUSTOMDRAW&>(header));
    switch (draw.nmcd.dwDrawStage) {
    // Asking first for item and then for subitem notifications makes the list call back once per
    // cell, for example 31 × 8 times for a 31-day month.
    case CDDS_PREPAINT: return CDRF_NOTIFYITEMDRAW;
    case CDDS_ITEMPREPAINT: return CDRF_NOTIFYSUBITEMDRAW;
    case CDDS_ITEMPREPAINT | CDDS_SUBITEM: {
        // dwItemSpec is the row and iSubItem the column, with 0 being the date column.
        const CellStyle style = m_dlg.GetCellStyle(static_cast<int>(draw.nmcd.dwItemSpec), draw.iSubItem);
        draw.clrText = GetTextColour(style.colour);
        // Every cell selects its font: the device context keeps the one the cell before it chose.
        SelectObject(draw.nmcd.hdc, style.bBold && m_hBoldFont != nullptr ? m_hBoldFont : m_hListFont);
        // CDRF_NEWFONT makes the list use the font and colour just set instead of its own.
        return CDRF_NEWFONT;
    }
    // Other stages, such as post-paint, get default drawing.
    default: return CDRF_DODEFAULT;
    }
}

bool CTimeCardDlgWin32::OnDrawItem(const DRAWITEMSTRUCT& item)
{
    // Only the totals control is owner-drawn here; other items return false.
    if (item.CtlID != IDC_STATIC_TOTALS)
        return false;
    DrawTotals(item);
    return true;
}

// The parts one after the other on one line, 所定外 beyond the limit in the warning colour.
void CTimeCardDlgWin32::DrawTotals(const DRAWITEMSTRUCT& item) const
{
    const HDC dc = item.hDC;
    // The background is filled first and text is drawn transparent over it, so earlier totals
    // leave no trace.
    FillRect(dc, &item.rcItem, GetSysColorBrush(COLOR_BTNFACE));
    const HFONT font = reinterpret_cast<HFONT>(SendMessageW(item.hwndItem, WM_GETFONT, 0, 0));
    // The old font is kept so the device context can be handed back as it was received.
    const HGDIOBJ oldFont = SelectObject(dc, font != nullptr ? font : m_hListFont);
    SetBkMode(dc, TRANSPARENT);
    // rest is the still-unused part of the rectangle, and each part starts where the previous one
    // ended.
    RECT rest = item.rcItem;
    for (const TotalsPart& part : m_dlg.GetTotals()) {
        // Totals text is held in CP932 and widened for the wide drawing calls.
        const std::wstring text = Cp932ToWide(part.text);
        SetTextColor(dc, part.bWarning ? GetTextColour(CellColour::Warning) : GetSysColor(COLOR_BTNTEXT));
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rest, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        SIZE size = {};
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
        // A part 120 pixels wide moves the next part's start to rcItem.left + 120. Text past the
        // right edge is clipped by DrawTextW's rectangle.
        rest.left += size.cx;
    }
    SelectObject(dc, oldFont);
}

bool CTimeCardDlgWin32::PreTranslateMessage(MSG& message)
{
    // The logic acts on Enter first; the key then goes on to the standard dialog processing.
    if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN)
        m_dlg.OnEnterKey();
    return false;
}
