// The time card's line of totals for the loaded month: 出勤日数, 実働, 所定外, 休日労働 and 乖離日数.
// It comes in parts so that 所定外 beyond the monthly limit can be drawn in the warning colour;
// the line is the parts one after the other.
#pragma once

#include <string>
#include <vector>

#include "timecard/month_sheet.h"

struct TotalsPart {
    std::string text;
    bool bWarning = false;
};

std::vector<TotalsPart> FormatMonthTotals(const MonthSheet& sheet);

// The parts as one text.
std::string JoinTotals(const std::vector<TotalsPart>& parts);
