// What the user waits for when pressing 読込: the month read from its files, assembled into the
// month record, its figures worked out and the month's file written again at once, as the Time
// Card dialog does it. Measured on a dense month (31 day logs of 1,440 lines, a record every
// minute, and a full time-card file) against the floor of the same work: opening, reading and
// closing the same 32 files, and one durable replace of the time-card file (write a temporary
// file, flush it, rename it, flush the folder). The last line gives the ratio of the two medians
// (or of the two single runs without repetitions). The "allocs" counter counts heap allocations
// per load.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "bench/allocation_count.h"
#include "timecard/month_assembly.h"
#include "timecard/month_sheet.h"
#include "timecard/work_rules.h"

namespace {

constexpr int kYear = 2008;
constexpr int kMonth = 7;
constexpr char kFloor[] = "Floor";
constexpr char kLoad[] = "Load";

// A record folder holding one dense month, removed when the benchmark ends.
class CDenseMonth {
public:
    CDenseMonth()
        : m_folder(std::filesystem::temp_directory_path() / ("tarvelo-bench-" + std::to_string(getpid())))
    {
        const std::filesystem::path logs = m_folder / "data" / "200807";
        std::filesystem::create_directories(logs);
        std::string card;
        for (int day = 1; day <= 31; ++day) {
            char name[16];
            std::snprintf(name, sizeof name, "07%02d.log", day);
            std::string log;
            for (int minute = 0; minute < 24 * 60; ++minute) {
                char line[8];
                // Active in working hours, a screen saver at lunch and at night.
                const bool active = minute >= 8 * 60 && minute < 20 * 60 && minute / 60 != 12;
                std::snprintf(line, sizeof line, "%02d%02d%c\r\n", minute / 60, minute % 60, active ? 'A' : 'S');
                log += line;
            }
            Write(logs / name, log);
            m_files.push_back((logs / name).string());
            char cardLine[128];
            std::snprintf(cardLine, sizeof cardLine, "2008/07/%02d\t09:00\t18:00\t00:00\t08:00\t19:59\t23:59\t%s\r\n",
                          day, "定例会議のため早出");
            card += cardLine;
        }
        m_card = m_folder / "data" / "200807.tsv";
        Write(m_card, card);
        m_files.push_back(m_card.string());
        Write(m_folder / "Tarvelo.ini",
              "[SETTING]\r\nINTERVAL=1\r\n[DEFAULT]\r\nWORK_START_HHMM=09:00\r\nWORK_END_HHMM=17:30\r\n"
              "BREAK_MINUTES=45\r\n");
    }
    ~CDenseMonth()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    CDenseMonth(const CDenseMonth&) = delete;
    CDenseMonth& operator=(const CDenseMonth&) = delete;

    std::string RecordFolder() const { return m_folder.string(); }
    std::string IniPath() const { return (m_folder / "Tarvelo.ini").string(); }
    const std::filesystem::path& CardPath() const { return m_card; }
    const std::vector<std::string>& Files() const { return m_files; }

private:
    static void Write(const std::filesystem::path& path, const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    std::filesystem::path m_folder;
    std::filesystem::path m_card;
    std::vector<std::string> m_files;
};

// The files read and the card file replaced durably, with nothing done in between: what no load
// can go below.
void Floor(benchmark::State& state, const CDenseMonth& month)
{
    std::vector<char> buffer(65536);
    const std::string card = month.CardPath().string();
    const std::string temporary = card + ".tmp";
    const std::string folder = month.CardPath().parent_path().string();
    for (auto _ : state) {
        ssize_t cardBytes = 0;
        for (const std::string& path : month.Files()) {
            const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
            ssize_t read = 0;
            while ((read = ::read(fd, buffer.data(), buffer.size())) > 0)
                cardBytes = path == card ? read : cardBytes;
            close(fd);
        }
        // The card file is far smaller than the buffer: its one read holds all of it.
        const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (write(fd, buffer.data(), static_cast<size_t>(cardBytes)) != cardBytes || fsync(fd) != 0)
            state.SkipWithError("the card file could not be written");
        close(fd);
        if (rename(temporary.c_str(), card.c_str()) != 0)
            state.SkipWithError("the card file could not be replaced");
        const int directory = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        fsync(directory);
        close(directory);
    }
}

// 読込 as the Time Card dialog does it, into one record kept from load to load as the dialog keeps
// its own.
void Load(benchmark::State& state, const CDenseMonth& month)
{
    const std::string recordFolder = month.RecordFolder();
    const CProfileStore profile(month.IniPath());
    const std::optional<LocalTime> today = LocalTime{kYear, kMonth, 31, 12, 0, 0};
    CTimeCardData data;
    const long long allocationsBefore = GetAllocationCount();
    for (auto _ : state) {
        if (!ReadMonthFile(data, recordFolder, kYear, kMonth))
            state.SkipWithError("the time-card file did not read");
        AssembleMonth(data, recordFolder, kYear, kMonth, today);
        const MonthSheet sheet = ComputeMonthSheet(data, kYear, kMonth, today, ReadWorkRules(profile));
        benchmark::DoNotOptimize(sheet.workedMinutes);
        if (!data.SaveMonth())
            state.SkipWithError("the time-card file could not be saved");
    }
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(GetAllocationCount() - allocationsBefore),
                                                  benchmark::Counter::kAvgIterations);
}

// The console report, and at its end the load's time over the floor's.
class CRatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            // With repetitions the median stands for the benchmark; without, its one run.
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
                m_realTimes[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        if (m_realTimes.count(kFloor) && m_realTimes.count(kLoad))
            GetOutputStream() << u8"読込 / floor = " << m_realTimes[kLoad] / m_realTimes[kFloor] << " (goal 1.5)\n";
    }

private:
    std::map<std::string, double> m_realTimes;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    const CDenseMonth month;
    benchmark::RegisterBenchmark(kFloor, Floor, std::cref(month))->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(kLoad, Load, std::cref(month))->Unit(benchmark::kMicrosecond);
    CRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
