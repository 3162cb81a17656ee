// A pause: the recording thread's wait between samples and the short one before a retry (a
// failed append, an INI that another program holds). Whatever pauses takes it through this
// interface, so that a test passes at once where the program would wait, and counts the pauses.
#pragma once

// Why a wait ended.
enum class WaitEnd {
    Elapsed,  // the full time passed
    Woken,    // another thread ended it early
    Stopped,  // the program is ending: the caller returns at once
};

class IWait {
public:
    virtual ~IWait() = default;
    virtual WaitEnd Wait(unsigned milliseconds) = 0;
};
