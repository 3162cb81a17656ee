/*
 * Forwards the recording loop's writes to the function that appends a line to the daily log.
 */
#include "recording/activity_writer.h"

#include "recording/activity_log.h"

bool CActivityWriter::WriteActivityRecord(const std::string& recordFolder, const ActivitySample& sample)
{
    return ::WriteActivityRecord(recordFolder, sample);
}
