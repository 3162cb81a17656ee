// The recording loop's writer: appends each sample to its day's activity log. The loop and the
// kept samples write through the interface, so that the tests can fail an append.
#pragma once

#include <string>

#include "recording/activity_log.h"

class IActivityWriter {
public:
    virtual ~IActivityWriter() = default;
    virtual bool WriteActivityRecord(const std::string& recordFolder, const ActivitySample& sample) = 0;
};

class CActivityWriter : public IActivityWriter {
public:
    bool WriteActivityRecord(const std::string& recordFolder, const ActivitySample& sample) override;
};
