// The rule of the tray menu's "Windows の起動時に開始" entry: whether it is checked and what
// choosing it does, from what Windows has of the program's shortcut in the Startup folder. Apart
// from the shortcut and registry calls, so that every case can be tested anywhere.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// The Startup folder's Tarvelo.lnk, as found.
enum class StartupShortcutTarget {
    Missing,      // no such file
    ThisProgram,  // a shortcut to the running executable
    Elsewhere,    // a shortcut to another copy (the program has moved), or no shortcut at all
};

struct StartupEntryState {
    StartupShortcutTarget target;
    // Task Manager or Settings has turned the entry off; Windows then leaves the shortcut in
    // place and does not open it at sign-in.
    bool bTurnedOffByWindows;
};

// What choosing the entry does.
struct StartupEntryChoice {
    enum class Shortcut { Keep, Write, Delete };
    Shortcut shortcut;
    // Windows keeps the entry off, and only the user can turn it on again: say so and open
    // Settings' Startup page.
    bool bSendToSettings;
};

// Reads the value that Task Manager and Settings keep for a Startup-folder shortcut (its bytes;
// none when they have never touched it).
bool IsTurnedOffByWindows(const std::optional<std::vector<std::uint8_t>>& approval);

// Checked only while the shortcut starts this program and Windows opens it at sign-in.
bool IsStartupEntryChecked(const StartupEntryState& state);

// A checked entry removes the shortcut. Otherwise the shortcut is made to name the running
// executable, and where Windows keeps the entry off the user is sent to turn it on: Windows keeps
// that state under the shortcut's name, so a shortcut written again stays off.
StartupEntryChoice ChooseStartupEntry(const StartupEntryState& state);
