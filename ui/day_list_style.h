// How the day list draws each cell: the dates of Saturdays, Sundays and national holidays in
// their calendar colours, the clock times that stray from the log in the warning colour, the log
// columns grey, and today's row bold. The Win32 dialog maps the colours to the screen's.
#pragma once

#include "timecard/month_sheet.h"

enum class CellColour { WindowText, Grey, Saturday, SundayOrHoliday, Warning };

struct CellStyle {
    CellColour colour = CellColour::WindowText;
    bool bBold = false;
};

// The style of a cell of the day list showing the month of sheet; a row outside the 31 is plain.
CellStyle GetDayCellStyle(const MonthSheet& sheet, int row, int column);
