// The texts the dialogs show in message boxes, and the time card's line of totals.
#pragma once

inline constexpr char kDiscardChangesQuestion[] = "更新内容が破棄されます。よろしいですか？";
inline constexpr char kIntervalOutOfRangeMessage[] = "記録間隔には1から30までの数を入力してください。";
inline constexpr char kBreakOutOfRangeMessage[] = "休憩には0から240までの数を入力してください。";
inline constexpr char kReadFailedQuestion[] = "データファイルの読み込みに失敗しました。処理を続行しますか？";
inline constexpr char kSaveChangesQuestion[] = "更新内容を保存しますか？";
inline constexpr char kSaveFailedMessage[] = "データファイルの更新に失敗しました。変更内容は保存できませんでした。";
inline constexpr char kDiscardAllQuestion[] = "すべての更新内容を破棄します。";
inline constexpr char kSettingsUnreadableMessage[] =
    "設定ファイルを読み込めないため、記録フォルダーがわかりません。しばらくしてから開き直してください。";
// Shown by Windows beside the program while it holds the end of the session.
inline constexpr char kSessionEndBlockedReason[] = "タイムカードの更新内容が保存されていません。";

// The line of totals in three parts, so that 所定外 can be drawn on its own:
// "出勤日数 21日　実働 168:00　" "所定外 12:30" "　休日労働 0:00　乖離日数 2日".
inline constexpr char kTotalsWorkFormat[] = "出勤日数 %d日　実働 %s　";
inline constexpr char kTotalsOvertimeFormat[] = "所定外 %s";
inline constexpr char kTotalsRestFormat[] = "　休日労働 %s　乖離日数 %d日";
