// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's placement and its worst Undo, without any window.
#include "Board.h"
#include "BoardText.h"

#include <benchmark/benchmark.h>

namespace {

constexpr const char* Solution = boardtext::SampleSolution;

// The first Count digits of the solution, in reading order.
board::Board Filled(int Count) {
    board::Board B;
    const auto Placements = boardtext::Parse(Solution);
    for (int K = 0; K < Count; ++K)
        B.Enter(Placements[K].Where, Placements[K].Digit);
    return B;
}

// One placement on a board with 30 entries: strikes, all marks, everything SetClick does.
void SetClickMidGame(benchmark::State& State) {
    board::Board B = Filled(30);
    const auto Next = boardtext::Parse(Solution)[30];
    for (auto _ : State) {
        B.SetClick(Next.Where.BlockCol, Next.Where.BlockRow, Next.Where.Cell, Next.Digit, 31);
        benchmark::DoNotOptimize(B);
    }
}
BENCHMARK(SetClickMidGame);

// The copy the Undo benchmark makes each time, to subtract from it.
void CopyBoard(benchmark::State& State) {
    const board::Board Full = Filled(80);
    for (auto _ : State) {
        board::Board B = Full;
        benchmark::DoNotOptimize(B);
    }
}
BENCHMARK(CopyBoard);

// Undo with 80 entries on the board: 79 replayed placements.
void WorstUndo(benchmark::State& State) {
    const board::Board Full = Filled(80);
    for (auto _ : State) {
        board::Board B = Full;
        benchmark::DoNotOptimize(B.Undo());
    }
}
BENCHMARK(WorstUndo);

} // namespace

BENCHMARK_MAIN();
