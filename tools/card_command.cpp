/*
 * Implements a command that only reads. It parses its arguments into CardArguments and then prints
 * the help, a year's holidays, or one month's 31 time-card rows, with an optional summary.
 * ReadArguments checks every argument, and then the record folder on disk, before anything is
 * read. RunCardCommand turns a failure into status 1 and one usage line. For a month, the path is
 * ReadMonthFile, then AssembleMonth, then FormatRows or FormatSummary, with rules from GetRules,
 * and the month is not saved. A time-card file that did not read whole still prints, and gives
 * status 2 with the first rejected line.
 */
#include "tools/card_command.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "platform/atoi_text.h"
#include "platform/date_time.h"
#include "platform/file_system.h"
#include "platform/mbstring.h"
#include "storage/profile_store.h"
#include "timecard/day_texts.h"
#include "timecard/field_text.h"
#include "timecard/holidays.h"
#include "timecard/month_assembly.h"
#include "timecard/month_sheet.h"
#include "timecard/work_rules.h"
#include "tools/console.h"

namespace {

// This is appended after the reason to every argument error, so each such message stays one line.
constexpr char kUsage[] =
    "usage: tarvelo-card --record-folder DIR [--today YYYY-MM-DD] [--summary [--ini PATH]] [--encoding utf-8|cp932] "
    "YYYYMM, or tarvelo-card --holidays YYYY [--encoding utf-8|cp932], or tarvelo-card --help";

// What --help prints: the usage and what each option does.
constexpr char kHelp[] =
    "usage: tarvelo-card --record-folder DIR [--today YYYY-MM-DD] [--summary [--ini PATH]]\n"
    "                    [--encoding utf-8|cp932] YYYYMM\n"
    "       tarvelo-card --holidays YYYY [--encoding utf-8|cp932]\n"
    "       tarvelo-card --help\n"
    "\n"
    "Prints the month's 31 rows of the time card, TAB-separated, as the Time Card dialog shows\n"
    "them. It only reads: it never saves the month.\n"
    "\n"
    "  --record-folder DIR     the folder that holds Tarvelo's data folder\n"
    "  --today YYYY-MM-DD      the day taken as today (by default the current date)\n"
    "  --summary               adds each day's 実働 and 乖離, and a last line of the month's totals\n"
    "  --ini PATH              takes the rules of --summary from Tarvelo.ini (read, never written)\n"
    "  --holidays YYYY         prints the national holidays of a year from 1948 to 2150\n"
    "  --encoding utf-8|cp932  the bytes written to a file or a pipe; by default code page 932\n"
    "                          with CR LF on Windows, UTF-8 elsewhere. A console shows the\n"
    "                          characters whatever is chosen.\n"
    "  --help                  prints this text\n"
    "\n"
    "Exit status: 0 printed; 2 printed, but the month's time-card file did not read whole;\n"
    "1 bad arguments.\n";

// The years whose holidays the calendar knows.
constexpr int kFirstHolidayYear = 1948;
constexpr int kLastHolidayYear = 2150;

// Holds what the arguments asked for. The optional fields stay empty when their option was not
// given, and year and month are only used once the month argument has read.
struct CardArguments {
    std::string recordFolder;
    // When --today is not given, RunCardCommand sets this to midnight of the clock's date.
    std::optional<LocalTime> today;
    // Each --encoding overwrites this, so the last one read wins.
    std::optional<CardEncoding> encoding;
    int year = 0;
    int month = 0;
    bool summary = false;
    std::optional<std::string> iniPath;
    std::optional<int> holidayYear;
    bool help = false;
};

// Accepts ASCII digits only. An empty text passes, so callers check the length first.
bool AreDigits(std::string_view text)
{
    for (char ch : text) {
        if (ch < '0' || ch > '9')
            return false;
    }
    return true;
}

// YYYYMM with a month 01 to 12, in a year the calendar of the time card knows; otherwise false
// with the reason.
bool ReadYearMonth(const std::string& text, int& year, int& month, std::string& reason)
{
    // The size and digit checks come before ReadAtoi. So "20087", "2008-07" or full-width digits
    // fail here with the month message, and so do months 00 and 13.
    if (text.size() != 6 || !AreDigits(text) || ReadAtoi(text.substr(4, 2)) < 1 || ReadAtoi(text.substr(4, 2)) > 12) {
        reason = "the month is YYYYMM with a month 01 to 12, not " + text;
        return false;
    }
    year = ReadAtoi(text.substr(0, 4));
    month = ReadAtoi(text.substr(4, 2));
    COleDateTime first;
    // COleDateTime refuses years below 100 and above 9999. So "000107" passes the shape check but
    // fails here with the year message.
    if (!first.SetDateTime(year, month, 1, 0, 0, 0)) {
        reason = "the year " + text.substr(0, 4) + " is outside 0100 to 9999";
        return false;
    }
    return true;
}

// YYYY-MM-DD naming a real date.
bool ReadDate(std::string_view text, LocalTime& date)
{
    // Only the exact shape YYYY-MM-DD passes this check, so "2008/07/15" and "15.07.2008" fail.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !AreDigits(text.substr(0, 4)) ||
        !AreDigits(text.substr(5, 2)) || !AreDigits(text.substr(8, 2)))
        return false;
    date = LocalTime{ReadAtoi(text.substr(0, 4)), ReadAtoi(text.substr(5, 2)), ReadAtoi(text.substr(8, 2)), 0, 0, 0};
    COleDateTime check;
    // SetDateTime refuses impossible dates, so "2008-02-30" fails even though its shape is right.
    return check.SetDateTime(date.year, date.month, date.day, 0, 0, 0);
}

