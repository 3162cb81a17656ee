// tarvelo-card: one month of the time card as the day list shows it, without the window; or the
// national holidays of a year.
//
//     tarvelo-card --record-folder DIR [--today YYYY-MM-DD] [--summary [--ini PATH]]
//                  [--encoding utf-8|cp932] YYYYMM
//     tarvelo-card --holidays YYYY [--encoding utf-8|cp932]
//     tarvelo-card --help
//
// Prints 31 lines, one per row of the day list, each the row's eight texts (date label, clock-in,
// clock-out, startup, start, stop, end, remarks) separated by TABs and ended by LF; a blank row is
// seven TABs. --today (by default the current local date) decides which row is today's, and
// which days are over and can stray from their log; --encoding asks for UTF-8 or code page 932
// bytes in a file or a pipe (card_output.h decides what each stream gets).
//
// --summary adds two fields to each row, the day's 実働 (H:MM, empty for a day not worked) and
// 乖離 (or empty), and a last line 合計, 出勤日数, 実働, 所定外, 休日労働, 乖離日数. Its rules are the
// program's Tarvelo.ini given with --ini (WORK_START_HHMM, WORK_END_HHMM, BREAK_MINUTES), read as
// the program reads them and never written; without it, the built-in defaults.
//
// --holidays prints one line per national holiday of the year (1948 to 2150), YYYY-MM-DD, TAB,
// its name, in date order.
//
// --help prints what each option does, when the other arguments read.
//
// It reads the month's time-card file and activity logs, each held only while it is read, and
// writes, creates or keeps open nothing: unlike the dialog it never saves the month.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/local_time.h"
#include "tools/card_output.h"

// What one run gives: its exit status, the texts for its two streams in the program's code page
// with LF line ends, and the encoding asked for with --encoding.
struct CardRun {
    // 0  the month, the holidays or the help was printed;
    // 2  the month was printed from what was read and the logs, but its time-card file exists
    //    and did not read whole; one line in errors names the file and the first rejected line;
    // 1  bad arguments; one line in errors says what is wrong and how to call the command.
    int status = 0;
    std::string output;
    std::string errors;
    std::optional<CardEncoding> encoding;
};

// Runs the command on its arguments (without the program name), texts in the program's code
// page. clock gives the current date when --today is not given. Errors name files as the user's
// system writes them (ShowPath).
CardRun RunCardCommand(const std::vector<std::string>& args, const IClock& clock);
