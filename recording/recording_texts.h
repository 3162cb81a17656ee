// The texts the recording thread shows on the tray icon, in code page 932.
#pragma once

#include <string>

#include "platform/local_time.h"

inline constexpr char kWriteErrorTitle[] = "ファイル書き込みエラー";
inline constexpr char kWriteErrorText[] = "時刻の記録に失敗しました。";
// The icon's tip while samples wait in memory; the date too, since an outage may last the night.
inline constexpr char kRecordingFailedTipFormat[] = "%d/%d %02d:%02dから記録できていません";

// The tip for a failure that began with the sample taken at that time: "5/31 23:40から…".
std::string FormatRecordingFailedTip(const LocalTime& since);
