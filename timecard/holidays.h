// Japan's national holidays of a year, worked out from the national holidays act as it stood in
// that year: the fixed days, the Monday rules, the equinox days, the substitute holiday, the day
// between two holidays, and the few days that a law of their own made holidays. Names are the
// Cabinet Office's, in code page 932 ("元日", "成人の日", ...); a substitute or in-between day is
// "休日".
//
// The act came into force on 1948-07-20, and the equinox formula holds until 2150: a year before
// 1948 or after 2150 has no holidays here.
#pragma once

#include <string>
#include <vector>

struct Holiday {
    int month = 0;
    int day = 0;
    std::string name;
};

// The year's holidays in date order, each date once.
std::vector<Holiday> ListHolidays(int year);
