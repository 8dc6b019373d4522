// SPDX-License-Identifier: GPL-3.0-or-later
// Wings: a pivot and two pincers, or two bivalue squares tied by a strong link.
#include "Finders.h"
#include "StepTools.h"

namespace steps::find {

using namespace tools;

// A pivot of PivotSize digits and two bivalue pincers that see it, sharing one digit Z between
// them: with two, the pincers' other digits are the pivot's (XY-Wing); with three, the pivot
// holds Z too (XYZ-Wing). Whatever the pivot holds, one of the pincers (or the pivot) holds Z.
std::optional<Step> Wing(const Grid& G, int PivotSize) {
    for (int P = 0; P < 81; ++P) {
        const Mask MP = CandOf(G, P);
        if (Count(MP) != PivotSize)
            continue;
        for (int A = 0; A < 81; ++A) {
            const Mask MA = CandOf(G, A);
            if (!Sees(P, A) || Count(MA) != 2 || (MA & ~MP & All) == MA)
                continue;
            for (int B = A + 1; B < 81; ++B) {
                const Mask MB = CandOf(G, B);
                if (!Sees(P, B) || Count(MB) != 2 || MB == MA)
                    continue;
                const Mask Z = MA & MB;
                if (Count(Z) != 1 || MP != (PivotSize == 2 ? MA ^ MB : MA | MB))
                    continue;
                const std::vector<int> Seen =
                    PivotSize == 2 ? std::vector<int>{A, B} : std::vector<int>{P, A, B};
                const std::vector<Candidate> Out = SeenByAll(G, Lowest(Z), Seen);
                if (Out.empty())
                    continue;
                const Message Sentence =
                    PivotSize == 2
                        ? Message(VINTREL_TEXT("steps", "XY-Wing: %1 can only hold %2, and %3 "
                                                        "and %4 each hold one of them or %5, so "
                                                        "one of those two holds %5 and no square "
                                                        "that sees both can (%6)."),
                                  CellName(P), DigitList(MP), CellName(A), CellName(B),
                                  Num(Lowest(Z)), CellList(CellsOf(Out)))
                        : Message(VINTREL_TEXT("steps", "XYZ-Wing: %1 can only hold %2, and %3 "
                                                        "and %4 each hold %5 or one other of "
                                                        "them, so %5 is in one of the three and "
                                                        "no square that sees all three can hold "
                                                        "it (%6)."),
                                  CellName(P), DigitList(MP), CellName(A), CellName(B),
                                  Num(Lowest(Z)), CellList(CellsOf(Out)));
                return Step{PivotSize == 2 ? Technique::XYWing : Technique::XYZWing,
                            {P, A, B},
                            {},
                            Out,
                            Sentence};
            }
        }
    }
    return std::nullopt;
}

std::optional<Step> WWing(const Grid& G) {
    for (int A = 0; A < 81; ++A) {
        const Mask M = CandOf(G, A);
        if (Count(M) != 2)
            continue;
        for (int B = A + 1; B < 81; ++B) {
            if (CandOf(G, B) != M || Sees(A, B))
                continue;
            for (const int X : Digits(M)) {
                const int Y = Lowest(M & ~Bit(X));
                for (int U = 0; U < 27; ++U) {
                    const auto At = Places(G, U, X);
                    if (At.size() != 2 || At[0] == A || At[0] == B || At[1] == A || At[1] == B)
                        continue;
                    if (!((Sees(At[0], A) && Sees(At[1], B)) || (Sees(At[0], B) && Sees(At[1], A))))
                        continue;
                    const std::vector<Candidate> Out = SeenByAll(G, Y, {A, B});
                    if (Out.empty())
                        continue;
                    return Step{
                        Technique::WWing,
                        {A, B, At[0], At[1]},
                        {},
                        Out,
                        board::Message(VINTREL_TEXT("steps", "W-Wing: %1 and %2 can only hold %3, "
                                                             "and in %4, %5 can only go where it "
                                                             "sees one of them, so one of the two "
                                                             "holds %6 and no square that sees "
                                                             "both can (%7)."),
                                       CellName(A), CellName(B), DigitList(M), UnitIn(U), Num(X),
                                       Num(Y), CellList(CellsOf(Out)))};
                }
            }
        }
    }
    return std::nullopt;
}

} // namespace steps::find
