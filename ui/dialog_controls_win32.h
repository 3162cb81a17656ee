// The dialogs' list view, time pickers and spinner live in comctl32. The library is loaded with
// the first dialog, not at start-up: the program spends most of its life as a tray icon, and the
// library with its control classes costs some 3 MB of working set (measured under Wine). The
// manifest's dependency makes this the version 6 library.
#pragma once

class CDialogControls {
public:
    // Loads and sets up the library the first time; true once its classes are registered. It
    // stays loaded for the life of the process.
    bool Load();

private:
    bool m_bLoaded = false;
};
