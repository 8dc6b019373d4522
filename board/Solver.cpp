// SPDX-License-Identifier: GPL-3.0-or-later
#include "Solver.h"

#include <bit>
#include <cstdint>

namespace board {
namespace {

// Candidates as 9-bit sets, the digits placed per unit as bit sets; naked and hidden singles are
// propagated before every guess, and every guess is made on a square with the fewest candidates.

using Bits = std::uint16_t;
constexpr Bits All = 0x1FF;

// Units in reading order: rows 0..8, columns 9..17, blocks 18..26.
struct Tables {
    std::array<std::array<std::uint8_t, 9>, 27> Units{};
    std::array<std::array<std::uint8_t, 3>, SquareCount> UnitsOf{};
    std::array<std::array<std::uint8_t, 20>, SquareCount> Peers{};
};

constexpr Tables MakeTables() {
    Tables T{};
    std::array<int, 27> Filled{};
    for (int I = 0; I < SquareCount; ++I) {
        const int Row = I / 9;
        const int Column = I % 9;
        const int Block = Row / 3 * 3 + Column / 3;
        const std::array<int, 3> Of{Row, 9 + Column, 18 + Block};
        for (int K = 0; K < 3; ++K) {
            T.Units[Of[K]][Filled[Of[K]]++] = static_cast<std::uint8_t>(I);
            T.UnitsOf[I][K] = static_cast<std::uint8_t>(Of[K]);
        }
    }
    for (int I = 0; I < SquareCount; ++I) {
        int N = 0;
        for (int J = 0; J < SquareCount; ++J) {
            if (J == I)
                continue;
            const bool SameRow = J / 9 == I / 9;
            const bool SameColumn = J % 9 == I % 9;
            const bool SameBlock = J / 27 == I / 27 && J % 9 / 3 == I % 9 / 3;
            if (SameRow || SameColumn || SameBlock)
                T.Peers[I][N++] = static_cast<std::uint8_t>(J);
        }
    }
    return T;
}
constexpr Tables T = MakeTables();

// Candidate counts by table: this target has no population-count instruction.
constexpr std::array<std::uint8_t, 512> MakeCounts() {
    std::array<std::uint8_t, 512> Counts{};
    for (int C = 1; C < 512; ++C)
        Counts[C] = static_cast<std::uint8_t>(Counts[C & (C - 1)] + 1);
    return Counts;
}
constexpr std::array<std::uint8_t, 512> Counts = MakeCounts();

struct State {
    std::array<Bits, SquareCount> Cand; // 0 once the square holds a digit
    std::array<std::uint8_t, SquareCount> Value;
    std::array<Bits, 27> Placed;
    int Left;
    // Squares left with one candidate, to be placed.
    std::array<std::uint8_t, SquareCount> Queue;
    int Queued;
};

bool Place(State& S, int I, int DigitBit) {
    const auto Bit = static_cast<Bits>(DigitBit);
    if ((S.Cand[I] & Bit) == 0)
        return false;
    S.Cand[I] = 0;
    S.Value[I] = static_cast<std::uint8_t>(std::countr_zero(Bit) + 1);
    --S.Left;
    for (const std::uint8_t U : T.UnitsOf[I])
        S.Placed[U] |= Bit;
    for (const std::uint8_t P : T.Peers[I]) {
        const Bits C = S.Cand[P];
        if ((C & Bit) == 0)
            continue;
        const auto Now = static_cast<Bits>(C & ~Bit);
        if (Now == 0)
            return false;
        S.Cand[P] = Now;
        if ((Now & (Now - 1)) == 0)
            S.Queue[S.Queued++] = P;
    }
    return true;
}

// Takes digits out of a square; false when none is left.
bool Remove(State& S, int I, Bits Digits) {
    const Bits C = S.Cand[I];
    if ((C & Digits) == 0)
        return true;
    const auto Now = static_cast<Bits>(C & ~Digits);
    if (Now == 0)
        return false;
    S.Cand[I] = Now;
    if ((Now & (Now - 1)) == 0)
        S.Queue[S.Queued++] = static_cast<std::uint8_t>(I);
    return true;
}

// Locked candidates: a digit that a block holds only in one of its rows (or columns) goes from
// the rest of that row, and a digit that a row holds only inside one block goes from the rest of
// that block. Sets Changed when a candidate went; false on a contradiction.
bool LockedCandidates(State& S, bool& Changed) {
    for (int Block = 0; Block < 9; ++Block) {
        const int Top = Block / 3 * 3;
        const int Left = Block % 3 * 3;
        for (int Across = 0; Across < 2; ++Across) {
            // Segment K: the block's row Top+K (or column Left+K); Outside: the rest of that line.
            std::array<Bits, 3> Segment{};
            std::array<Bits, 3> Outside{};
            auto Cell = [&](int K, int P) { // P-th square of line K, 0..8 along the line
                return Across == 0 ? (Top + K) * 9 + P : P * 9 + Left + K;
            };
            const int Start = Across == 0 ? Left : Top;
            for (int K = 0; K < 3; ++K)
                for (int P = 0; P < 9; ++P) {
                    const Bits C = S.Cand[Cell(K, P)];
                    (P >= Start && P < Start + 3 ? Segment[K] : Outside[K]) |= C;
                }
            for (int K = 0; K < 3; ++K) {
                const Bits Others = Segment[(K + 1) % 3] | Segment[(K + 2) % 3];
                const auto Pointing = static_cast<Bits>(Segment[K] & ~Others & Outside[K]);
                const auto Claiming = static_cast<Bits>(Segment[K] & ~Outside[K] & Others);
                if (Pointing != 0) {
                    Changed = true;
                    for (int P = 0; P < 9; ++P)
                        if ((P < Start || P >= Start + 3) && !Remove(S, Cell(K, P), Pointing))
                            return false;
                }
                if (Claiming != 0) {
                    Changed = true;
                    for (int J = 1; J < 3; ++J)
                        for (int P = Start; P < Start + 3; ++P)
                            if (!Remove(S, Cell((K + J) % 3, P), Claiming))
                                return false;
                }
            }
        }
    }
    return true;
}

bool Propagate(State& S) {
    for (;;) {
        while (S.Queued > 0) {
            const int I = S.Queue[--S.Queued];
            if (S.Value[I] != 0)
                continue;
            if (!Place(S, I, S.Cand[I]))
                return false;
        }
        if (S.Left == 0)
            return true;
        bool Placed = false;
        for (int U = 0; U < 27; ++U) {
            if (S.Placed[U] == All)
                continue;
            Bits Once = 0;
            Bits Twice = 0;
            for (const std::uint8_t I : T.Units[U]) {
                Twice |= Once & S.Cand[I];
                Once |= S.Cand[I];
            }
            if ((Once | S.Placed[U]) != All)
                return false; // a digit with no place left in this unit
            const auto Only = static_cast<Bits>(Once & ~Twice);
            if (Only == 0)
                continue;
            for (const std::uint8_t I : T.Units[U]) {
                const auto Here = static_cast<Bits>(S.Cand[I] & Only);
                if (Here == 0)
                    continue;
                if ((Here & (Here - 1)) != 0)
                    return false; // the only place for two digits
                if (!Place(S, I, Here))
                    return false;
                Placed = true;
            }
        }
        if (Placed || S.Queued != 0)
            continue;
        bool Changed = false;
        if (!LockedCandidates(S, Changed))
            return false;
        if (!Changed)
            return true;
    }
}

void Search(State& S, Solution& Out) {
    if (!Propagate(S))
        return;
    if (S.Left == 0) {
        if (Out.Count++ == 0)
            for (int I = 0; I < SquareCount; ++I)
                Out.Solved[static_cast<std::size_t>(I)] = S.Value[static_cast<std::size_t>(I)];
        return;
    }
    // Ties go to the last such square in reading order.
    int Best = -1;
    int Fewest = 10;
    for (int I = SquareCount - 1; I >= 0 && Fewest > 2; --I)
        if (S.Cand[I] != 0) {
            const int N = Counts[S.Cand[I]];
            if (N < Fewest) {
                Fewest = N;
                Best = I;
            }
        }
    for (Bits C = S.Cand[Best]; C != 0 && Out.Count < 2; C &= static_cast<Bits>(C - 1)) {
        State Next = S;
        if (Place(Next, Best, C & -C))
            Search(Next, Out);
    }
}

} // namespace

Solution Solve(const Grid& Givens) {
    Solution Out{0, {}};
    State S{};
    S.Left = SquareCount;
    // The givens in bulk: each square's candidates follow from its row, column and block at once.
    for (int I = 0; I < SquareCount; ++I) {
        const int D = Givens[static_cast<std::size_t>(I)];
        if (D == 0)
            continue;
        if (D < 1 || D > 9)
            return Out;
        const auto Bit = static_cast<Bits>(1U << (D - 1));
        for (const std::uint8_t U : T.UnitsOf[I]) {
            if ((S.Placed[U] & Bit) != 0)
                return Out; // a digit twice in a unit
            S.Placed[U] |= Bit;
        }
        S.Value[I] = static_cast<std::uint8_t>(D);
        --S.Left;
    }
    for (int I = 0; I < SquareCount; ++I) {
        if (S.Value[I] != 0)
            continue;
        Bits Taken = 0;
        for (const std::uint8_t U : T.UnitsOf[I])
            Taken |= S.Placed[U];
        const auto C = static_cast<Bits>(All & ~Taken);
        if (C == 0)
            return Out;
        S.Cand[I] = C;
        if ((C & (C - 1)) == 0)
            S.Queue[S.Queued++] = static_cast<std::uint8_t>(I);
    }
    Search(S, Out);
    return Out;
}

} // namespace board
