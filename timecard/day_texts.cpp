/*
 * Copies one day slot's texts from the month record, under a date label made by FormatDayLabel.
 */
#include "timecard/day_texts.h"

#include "timecard/month_label.h"

DayTexts FormatDayTexts(const CTimeCardData& data, int day)
{
    // Taken as unsigned, a negative day is outside as well.
    if (static_cast<unsigned>(day) >= static_cast<unsigned>(CTimeCardData::kDays) || !data.m_date[day].IsValid())
        return DayTexts();
    const COleDateTime& date = data.m_date[day];
    // The label takes month and weekday from the stored date but the day from the slot, so slot 30
    // holding 7/1 reads as the 31st.
    return {FormatDayLabel(date.GetMonth(), day + 1, date.GetDayOfWeek()),
            data.m_clockIn[day],
            data.m_clockOut[day],
            data.m_startup[day],
            data.m_start[day],
            data.m_stop[day],
            data.m_end[day],
            data.m_remarks[day]};
}
