#include "timecard/work_rules.h"

#include "settings/settings.h"

namespace {

int ReadMinutesOrDefault(const std::string& stored, const char* fallback)
{
    COleDateTime time = ParseClockTime(stored);
    if (!time.IsValid())
        time = ParseClockTime(fallback);
    return time.GetHour() * 60 + time.GetMinute();
}

}  // namespace

WorkRules ReadWorkRules(const CProfileStore& profile)
{
    return {ReadMinutesOrDefault(ReadWorkStart(profile), WORK_START_DEFAULT),
            ReadMinutesOrDefault(ReadWorkEnd(profile), WORK_END_DEFAULT), ReadBreakMinutes(profile)};
}

WorkRules GetDefaultWorkRules()
{
    return {ReadMinutesOrDefault(WORK_START_DEFAULT, WORK_START_DEFAULT),
            ReadMinutesOrDefault(WORK_END_DEFAULT, WORK_END_DEFAULT), BREAK_MINUTES_DEFAULT};
}
