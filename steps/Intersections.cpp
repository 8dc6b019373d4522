// SPDX-License-Identifier: GPL-3.0-or-later
// Intersections: a digit of a block confined to one line, or of a line to one block.
#include "Finders.h"
#include "StepTools.h"

namespace steps::find {

using namespace tools;

std::optional<Step> LockedCandidates(const Grid& G) {
    for (int B = 18; B < 27; ++B)
        for (int D = 1; D <= 9; ++D) {
            const auto At = Places(G, B, D);
            if (At.size() < 2)
                continue;
            for (const int Line : {RowOf(At[0]), 9 + ColumnOf(At[0])}) {
                if (!std::all_of(At.begin(), At.end(), [&](int C) {
                        return Line < 9 ? RowOf(C) == Line : ColumnOf(C) == Line - 9;
                    }))
                    continue;
                std::vector<Candidate> Out;
                for (const int C : Places(G, Line, D))
                    if (BlockOf(C) != B - 18)
                        Out.push_back({C, D});
                if (!Out.empty())
                    return Step{
                        Technique::LockedCandidates,
                        At,
                        {},
                        Out,
                        board::Message(VINTREL_TEXT("steps",
                                                    "Locked candidates: in block %1, %2 can only "
                                                    "go in %3, so %2 cannot go in %3 outside "
                                                    "block %1 (%4)."),
                                       Num(B - 17), Num(D), UnitIn(Line), CellList(CellsOf(Out)))};
            }
        }
    for (int Line = 0; Line < 18; ++Line)
        for (int D = 1; D <= 9; ++D) {
            const auto At = Places(G, Line, D);
            if (At.size() < 2 || !std::all_of(At.begin(), At.end(),
                                              [&](int C) { return BlockOf(C) == BlockOf(At[0]); }))
                continue;
            std::vector<Candidate> Out;
            for (const int C : Places(G, 18 + BlockOf(At[0]), D))
                if (std::find(At.begin(), At.end(), C) == At.end())
                    Out.push_back({C, D});
            if (!Out.empty())
                return Step{Technique::LockedCandidates,
                            At,
                            {},
                            Out,
                            board::Message(VINTREL_TEXT("steps",
                                                        "Locked candidates: in %1, %2 can only go "
                                                        "in block %3, so %2 cannot go elsewhere in "
                                                        "block %3 (%4)."),
                                           UnitIn(Line), Num(D), Num(BlockOf(At[0]) + 1),
                                           CellList(CellsOf(Out)))};
        }
    return std::nullopt;
}

// Sue de Coq: two or three open squares where a block meets a line, holding n + 2 digits between
// them; a square of the line outside the block holding two of those digits, and one of the block
// outside the line holding two others. The n + 2 squares hold the n + 2 digits, each once: the
// line's square's digits (and any of the n + 2 neither other square holds) leave the rest of the
// line, the block's square's digits (and those) the rest of the block.
std::optional<Step> SueDeCoq(const Grid& G) {
    for (int B = 18; B < 27; ++B)
        for (const bool ByRow : {true, false})
            for (int K = 0; K < 3; ++K) {
                const int Line = ByRow ? (B - 18) / 3 * 3 + K : 9 + (B - 18) % 3 * 3 + K;
                std::vector<int> Meet, LineRest, BlockRest;
                for (const int C : UnitCells(Line))
                    if (CandOf(G, C) != 0)
                        (BlockOf(C) == B - 18 ? Meet : LineRest).push_back(C);
                for (const int C : UnitCells(B))
                    if (CandOf(G, C) != 0 && std::find(Meet.begin(), Meet.end(), C) == Meet.end())
                        BlockRest.push_back(C);
                if (Meet.size() < 2)
                    continue;
                // Two or three of the meeting squares.
                for (unsigned Pick = 1; Pick < (1U << Meet.size()); ++Pick) {
                    if (std::popcount(Pick) < 2)
                        continue;
                    std::vector<int> Core;
                    Mask All = 0;
                    for (std::size_t I = 0; I < Meet.size(); ++I)
                        if (Pick & (1U << I)) {
                            Core.push_back(Meet[I]);
                            All |= CandOf(G, Meet[I]);
                        }
                    if (Count(All) != static_cast<int>(Core.size()) + 2)
                        continue;
                    for (const int A : LineRest) {
                        const Mask MA = CandOf(G, A);
                        if (Count(MA) != 2 || (MA & ~All) != 0)
                            continue;
                        for (const int D : BlockRest) {
                            const Mask MD = CandOf(G, D);
                            if (Count(MD) != 2 || (MD & ~All) != 0 || (MD & MA) != 0)
                                continue;
                            const Mask Rest = static_cast<Mask>(All & ~MA & ~MD);
                            std::vector<Candidate> Out;
                            const auto Strike = [&](const std::vector<int>& From, int Skip,
                                                    Mask Which) {
                                for (const int C : From)
                                    if (C != Skip &&
                                        std::find(Core.begin(), Core.end(), C) == Core.end())
                                        for (const int X : Digits(CandOf(G, C) & Which))
                                            Out.push_back({C, X});
                            };
                            Strike(LineRest, A, static_cast<Mask>(MA | Rest));
                            Strike(BlockRest, D, static_cast<Mask>(MD | Rest));
                            if (Out.empty())
                                continue;
                            std::vector<int> Cells = Core;
                            Cells.push_back(A);
                            Cells.push_back(D);
                            return Step{
                                Technique::SueDeCoq,
                                Cells,
                                {},
                                Out,
                                Message(VINTREL_TEXT("steps",
                                                     "Sue de Coq: %1, where block %2 meets %3, "
                                                     "hold %4 between them; with %5 (%6) and %7 "
                                                     "(%8) they are as many squares as digits, "
                                                     "so those digits are theirs: %6 leave the "
                                                     "rest of the line, %8 the rest of the "
                                                     "block, and any other of them both (%9)."),
                                        CellList(Core), Num(B - 17), UnitName(Line), DigitList(All),
                                        CellName(A), DigitList(MA), CellName(D), DigitList(MD),
                                        CellList(CellsOf(Out)))};
                        }
                    }
                }
            }
    return std::nullopt;
}

} // namespace steps::find