// The folder without trailing separators, as the program keeps its record folder; a root stays
// usable, since "C:" and "" followed by \data are still the data folder below it.
std::string TrimFolder(std::string folder)
{
    // Every trailing separator goes. "dir\\", "dir\\\\" and "dir/" all become "dir", "C:\\"
    // becomes "C:", and a bare "\\" becomes the empty text.
    while (EndsWithBackslash(folder) || (!folder.empty() && folder.back() == '/'))
        folder.pop_back();
    return folder;
}

// The last name of the folder, or the whole folder when it has no separator.
std::string_view GetLastName(std::string_view folder)
{
    // npos + 1 is 0: a separator not found counts as none.
    const size_t separator = std::max(ReverseFindMultiByte(folder, '\\') + 1, ReverseFindMultiByte(folder, '/') + 1);
    return folder.substr(separator);
}

// A wrong folder would print every month as empty, as if nothing had been recorded: the folder
// must be one that holds the data folder. False with the reason otherwise.
bool CheckRecordFolder(const std::string& folder, std::string& reason)
{
    // The empty folder is what a bare "\\" trims to, so it is checked as that root again.
    const std::string path = folder.empty() ? "\\" : folder;
    const char* problem = nullptr;
    if (!PathExists(path))
        problem = " does not exist";
    else if (!FolderExists(path))
        problem = " is a file, not a folder";
    else if (FolderExists(path + "\\data"))
        return true;
    else if (GetLastName(folder) == "data")
        problem = " is the data folder itself; give the folder that holds it";
    else
        problem = " holds no data folder";
    reason = "the record folder " + ShowPath(path) + problem + " (--record-folder is the folder that holds data)";
    return false;
}

// YYYY within the years the calendar knows.
bool ReadHolidayYear(const std::string& text, int& year, std::string& reason)
{
    // ReadAtoi runs before the shape check. The year counts only when the text is four ASCII
    // digits within the range, so "24" and full-width digits fail. On failure the caller returns
    // at once and never uses the year.
    year = ReadAtoi(text);
    if (text.size() == 4 && AreDigits(text) && year >= kFirstHolidayYear && year <= kLastHolidayYear)
        return true;
    reason = "--holidays needs a year " + std::to_string(kFirstHolidayYear) + " to " +
             std::to_string(kLastHolidayYear) + ", not " + text;
    return false;
}

// An INI file that is not there would quietly give the built-in rules instead of the user's.
bool CheckIniFile(const std::string& path, std::string& reason)
{
    // The path must exist and must not be a folder. The message says which of the two it failed.
    if (PathExists(path) && !FolderExists(path))
        return true;
    reason = "the INI file " + ShowPath(path) + (PathExists(path) ? " is a folder" : " does not exist");
    return false;
}

