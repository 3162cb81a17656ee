/*
 * Checks the failure tip for two times: the month and day stay unpadded, the hour and minute are
 * padded to two digits, and the seconds are dropped.
 */
#include "recording/recording_texts.h"

#include <gtest/gtest.h>

TEST(RecordingTexts, FailedTipGivesTheDayAndTheMinuteOfTheFirstSampleNotWritten)
{
    const struct {
        LocalTime since;
        const char* tip;
    } cases[] = {
        {{2008, 5, 31, 23, 40, 59}, "5/31 23:40から記録できていません"},
        {{2008, 12, 1, 7, 5, 0}, "12/1 07:05から記録できていません"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatRecordingFailedTip(c.since), c.tip);
}
