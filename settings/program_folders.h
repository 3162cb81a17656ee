// Whether the program can keep its files where they belong: the INI beside the executable, the
// logs and the time-card files under the record folder. Checked once at start-up, before anything
// is written, so that a folder the program cannot name is said plainly instead of its records
// going to another folder, or nowhere with a balloon every interval.
#pragma once

#include <string>

#include "storage/profile_store.h"

enum class FolderCheck {
    Usable,
    // Code page 932, the encoding of every path the program keeps, cannot write the executable's
    // folder: its path came back empty.
    ExecutableFolderUnnamed,
    // The INI's path, or the executable's folder as the record folder, is too long.
    ExecutableFolderTooLong,
    // RECORD_PATH holds bytes that form no character of code page 932, or a "?" that stands for a
    // character it could not hold (an INI saved as UTF-8 is read so).
    RecordFolderUnnamed,
    RecordFolderTooLong,
};

// The first thing that keeps the program from its folders, or Usable. executablePath is
// GetExecutablePath()'s answer. Reads the INI and writes nothing; an INI that cannot be read now
// leaves the record folder unknown, which the recording thread waits out, so that counts as usable.
FolderCheck CheckProgramFolders(const std::string& executablePath, const CProfileStore& profile);
