// What a view shows of one day of the month record: the date label and the day's seven texts. The
// Time Card dialog's day list and tarvelo-card both show a day through this, so they cannot
// disagree.
#pragma once

#include <string>

#include "timecard/time_card_data.h"

struct DayTexts {
    std::string date;  // "07月01日(火)"
    std::string clockIn, clockOut;
    std::string startup, start, stop, end;  // the activity log's times
    std::string remarks;
};

// The texts of day slot `day`; all empty for a slot that is no day of the month (its date
// invalid, as past the end of a shorter month) and for a day outside 0..30.
DayTexts FormatDayTexts(const CTimeCardData& data, int day);