// Reads the arguments; on a mistake returns false with the reason.
bool ReadArguments(const std::vector<std::string>& args, CardArguments& result, std::string& reason)
{
    // One pass reads the options in any order. Each value comes after '=' or as the next argument.
    // The checks between options come only after the loop.
    bool haveFolder = false;
    bool haveMonth = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // --summary and --help are matched whole, so "--summary=x" splits to the name --summary,
        // which is no value option and is reported as unknown.
        if (arg == "--summary") {
            result.summary = true;
        } else if (arg == "--help") {
            result.help = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            std::string name = arg;
            std::optional<std::string> value;
            // Only the first '=' splits the argument, so "--ini=a=b" gives the path "a=b".
            const size_t equals = arg.find('=');
            if (equals != std::string::npos) {
                name = arg.substr(0, equals);
                value = arg.substr(equals + 1);
            }
            if (name != "--record-folder" && name != "--today" && name != "--encoding" && name != "--ini" &&
                name != "--holidays") {
                reason = "unknown option " + name;
                return false;
            }
            if (!value) {
                // An option given last has no value to take, as in "200807 --today".
                if (i + 1 == args.size()) {
                    reason = name + " needs a value";
                    return false;
                }
                // The next argument becomes the value whatever it looks like, even when it starts
                // with '-'.
                value = args[++i];
            }
            if (name == "--record-folder") {
                if (value->empty()) {
                    reason = "--record-folder needs a folder";
                    return false;
                }
                // The emptiness check comes before trimming. So "\\" is accepted here, trims to
                // the empty text, and CheckRecordFolder checks it as the root.
                result.recordFolder = TrimFolder(*value);
                haveFolder = true;
            } else if (name == "--today") {
                LocalTime today;
                if (!ReadDate(*value, today)) {
                    reason = "--today needs a date YYYY-MM-DD, not " + *value;
                    return false;
                }
                result.today = today;
            } else if (name == "--ini") {
                if (!CheckIniFile(*value, reason))
                    return false;
                result.iniPath = *value;
            } else if (name == "--holidays") {
                int year = 0;
                if (!ReadHolidayYear(*value, year, reason))
                    return false;
                result.holidayYear = year;
            } else if (*value == "utf-8" || *value == "cp932") {
                result.encoding = *value == "utf-8" ? CardEncoding::kUtf8 : CardEncoding::kCp932;
            } else {
                reason = "--encoding is utf-8 or cp932, not " + *value;
                return false;
            }
        } else if (haveMonth) {
            reason = "one month only, not also " + arg;
            return false;
        } else if (!ReadYearMonth(arg, result.year, result.month, reason)) {
            return false;
        } else {
            haveMonth = true;
        }
    }
    // Asked for help, the user gets it, whatever else is missing.
    if (result.help)
        return true;
    // Besides --help, which returns above, only --encoding may come with --holidays. A folder,
    // month, --today, --summary or --ini alongside it is refused.
    if (result.holidayYear) {
        if (!haveFolder && !haveMonth && !result.today && !result.summary && !result.iniPath)
            return true;
        reason = "--holidays goes alone, with --encoding at most";
        return false;
    }
    if (!haveFolder) {
        reason = "--record-folder is missing";
        return false;
    }
    if (!haveMonth) {
        reason = "the month YYYYMM is missing";
        return false;
    }
    // The record folder is checked on disk only after every argument has read, so a mistake in the
    // arguments is reported before a problem with the folder.
    return CheckRecordFolder(result.recordFolder, reason);
}

// The day's texts in the day list's order, each made to stand in one TAB-separated field: a
// stray CR in a remark must not break the line.
std::string FormatDayFields(const DayTexts& day)
{
    // A TAB comes before every field but the first. Eight fields give seven TABs, so a blank day
    // is seven TABs.
    std::string text;
    for (const std::string* field : {&day.date, &day.clockIn, &day.clockOut, &day.startup, &day.start, &day.stop,
                                     &day.end, &day.remarks}) {
        if (field != &day.date)
            text += '\t';
        text += MakeFieldText(*field);
    }
    return text;
}

std::string FormatRows(const CTimeCardData& data)
{
    std::string text;
    // There are always CTimeCardData::kDays rows whatever the month's length, so the days past the
    // end of a short month print as blank rows.
    for (int day = 0; day < CTimeCardData::kDays; ++day)
        text += FormatDayFields(FormatDayTexts(data, day)) + '\n';
    return text;
}

