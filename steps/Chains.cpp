// SPDX-License-Identifier: GPL-3.0-or-later
// Chains and loops: inferences that alternate between strong and weak links.
#include "Finders.h"
#include "StepTools.h"

namespace steps::find {

using namespace tools;

namespace {

// The squares where Digit has exactly one partner in some unit.
bool StrongLink(const Grid& G, int Digit, int A, int B) {
    if (!Sees(A, B))
        return false;
    for (const int U : T().UnitsOf[static_cast<std::size_t>(A)]) {
        const std::vector<int> At = Places(G, U, Digit);
        if (At.size() == 2 && (At[0] == B || At[1] == B))
            return true;
    }
    return false;
}

} // namespace

std::optional<Step> SimpleColouring(const Grid& G) {
    for (int D = 1; D <= 9; ++D) {
        std::array<int, 81> Colour{};
        Colour.fill(-1);
        int Next = 0;
        for (int Start = 0; Start < 81; ++Start) {
            if (!(CandOf(G, Start) & Bit(D)) || Colour[static_cast<std::size_t>(Start)] >= 0)
                continue;
            // Colour the cluster of strong links from Start with 2*Next and 2*Next+1.
            std::vector<int> Cluster{Start};
            Colour[static_cast<std::size_t>(Start)] = 2 * Next;
            for (std::size_t I = 0; I < Cluster.size(); ++I)
                for (const int Peer : T().Peers[static_cast<std::size_t>(Cluster[I])])
                    if ((CandOf(G, Peer) & Bit(D)) && Colour[static_cast<std::size_t>(Peer)] < 0 &&
                        StrongLink(G, D, Cluster[I], Peer)) {
                        Colour[static_cast<std::size_t>(Peer)] =
                            Colour[static_cast<std::size_t>(Cluster[I])] ^ 1;
                        Cluster.push_back(Peer);
                    }
            ++Next;
            if (Cluster.size() < 3)
                continue;
            std::array<std::vector<int>, 2> Side;
            for (const int C : Cluster)
                Side[static_cast<std::size_t>(Colour[static_cast<std::size_t>(C)] & 1)].push_back(
                    C);
            // Two squares of one colour in a unit: that colour is false.
            for (int S = 0; S < 2; ++S) {
                const auto& Own = Side[static_cast<std::size_t>(S)];
                for (std::size_t I = 0; I < Own.size(); ++I)
                    for (std::size_t J = I + 1; J < Own.size(); ++J)
                        if (Sees(Own[I], Own[J])) {
                            std::vector<Candidate> Out;
                            for (const int C : Own)
                                Out.push_back({C, D});
                            return Step{
                                Technique::SimpleColouring,
                                Cluster,
                                {},
                                Out,
                                board::Message(
                                    VINTREL_TEXT("steps",
                                                 "Simple colouring: %1 goes either in every "
                                                 "square of one colour or in every square of the "
                                                 "other (%2 | %3); two of the first share a "
                                                 "unit, so %1 goes in the second and not in "
                                                 "%2."),
                                    Num(D), CellList(Own),
                                    CellList(Side[static_cast<std::size_t>(1 - S)]))};
                        }
            }
            // A square that sees both colours.
            std::vector<Candidate> Out;
            for (int C = 0; C < 81; ++C) {
                if (!(CandOf(G, C) & Bit(D)) ||
                    (Colour[static_cast<std::size_t>(C)] >= 0 &&
                     Colour[static_cast<std::size_t>(C)] / 2 == Next - 1))
                    continue;
                const auto SeesSide = [&](const std::vector<int>& S) {
                    return std::any_of(S.begin(), S.end(), [&](int X) { return Sees(C, X); });
                };
                if (SeesSide(Side[0]) && SeesSide(Side[1]))
                    Out.push_back({C, D});
            }
            if (!Out.empty())
                return Step{
                    Technique::SimpleColouring,
                    Cluster,
                    {},
                    Out,
                    board::Message(VINTREL_TEXT("steps", "Simple colouring: %1 goes either in "
                                                         "every square of one colour or in every "
                                                         "square of the other (%2 | %3), so it "
                                                         "cannot go where it sees both (%4)."),
                                   Num(D), CellList(Side[0]), CellList(Side[1]),
                                   CellList(CellsOf(Out)))};
        }
    }
    return std::nullopt;
}

namespace {

// A chain as "row 1, column 2 = row 1, column 5 - ...": '=' a strong link, '-' a weak one;
// Weak alone: every link weak.
Message ChainText(const std::vector<int>& Cells, bool Weak = false) {
    Message Out = CellName(Cells.back());
    for (std::size_t I = Cells.size() - 1; I-- > 0;)
        Out = !Weak && I % 2 == 0
                  ? Message(VINTREL_TEXT("steps", "%1 = %2"), CellName(Cells[I]), Out)
                  : Message(VINTREL_TEXT("steps", "%1 - %2"), CellName(Cells[I]), Out);
    return Out;
}

} // namespace

// Breadth-first over inferences on one digit: "the start is false" makes its strong partner
// true, a true square makes its peers false, and so on; every square reached true, an odd number
// of links away, holds the digit if the start does not. The shortest such chain is told.
std::optional<Step> XChain(const Grid& G) {
    std::optional<Step> Best;
    std::size_t BestLength = SIZE_MAX;
    for (int D = 1; D <= 9; ++D)
        for (int Start = 0; Start < 81; ++Start) {
            if (!(CandOf(G, Start) & Bit(D)))
                continue;
            // State: square * 2 + (1 when it is true).
            std::array<int, 162> From{};
            From.fill(-2);
            From[static_cast<std::size_t>(Start * 2)] = -1;
            std::vector<int> Queue{Start * 2};
            for (std::size_t I = 0; I < Queue.size(); ++I) {
                const int Cell = Queue[I] / 2;
                const bool True = Queue[I] % 2 == 1;
                for (const int Peer : T().Peers[static_cast<std::size_t>(Cell)]) {
                    if (!(CandOf(G, Peer) & Bit(D)) || Peer == Start)
                        continue;
                    // False to true over a strong link; true to false over any link.
                    if (!True && !StrongLink(G, D, Cell, Peer))
                        continue;
                    const int State = Peer * 2 + (True ? 0 : 1);
                    if (From[static_cast<std::size_t>(State)] != -2)
                        continue;
                    From[static_cast<std::size_t>(State)] = Queue[I];
                    Queue.push_back(State);
                    if (True)
                        continue;
                    std::vector<int> Chain;
                    for (int At = State; At != -1; At = From[static_cast<std::size_t>(At)])
                        Chain.push_back(At / 2);
                    if (Chain.size() < 4 || Chain.size() >= BestLength)
                        continue; // two squares are a conjugate pair: simpler techniques
                    const std::vector<Candidate> Out = SeenByAll(G, D, {Start, Peer});
                    if (Out.empty())
                        continue;
                    std::reverse(Chain.begin(), Chain.end());
                    BestLength = Chain.size();
                    Best = Step{
                        Technique::XChain,
                        Chain,
                        {},
                        Out,
                        board::Message(VINTREL_TEXT("steps", "X-chain: %1 goes in %2 or in %3, "
                                                             "as the chain %4 shows, so no square "
                                                             "that sees both can hold it (%5)."),
                                       Num(D), CellName(Start), CellName(Peer), ChainText(Chain),
                                       CellList(CellsOf(Out)))};
                }
            }
        }
    return Best;
}

// Bivalue squares, each seeing the next and sharing a digit with it: if the first does not hold
// the chain's digit it holds its other one, which forces the next square's other digit, and so
// on; when the last square is forced to the chain's digit, one of the two ends holds it.
std::optional<Step> XYChain(const Grid& G) {
    std::optional<Step> Best;
    std::size_t BestLength = SIZE_MAX;
    for (int Start = 0; Start < 81; ++Start) {
        const Mask MS = CandOf(G, Start);
        if (Count(MS) != 2)
            continue;
        for (const int End : Digits(MS)) {
            // State: square * 10 + the digit it is forced to.
            std::array<int, 810> From{};
            From.fill(-2);
            const int First = Start * 10 + Lowest(MS & ~Bit(End));
            From[static_cast<std::size_t>(First)] = -1;
            std::vector<int> Queue{First};
            for (std::size_t I = 0; I < Queue.size(); ++I) {
                const int Cell = Queue[I] / 10, Forced = Queue[I] % 10;
                for (const int Peer : T().Peers[static_cast<std::size_t>(Cell)]) {
                    const Mask MP = CandOf(G, Peer);
                    if (Peer == Start || Count(MP) != 2 || !(MP & Bit(Forced)))
                        continue;
                    const int Other = Lowest(MP & ~Bit(Forced));
                    const int State = Peer * 10 + Other;
                    if (From[static_cast<std::size_t>(State)] != -2)
                        continue;
                    From[static_cast<std::size_t>(State)] = Queue[I];
                    Queue.push_back(State);
                    if (Other != End)
                        continue;
                    std::vector<int> Chain;
                    for (int At = State; At != -1; At = From[static_cast<std::size_t>(At)])
                        Chain.push_back(At / 10);
                    if (Chain.size() < 3 || Chain.size() >= BestLength)
                        continue; // two squares: a naked pair's work
                    const std::vector<Candidate> Out = SeenByAll(G, End, {Start, Peer});
                    if (Out.empty())
                        continue;
                    std::reverse(Chain.begin(), Chain.end());
                    BestLength = Chain.size();
                    Best = Step{
                        Technique::XYChain,
                        Chain,
                        {},
                        Out,
                        board::Message(VINTREL_TEXT("steps", "XY-chain: in the chain %1 each "
                                                             "square holds one of two digits, so "
                                                             "%2 goes in %3 or in %4 and no square "
                                                             "that sees both can hold it (%5)."),
                                       ChainText(Chain, true), Num(End), CellName(Start),
                                       CellName(Peer), CellList(CellsOf(Out)))};
                }
            }
        }
    }
    return Best;
}

} // namespace steps::find
