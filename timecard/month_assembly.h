// One month of the time card, assembled into the month record from its time-card file and its
// activity logs. No window is involved, so the Time Card dialog, tarvelo-card and the tests share
// it.
//
// Two steps, so that the caller can ask the user between them whether to go on when the file did
// not read whole:
//
//     CTimeCardData data;
//     if (!ReadMonthFile(data, recordFolder, 2008, 7) && !UserChoosesToContinue())
//         return;                               // data: that month's path, what was read
//                                               // (the dialog asks "データファイルの読み込みに
//                                               // 失敗しました。処理を続行しますか？")
//     AssembleMonth(data, recordFolder, 2008, 7, today);
//     ...show FormatDayTexts(data, day) for each day...
//     data.SaveMonth();                         // optional: writes the month's file
//
// Neither step writes anything; only SaveMonth does, and when the file had not read whole it
// first keeps the file's content beside it as YYYYMM.tsv.001.bak (then .002.bak, ...).
// Paths are the program's Windows paths: the record folder, then data\YYYYMM.tsv and
// data\YYYYMM\MMDD.log.
#pragma once

#include <optional>
#include <string>

#include "platform/local_time.h"
#include "timecard/time_card_data.h"

// record folder\data\YYYYMM.tsv and record folder\data\YYYYMM.
std::string MakeTimeCardPath(const std::string& recordFolder, int year, int month);
std::string MakeLogFolderPath(const std::string& recordFolder, int year, int month);

// Points the record at the month's time-card file and reads it (CTimeCardData::ReadMonth). False
// when the file exists but did not read whole: the record then holds the lines before the
// rejected one, or nothing. A line past the month's last day (a 31st line in June) is rejected
// too, since the month can neither show nor save it. A path too long to be a file's is a
// failure as well; the record is then cleared and left without a path, so that nothing of the
// month can be saved over another month's file.
bool ReadMonthFile(CTimeCardData& data, const std::string& recordFolder, int year, int month);

// Completes the record read by ReadMonthFile: every day of the month gets its date and the four
// times of its activity log (the file's are replaced), and a day that is over (day_over.h) and
// has no clock-in or clock-out of its own takes the log's start or stop. The slots past the end
// of a shorter month are not touched. A log that is missing, unreadable or held open by anyone
// else at that moment (the recorder appending) leaves its day's log times empty; each log is held
// exclusively while it is read, so an append meanwhile fails and the recorder retries. today is
// the current local date, or nullopt when it could not be obtained.
void AssembleMonth(CTimeCardData& data, const std::string& recordFolder, int year, int month,
                   const std::optional<LocalTime>& today);
