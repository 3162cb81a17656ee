// "Windows の起動時に開始": a shortcut to the running executable in the user's Startup folder,
// which the shell opens at sign-in. A shortcut rather than a registry entry, as the program keeps
// nothing in the registry, and one the user can see and delete by hand.
#pragma once

#include <string>

class CStartupShortcut {
public:
    // Tarvelo.lnk in the user's Startup folder, to this executable.
    CStartupShortcut();
    // Any shortcut file and target, for the tests.
    CStartupShortcut(std::wstring linkPath, std::wstring targetPath);

    // True when the shortcut exists and starts the target. One left by a copy of the program in
    // another folder does not count.
    bool IsSet() const;
    // Creates the shortcut, replacing one to another target, or deletes it. False when that
    // fails; a shortcut that is already gone counts as deleted.
    bool Set(bool set) const;

private:
    std::wstring m_linkPath;
    std::wstring m_targetPath;
};