// Each row with its 実働 and its 乖離 mark, then the month's totals.
std::string FormatSummary(const CTimeCardData& data, const MonthSheet& sheet)
{
    std::string text;
    for (int day = 0; day < CTimeCardData::kDays; ++day) {
        const DaySheet& daySheet = sheet.days[day];
        // Two fields follow the eight, so a blank row is nine TABs. The worked time is empty when
        // workedMinutes is not set, and 乖離 appears when either clock time strays.
        text += FormatDayFields(FormatDayTexts(data, day)) + '\t';
        text += daySheet.workedMinutes ? FormatDuration(*daySheet.workedMinutes) : std::string();
        text += '\t';
        text += daySheet.clockInStrays || daySheet.clockOutStrays ? "乖離" : "";
        text += '\n';
    }
    // The totals line reads 合計, worked days, worked time, overtime, holiday work and stray days,
    // for example "合計\t2\t11:10\t1:10\t2:00\t1".
    text += "合計\t" + std::to_string(sheet.workedDays) + '\t' + FormatDuration(sheet.workedMinutes) + '\t' +
            FormatDuration(sheet.overtimeMinutes) + '\t' + FormatDuration(sheet.holidayWorkMinutes) + '\t' +
            std::to_string(sheet.strayDays) + '\n';
    return text;
}

std::string FormatHolidays(int year)
{
    std::string text;
    for (const Holiday& holiday : ListHolidays(year)) {
        char date[16];
        // "YYYY-MM-DD\t" is 11 characters and a NUL, 12 bytes within the 16. ReadHolidayYear only
        // lets four-digit years through.
        std::snprintf(date, sizeof date, "%04d-%02d-%02d\t", year, holiday.month, holiday.day);
        text += date + holiday.name + '\n';
    }
    return text;
}

// Without --ini, the rules the program starts with.
WorkRules GetRules(const std::optional<std::string>& iniPath)
{
    // The INI is read only with --ini. CheckIniFile has already refused a path that is missing or
    // is a folder.
    return iniPath ? ReadWorkRules(CProfileStore(*iniPath)) : GetDefaultWorkRules();
}

}  // namespace

CardRun RunCardCommand(const std::vector<std::string>& args, const IClock& clock)
{
    CardRun run;
    CardArguments arguments;
    std::string reason;
    const bool understood = ReadArguments(args, arguments, reason);
    // Messages about a mistake go in the encoding asked before it, if any.
    run.encoding = arguments.encoding;
    // Every argument error gives status 1, no output, and one line made of the prefix, the reason,
    // the usage and an LF.
    if (!understood) {
        run.errors = "tarvelo-card: " + reason + "; " + kUsage + "\n";
        run.status = 1;
        return run;
    }
    // Help is checked before the holidays, so "--holidays 2024 --help" prints the help.
    if (arguments.help) {
        run.output = kHelp;
        return run;
    }
    if (arguments.holidayYear) {
        run.output = FormatHolidays(*arguments.holidayYear);
        return run;
    }
    if (!arguments.today) {
        const LocalTime now = clock.Now();
        // The clock's time of day is dropped, so today is a date at midnight, just as --today
        // gives it.
        arguments.today = LocalTime{now.year, now.month, now.day, 0, 0, 0};
    }

    CTimeCardData data;
    // readWhole only decides the status after printing. A file that did not read whole still
    // prints what was read, together with the logs.
    const bool readWhole = ReadMonthFile(data, arguments.recordFolder, arguments.year, arguments.month);
    // The month is printed, never saved: the tool changes no file.
    AssembleMonth(data, arguments.recordFolder, arguments.year, arguments.month, arguments.today);
    // The summary uses the same assembled data and the same today as the rows, so both agree on
    // which day is today.
    run.output = arguments.summary ? FormatSummary(data, ComputeMonthSheet(data, arguments.year, arguments.month,
                                                                           arguments.today, GetRules(arguments.iniPath)))
                                   : FormatRows(data);
    if (readWhole)
        return run;

    std::string& errors = run.errors;
    errors = "tarvelo-card: " + ShowPath(MakeTimeCardPath(arguments.recordFolder, arguments.year, arguments.month)) + ": ";
    const int line = data.GetRejectedLine();
    // A rejected line of 0 stands for a file that could not be read at all, for example one held
    // open exclusively elsewhere.
    if (line == 0)
        errors += "cannot be read";
    else if (line > CTimeCardData::kDays)
        errors += "line " + std::to_string(line) + " rejected (a month has at most 31 lines)";
    else if (line > CountDaysInMonth(arguments.year, arguments.month))
        errors += "line " + std::to_string(line) + " rejected (the month has " + std::to_string(line - 1) + " days)";
    else
        errors += "line " + std::to_string(line) + " rejected";
    errors += "\n";
    run.status = 2;
    return run;
}
