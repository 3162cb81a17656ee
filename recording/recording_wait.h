// The recording thread's wait between samples: a pause that another thread can end early when the
// user comes or goes.
#pragma once

#include "platform/wait.h"

class IRecordingWait : public IWait {
public:
    // From another thread: ends the running wait, or else the next one, with Woken.
    virtual void Wake() = 0;
};
