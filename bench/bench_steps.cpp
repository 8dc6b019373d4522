// SPDX-License-Identifier: GPL-3.0-or-later
// The solving steps on every puzzle set: the whole path per puzzle (median and slowest) and the
// slowest single step, against the goals of a 60 Hz frame for the next step on newspaper-grade
// puzzles, a 5 ms median path for 17 givens and 200 ms for any one step on the hardest.
#include "BoardText.h"
#include "PuzzleText.h"
#include "Steps.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

const char* const Sets[] = {"qqwing-simple.txt", "qqwing-easy.txt", "qqwing-intermediate.txt",
                            "qqwing-expert.txt", "seventeen.txt",   "hardest.txt"};

void PathsOfASet(benchmark::State& State) {
    const std::vector<std::string> Puzzles =
        boardtext::PuzzleSet(Sets[static_cast<std::size_t>(State.range(0))]);
    std::vector<steps::Grid> Start;
    for (const std::string& P : Puzzles)
        Start.push_back(steps::Grid::From(*board::ReadPuzzle(P).Puzzle));
    std::vector<double> Paths;
    double SlowestStep = 0;
    for (auto _ : State) {
        Paths.clear();
        for (steps::Grid G : Start) {
            using Clock = std::chrono::steady_clock;
            const auto PathStart = Clock::now();
            for (;;) {
                const auto StepStart = Clock::now();
                const std::optional<steps::Step> S = steps::Next(G, true);
                SlowestStep = std::max(
                    SlowestStep,
                    std::chrono::duration<double, std::milli>(Clock::now() - StepStart).count());
                if (!S)
                    break;
                G.Apply(*S);
            }
            benchmark::DoNotOptimize(G);
            Paths.push_back(
                std::chrono::duration<double, std::milli>(Clock::now() - PathStart).count());
        }
    }
    std::sort(Paths.begin(), Paths.end());
    State.SetLabel(Sets[static_cast<std::size_t>(State.range(0))]);
    State.counters["median_path_ms"] = Paths[Paths.size() / 2];
    State.counters["slowest_path_ms"] = Paths.back();
    State.counters["slowest_step_ms"] = SlowestStep;
}
BENCHMARK(PathsOfASet)->DenseRange(0, 5)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
