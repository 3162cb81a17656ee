/*
 * Turns the stored start and end of the working day into minutes after midnight, using the
 * built-in default for each one that does not read, and takes the break as stored.
 */
#include "timecard/work_rules.h"

#include "settings/settings.h"

namespace {

int ReadMinutesOrDefault(std::string_view stored, const char* fallback)
{
    const COleDateTime time = ParseClockTimeOr(stored, fallback);
    // For example, 08:45 gives 8 * 60 + 45 = 525.
    return time.GetHour() * 60 + time.GetMinute();
}

}  // namespace

WorkRules ReadWorkRules(const CProfileStore& profile)
{
    // The three settings of one working day, from one read of the file.
    const CProfileStore settings = profile.ReadOnce();
    return {ReadMinutesOrDefault(ReadWorkStart(settings), WORK_START_DEFAULT),
            ReadMinutesOrDefault(ReadWorkEnd(settings), WORK_END_DEFAULT), ReadBreakMinutes(settings)};
}

WorkRules GetDefaultWorkRules()
{
    return {ReadMinutesOrDefault(WORK_START_DEFAULT, WORK_START_DEFAULT),
            ReadMinutesOrDefault(WORK_END_DEFAULT, WORK_END_DEFAULT), BREAK_MINUTES_DEFAULT};
}
