/*
 * Formats the month sheet's five figures into the three parts of the totals line, marking only the
 * overtime part as a warning, and joins the parts back into one line.
 */
#include "ui/month_totals.h"

#include <cstdio>

#include "ui/dialog_texts.h"

namespace {

template <class... Values>
std::string Format(const char* format, Values... values)
{
    // snprintf cuts a longer text to fit the 128 bytes and still ends it with a null.
    char text[128];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

}  // namespace

std::vector<TotalsPart> FormatMonthTotals(const MonthSheet& sheet)
{
    // Only the middle part takes the sheet's over-limit flag.
    return {
        {Format(kTotalsWorkFormat, sheet.workedDays, FormatDuration(sheet.workedMinutes).c_str()), false},
        {Format(kTotalsOvertimeFormat, FormatDuration(sheet.overtimeMinutes).c_str()), sheet.overtimeOverLimit},
        {Format(kTotalsRestFormat, FormatDuration(sheet.holidayWorkMinutes).c_str(), sheet.strayDays), false},
    };
}

std::string JoinTotals(const std::vector<TotalsPart>& parts)
{
    std::string line;
    for (const TotalsPart& part : parts)
        line += part.text;
    return line;
}
