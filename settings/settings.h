// The program's settings, kept in the INI file: the record folder, the recording interval, the
// load-at-opening option of the time card, the default clock-in and clock-out times and the
// break. Every missing setting takes its default, which is written back the first time it is
// read; the Read functions give the same values and never write.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "storage/profile_store.h"
#include "platform/clock_text.h"
#include "platform/date_time.h"

inline constexpr char SETTING[] = "SETTING";
inline constexpr char RECORD_PATH[] = "RECORD_PATH";
inline constexpr char INTERVAL[] = "INTERVAL";
inline constexpr char SHOW_THIS_MONTH[] = "SHOW_THIS_MONTH";
inline constexpr char DEFAULT[] = "DEFAULT";
inline constexpr char WORK_START_HHMM[] = "WORK_START_HHMM";
inline constexpr char WORK_START_DEFAULT[] = "09:30";
inline constexpr char WORK_END_HHMM[] = "WORK_END_HHMM";
inline constexpr char WORK_END_DEFAULT[] = "18:30";
inline constexpr char BREAK_MINUTES[] = "BREAK_MINUTES";
inline constexpr int BREAK_MINUTES_DEFAULT = 60;
// The longest break the settings offer; a longer one edited by hand is held to it where used.
inline constexpr int BREAK_MINUTES_MAX = 240;

// The record folder, without trailing backslashes; the executable's folder (stored at once) when
// none is set. Nothing when the INI exists but cannot be read: the stored folder is unknown then,
// and neither recording elsewhere nor storing the executable's folder over it would be right.
std::optional<std::string> ReadRecordPath(CProfileStore& profile);
// The stored folder without its trailing backslashes, and without storing anything: empty when
// none is set (the executable's folder is meant), nothing when the INI cannot be read.
std::optional<std::string> ReadStoredRecordPath(const CProfileStore& profile);
// The folder of an executable: its path before the last backslash.
std::string GetExecutableFolder(const std::string& executablePath);
void SetRecordPath(CProfileStore& profile, const std::string& folder);

// The default clock-in and clock-out times as four characters: the first two and the last two of
// the stored text ("09:30" gives 0930). A missing or empty value stores its default first.
std::string GetWorkStart(CProfileStore& profile);
std::string GetWorkEnd(CProfileStore& profile);
// The same, without storing a default: for readers that must leave the file alone (tarvelo-card
// reading the program's INI) and for figures that are only shown.
std::string ReadWorkStart(const CProfileStore& profile);
std::string ReadWorkEnd(const CProfileStore& profile);
// Store the first two characters, ":", the last two: both 07:05 and 0705 store 07:05.
void SetWorkStart(CProfileStore& profile, std::string_view time);
void SetWorkEnd(CProfileStore& profile, std::string_view time);

// The minutes between two records as stored; a negative or missing value stores and gives 5.
// Like every getter here, it gives the default without storing it when the INI cannot be read.
int GetInterval(CProfileStore& profile);

// The minutes of break taken off a long working day (section DEFAULT); a negative or missing
// value stores and gives 60. A value above BREAK_MINUTES_MAX is handed out as stored.
int GetBreakMinutes(CProfileStore& profile);
// The same, without storing the default.
int ReadBreakMinutes(const CProfileStore& profile);

// The stored load-at-opening value; a negative or missing value stores and gives 0. The option
// is on only when the value is exactly 1.
int GetShowThisMonth(CProfileStore& profile);

// A stored default time as a time of day; the built-in default's time when a hand-edited value
// (930, 25:00) is none, so that nothing takes an invalid time for the default.
COleDateTime ParseClockTimeOr(std::string_view stored, std::string_view fallback);
