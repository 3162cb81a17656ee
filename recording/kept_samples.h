// The samples that could not be written when they were taken (the record folder unreachable: a
// network drive that reconnects late, a VPN down, a USB stick pulled out, or an INI that cannot be
// read). They wait in memory, oldest first, and are written to their own days' files as soon as
// an append works again, so that a reconnected folder has lost nothing.
#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "recording/activity_log.h"

class IActivityWriter;

class CKeptSamples {
public:
    // Three days of samples at the shortest interval, one a minute; at the default five minutes
    // that is fifteen days. A sample takes sizeof(ActivitySample), 28 bytes, so a full store
    // holds about 120 KB.
    static constexpr size_t kMaxSamples = 3 * 24 * 60;

    bool IsEmpty() const { return m_samples.empty(); }
    size_t Count() const { return m_samples.size(); }

    // Keeps the sample after the others. A full store lets its oldest sample go: the latest
    // days are the ones the time card still needs.
    void Keep(const ActivitySample& sample);
    // Writes the kept samples oldest first, each one given up only once written. True when none
    // is left; false at the first append that fails, the rest kept in order.
    bool WriteOldestFirst(IActivityWriter& writer, const std::string& recordFolder);

private:
    std::deque<ActivitySample> m_samples;
};
