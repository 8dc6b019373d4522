#include "Board.h"

#include <bit>

namespace board {
namespace {

using Unit = std::array<std::uint8_t, 9>;

// The 27 units: blocks 0..8, grid columns 9..17, grid rows 18..26.
constexpr std::array<Unit, 27> MakeUnits() {
    std::array<Unit, 27> Units{};
    std::array<int, 27> Filled{};
    for (int I = 0; I < SquareCount; ++I) {
        const Square Sq = SquareOf(I);
        const int Block = (Sq.BlockCol - 1) * 3 + Sq.BlockRow - 1;
        for (const int U : {Block, 8 + GridColumn(Sq), 17 + GridRow(Sq)})
            Units[U][Filled[U]++] = static_cast<std::uint8_t>(I);
    }
    return Units;
}
constexpr std::array<Unit, 27> Units = MakeUnits();

constexpr std::array<std::array<std::uint8_t, 3>, SquareCount> MakeUnitsOf() {
    std::array<std::array<std::uint8_t, 3>, SquareCount> Of{};
    std::array<int, SquareCount> Filled{};
    for (int U = 0; U < 27; ++U)
        for (const std::uint8_t I : Units[U])
            Of[I][Filled[I]++] = static_cast<std::uint8_t>(U);
    return Of;
}
constexpr std::array<std::array<std::uint8_t, 3>, SquareCount> UnitsOf = MakeUnitsOf();

// Exactly one digit left; cheaper than a population count on processors without one.
constexpr bool Single(Candidates P) {
    return P != 0 && (P & (P - 1)) == 0;
}

} // namespace

std::string PlanCaption(Candidates Possible) {
    std::string Caption(18, ' ');
    for (int D = 1; D <= 9; ++D)
        if ((Possible >> (D - 1) & 1U) != 0)
            Caption[2 * (D - 1)] = static_cast<char>('0' + D);
    return Caption;
}

void Board::SetUp() {
    S.Possible.fill(AllCandidates);
    S.EntryCount = 0;
    S.GridCount = 0;
    S.Set = false;
    S.MainText.fill('\0');
    S.MainColour.fill(Colour::Black);
    S.Marked.fill(false);
    S.PlacedLast = -1;
}

bool Board::Enter(Square Where, int Digit) {
    if (Digit < 1 || Digit > 9 || !IsPossible(Where, Digit))
        return false;
    S.Entries[S.EntryCount++] = {Where, Digit};
    SetClick(Where.BlockCol, Where.BlockRow, Where.Cell, Digit, S.EntryCount);
    return true;
}

void Board::SetClick(int BlockCol, int BlockRow, int Cell, int Digit, int EntryIndex) {
    const int Placed = Index({BlockCol, BlockRow, Cell});
    S.MainColour[Placed] = EntryIndex > S.GridCount && S.Set ? Colour::Red : Colour::Black;
    S.MainText[Placed] = static_cast<char>('0' + Digit);

    const auto Strike = static_cast<Candidates>(~(1U << (Digit - 1)));
    S.Possible[Placed] = 0;
    for (const std::uint8_t U : UnitsOf[Placed])
        for (const std::uint8_t I : Units[U])
            S.Possible[I] &= Strike;

    MarkForcedSquares();
    S.PlacedLast = Placed;
}

// A square is forced when it has one candidate left, or when it is the only place left for some
// digit in one of its units. Marks are never taken away here: only Undo and the set-up clear them.
void Board::MarkForcedSquares() {
    for (const Unit& U : Units) {
        Candidates Once = 0;
        Candidates Twice = 0;
        for (const std::uint8_t I : U) {
            Twice |= Once & S.Possible[I];
            Once |= S.Possible[I];
        }
        const auto OnlyOnce = static_cast<Candidates>(Once & ~Twice);
        if (OnlyOnce != 0)
            for (const std::uint8_t I : U)
                if ((S.Possible[I] & OnlyOnce) != 0)
                    S.Marked[I] = true;
    }
    for (int I = 0; I < SquareCount; ++I)
        if (Single(S.Possible[I]))
            S.Marked[I] = true;
}

Board::UndoOutcome Board::Undo() {
    if (S.EntryCount == S.GridCount)
        return S.Set ? UndoOutcome::ReachedGrid : UndoOutcome::Nothing;

    S.MainText[Index(S.Entries[S.EntryCount - 1].Where)] = ' ';
    S.Possible.fill(AllCandidates);
    S.Marked.fill(false);
    --S.EntryCount;
    if (S.EntryCount == 0) {
        SetUp();
        return UndoOutcome::Emptied;
    }
    // Replaying from scratch, rather than reversing the strikes, rebuilds the marks that the
    // remaining entries made on their way.
    for (int K = 1; K <= S.EntryCount; ++K) {
        const Entry& E = S.Entries[K - 1];
        SetClick(E.Where.BlockCol, E.Where.BlockRow, E.Where.Cell, E.Digit, K);
    }
    return UndoOutcome::TookBack;
}

void Board::SetGrid() {
    if (S.Set)
        return;
    S.GridCount = S.EntryCount;
    S.Set = true;
}

MainLook Board::Main(Square Where) const {
    const int I = Index(Where);
    const char Text = S.MainText[I];
    return {Text == '\0' ? std::string() : std::string(1, Text), S.MainColour[I]};
}

PlanLook Board::Plan(Square Where) const {
    const int I = Index(Where);
    const Colour FontColour = S.Marked[I] ? Colour::Red : Colour::Black;
    if (I == S.PlacedLast)
        return {"", FontColour, S.Marked[I], false};
    const Candidates P = S.Possible[I];
    if (Single(P))
        return {std::string(1, static_cast<char>('1' + std::countr_zero(P))), FontColour,
                S.Marked[I], true};
    return {PlanCaption(P), FontColour, S.Marked[I], false};
}

} // namespace board
