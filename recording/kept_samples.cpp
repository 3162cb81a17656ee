#include "recording/kept_samples.h"

#include "recording/activity_writer.h"

void CKeptSamples::Keep(const ActivitySample& sample)
{
    if (m_samples.size() == kMaxSamples)
        m_samples.pop_front();
    m_samples.push_back(sample);
}

bool CKeptSamples::WriteOldestFirst(IActivityWriter& writer, const std::string& recordFolder)
{
    while (!m_samples.empty()) {
        if (!writer.WriteActivityRecord(recordFolder, m_samples.front()))
            return false;
        m_samples.pop_front();
    }
    return true;
}
