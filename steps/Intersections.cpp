// SPDX-License-Identifier: GPL-3.0-or-later
// Intersections: a digit of a block confined to one line, or of a line to one block.
#include "Finders.h"
#include "StepTools.h"

namespace steps::find {

using namespace tools;

std::optional<Step> LockedCandidates(const Grid& G) {
    for (int B = 18; B < 27; ++B)
        for (int D = 1; D <= 9; ++D) {
            const std::vector<int> At = Places(G, B, D);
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
            const std::vector<int> At = Places(G, Line, D);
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

} // namespace steps::find
