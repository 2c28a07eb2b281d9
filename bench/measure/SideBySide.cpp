/*
 * Runs two contenders under the benchmark library and divides the median time of one by that of
 * the other. Each runs once unmeasured, is registered under its name and is repeated 21 times, and
 * the reporter keeps the median by that name. The two names must therefore differ.
 */
#include "measure/SideBySide.h"

#include <benchmark/benchmark.h>

#include <array>
#include <iostream>
#include <map>

namespace quorvane {

namespace {

/// Shows the medians alone, and keeps them.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    // Standard output is left to the figure itself.
    MedianReporter() : ConsoleReporter(OO_None) { SetOutputStream(&std::cerr); }

    bool ReportContext(const Context& context) override {
        // The column width is all that is needed of the base class's version, which would also
        // print a header about the machine. Returning false would stop the benchmarks from
        // running.
        name_field_width_ = context.name_field_width;
        return true;
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.aggregate_name == "median") {
                _medians.emplace(run.run_name.function_name, run);
                ConsoleReporter::ReportRuns({run});
            }
        }
    }

    double timeOf(const Contender& contender, Timing timing) const {
        const Run& run = _medians.at(contender.name);
        return timing == Timing::Cpu ? run.GetAdjustedCPUTime() : run.GetAdjustedRealTime();
    }

private:
    std::map<std::string, Run> _medians;
};

// The contender is held by reference, so it must outlive the run.
void enter(const Contender& contender) {
    const auto run = [&contender](benchmark::State& state) {
        while (state.KeepRunning()) {
            contender.runOnce();
        }
    };
    benchmark::RegisterBenchmark(contender.name.c_str(), run)->Unit(benchmark::kMicrosecond);
}

} // namespace

double timeRatio(const Contender& ours, const Contender& baseline, Timing timing) {
    std::array<std::string, 4> words{"measure", "--benchmark_enable_random_interleaving", "--benchmark_repetitions=21",
                                     "--benchmark_min_time=0.04"};
    std::array arguments{words[0].data(), words[1].data(), words[2].data(), words[3].data()};
    int count = arguments.size();
    benchmark::Initialize(&count, arguments.data());

    for (const Contender* contender : {&ours, &baseline}) {
        contender->runOnce(); // lets its buffers grow
        enter(*contender);
    }
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // A later call would otherwise run these again, after their contenders are gone.
    benchmark::ClearRegisteredBenchmarks();
    return reporter.timeOf(ours, timing) / reporter.timeOf(baseline, timing);
}

} // namespace quorvane
