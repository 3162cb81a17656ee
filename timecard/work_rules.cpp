#include "timecard/work_rules.h"

#include "settings/settings.h"

namespace {

int ReadMinutesOrDefault(std::string_view stored, const char* fallback)
{
    const COleDateTime time = ParseClockTimeOr(stored, fallback);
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
