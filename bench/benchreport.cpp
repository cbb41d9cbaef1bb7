/*
 * Extends Google Benchmark's console reporter so that it also keeps one figure per benchmark and
 * argument set, then prints a markdown table comparing each operation with its floor or with its
 * smallest size. ReportRuns is called as each benchmark finishes and stores that benchmark's
 * figure. Finalize runs once after all benchmarks: a first pass finds each _BySize benchmark's
 * smallest argument, and a second pass pairs each key with its base and prints a row.
 * runBenchmarks plugs the reporter into the library's run.
 */
#include "benchreport.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace tq::bench {

namespace {

// The adjusted wall and CPU times, in the unit named by `unit` as set for that benchmark.
struct Figure {
    double real = 0;
    double cpu = 0;
    std::string unit;
};

// Any unit other than these three is printed as seconds.
const char* unitName(benchmark::TimeUnit unit)
{
    switch (unit) {
    case benchmark::kNanosecond: return "ns";
    case benchmark::kMicrosecond: return "us";
    case benchmark::kMillisecond: return "ms";
    default: return "s";
    }
}

// Google Benchmark's console lines, and the medians (or the single runs)
// kept for the table printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // The library's own lines are printed first. Failed runs are skipped. With repetitions only
    // the median aggregate is kept, and without them only the single iteration run.
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            if (!median && !single)
                continue;
            // The key is the function name, a tab, then the arguments as the library writes them,
            // for example "OpenProgress_Store\t100".
            const std::string key = run.run_name.function_name + '\t' + run.run_name.args;
            // A key reported again overwrites its figure but keeps its first place in order_, so
            // the table follows the order in which benchmarks first reported.
            if (figures_.count(key) == 0)
                order_.push_back(key);
            figures_[key] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime(), unitName(run.time_unit)};
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        bool header = false;
        // A _BySize benchmark's smallest size (its first argument), whatever order the runs came in.
        std::map<std::string, std::string> smallest;
        for (const std::string& key : order_) {
            const std::size_t tab = key.find('\t');
            const std::string name = key.substr(0, tab);
            const std::string args = key.substr(tab + 1);
            const std::string suffix = "_BySize";
            if (name.size() < suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0
                || args.empty())
                continue;
            const auto known = smallest.find(name);
            // std::stol compares the sizes numerically, so 10 beats 100 even though "100" < "10"
            // as strings. It reads only the leading number, so "550/100000" counts as 550.
            if (known == smallest.end() || std::stol(args) < std::stol(known->second))
                smallest[name] = args;
        }
        for (const std::string& key : order_) {
            const std::size_t tab = key.find('\t');
            const std::string name = key.substr(0, tab);
            const std::string args = key.substr(tab + 1);
            // The name is split at its last underscore. Names without an underscore, and floors
            // themselves, never get a row.
            const std::size_t cut = name.rfind('_');
            if (cut == std::string::npos || name.compare(cut, std::string::npos, "_Floor") == 0)
                continue;
            // Op_BySize: each size beside the first one run; Op_Other: beside Op_Floor.
            std::string base;
            if (name.compare(cut, std::string::npos, "_BySize") == 0) {
                // The smallest size is the base, so it gets no row of its own.
                if (smallest[name] == args)
                    continue;
                base = name + '\t' + smallest[name];
            } else {
                // For example, "OpenProgress_Store" with args "100" is paired with
                // "OpenProgress_Floor\t100".
                base = name.substr(0, cut) + "_Floor\t" + args;
            }
            const auto floor = figures_.find(base);
            // With no base figure, because the base was not run or failed, the operation is left
            // out of the table.
            if (floor == figures_.end())
                continue;
            // The header is printed once, and only when at least one row exists.
            if (!header) {
                std::printf("\nBeside the floor: wall time (CPU time in brackets), ratio of the wall times "
                            "(of the CPU times in brackets)\n\n");
                std::printf("| Operation | Size | Floor | Ours | Ratio |\n|---|---|---|---|---|\n");
                header = true;
            }
            // A size row reads, for example, "1000 beside 10"; a floor row shows its own arguments
            // alone.
            const std::string size = base.find("_BySize\t") != std::string::npos
                                         ? args + " beside " + base.substr(base.find('\t') + 1)
                                         : args;
            const Figure& ours = figures_[key];
            const Figure& floorFigure = floor->second;
            // A zero floor time prints a ratio of 0 rather than dividing by zero. For example, a 2
            // ms floor against 3 ms gives 1.50.
            std::printf("| %s | %s | %.4g (%.4g) %s | %.4g (%.4g) %s | %.2f (%.2f) |\n", name.c_str(), size.c_str(),
                        floorFigure.real, floorFigure.cpu, floorFigure.unit.c_str(), ours.real, ours.cpu,
                        ours.unit.c_str(), floorFigure.real > 0 ? ours.real / floorFigure.real : 0.0,
                        floorFigure.cpu > 0 ? ours.cpu / floorFigure.cpu : 0.0);
        }
        std::fflush(stdout);
    }

private:
    std::map<std::string, Figure> figures_;
    std::vector<std::string> order_;
};

} // namespace

int runBenchmarks(int argc, char** argv)
{
    // Initialize removes the library's own flags from argc and argv. Any argument left over stops
    // the program with exit code 2 before anything runs.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

} // namespace tq::bench
