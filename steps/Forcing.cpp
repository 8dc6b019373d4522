// SPDX-License-Identifier: GPL-3.0-or-later
// Forcing chains: trials followed by singles (and trials inside them) to a contradiction or
// to the same result every way; the last resort when no pattern applies.
#include "Finders.h"
#include "StepTools.h"

namespace steps::find {

using namespace tools;

namespace {

// What a trial placement leads to by singles alone: the placements in order, and the
// contradiction when one is reached.
struct Trial {
    std::vector<Candidate> Placed;
    Message Contradiction; // empty: none
    Grid End;
};

} // namespace

Message Dead(const Grid& G) {
    for (int C = 0; C < 81; ++C)
        if (G.Value[static_cast<std::size_t>(C)] == 0 && G.Cand[static_cast<std::size_t>(C)] == 0)
            return Message(VINTREL_TEXT("steps", "%1 could hold nothing"), CellName(C));
    for (int U = 0; U < 27; ++U) {
        Mask Placed = 0, Open = 0;
        for (const int C : UnitCells(U)) {
            const auto I = static_cast<std::size_t>(C);
            if (G.Value[I] != 0)
                Placed |= Bit(G.Value[I]);
            else
                Open |= G.Cand[I];
        }
        if (const Mask Missing = static_cast<Mask>(All & ~(Placed | Open)); Missing != 0)
            return Message(VINTREL_TEXT("steps", "%1 would have no place in %2"),
                           Num(Lowest(Missing)), UnitIn(U));
    }
    return {};
}

namespace {

// Singles only, on masks. False at the first contradiction (a square with no digit left, a digit
// with no place in a unit, a digit twice in one); true when G stays sound, which leaves nothing
// for Dead to find. Placed gets what is placed.
bool QuickSingles(Grid& G, std::vector<Candidate>& Placed) {
    for (bool Changed = true; Changed;) {
        Changed = false;
        for (int C = 0; C < 81; ++C) {
            if (G.Value[static_cast<std::size_t>(C)] != 0)
                continue;
            const Mask M = G.Cand[static_cast<std::size_t>(C)];
            if (M == 0)
                return false;
            if (Count(M) == 1) {
                G.Place(C, Lowest(M));
                Placed.push_back({C, Lowest(M)});
                Changed = true;
            }
        }
        for (int U = 0; U < 27; ++U) {
            Mask Once = 0, Twice = 0, Done = 0;
            for (const int C : UnitCells(U)) {
                if (const int V = G.Value[static_cast<std::size_t>(C)]; V != 0) {
                    if (Done & Bit(V))
                        return false;
                    Done |= Bit(V);
                    continue;
                }
                const Mask M = G.Cand[static_cast<std::size_t>(C)];
                Twice |= Once & M;
                Once |= M;
            }
            if ((Once | Done) != All)
                return false;
            for (Mask Hidden = Once & ~Twice & ~Done & All; Hidden != 0;
                 Hidden &= static_cast<Mask>(Hidden - 1)) {
                const int D = Lowest(Hidden);
                for (const int C : UnitCells(U))
                    if (G.Value[static_cast<std::size_t>(C)] == 0 &&
                        (G.Cand[static_cast<std::size_t>(C)] & Bit(D))) {
                        G.Place(C, D);
                        Placed.push_back({C, D});
                        Changed = true;
                        break;
                    }
            }
        }
    }
    return true;
}

Trial Try(Grid G, int Cell, int Digit) {
    Trial Out;
    G.Place(Cell, Digit);
    // Singles stop at the first contradiction; Dead names it, unless it is a digit twice.
    if (!QuickSingles(G, Out.Placed)) {
        Out.Contradiction = Dead(G);
        if (Out.Contradiction.Empty())
            Out.Contradiction = Message(VINTREL_TEXT("steps", "a unit would hold a digit twice"));
    }
    Out.End = G;
    return Out;
}

Message WouldHold(const Candidate& P) {
    return Message(VINTREL_TEXT("steps", "%1 would hold %2"), CellName(P.Cell), Num(P.Digit));
}

// The placements a trial forces, in a sentence; more than a sentence tells are in Links, one
// to a line, and the sentence counts them.
Message PlacedText(const std::vector<Candidate>& Placed, std::vector<Message>& Links) {
    if (Placed.empty())
        return Message(VINTREL_TEXT("steps", "nothing else follows"));
    if (Placed.size() > LinksInASentence) {
        for (const Candidate& P : Placed)
            Links.push_back(WouldHold(P));
        return Message(VINTREL_TEXT("steps", "the %1 placements listed below follow"),
                       Num(static_cast<int>(Placed.size())));
    }
    Message Out;
    for (std::size_t I = Placed.size(); I-- > 0;)
        Out = Out.Empty() ? WouldHold(Placed[I])
                          : Message(VINTREL_TEXT("steps", "%1, %2"), WouldHold(Placed[I]), Out);
    return Out;
}

std::optional<Step> SinglesForcing(const Grid& G) {
    // A digit that leads to a contradiction: the shortest chain of them.
    std::optional<Step> Best;
    std::size_t BestLength = SIZE_MAX;
    for (int C = 0; C < 81; ++C)
        for (const int D : Digits(CandOf(G, C))) {
            const Trial Tr = Try(G, C, D);
            if (Tr.Contradiction.Empty() || Tr.Placed.size() >= BestLength)
                continue;
            BestLength = Tr.Placed.size();
            std::vector<int> Cause{C};
            for (const Candidate& P : Tr.Placed)
                Cause.push_back(P.Cell);
            std::vector<Message> Links;
            const Message Then = PlacedText(Tr.Placed, Links);
            Best = Step{
                Technique::ForcingChain,
                Cause,
                {},
                {{C, D}},
                board::Message(VINTREL_TEXT("steps", "Forcing chain: if %1 held %2, then %3, and "
                                                     "%4; so it cannot hold %2."),
                               CellName(C), Num(D), Then, Tr.Contradiction),
                Links};
        }
    if (Best)
        return Best;
    // Every digit of a square leads to the same placement.
    for (int C = 0; C < 81; ++C) {
        const std::vector<int> Ds = Digits(CandOf(G, C));
        if (Ds.size() < 2)
            continue;
        std::vector<Trial> Trials;
        for (const int D : Ds)
            Trials.push_back(Try(G, C, D));
        for (int X = 0; X < 81; ++X) {
            if (X == C || G.Value[static_cast<std::size_t>(X)] != 0)
                continue;
            const int V = Trials[0].End.Value[static_cast<std::size_t>(X)];
            if (V == 0 || !std::all_of(Trials.begin(), Trials.end(), [&](const Trial& Tr) {
                    return Tr.End.Value[static_cast<std::size_t>(X)] == V;
                }))
                continue;
            return Step{Technique::ForcingChain,
                        {C, X},
                        {{X, V}},
                        {},
                        board::Message(VINTREL_TEXT("steps",
                                                    "Forcing chain: whichever of %1 goes in %2, %3 "
                                                    "holds %4."),
                                       DigitList(CandOf(G, C)), CellName(C), CellName(X), Num(V))};
        }
    }
    return std::nullopt;
}

// Singles, then every digit whose own singles run into a contradiction struck, and again:
// the propagation inside a trial one level up. True while G stays sound.
bool StrikingSingles(Grid& G, std::vector<Candidate>& Placed, int Depth) {
    for (bool Changed = true; Changed;) {
        if (!QuickSingles(G, Placed)) // it stops at any contradiction
            return false;
        Changed = false;
        for (int C = 0; C < 81; ++C)
            for (const int D : Digits(CandOf(G, C))) {
                Grid Trial = G;
                Trial.Place(C, D);
                std::vector<Candidate> Ignored;
                const bool Sound = Depth <= 1 ? QuickSingles(Trial, Ignored)
                                              : StrikingSingles(Trial, Ignored, Depth - 1);
                if (!Sound) {
                    G.Cand[static_cast<std::size_t>(C)] &= static_cast<Mask>(~Bit(D));
                    Changed = true;
                }
            }
    }
    return true;
}

// A digit whose trial, each square's digits struck by nested trials Depth deep, runs into a
// contradiction; squares with the fewest digits first, the first found.
std::optional<Step> NestedForcing(const Grid& G, int Depth) {
    std::vector<int> Order;
    for (int C = 0; C < 81; ++C)
        if (CandOf(G, C) != 0)
            Order.push_back(C);
    std::stable_sort(Order.begin(), Order.end(),
                     [&](int A, int B) { return Count(CandOf(G, A)) < Count(CandOf(G, B)); });
    for (const int C : Order)
        for (const int D : Digits(CandOf(G, C))) {
            Grid Trial = G;
            Trial.Place(C, D);
            std::vector<Candidate> Placed;
            if (StrikingSingles(Trial, Placed, Depth))
                continue;
            std::vector<int> Cause{C};
            for (const Candidate& P : Placed)
                Cause.push_back(P.Cell);
            std::vector<Message> Links;
            const Message Then = PlacedText(Placed, Links);
            return Step{
                Technique::ForcingChain,
                Cause,
                {},
                {{C, D}},
                board::Message(VINTREL_TEXT("steps", "Forcing chain: if %1 held %2, then %3, and "
                                                     "trying each digit left in the other squares "
                                                     "strikes all of one square's, or of one "
                                                     "digit's places in a unit; so it cannot hold "
                                                     "%2."),
                               CellName(C), Num(D), Then),
                Links};
        }
    return std::nullopt;
}

} // namespace

// With ever stronger propagation: singles, then trials inside the trial.
std::optional<Step> Forcing(const Grid& G) {
    if (auto S = SinglesForcing(G))
        return S;
    for (int Depth = 1; Depth <= 3; ++Depth)
        if (auto S = NestedForcing(G, Depth))
            return S;
    return std::nullopt;
}

} // namespace steps::find
