// The texts the tray window shows in message boxes, in code page 932.
#pragma once

inline constexpr char kTrayIconRefusedText[] = "通知領域にアイコンを登録できませんでした。";
inline constexpr char kStartupChangeFailedText[] = "スタートアップの設定を変更できませんでした。";
// Task Manager or Settings has turned the entry off; Settings' Startup page opens after it.
inline constexpr char kStartupTurnedOffText[] =
    "Windows の設定で Tarvelo のスタートアップがオフになっています。スタートアップの設定画面でオンにしてください。";
