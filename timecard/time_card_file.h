// The month's time-card file, YYYYMM.tsv beside the month folders: one line per day slot, in slot
// order,
//     date TAB clock-in TAB clock-out TAB startup TAB start TAB stop TAB end TAB remarks CR LF
// the date written "%04d/%02d/%02d", times "HH:MM" or empty, remarks free text. Code page 932
// bytes, no header, no quoting; LF alone ends a line as well as CR LF.
//
// A file that did not read whole still holds what the user has not seen. Before it is first
// overwritten its content is kept beside it as YYYYMM.tsv.001.bak, the next such content as
// .002.bak, and so on: a copy never replaces an earlier one, and the names sort by age.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The texts of a line after its date: clock-in, clock-out, startup, start, stop, end, remarks.
using TimeCardTexts = std::array<std::string, 7>;

struct TimeCardLine {
    // The date's three numbers as atoi reads them; they need not form a real date.
    int year = 0;
    int month = 0;
    int day = 0;
    TimeCardTexts texts;
};

// Reads one line: eight TAB-separated fields, the first a date of three "/"-separated numbers.
// False for any other form.
bool ParseCardLine(std::string_view line, TimeCardLine& result);

// The line with its CR LF. A TAB, CR or LF in a text is written as a blank, so that every line
// written here reads back.
std::string FormatCardLine(const TimeCardLine& line);

// The name of the generation-th copy (1, 2, ...) of the file at path: path.001.bak, path.002.bak.
std::string MakeBackupPath(const std::string& path, int generation);

// Keeps the file's present content in a copy of its own: true when the copy was made, when an
// existing copy already holds that very content, or when there is no file. False when the file
// cannot be read or the copy cannot be written; nothing is replaced then.
bool KeepBackup(const std::string& path);
