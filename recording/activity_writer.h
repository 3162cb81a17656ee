// The recording loop's writer: appends each sample to its day's activity log.
#pragma once

#include <string>

#include "recording/recording_loop.h"

class CActivityWriter : public IActivityWriter {
public:
    bool WriteActivityRecord(const std::string& recordFolder, const ActivitySample& sample) override;
};
