// SPDX-License-Identifier: GPL-3.0-or-later
// The solver on every puzzle set, libqqwing's count-to-two beside it in the same run, and Check's
// search for a mis-copied given on boards made from the hardest puzzles with one given changed.
//
// Each benchmark times every puzzle of its set once per iteration. The counters: puzzles per
// second over the whole set, and the median, 99th percentile and maximum over the puzzles of each
// puzzle's median time across the iterations.
//
// The published sets are read from the shared puzzle folder beside the checkout, or from
// VINTREL_SHARED_PUZZLES; they are left out when it is not there.
#include "BoardText.h"
#include "PuzzleText.h"
#include "Solver.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#ifdef VINTREL_WITH_QQWING
#include <qqwing.hpp>
#endif

namespace {

using Puzzles = std::vector<board::Grid>;

void Add(Puzzles& To, const std::string& Line) {
    if (const board::PuzzleRead Read = board::ReadPuzzle(Line); Read.Puzzle)
        To.push_back(*Read.Puzzle);
}

Puzzles Local(const char* Name) {
    Puzzles Set;
    for (const std::string& Line : boardtext::PuzzleSet(Name))
        Add(Set, Line);
    return Set;
}

Puzzles Shared(const char* Name) {
    const char* Folder = std::getenv("VINTREL_SHARED_PUZZLES");
    const std::string Command =
        std::string("xz -dc '") + (Folder ? Folder : VINTREL_SHARED_PUZZLES) + "/" + Name + "'";
    Puzzles Set;
    if (FILE* Pipe = popen(Command.c_str(), "r")) {
        char Line[256];
        while (std::fgets(Line, sizeof Line, Pipe))
            Add(Set, Line);
        pclose(Pipe);
    }
    return Set;
}

// Count puzzles drawn without repeats by a fixed seed, so that every run draws the same.
Puzzles Sample(const Puzzles& Set, std::size_t Count) {
    Puzzles Drawn = Set;
    std::mt19937 Random(20261215);
    Count = std::min(Count, Drawn.size());
    for (std::size_t K = 0; K < Count; ++K)
        std::swap(Drawn[K], Drawn[K + Random() % (Drawn.size() - K)]);
    Drawn.resize(Count);
    return Drawn;
}

// Each puzzle with one given, drawn by a fixed seed, changed to another drawn digit.
Puzzles OneGivenChanged(Puzzles Set) {
    std::mt19937 Random(17);
    for (board::Grid& Puzzle : Set) {
        std::vector<std::size_t> Givens;
        for (std::size_t I = 0; I < Puzzle.size(); ++I)
            if (Puzzle[I] != 0)
                Givens.push_back(I);
        const std::size_t I = Givens[Random() % Givens.size()];
        Puzzle[I] = 1 + (Puzzle[I] + static_cast<int>(Random() % 8)) % 9;
    }
    return Set;
}

template <class SolveOne> void Run(benchmark::State& State, const Puzzles& Set, SolveOne&& Solve) {
    if (Set.empty()) {
        State.SkipWithError("the puzzle set is not here");
        for (auto _ : State) {
        }
        return;
    }
    std::vector<std::vector<double>> Took(Set.size());
    double Total = 0;
    for (auto _ : State)
        for (std::size_t K = 0; K < Set.size(); ++K) {
            const auto Start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(Solve(Set[K]));
            const double Us =
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - Start)
                    .count();
            Took[K].push_back(Us);
            Total += Us;
        }
    std::vector<double> Medians;
    for (std::vector<double>& Times : Took) {
        std::nth_element(Times.begin(), Times.begin() + Times.size() / 2, Times.end());
        Medians.push_back(Times[Times.size() / 2]);
    }
    std::sort(Medians.begin(), Medians.end());
    State.counters["puzzles"] = static_cast<double>(Set.size());
    State.counters["per_s"] =
        static_cast<double>(Set.size()) * static_cast<double>(State.iterations()) / Total * 1e6;
    State.counters["median_us"] = Medians[Medians.size() / 2];
    State.counters["p99_us"] = Medians[Medians.size() * 99 / 100];
    State.counters["max_us"] = Medians.back();
}

int Vintrel(const board::Grid& P) {
    return board::Solve(P).Count;
}

#ifdef VINTREL_WITH_QQWING
int QQWing(const board::Grid& P) {
    qqwing::SudokuBoard Board;
    Board.setRecordHistory(false);
    std::array<int, board::SquareCount> Cells{};
    std::copy(P.begin(), P.end(), Cells.begin());
    Board.setPuzzle(Cells.data());
    return Board.countSolutionsLimited();
}
#endif

bool Slip(const board::Grid& P) {
    return board::FindSlip(P).has_value();
}

struct Set {
    const char* Name;
    Puzzles Loaded;
    int Iterations; // 0: as many as the benchmark library likes
    bool WithQQWing;
    int QQWingIterations;
};

void Register(const std::string& Name, Puzzles Loaded, int Iterations,
              int (*Solve)(const board::Grid&)) {
    auto* B = benchmark::RegisterBenchmark(
        Name.c_str(), [Loaded = std::move(Loaded), Solve](benchmark::State& State) {
            Run(State, Loaded, Solve);
        });
    B->Unit(benchmark::kMillisecond);
    if (Iterations > 0)
        B->Iterations(Iterations);
}

const int Registered = [] {
    const Puzzles Hardest = Shared("forum-hardest-11plus.txt.xz");
    std::vector<Set> Sets;
    for (const char* Name :
         {"qqwing-simple.txt", "qqwing-easy.txt", "qqwing-intermediate.txt", "qqwing-expert.txt",
          "seventeen.txt", "hardest.txt", "no-solution.txt", "several-solutions.txt"})
        Sets.push_back({Name, Local(Name), 0, true, 0});
    Sets.push_back({"Royle's 17 givens", Shared("seventeen.txt.xz"), 3, true, 1});
    Sets.push_back({"forum hardest 11+", Hardest, 3, false, 0});
    Sets.push_back({"forum hardest 11+, seeded 5000", Sample(Hardest, 5000), 3, true, 1});
    for (Set& S : Sets) {
#ifdef VINTREL_WITH_QQWING
        if (S.WithQQWing)
            Register(std::string("QQWing/") + S.Name, S.Loaded, S.QQWingIterations, QQWing);
#endif
        Register(std::string("Vintrel/") + S.Name, std::move(S.Loaded), S.Iterations, Vintrel);
    }
    // Check's search for a mis-copied given, on the hardest puzzles with one given changed.
    Puzzles Changed = OneGivenChanged(Local("hardest.txt"));
    for (const board::Grid& P : OneGivenChanged(Sample(Hardest, 1000)))
        Changed.push_back(P);
    benchmark::RegisterBenchmark(
        "FindSlip/hardest, one given changed",
        [Changed = std::move(Changed)](benchmark::State& State) { Run(State, Changed, Slip); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    // And on every set of tests/puzzles with a unique answer, as Check meets them.
    Puzzles Everyday;
    for (const char* Name : {"qqwing-simple.txt", "qqwing-easy.txt", "qqwing-intermediate.txt",
                             "qqwing-expert.txt", "seventeen.txt", "hardest.txt"})
        for (const board::Grid& P : OneGivenChanged(Local(Name)))
            Everyday.push_back(P);
    benchmark::RegisterBenchmark(
        "FindSlip/tests/puzzles, one given changed",
        [Everyday = std::move(Everyday)](benchmark::State& State) { Run(State, Everyday, Slip); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    return 0;
}();

} // namespace

BENCHMARK_MAIN();
