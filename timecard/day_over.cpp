/*
 * Compares the date with today's field by field: the first of year, month and day that differs
 * decides.
 */
#include "timecard/day_over.h"

bool IsDayOver(int year, int month, int day, const std::optional<LocalTime>& today)
{
    if (!today)
        return true;
    if (year != today->year)
        return year < today->year;
    if (month != today->month)
        return month < today->month;
    return day < today->day;
}
