// SPDX-License-Identifier: GPL-3.0-or-later
// The solver on every puzzle set, and libqqwing's count-to-two solve beside it in the same run.
// Each benchmark solves every puzzle of its set once per iteration.
#include "BoardText.h"
#include "PuzzleText.h"
#include "Solver.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>

#ifdef VINTREL_WITH_QQWING
#include <qqwing.hpp>
#endif

namespace {

const char* const Sets[] = {"qqwing-simple.txt", "qqwing-easy.txt",      "qqwing-intermediate.txt",
                            "qqwing-expert.txt", "seventeen.txt",        "hardest.txt",
                            "no-solution.txt",   "several-solutions.txt"};

std::vector<board::Grid> Load(const char* Name) {
    std::vector<board::Grid> Puzzles;
    for (const std::string& Line : boardtext::PuzzleSet(Name))
        if (const board::PuzzleRead Read = board::ReadPuzzle(Line); Read.Puzzle)
            Puzzles.push_back(*Read.Puzzle);
    return Puzzles;
}

// Times every puzzle of the set on its own. The counters: the median over the puzzles of each
// puzzle's median time, and the slowest puzzle's median time.
template <class SolveOne> void Run(benchmark::State& State, const char* Name, SolveOne&& Solve) {
    const std::vector<board::Grid> Puzzles = Load(Name);
    std::vector<std::vector<double>> Took(Puzzles.size());
    for (auto _ : State)
        for (std::size_t K = 0; K < Puzzles.size(); ++K) {
            const auto Start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(Solve(Puzzles[K]));
            Took[K].push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - Start)
                    .count());
        }
    std::vector<double> Medians;
    for (std::vector<double>& Times : Took) {
        std::nth_element(Times.begin(), Times.begin() + Times.size() / 2, Times.end());
        Medians.push_back(Times[Times.size() / 2]);
    }
    std::sort(Medians.begin(), Medians.end());
    State.counters["median_us"] = Medians[Medians.size() / 2];
    State.counters["slowest_us"] = Medians.back();
    State.counters["puzzles"] = static_cast<double>(Puzzles.size());
}

void Vintrel(benchmark::State& State, const char* Name) {
    Run(State, Name, [](const board::Grid& P) { return board::Solve(P).Count; });
}

#ifdef VINTREL_WITH_QQWING
void QQWing(benchmark::State& State, const char* Name) {
    Run(State, Name, [](const board::Grid& P) {
        qqwing::SudokuBoard Board;
        Board.setRecordHistory(false);
        std::array<int, board::SquareCount> Cells{};
        std::copy(P.begin(), P.end(), Cells.begin());
        Board.setPuzzle(Cells.data());
        return Board.countSolutionsLimited();
    });
}
#endif

const int Registered = [] {
    for (const char* Name : Sets) {
        benchmark::RegisterBenchmark((std::string("Vintrel/") + Name).c_str(), Vintrel, Name)
            ->Unit(benchmark::kMillisecond);
#ifdef VINTREL_WITH_QQWING
        // The empty board and its like are beyond libqqwing's count in any sensible time.
        if (std::string(Name) != "several-solutions.txt")
            benchmark::RegisterBenchmark((std::string("QQWing/") + Name).c_str(), QQWing, Name)
                ->Unit(benchmark::kMillisecond);
#endif
    }
    return 0;
}();

} // namespace

BENCHMARK_MAIN();
