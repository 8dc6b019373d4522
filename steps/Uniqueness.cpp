// SPDX-License-Identifier: GPL-3.0-or-later
// Uniqueness: patterns that would give a puzzle two solutions, for puzzles known to have one.
#include "Finders.h"
#include "StepTools.h"

namespace steps::find {

using namespace tools;

std::optional<Step> UniqueRectangle(const Grid& G) {
    for (int R1 = 0; R1 < 9; ++R1)
        for (int R2 = R1 + 1; R2 < 9; ++R2)
            for (int C1 = 0; C1 < 9; ++C1)
                for (int C2 = C1 + 1; C2 < 9; ++C2) {
                    const std::array<int, 4> Corner{R1 * 9 + C1, R1 * 9 + C2, R2 * 9 + C1,
                                                    R2 * 9 + C2};
                    // Two blocks exactly: the rows or the columns share a band.
                    if ((R1 / 3 == R2 / 3) == (C1 / 3 == C2 / 3))
                        continue;
                    std::array<Mask, 4> M{};
                    for (std::size_t I = 0; I < 4; ++I)
                        M[I] = CandOf(G, Corner[I]);
                    for (std::size_t I = 0; I < 4; ++I)
                        for (std::size_t J = I + 1; J < 4; ++J) {
                            const Mask Pair = M[I] & M[J];
                            if (Count(Pair) != 2 || M[I] != Pair)
                                continue;
                            if (std::any_of(M.begin(), M.end(),
                                            [&](Mask X) { return (X & Pair) != Pair; }))
                                continue;
                            std::vector<int> Rest;
                            for (std::size_t K = 0; K < 4; ++K)
                                if (M[K] != Pair)
                                    Rest.push_back(Corner[K]);
                            const std::vector<int> Cells(Corner.begin(), Corner.end());
                            if (Rest.size() == 1) { // type 1
                                std::vector<Candidate> Out;
                                for (const int D : Digits(Pair))
                                    Out.push_back({Rest[0], D});
                                return Step{
                                    Technique::UniqueRectangle,
                                    Cells,
                                    {},
                                    Out,
                                    board::Message(
                                        VINTREL_TEXT("steps",
                                                     "Unique rectangle: %1 can only hold %2; if "
                                                     "%3 held one of them too, the four could "
                                                     "swap them and the puzzle would have two "
                                                     "solutions, so %3 holds neither."),
                                        CellList({Corner[0], Corner[1], Corner[2], Corner[3]}),
                                        DigitList(Pair), CellName(Rest[0]))};
                            }
                            if (Rest.size() == 2) { // type 2
                                const Mask A = CandOf(G, Rest[0]), B = CandOf(G, Rest[1]);
                                const Mask Extra = A & ~Pair & All;
                                if (A != B || Count(Extra) != 1)
                                    continue;
                                const std::vector<Candidate> Out =
                                    SeenByAll(G, Lowest(Extra), {Rest[0], Rest[1]});
                                if (Out.empty())
                                    continue;
                                return Step{
                                    Technique::UniqueRectangle,
                                    Cells,
                                    {},
                                    Out,
                                    board::Message(
                                        VINTREL_TEXT("steps",
                                                     "Unique rectangle: without %1 in %2, the "
                                                     "four squares %3 could swap %4 and the "
                                                     "puzzle would have two solutions, so one "
                                                     "of them holds %1 and no square that sees "
                                                     "both can (%5)."),
                                        Num(Lowest(Extra)), CellList(Rest), CellList(Cells),
                                        DigitList(Pair), CellList(CellsOf(Out)))};
                            }
                        }
                }
    return std::nullopt;
}

} // namespace steps::find
