// "Windows の起動時に開始": a shortcut to the running executable in the user's Startup folder,
// which the shell opens at sign-in. A shortcut rather than a registry entry, as the program keeps
// nothing in the registry, and one the user can see and delete by hand. Task Manager and Settings
// can turn it off while it stays in place; the program reads that state and never writes it.
#pragma once

#include <string>

#include "platform/startup_entry.h"

class CStartupShortcut {
public:
    // Tarvelo.lnk in the user's Startup folder, to this executable.
    CStartupShortcut();
    // Any shortcut file and target, for the tests.
    CStartupShortcut(std::wstring linkPath, std::wstring targetPath);

    // Where the shortcut leads (one left by a copy of the program in another folder is
    // elsewhere), and whether Windows keeps it turned off.
    StartupEntryState ReadState() const;
    // Creates the shortcut, replacing one to another target, or deletes it. False when that
    // fails; a shortcut that is already gone counts as deleted.
    bool Set(bool set) const;

private:
    StartupShortcutTarget ReadTarget() const;

    std::wstring m_linkPath;
    std::wstring m_targetPath;
};

// Opens Settings' Startup page, where the user turns the entry on again. A page that does not
// open (no Settings app) leaves the user with the message that names it.
void OpenStartupSettings();
