#include "timecard/day_log_scan.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "timecard/run_order.h"

namespace {

// The key of a latest hour "23" with any minutes is at most this once shifted down.
constexpr ClockKey kLatestHours = 0x3233u;
constexpr ClockKey kLatestMinutes = 0x3539u;

// Four digits HHMM forming a clock time 00:00 to 23:59; kNoTime for anything else, a sign, a blank
// or a colon among them: read as a number it would become a clock-in the user never made. The
// four bytes are checked at once, each 0x30-0x39: its high half 3, and still 3 once 6 is added to
// it (no byte carries into the next).
ClockKey ReadClockKey(const char* text)
{
    std::uint32_t bytes;
    std::memcpy(&bytes, text, sizeof bytes);
    if ((bytes & 0xF0F0F0F0u) != 0x30303030u || ((bytes + 0x06060606u) & 0xF0F0F0F0u) != 0x30303030u)
        return kNoTime;
    const ClockKey key = MakeClockKey(text);
    if ((key >> 16) > kLatestHours || (key & 0xFFFFu) > kLatestMinutes)
        return kNoTime;
    return key;
}

// Steps over the line that starts at line, up to just after its LF. A record is a line of exactly
// five characters once its LF or CR LF is removed, the first four a clock time: its key is
// returned and letter is the fifth character. Any other line gives kNoTime.
ClockKey ReadRecordLine(const char*& line, const char* logEnd, char& letter)
{
    const char* const start = line;
    // The recorder's own line, four digits, a letter and CR LF, needs no search for its end:
    // digits are no LF, and a letter that is one would end a line of four.
    if (static_cast<size_t>(logEnd - start) >= kRunLineBytes && start[4] != '\n' && start[5] == '\r' &&
        start[6] == '\n') {
        const ClockKey key = ReadClockKey(start);
        if (key != kNoTime) {
            line = start + kRunLineBytes;
            letter = start[4];
            return key;
        }
    }
    const void* newline = std::memchr(start, '\n', static_cast<size_t>(logEnd - start));
    const char* const lineEnd = newline != nullptr ? static_cast<const char*>(newline) : logEnd;
    size_t length = static_cast<size_t>(lineEnd - start);
    if (newline != nullptr && length > 0 && lineEnd[-1] == '\r')
        --length;  // CR LF ends a line as LF does
    line = newline != nullptr ? lineEnd + 1 : logEnd;
    if (length != 5)
        return kNoTime;
    letter = start[4];
    return ReadClockKey(start);
}

// The recorder writes every record as the seven bytes "HHMMX\r\n", and a day's log of 1,440 of
// them took most of a month load when they were taken line by line. Sixteen such lines are 112
// bytes, seven blocks of sixteen: a run is checked a block at a time, every byte against what its
// column of the line must hold, and only the run's first and last time are taken when its times
// ascend, as the recorder writes them (run_order.h).

// Sixteen bytes as one value, each byte added on its own: GCC and Clang make one SSE2 or NEON
// instruction of each operation, or plain code on a processor without them.
using ByteBlock = std::uint8_t __attribute__((vector_size(16)));
constexpr size_t kRunBlocks = kRunBytes / sizeof(ByteBlock);
constexpr std::uint64_t kHighBits = 0x8080808080808080u;

using RunBlocks = std::array<ByteBlock, kRunBlocks>;

ByteBlock LoadBlock(const char* bytes)
{
    ByteBlock block;
    std::memcpy(&block, bytes, sizeof block);
    return block;
}

// The run's blocks when each of its lines holds these seven bytes.
RunBlocks RepeatLine(const std::array<unsigned char, kRunLineBytes>& line)
{
    char run[kRunBytes];
    for (size_t at = 0; at < kRunBytes; at += kRunLineBytes)
        std::memcpy(run + at, line.data(), kRunLineBytes);
    RunBlocks blocks;
    for (size_t block = 0; block < kRunBlocks; ++block)
        blocks[block] = LoadBlock(run + block * sizeof(ByteBlock));
    return blocks;
}

// A run's bytes are XORed with the line they must be (digits with 0x30), leaving each digit its
// value and every other byte 0 when it is right. A byte is then at most its column's limit when
// adding 0x7F minus the limit sets no high bit: 9 for a digit, 5 for the tens of the minute, 0
// for the letter, CR and LF; a byte of 0x80 or more shows its high bit already. An hour past 23
// passes here; the run's latest time catches it.
const RunBlocks kLimitAdds = RepeatLine({0x76, 0x76, 0x7A, 0x76, 0x7F, 0x7F, 0x7F});
// The line a run's lines must be, but for the letter; the letter's column, to be multiplied by it.
const RunBlocks kLineWithoutLetter = RepeatLine({'0', '0', '0', '0', 0, '\r', '\n'});
const RunBlocks kLetterColumn = RepeatLine({0, 0, 0, 0, 1, 0, 0});

ByteBlock ExceedLimit(const char* run, const RunBlocks& expected, size_t block)
{
    const ByteBlock difference = LoadBlock(run + block * sizeof(ByteBlock)) ^ expected[block];
    return (difference + kLimitAdds[block]) | difference;
}

// Written out as one expression per block and per line, so that no loop is left for the compiler
// to keep.
template <size_t... Block>
bool IsRunOfRecords(const char* run, const RunBlocks& expected, std::index_sequence<Block...>)
{
    const ByteBlock exceeded = (ExceedLimit(run, expected, Block) | ...);
    std::uint64_t halves[2];
    std::memcpy(halves, &exceeded, sizeof halves);
    return ((halves[0] | halves[1]) & kHighBits) == 0;
}

// Runs of sixteen records in the recorder's form that share their letter, as the day's runs of
// activity and of screen saver do: the letter is then checked as one more byte of the line.
class CRecorderRuns {
public:
    explicit CRecorderRuns(RunOrderCheck timesAscend) : m_timesAscend(timesAscend) {}

