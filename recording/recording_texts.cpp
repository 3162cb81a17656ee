/*
 * Formats the tray tip for a recording failure from its first unwritten sample's local time.
 */
#include "recording/recording_texts.h"

#include <cstdio>

std::string FormatRecordingFailedTip(const LocalTime& since)
{
    char tip[64];
    std::snprintf(tip, sizeof tip, kRecordingFailedTipFormat, since.month, since.day, since.hour, since.minute);
    return tip;
}
