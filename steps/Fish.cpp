// SPDX-License-Identifier: GPL-3.0-or-later
// Fish: a digit confined in n rows to n columns (or the other way round).
#include "Finders.h"
#include "StepTools.h"

namespace steps::find {

using namespace tools;

std::optional<Step> Fish(const Grid& G, int Size) {
    std::optional<Step> Found;
    for (const bool ByRow : {true, false})
        for (int D = 1; D <= 9 && !Found; ++D) {
            std::vector<int> Lines;
            for (int L = 0; L < 9; ++L)
                if (const auto N = Places(G, ByRow ? L : 9 + L, D).size();
                    N >= 2 && static_cast<int>(N) <= Size)
                    Lines.push_back(L);
            Combinations(Lines, Size, [&](const std::vector<int>& Base) {
                Mask Cover = 0;
                std::vector<int> Cells;
                for (const int L : Base)
                    for (const int C : Places(G, ByRow ? L : 9 + L, D)) {
                        Cover |= Bit((ByRow ? ColumnOf(C) : RowOf(C)) + 1);
                        Cells.push_back(C);
                    }
                if (Count(Cover) != Size)
                    return false;
                std::vector<Candidate> Out;
                std::vector<int> Covers;
                for (const int X : Digits(Cover)) {
                    Covers.push_back(X - 1);
                    for (const int C : Places(G, ByRow ? 9 + X - 1 : X - 1, D))
                        if (std::find(Base.begin(), Base.end(), ByRow ? RowOf(C) : ColumnOf(C)) ==
                            Base.end())
                            Out.push_back({C, D});
                }
                if (Out.empty())
                    return false;
                static const char* const ByRows[] = {
                    "", "",
                    VINTREL_TEXT("steps", "X-Wing: in rows %1, %2 can only go in columns %3, so %2 "
                                          "cannot go elsewhere in those columns (%4)."),
                    VINTREL_TEXT("steps", "Swordfish: in rows %1, %2 can only go in columns %3, so "
                                          "%2 cannot go elsewhere in those columns (%4)."),
                    VINTREL_TEXT("steps", "Jellyfish: in rows %1, %2 can only go in columns %3, so "
                                          "%2 cannot go elsewhere in those columns (%4).")};
                static const char* const ByColumns[] = {
                    "", "",
                    VINTREL_TEXT("steps", "X-Wing: in columns %1, %2 can only go in rows %3, so %2 "
                                          "cannot go elsewhere in those rows (%4)."),
                    VINTREL_TEXT("steps", "Swordfish: in columns %1, %2 can only go in rows %3, so "
                                          "%2 cannot go elsewhere in those rows (%4)."),
                    VINTREL_TEXT("steps", "Jellyfish: in columns %1, %2 can only go in rows %3, so "
                                          "%2 cannot go elsewhere in those rows (%4).")};
                Found = Step{Size == 2   ? Technique::XWing
                             : Size == 3 ? Technique::Swordfish
                                         : Technique::Jellyfish,
                             Cells,
                             {},
                             Out,
                             board::Message((ByRow ? ByRows : ByColumns)[Size], NumberList(Base),
                                            Num(D), NumberList(Covers), CellList(CellsOf(Out)))};
                return true;
            });
        }
    return Found;
}

} // namespace steps::find