    // True when the 112 bytes at run are sixteen such records: their times are added to times.
    // False, adding nothing, for anything else.
    bool AddRun(const char* run, DayLogTimes& times)
    {
        const char letter = run[4];
        if (letter == '\n')
            return false;  // HHMM LF is a line of four characters
        if (letter != m_letter) {
            // The letter changes a few times a day; written into the blocks without a byte store,
            // which the next run's block loads would have to wait for.
            m_letter = letter;
            const auto letterByte = static_cast<std::uint8_t>(letter);
            for (size_t block = 0; block < kRunBlocks; ++block)
                m_expected[block] = kLineWithoutLetter[block] | kLetterColumn[block] * letterByte;
        }
        if (!IsRunOfRecords(run, m_expected, std::make_index_sequence<kRunBlocks>()))
            return false;
        ClockKey earliest = ReadRunKey(run, 0);
        ClockKey latest = ReadRunKey(run, kRunLines - 1);
        if (!m_timesAscend(run)) {
            // The clock was set back: the run's extremes one by one.
            for (size_t line = 0; line < kRunLines; ++line) {
                const ClockKey key = ReadRunKey(run, line);
                earliest = std::min(earliest, key);
                latest = std::max(latest, key);
            }
        }
        if ((latest >> 16) > kLatestHours)
            return false;
        times.all.Add(earliest, latest);
        if (letter == 'A')
            times.active.Add(earliest, latest);
        return true;
    }

private:
    const RunOrderCheck m_timesAscend;
    char m_letter = '\n';  // none yet: no run has it
    RunBlocks m_expected{};  // the bytes of each line, with m_letter
};

}  // namespace

DayLogTimes ScanDayLog(std::string_view log)
{
    DayLogTimes times;
    CRecorderRuns runs(ChooseRunOrderCheck());
    const char* line = log.data();
    const char* const logEnd = line + log.size();
    while (line < logEnd) {
        if (static_cast<size_t>(logEnd - line) >= kRunBytes && runs.AddRun(line, times)) {
            line += kRunBytes;
            continue;
        }
        // Another line among them, a change of letter, or the log's last lines: the next sixteen
        // lines one by one, so that a log of no runs costs no more than one check in sixteen lines.
        for (size_t i = 0; i < kRunLines && line < logEnd; ++i) {
            char letter = 0;
            const ClockKey key = ReadRecordLine(line, logEnd, letter);
            if (key == kNoTime)
                continue;
            times.all.Add(key, key);
            if (letter == 'A')
                times.active.Add(key, key);
        }
    }
    return times;
}
