// The daily activity log: record folder\data\YYYYMM\MMDD.log, one 7-byte line per record, the
// local time as HHMM, a state letter (A: active, S: screen saver running) and CR LF.
#pragma once

#include <string>

#include "platform/local_time.h"

// One sample: the instant it was taken and its state letter. A sample that could not be written
// at once is written later with its own time, into its own day's file.
struct ActivitySample {
    LocalTime time;
    char stateLetter = 'A';
};

// Appends the sample's line to its day's file, creating data and the month folder as needed; the
// record folder itself is never created. False when the record folder is missing, data cannot be
// created, or the line could not be written whole.
bool WriteActivityRecord(const std::string& recordFolder, const ActivitySample& sample);
