/*
 * In-memory controls for dialog tests. Each user action (click, time change, row selection) first
 * changes the control's state and then sends its event through the host, so the dialog logic sees
 * the new state when it handles the event. Index arguments out of range are clamped, appended or
 * answered with an empty result rather than indexing past a vector. Message boxes and the dialog's
 * end are recorded for the test to check.
 */
#include "tests/memory_controls.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/atoi_text.h"

void CMemoryButton::Click()
{
    if (!IsEnabled())
        return;
    Focus();
    // The check box flips between 1 and 0; any other state, such as 2, becomes 1.
    if (m_bCheckBox)
        SetCheck(GetCheck() == 1 ? 0 : 1);
    // The notification comes last, so a handler already sees the focus and the new check state.
    Notify(ControlEvent::Clicked);
}

CMemoryDateTimePicker::CMemoryDateTimePicker(CMemoryControlHost& host, int id, const IClock& clock)
    : CMemoryControl(host, id)
{
    const LocalTime now = clock.Now();
    COleDateTime time;
    time.SetDateTime(now.year, now.month, now.day, now.hour, now.minute, now.second);
    SetTime(time);
}

bool CMemoryDateTimePicker::SetTime(const COleDateTime& time)
{
    // An invalid time leaves the old time and text as they were and returns false.
    if (!time.IsValid())
        return false;
    m_time = time;
    // The text follows the time, so GetText gives the time as FormatHourMinute renders it.
    m_text = time.FormatHourMinute();
    return true;
}

void CMemoryDateTimePicker::UserSetTime(int hour, int minute)
{
    if (!IsEnabled())
        return;
    COleDateTime time;
    // The time of day is put on the date 1899-12-30. If SetDateTime returns false, ASSERT_TRUE
    // fails the test and returns, so no time is set and no event is sent.
    ASSERT_TRUE(time.SetDateTime(1899, 12, 30, hour, minute, 0));
    SetTime(time);
    Notify(ControlEvent::Changed);
}

void CMemorySpinButton::SetRange(int lower, int upper)
{
    // The position is not moved here; it is clamped to the new range at the next SetPos or GetPos.
    m_lower = lower;
    m_upper = upper;
}

void CMemorySpinButton::SetPos(int position)
{
    m_position = std::clamp(position, m_lower, m_upper);
    // Setting the buddy's text sends the buddy's Changed event, as typing in it would.
    m_buddy.SetText(std::to_string(m_position));
}

bool CMemorySpinButton::GetPos(int& position) const
{
    const std::string text = m_buddy.GetText();
    // Only unsigned digits count as a number: "", "-5" or " 5" fall back to the last position set,
    // and the call returns false.
    const bool isNumber = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    const int typed = isNumber ? ReadAtoi(text) : m_position;
    position = std::clamp(typed, m_lower, m_upper);
    // With range 0..100, text "150" gives position 100 and false, and "42" gives 42 and true.
    return isNumber && typed == position;
}

void CMemoryComboBox::SetCurSel(int index)
{
    // An index outside the items clears the selection to -1; for example, index 3 with three
    // items.
    m_curSel = index >= 0 && index < GetCount() ? index : -1;
}

void CMemoryComboBox::InsertString(int index, const std::string& text)
{
    // A negative index or one past the end appends the text.
    if (index < 0 || index > GetCount())
        index = GetCount();
    m_items.insert(m_items.begin() + index, text);
}

std::string CMemoryComboBox::GetLBText(int index) const
{
    // GetText passes m_curSel here, so a combo box with no selection shows empty text.
    return index >= 0 && index < GetCount() ? m_items[static_cast<size_t>(index)] : std::string();
}

void CMemoryListView::InsertColumn(int column, const std::string& heading, Align align, int width)
{
    // A negative column cast to size_t becomes huge, so min makes both negative and too-large
    // columns append.
    m_columns.insert(m_columns.begin() + std::min<size_t>(static_cast<size_t>(column), m_columns.size()),
                     Column{heading, align, width});
}

int CMemoryListView::GetColumnWidth(int column) const
{
    return column >= 0 && column < static_cast<int>(m_columns.size()) ? m_columns[static_cast<size_t>(column)].width
                                                                      : 0;
}

void CMemoryListView::Select(int row)
{
    // Selecting the selected row again, or -1, raises no event; -1 still clears the selection.
    const bool newlySelected = row >= 0 && row != m_selectedRow;
    m_selectedRow = row;
    if (newlySelected)
        Notify(ControlEvent::SelectionChanged);
}

void CMemoryListView::DeleteAllItems()
{
    m_rows.clear();
    // No selection event is sent when the rows are cleared.
    m_selectedRow = -1;
}

void CMemoryListView::InsertItem(int row, const std::string& text)
{
    // One cell per column, with at least one so the text has a place before any column exists.
    std::vector<std::string> cells(std::max<size_t>(m_columns.size(), 1));
    cells[0] = text;
    // -1 inserts at the top and any row past the end appends.
    row = std::clamp(row, 0, GetItemCount());
    m_rows.insert(m_rows.begin() + row, cells);
}

void CMemoryListView::SetItemText(int row, int column, const std::string& text)
{
    // A failed ASSERT fails the test and returns before any cell is written. A column added after
    // the row was inserted lies outside that row's cells.
    ASSERT_GE(row, 0);
    ASSERT_LT(row, GetItemCount());
    std::vector<std::string>& cells = m_rows[static_cast<size_t>(row)];
    ASSERT_GE(column, 0);
    ASSERT_LT(static_cast<size_t>(column), cells.size());
    cells[static_cast<size_t>(column)] = text;
}

std::string CMemoryListView::GetItemText(int row, int column) const
{
    if (row < 0 || row >= GetItemCount())
        return std::string();
    const std::vector<std::string>& cells = m_rows[static_cast<size_t>(row)];
    return column >= 0 && static_cast<size_t>(column) < cells.size() ? cells[static_cast<size_t>(column)]
                                                                     : std::string();
}

IMessageBox::Answer CMemoryMessageBox::Show(const std::string& text, Buttons buttons, Icon icon)
{
    // The box is recorded before it is answered, so an unexpected box also shows in m_shown.
    m_shown.push_back(Shown{text, buttons, icon});
    if (m_answers.empty()) {
        ADD_FAILURE() << "unexpected message box: " << testing::PrintToString(text);
        // With no scripted answer the test fails but the dialog goes on: an Ok-only box gets Ok,
        // any other gets Cancel.
        return buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
    }
    const Answer answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

void CMemoryDialogWindow::EndDialog(int result)
{
    // A second EndDialog fails the test, but the latest result is still stored.
    EXPECT_FALSE(m_bEnded) << "the dialog ended twice";
    m_bEnded = true;
    m_result = result;
}
