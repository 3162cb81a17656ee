// Screen-saver detection: a screen saver is taken to run when a running process was started from
// a file whose name ends in ".scr", the extension of screen-saver files. Nothing is asked about
// screen-saver settings or idle time.
#pragma once

#include <string_view>

// Whether a screen saver runs; the recording loop asks before each sample's letter.
class IScreenSaverDetector {
public:
    virtual ~IScreenSaverDetector() = default;
    virtual bool IsScreenSaverRunning() = 0;
};

// The match rule for one executable's path: its file name, after the last backslash, ends in
// ".scr" in any case. Only the name counts, so a folder such as "Tools.scripts" or a library such
// as "foo.scr.dll" never matches; the second byte of a double-byte character is never taken for
// the backslash or the dot.
bool IsScreenSaverExecutablePath(std::string_view executablePath);

// Windows only: scans the running processes' executables. Whatever cannot be opened or read
// counts as no match.
class CScreenSaverDetector : public IScreenSaverDetector {
public:
    bool IsScreenSaverRunning() override;
};
