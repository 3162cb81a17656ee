/*
 * Picks a colour for each cell from its column and the day's flags, and bolds every cell of
 * today's row. GetDayCellStyle guards the row index, GetColour chooses by column, and
 * GetDateColour chooses by the kind of day.
 */
#include "ui/day_list_style.h"

#include "ui/day_list.h"

namespace {

CellColour GetDateColour(DayKind kind)
{
    switch (kind) {
    case SATURDAY: return CellColour::Saturday;
    case SUNDAY_OR_HOLIDAY: return CellColour::SundayOrHoliday;
    case WORKDAY: break;
    }
    // WORKDAY, or any value outside the enum, falls through to the window text colour.
    return CellColour::WindowText;
}

CellColour GetColour(const DaySheet& day, int column)
{
    switch (column) {
    case COLUMN_DATE: return GetDateColour(day.kind);
    case COLUMN_CLOCK_IN: return day.clockInStrays ? CellColour::Warning : CellColour::WindowText;
    case COLUMN_CLOCK_OUT: return day.clockOutStrays ? CellColour::Warning : CellColour::WindowText;
    // The log's own times are there to compare with, not to read first.
    case COLUMN_STARTUP:
    case COLUMN_START:
    case COLUMN_STOP:
    // These four columns are grey for every day, whatever the day's flags.
    case COLUMN_END: return CellColour::Grey;
    default: return CellColour::WindowText;
    }
}

}  // namespace

CellStyle GetDayCellStyle(const MonthSheet& sheet, int row, int column)
{
    if (row < 0 || row >= static_cast<int>(sheet.days.size()))
        return {GetColour(DaySheet{}, column), false};
    const DaySheet& day = sheet.days[row];
    // Bold follows the day's today flag for every column of the row.
    return {GetColour(day, column), day.today};
}
