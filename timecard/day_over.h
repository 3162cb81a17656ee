// Whether a day of the time card is over. A day that is over has its whole activity log: its
// clock-in and clock-out can default to the log's times, the user can set them, and they can stray
// from the log. Today's log is still growing, and a later day has none yet.
#pragma once

#include <optional>

#include "platform/local_time.h"

// True when the date lies before today's date. Without today's date (the clock could not be read)
// every day counts as over, so that nothing is held back for a day that may long be past.
bool IsDayOver(int year, int month, int day, const std::optional<LocalTime>& today);
