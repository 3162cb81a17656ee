// A pause that passes at once and notes how long the program would have waited.
#pragma once

#include <vector>

#include "platform/wait.h"

class CInstantWait : public IWait {
public:
    WaitEnd Wait(unsigned milliseconds) override
    {
        m_waits.push_back(milliseconds);
        return WaitEnd::Elapsed;
    }

    // The length of each pause asked for, in order.
    std::vector<unsigned> m_waits;
};
