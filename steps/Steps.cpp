// SPDX-License-Identifier: GPL-3.0-or-later
#include "Steps.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace steps {
namespace {

using Mask = std::uint16_t;
// Candidates of a square are held as nine bits, digit 1 in the lowest and digit 9 in the highest.
// All also trims the result of ~, which works on int and so sets every bit above the ninth too.
constexpr Mask All = 0x1FF;

// Digit must be 1 to 9, since 0 would shift by a negative amount. Digit 1 gives 1, digit 5 gives
// 16 and digit 9 gives 256. An empty square's value 0 must therefore be sorted out before this is
// called.
constexpr Mask Bit(int Digit) {
    return static_cast<Mask>(1U << (Digit - 1));
}
int Count(Mask M) {
    return std::popcount(static_cast<unsigned>(M));
}
// The smallest digit in M: a mask with digits 3 and 5 is binary 10100, which has two trailing
// zeros, so 3 comes back. An empty mask would give 33, so callers make sure that M has a digit
// first. On a mask with one bit this is simply its digit.
int Lowest(Mask M) {
    return std::countr_zero(static_cast<unsigned>(M)) + 1;
}
// The digits come out in ascending order and as a list of their own, so a caller may change the
// mask it passed while it loops over the result. StrikingSingles does so.
std::vector<int> Digits(Mask M) {
    std::vector<int> Out;
    for (int D = 1; D <= 9; ++D)
        if (M & Bit(D))
            Out.push_back(D);
    return Out;
}

int RowOf(int Cell) {
    return Cell / 9;
}
int ColumnOf(int Cell) {
    return Cell % 9;
}
// Cell / 27 picks the band of three rows and Cell % 9 / 3 the block within it. Square 40 gives 1 *
// 3 + 4 / 3 = 4, the middle block.
int BlockOf(int Cell) {
    return Cell / 27 * 3 + Cell % 9 / 3;
}

// Units 0..8 are the rows, 9..17 the columns, 18..26 the blocks.
struct Tables {
    // Each unit lists its nine squares in ascending order of square number: rows from left to
    // right, columns downwards, blocks in reading order. Places passes this order on.
    std::array<std::array<int, 9>, 27> Unit{};
    // The row, column and block of a square, as unit numbers that index Unit directly.
    std::array<std::array<int, 3>, 81> UnitsOf{};
    // The other squares that share a unit with this one: 8 in the row, 8 in the column and the 4
    // of the block that are in neither, so 20 for each square.
    std::array<std::array<int, 20>, 81> Peers{};
    // The same relation as Peers, as a table for asking about two given squares. A square does not
    // see itself.
    std::array<std::array<bool, 81>, 81> Sees{};

    // One pass files each square under its three units, a second compares every pair of squares.
    // Both depend on the numbering row * 9 + column that RowOf and ColumnOf undo.
    Tables() {
        for (int Cell = 0; Cell < 81; ++Cell) {
            const int R = RowOf(Cell), C = ColumnOf(Cell), B = BlockOf(Cell);
            Unit[static_cast<std::size_t>(R)][static_cast<std::size_t>(C)] = Cell;
            Unit[static_cast<std::size_t>(9 + C)][static_cast<std::size_t>(R)] = Cell;
            // The place within the block is counted in reading order. Square 40 is row 4, column 4
            // from zero, so it is entry 4 % 3 * 3 + 4 % 3 = 4 of unit 18 + 4 = 22.
            Unit[static_cast<std::size_t>(18 + B)][static_cast<std::size_t>(R % 3 * 3 + C % 3)] =
                Cell;
            UnitsOf[static_cast<std::size_t>(Cell)] = {R, 9 + C, 18 + B};
        }
        for (int A = 0; A < 81; ++A) {
            // N counts the peers found so far and reaches exactly 20 for each A, which fills the
            // row of Peers. B runs upwards, so the peers are in ascending order as well.
            int N = 0;
            for (int B = 0; B < 81; ++B) {
                const bool See = A != B && (RowOf(A) == RowOf(B) || ColumnOf(A) == ColumnOf(B) ||
                                            BlockOf(A) == BlockOf(B));
                Sees[static_cast<std::size_t>(A)][static_cast<std::size_t>(B)] = See;
                if (See)
                    Peers[static_cast<std::size_t>(A)][static_cast<std::size_t>(N++)] = B;
            }
        }
    }
};

// The tables are built at the first call and kept until the program ends, so the references handed
// out by UnitCells stay good. The language guarantees that a local static is built once, even when
// threads arrive together.
const Tables& T() {
    static const Tables Made;
    return Made;
}
const std::array<int, 9>& UnitCells(int U) {
    return T().Unit[static_cast<std::size_t>(U)];
}
bool Sees(int A, int B) {
    return T().Sees[static_cast<std::size_t>(A)][static_cast<std::size_t>(B)];
}

std::string Num(int N) {
    return std::to_string(N);
}

using board::Message;

// A value that needs no translation, as a part.
Message Plain(std::string Text) {
    return Message("%1", std::move(Text));
}

// "row 3", "column 4", "block 5"
Message UnitName(int U) {
    // Each kind of unit starts at a multiple of nine, so one remainder numbers all three from 1:
    // unit 22 gives 22 % 9 + 1 = 5 and is told as block 5.
    const std::string N = Num(U % 9 + 1);
    return U < 9    ? Message(VINTREL_TEXT("steps", "row %1"), N)
           : U < 18 ? Message(VINTREL_TEXT("steps", "column %1"), N)
                    : Message(VINTREL_TEXT("steps", "block %1"), N);
}

// "4", "4 and 6", "1, 4 and 6"
Message Listed(const std::vector<Message>& Items, std::size_t From = 0) {
    // At least one item must be left from From on. The two cases with one and two items end the
    // recursion; a longer list puts its first item before a comma and leaves the rest to the next
    // call, so three items become "1, " and then "4 and 6".
    if (Items.size() - From == 1)
        return Items[From];
    if (Items.size() - From == 2)
        return Message(VINTREL_TEXT("steps", "%1 and %2"), Items[From], Items[From + 1]);
    return Message(VINTREL_TEXT("steps", "%1, %2"), Items[From], Listed(Items, From + 1));
}
// M must hold at least one digit, because Listed needs an item.
Message DigitList(Mask M) {
    std::vector<Message> Items;
    for (const int D : Digits(M))
        Items.push_back(Plain(Num(D)));
    return Listed(Items);
}
// Takes row or column indexes from zero and shows them from one, so {1, 2} reads "2 and 3". Digits
// are counted from one already and belong in DigitList. The list must not be empty.
Message NumberList(const std::vector<int>& Numbers) {
    std::vector<Message> Items;
    for (const int N : Numbers)
        Items.push_back(Plain(Num(N + 1)));
    return Listed(Items);
}

Message CellName(int Cell) {
    return Message(VINTREL_TEXT("steps", "row %1, column %2"), Num(RowOf(Cell) + 1),
                   Num(ColumnOf(Cell) + 1));
}

// "row 2, columns 3 and 8", "column 4, rows 1 and 5"; squares in several lines are told line by
// line, by rows or by columns, whichever takes fewer lines: "column 2, rows 2 and 3; column 8,
// rows 2 and 3".
Message CellList(std::vector<int> Cells) {
    // The squares are sorted first because std::unique drops only neighbours that are equal. The
    // order also makes the column and row numbers within each line ascend.
    std::sort(Cells.begin(), Cells.end());
    Cells.erase(std::unique(Cells.begin(), Cells.end()), Cells.end());
    std::array<std::vector<int>, 9> ByRow, ByColumn;
    for (const int C : Cells) {
        // Every square is filed both ways, so that the two groupings can be compared before one is
        // chosen.
        ByRow[static_cast<std::size_t>(RowOf(C))].push_back(ColumnOf(C));
        ByColumn[static_cast<std::size_t>(ColumnOf(C))].push_back(RowOf(C));
    }
    auto Lines = [](const std::array<std::vector<int>, 9>& Of) {
        return std::count_if(Of.begin(), Of.end(), [](const auto& L) { return !L.empty(); });
    };
    // Squares 1, 10 and 19 fill three rows but one column, so they are told as column 2, rows 1, 2
    // and 3. When both ways take the same number of lines, rows win.
    const bool Rows = Lines(ByRow) <= Lines(ByColumn);
    std::vector<Message> Parts;
    for (int L = 0; L < 9; ++L) {
        const std::vector<int>& In = (Rows ? ByRow : ByColumn)[static_cast<std::size_t>(L)];
        // A line with one square is told as a plain square, since "columns" with a single number
        // would read wrongly. L is the row or the column according to Rows, so the square's number
        // is put together differently in the two cases.
        if (In.size() == 1)
            Parts.push_back(Rows ? CellName(L * 9 + In[0]) : CellName(In[0] * 9 + L));
        else if (!In.empty())
            Parts.push_back(Rows ? Message(VINTREL_TEXT("steps", "row %1, columns %2"), Num(L + 1),
                                           NumberList(In))
                                 : Message(VINTREL_TEXT("steps", "column %1, rows %2"), Num(L + 1),
                                           NumberList(In)));
    }
    // This needs at least one part, so Cells must not be empty; the callers drop a step without
    // eliminations before they get here. The text is then built from the last part backwards, each
    // earlier part put in front.
    Message Out = Parts.back();
    // The index is unsigned, so it is tested before it is lowered. With a single part it starts at
    // 0 and the body does not run.
    for (std::size_t I = Parts.size() - 1; I-- > 0;)
        Out = Message(VINTREL_TEXT("steps", "%1; %2"), Parts[I], Out);
    return Out;
}

std::vector<int> CellsOf(const std::vector<Candidate>& List) {
    std::vector<int> Out;
    for (const Candidate& C : List)
        Out.push_back(C.Cell);
    return Out;
}

// Where Digit can go in unit U.
std::vector<int> Places(const Grid& G, int U, int Digit) {
    // Squares come in ascending order. The test for an open square is needed because Place leaves
    // a filled square its own digit in Cand, which would otherwise count as a place. An empty
    // result can mean that the digit is already in the unit as well as that it has nowhere to go,
    // and only Dead tells the two apart.
    std::vector<int> Out;
    for (const int Cell : UnitCells(U))
        if (G.Value[static_cast<std::size_t>(Cell)] == 0 &&
            (G.Cand[static_cast<std::size_t>(Cell)] & Bit(Digit)))
            Out.push_back(Cell);
    return Out;
}

// A filled square counts as having no candidates here, although Cand still holds its digit. That
// is how filled squares drop out of the searches below, which ask for one, two or three candidates
// or for a certain digit.
Mask CandOf(const Grid& G, int Cell) {
    return G.Value[static_cast<std::size_t>(Cell)] != 0 ? Mask{0}
                                                        : G.Cand[static_cast<std::size_t>(Cell)];
}

// Digit struck from every open square that sees all of Seen (and is not one of them).
std::vector<Candidate> SeenByAll(const Grid& G, int Digit, const std::vector<int>& Seen) {
    // With Seen holding squares 0 and 40, only squares 4 and 36 see both, where the row of one
    // crosses the column of the other. An empty result means that the pattern strikes nothing, and
    // the callers then go on searching.
    std::vector<Candidate> Out;
    for (int Cell = 0; Cell < 81; ++Cell) {
        if (!(CandOf(G, Cell) & Bit(Digit)) ||
            std::find(Seen.begin(), Seen.end(), Cell) != Seen.end())
            continue;
        if (std::all_of(Seen.begin(), Seen.end(), [&](int S) { return Sees(Cell, S); }))
            Out.push_back({Cell, Digit});
    }
    return Out;
}

// ---- singles ----

std::optional<Step> NakedSingle(const Grid& G) {
    // Squares are tried in board order and the first one with a single digit left is returned. A
    // filled square has an empty mask from CandOf, so it is not reported again.
    for (int Cell = 0; Cell < 81; ++Cell)
        if (const Mask M = CandOf(G, Cell); M != 0 && Count(M) == 1)
            return Step{
                // Steps are built in one order throughout: the technique, the squares that the
                // reasoning rests on, the placements, the eliminations and the text. Both lists
                // hold a square with a digit, so swapping them would compile and turn a strike
                // into a placement.
                Technique::NakedSingle,
                {Cell},
                {{Cell, Lowest(M)}},
                {},
                board::Message(VINTREL_TEXT("steps", "Naked single: row %1, column %2 can only "
                                                     "hold %3."),
                               Num(RowOf(Cell) + 1), Num(ColumnOf(Cell) + 1), Num(Lowest(M)))};
    return std::nullopt;
}

// The square found may still have several candidates of its own; what settles it is that the digit
// has no other place in the unit. Only the first find is returned, so the order of units decides
// which of several hidden singles is told.
std::optional<Step> HiddenSingle(const Grid& G) {
    // Blocks first, as people look.
    for (const int U : {18, 19, 20, 21, 22, 23, 24, 25, 26, 0,  1,  2,  3, 4,
                        5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17})
        for (int D = 1; D <= 9; ++D) {
            // A digit that the unit already holds normally has no places left, as Place strikes it
            // from the peers and Places skips filled squares. One place therefore means an open
            // square.
            const std::vector<int> At = Places(G, U, D);
            if (At.size() == 1)
                return Step{Technique::HiddenSingle,
                            {At[0]},
                            {{At[0], D}},
                            {},
                            board::Message(VINTREL_TEXT("steps", "Hidden single: in %1, %2 can "
                                                                 "only go in row %3, column %4."),
                                           UnitName(U), Num(D), Num(RowOf(At[0]) + 1),
                                           Num(ColumnOf(At[0]) + 1))};
        }
    return std::nullopt;
}

// ---- intersections and subsets ----

std::optional<Step> LockedCandidates(const Grid& G) {
    // First direction, from a block to a line: if all places for D in the block lie in one row or
    // column, the block's D is on that line, and the line's squares outside the block lose it.
    for (int B = 18; B < 27; ++B)
        for (int D = 1; D <= 9; ++D) {
            const std::vector<int> At = Places(G, B, D);
            // One place is a hidden single, which Basic has tried before, and none means that the
            // digit is placed. The check also guards At[0] just below.
            if (At.size() < 2)
                continue;
            // If all places share a line it must be a line of the first place, so only that row
            // and that column are tested. Two or more squares cannot share both.
            for (const int Line : {RowOf(At[0]), 9 + ColumnOf(At[0])}) {
                if (!std::all_of(At.begin(), At.end(), [&](int C) {
                        return Line < 9 ? RowOf(C) == Line : ColumnOf(C) == Line - 9;
                    }))
                    continue;
                std::vector<Candidate> Out;
                // A digit already confined to the block on both sides leaves Out empty. Such a
                // find is passed over, since a step that changes nothing would be found again for
                // ever by Solve.
                for (const int C : Places(G, Line, D))
                    if (BlockOf(C) != B - 18)
                        Out.push_back({C, D});
                if (!Out.empty())
                    return Step{
                        Technique::LockedCandidates,
                        At,
                        {},
                        Out,
                        board::Message(
                            VINTREL_TEXT("steps", "Locked candidates: in block %1, %2 can only "
                                                  "go in %3, so %2 cannot go in %3 outside "
                                                  "block %1 (%4)."),
                            Num(B - 17), Num(D), UnitName(Line), CellList(CellsOf(Out)))};
            }
        }
    // Second direction, from a line to a block: with 5 possible in row 1 only at squares 0 and 2,
    // the row's 5 is in block 1, so squares such as 10 and 20 lose it. The size is tested before
    // At[0] is read, which would be out of range for an empty list.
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
                                           UnitName(Line), Num(D), Num(BlockOf(At[0]) + 1),
                                           CellList(CellsOf(Out)))};
        }
    return std::nullopt;
}

// Calls Visit with every set of Size items of From, in order, until it returns true.
bool Combinations(const std::vector<int>& From, int Size,
                  const std::function<bool(const std::vector<int>&)>& Visit) {
    // Pick is one list that grows and shrinks as the search goes deeper and returns. Visit gets a
    // reference to it, so a visitor that keeps the set must copy it. With fewer than Size items in
    // From, Visit is not called and the result is false.
    std::vector<int> Pick;
    std::function<bool(std::size_t)> Go = [&](std::size_t Start) {
        if (static_cast<int>(Pick.size()) == Size)
            return Visit(Pick);
        // Going on from I + 1 keeps the items in their order in From, so each set comes once: {1,
        // 2, 3} with Size 2 gives {1, 2}, {1, 3} and {2, 3}.
        for (std::size_t I = Start; I < From.size(); ++I) {
            Pick.push_back(From[I]);
            // True passes straight up through all levels without taking the items off again, which
            // ends the whole search at the first set that the visitor accepts.
            if (Go(I + 1))
                return true;
            Pick.pop_back();
        }
        return false;
    };
    return Go(0);
}

const char* const SubsetWord[] = {"", "", "pair", "triple", "quad"};

// Looks for Size squares of one unit that hold only Size digits between them. These squares use
// all those digits up, so the rest of the unit loses them. Size must be 2 to 4, as the texts are
// indexed by it.
std::optional<Step> NakedSubset(const Grid& G, int Size) {
    std::optional<Step> Found;
    // Found ends the loop over units; within a unit the visitor's true ends the search.
    for (int U = 0; U < 27 && !Found; ++U) {
        std::vector<int> Open;
        for (const int C : UnitCells(U))
            if (const int N = Count(CandOf(G, C)); N >= 2 && N <= Size)
                Open.push_back(C);
        Combinations(Open, Size, [&](const std::vector<int>& Cells) {
            Mask Union = 0;
            for (const int C : Cells)
                Union |= CandOf(G, C);
            // The squares need not hold the same digits: {1, 2}, {2, 3} and {1, 3} together hold
            // 1, 2 and 3, three digits for three squares, and make a triple. A larger union locks
            // nothing.
            if (Count(Union) != Size)
                return false;
            std::vector<Candidate> Out;
            for (const int C : UnitCells(U))
                if (std::find(Cells.begin(), Cells.end(), C) == Cells.end())
                    for (const int D : Digits(CandOf(G, C) & Union))
                        Out.push_back({C, D});
            // A set that strikes nothing is turned down so that the search goes on to the next.
            // Returning it would leave the grid as it was, and Solve would get the same step
            // again.
            if (Out.empty())
                return false;
            // The index is Size, so the two empty entries only fill places 0 and 1.
            static const char* const Templates[] = {
                "", "",
                VINTREL_TEXT("steps", "Naked pair: %1 can only hold %2, so no other square of %3 "
                                      "can."),
                VINTREL_TEXT("steps", "Naked triple: %1 can only hold %2, so no other square of "
                                      "%3 can."),
                VINTREL_TEXT("steps", "Naked quad: %1 can only hold %2, so no other square of %3 "
                                      "can.")};
            Found = Step{
                Size == 2   ? Technique::NakedPair
                : Size == 3 ? Technique::NakedTriple
                            : Technique::NakedQuad,
                Cells,
                {},
                Out,
                board::Message(Templates[Size], CellList(Cells), DigitList(Union), UnitName(U))};
            return true;
        });
    }
    return Found;
}

// The mirror of NakedSubset: it combines digits instead of squares. Size digits whose places in
// the unit make up only Size squares must fill those squares, which lose every other digit.
std::optional<Step> HiddenSubset(const Grid& G, int Size) {
    std::optional<Step> Found;
    for (int U = 0; U < 27 && !Found; ++U) {
        std::vector<int> Free;
        for (int D = 1; D <= 9; ++D)
            if (const auto N = Places(G, U, D).size(); N >= 2 && static_cast<int>(N) <= Size)
                Free.push_back(D);
        Combinations(Free, Size, [&](const std::vector<int>& Chosen) {
            Mask Set = 0;
            std::vector<int> Cells;
            for (const int D : Chosen) {
                Set |= Bit(D);
                // The places of the chosen digits are gathered without repeats, because the count
                // of different squares is what decides. If 4 and 7 both go only in squares 3 and
                // 8, the list has two entries and the pair holds.
                for (const int C : Places(G, U, D))
                    if (std::find(Cells.begin(), Cells.end(), C) == Cells.end())
                        Cells.push_back(C);
            }
            if (static_cast<int>(Cells.size()) != Size)
                return false;
            std::vector<Candidate> Out;
            for (const int C : Cells)
                for (const int D : Digits(CandOf(G, C) & ~Set & All))
                    Out.push_back({C, D});
            if (Out.empty())
                return false;
            static const char* const Templates[] = {
                "", "",
                VINTREL_TEXT("steps", "Hidden pair: in %1, %2 can only go in %3, so those squares "
                                      "can hold nothing else."),
                VINTREL_TEXT("steps", "Hidden triple: in %1, %2 can only go in %3, so those "
                                      "squares can hold nothing else."),
                VINTREL_TEXT("steps", "Hidden quad: in %1, %2 can only go in %3, so those squares "
                                      "can hold nothing else.")};
            Found =
                Step{Size == 2   ? Technique::HiddenPair
                     : Size == 3 ? Technique::HiddenTriple
                                 : Technique::HiddenQuad,
                     Cells,
                     {},
                     Out,
                     board::Message(Templates[Size], UnitName(U), DigitList(Set), CellList(Cells))};
            return true;
        });
    }
    return Found;
}

// ---- fish ----

std::optional<Step> Fish(const Grid& G, int Size) {
    // Takes Size rows in which D has places in only Size columns. Each of these rows needs its D
    // in a column of its own, so the columns are used up and D goes from their other rows. The
    // second round swaps rows and columns. Sizes 2, 3 and 4 are the three named fish.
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
                        // Cover is a set of column or row numbers kept in the same mask as digits,
                        // moved up by one so that Bit and Digits can serve. Columns 2 and 6 from
                        // zero become bits 3 and 7, 4 + 64 = 68, and Count gives 2. The - 1
                        // further down undoes the shift.
                        Cover |= Bit((ByRow ? ColumnOf(C) : RowOf(C)) + 1);
                        Cells.push_back(C);
                    }
                // The rows may use different columns of the set, and a row need not have a place
                // in each of them. Only the total counts, and with more columns than rows no
                // column is sure to be used.
                if (Count(Cover) != Size)
                    return false;
                std::vector<Candidate> Out;
                std::vector<int> Covers;
                for (const int X : Digits(Cover)) {
                    Covers.push_back(X - 1);
                    // The crossing lines are searched here, so the unit number is built the other
                    // way round from the base lines: columns are 9 and up when the base is rows.
                    // Places on a base line are the fish itself and stay.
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

// ---- wings ----

std::optional<Step> XYWing(const Grid& G) {
    // P is the pivot with two digits, A and B are squares it sees. With P = {1, 2}, A = {1, 3} and
    // B = {2, 3}: if P is 1 then A is 3, if P is 2 then B is 3, so 3 goes from every square that
    // sees both A and B.
    for (int P = 0; P < 81; ++P) {
        const Mask MP = CandOf(G, P);
        if (Count(MP) != 2)
            continue;
        for (int A = 0; A < 81; ++A) {
            const Mask MA = CandOf(G, A);
            // A must share exactly one digit with P. With both in common it would be a naked pair
            // with P, with none P could not force it.
            if (!Sees(P, A) || Count(MA) != 2 || Count(MA & MP) != 1)
                continue;
            // B starts after A so that each pair of wings is tried once. The two play the same
            // part, so no pattern is lost.
            for (int B = A + 1; B < 81; ++B) {
                const Mask MB = CandOf(G, B);
                // The last condition makes B take the digit of P that A does not. If both had the
                // same one, the other value of P would force neither.
                if (!Sees(P, B) || Count(MB) != 2 || Count(MB & MP) != 1 || (MB & MP) == (MA & MP))
                    continue;
                // Z is what the wings share besides the pivot's digits. Wings {1, 3} and {2, 4}
                // share nothing, so Z is empty and they are passed over.
                const Mask Z = MA & MB & ~MP & All;
                if (Count(Z) != 1)
                    continue;
                const std::vector<Candidate> Out = SeenByAll(G, Lowest(Z), {A, B});
                if (Out.empty())
                    continue;
                return Step{
                    Technique::XYWing,
                    {P, A, B},
                    {},
                    Out,
                    board::Message(VINTREL_TEXT("steps", "XY-Wing: %1 can only hold %2, and %3 "
                                                         "and %4 each hold one of them or %5, so "
                                                         "one of those two holds %5 and no square "
                                                         "that sees both can (%6)."),
                                   CellName(P), DigitList(MP), CellName(A), CellName(B),
                                   Num(Lowest(Z)), CellList(CellsOf(Out)))};
            }
        }
    }
    return std::nullopt;
}

std::optional<Step> XYZWing(const Grid& G) {
    // As in XYWing, but the pivot holds the common digit as well. With P = {1, 2, 3}, A = {1, 3}
    // and B = {2, 3}, P is either 3 itself, or 1, which makes A 3, or 2, which makes B 3.
    for (int P = 0; P < 81; ++P) {
        const Mask MP = CandOf(G, P);
        if (Count(MP) != 3)
            continue;
        for (int A = 0; A < 81; ++A) {
            const Mask MA = CandOf(G, A);
            // MA & ~MP is what A holds beyond P's digits, and it must be nothing. A wing with a
            // digit of its own could escape the argument.
            if (!Sees(P, A) || Count(MA) != 2 || (MA & ~MP))
                continue;
            for (int B = A + 1; B < 81; ++B) {
                const Mask MB = CandOf(G, B);
                if (!Sees(P, B) || Count(MB) != 2 || (MB & ~MP) || MB == MA)
                    continue;
                // Two different pairs out of three digits share exactly one digit, so after the
                // checks on A and B this leaves just Z.
                const Mask Z = MA & MB;
                if (Count(Z) != 1)
                    continue;
                // P belongs in the list here, unlike in XYWing, because it may hold Z itself. A
                // square that sees only the wings could still keep the digit.
                const std::vector<Candidate> Out = SeenByAll(G, Lowest(Z), {P, A, B});
                if (Out.empty())
                    continue;
                return Step{
                    Technique::XYZWing,
                    {P, A, B},
                    {},
                    Out,
                    board::Message(VINTREL_TEXT("steps", "XYZ-Wing: %1 can only hold %2, and %3 "
                                                         "and %4 each hold %5 or one other of "
                                                         "them, so %5 is in one of the three and "
                                                         "no square that sees all three can hold "
                                                         "it (%6)."),
                                   CellName(P), DigitList(MP), CellName(A), CellName(B),
                                   Num(Lowest(Z)), CellList(CellsOf(Out)))};
            }
        }
    }
    return std::nullopt;
}

std::optional<Step> WWing(const Grid& G) {
    // A and B hold the same two digits, say 4 and 7. If some unit has just two places for 4, one
    // seen by A and one by B, then whichever of them is 4 takes 4 from A or B, which becomes 7. So
    // 7 goes from the squares that see both.
    for (int A = 0; A < 81; ++A) {
        const Mask M = CandOf(G, A);
        if (Count(M) != 2)
            continue;
        for (int B = A + 1; B < 81; ++B) {
            // Two equal pairs that see each other are a naked pair, which is tried before.
            if (CandOf(G, B) != M || Sees(A, B))
                continue;
            // Either digit may be the one that links, so both are tried as X, with Y as the one
            // left.
            for (const int X : Digits(M)) {
                const int Y = Lowest(M & ~Bit(X));
                for (int U = 0; U < 27; ++U) {
                    const std::vector<int> At = Places(G, U, X);
                    // The link must consist of two other squares. If A or B were one of its
                    // places, it could hold X itself and the argument would fail.
                    if (At.size() != 2 || At[0] == A || At[0] == B || At[1] == A || At[1] == B)
                        continue;
                    // The two places may be matched to A and B either way round, but each end must
                    // have a place of its own. One place seen by both ends would not do, as X
                    // could be in the other.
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
                                       CellName(A), CellName(B), DigitList(M), UnitName(U), Num(X),
                                       Num(Y), CellList(CellsOf(Out)))};
                }
            }
        }
    }
    return std::nullopt;
}

// ---- chains on one digit ----

// The squares where Digit has exactly one partner in some unit.
bool StrongLink(const Grid& G, int Digit, int A, int B) {
    // A must be an open square that still has Digit. The test below looks only for B among the two
    // places and takes A to be the other; the callers check both squares beforehand. Squares that
    // share no unit are settled at once by the table.
    if (!Sees(A, B))
        return false;
    for (const int U : T().UnitsOf[static_cast<std::size_t>(A)]) {
        const std::vector<int> At = Places(G, U, Digit);
        if (At.size() == 2 && (At[0] == B || At[1] == B))
            return true;
    }
    return false;
}

// Works on one digit at a time. Squares joined by strong links take turns in two colours, and
// exactly one colour holds the digit throughout. That gives two conclusions: a colour that clashes
// with itself is false, and a square outside that sees both colours cannot hold the digit.
std::optional<Step> SimpleColouring(const Grid& G) {
    for (int D = 1; D <= 9; ++D) {
        std::array<int, 81> Colour{};
        // -1 means not coloured. It has to be told from 0, which is the first colour of the first
        // cluster.
        Colour.fill(-1);
        int Next = 0;
        for (int Start = 0; Start < 81; ++Start) {
            if (!(CandOf(G, Start) & Bit(D)) || Colour[static_cast<std::size_t>(Start)] >= 0)
                continue;
            // Colour the cluster of strong links from Start with 2*Next and 2*Next+1.
            std::vector<int> Cluster{Start};
            Colour[static_cast<std::size_t>(Start)] = 2 * Next;
            // Cluster is both the result and the queue: squares added in the body are visited
            // later by the same loop. It goes by index because push_back may move the storage and
            // leave iterators dangling.
            for (std::size_t I = 0; I < Cluster.size(); ++I)
                for (const int Peer : T().Peers[static_cast<std::size_t>(Cluster[I])])
                    if ((CandOf(G, Peer) & Bit(D)) && Colour[static_cast<std::size_t>(Peer)] < 0 &&
                        StrongLink(G, D, Cluster[I], Peer)) {
                        // Flipping the lowest bit turns a colour into its partner: cluster 3 has
                        // colours 6 and 7, 6 ^ 1 is 7 and 7 ^ 1 is 6. Halving a colour gives back
                        // the cluster's number.
                        Colour[static_cast<std::size_t>(Peer)] =
                            Colour[static_cast<std::size_t>(Cluster[I])] ^ 1;
                        Cluster.push_back(Peer);
                    }
            // Counted up before any early exit, so that the next cluster gets colours of its own.
            // From here on the present cluster is Next - 1.
            ++Next;
            // A lone square has no link, and what a single pair can strike is found by locked
            // candidates already.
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
                // Squares of this cluster are left out, since they carry one of the two colours
                // themselves. Squares of other clusters, coloured earlier, are still tested.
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
                // As the search goes breadth-first, the first time a state is reached is by a
                // shortest way, so later arrivals are dropped. The start is left out as a peer to
                // keep the chain from running back through it.
                for (const int Peer : T().Peers[static_cast<std::size_t>(Cell)]) {
                    if (!(CandOf(G, Peer) & Bit(D)) || Peer == Start)
                        continue;
                    // False to true over a strong link; true to false over any link.
                    if (!True && !StrongLink(G, D, Cell, Peer))
                        continue;
                    // Each step turns true into false or false into true. From state 80, a strong
                    // partner such as 41 becomes 41 * 2 + 1 = 83.
                    const int State = Peer * 2 + (True ? 0 : 1);
                    if (From[static_cast<std::size_t>(State)] != -2)
                        continue;
                    From[static_cast<std::size_t>(State)] = Queue[I];
                    Queue.push_back(State);
                    // Only a square forced to true can close the argument with the start. False
                    // states stay in the queue just to carry the chain on.
                    if (True)
                        continue;
                    std::vector<int> Chain;
                    for (int At = State; At != -1; At = From[static_cast<std::size_t>(At)])
                        Chain.push_back(At / 2);
                    // Chains that reach a true square have an even number of squares, so the
                    // shortest one kept has four. The comparison also means that the first of
                    // several equally short chains stays.
                    if (Chain.size() < 4 || Chain.size() >= BestLength)
                        continue; // two squares are a conjugate pair: simpler techniques
                    // If the start does not hold D, Peer does, so one of the two ends has it. The
                    // squares in between play no part in what is struck.
                    const std::vector<Candidate> Out = SeenByAll(G, D, {Start, Peer});
                    if (Out.empty())
                        continue;
                    // The chain was gathered from the end back along From, and it is turned round
                    // so that it reads from the start.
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
        // Each digit of the start is tried as the one that the two ends share. The search supposes
        // that the start is not End and so holds its other digit. With {1, 2} as the start and End
        // 1, it goes by 2 to {2, 3}, by 3 to {3, 1} and arrives at 1.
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
                    // A peer goes on with the chain only if it has exactly two digits and the
                    // forced one is among them. It loses that digit and is left with Other.
                    if (Peer == Start || Count(MP) != 2 || !(MP & Bit(Forced)))
                        continue;
                    const int Other = Lowest(MP & ~Bit(Forced));
                    const int State = Peer * 10 + Other;
                    if (From[static_cast<std::size_t>(State)] != -2)
                        continue;
                    From[static_cast<std::size_t>(State)] = Queue[I];
                    Queue.push_back(State);
                    // The state is queued even if it is not End, because the chain may get there
                    // further on.
                    if (Other != End)
                        continue;
                    std::vector<int> Chain;
                    for (int At = State; At != -1; At = From[static_cast<std::size_t>(At)])
                        Chain.push_back(At / 10);
                    if (Chain.size() < 3 || Chain.size() >= BestLength)
                        continue; // two squares: a naked pair's work
                    // Either the start holds End, or the whole chain is forced and Peer holds it,
                    // so squares that see both lose it.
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

// ---- uniqueness ----

std::optional<Step> UniqueRectangle(const Grid& G) {
    // Each pair of rows with each pair of columns gives one rectangle. The argument holds only for
    // a puzzle with a single solution, which is why Next asks for Unique before it calls this.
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
                            // All four corners must still have both digits. A filled corner has an
                            // empty mask and fails here, so the rectangle is always made of open
                            // squares.
                            if (std::any_of(M.begin(), M.end(),
                                            [&](Mask X) { return (X & Pair) != Pair; }))
                                continue;
                            // Rest gathers the corners with digits beyond the pair. One such
                            // corner and two such corners are handled below; other counts lead to
                            // no step.
                            std::vector<int> Rest;
                            for (std::size_t K = 0; K < 4; ++K)
                                if (M[K] != Pair)
                                    Rest.push_back(Corner[K]);
                            const std::vector<int> Cells(Corner.begin(), Corner.end());
                            if (Rest.size() == 1) { // type 1
                                // There is no test for an empty list here, because the check above
                                // has shown that this corner still has both digits.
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
                                // Both corners need the same single extra digit. With the pair {2,
                                // 7} and {2, 5, 7} in both, Extra is 5: one of the two must be 5,
                                // or all four corners would be down to 2 and 7.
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

// ---- forcing chains ----

// What a trial placement leads to by singles alone: the placements in order, and the
// contradiction when one is reached.
struct Trial {
    // What follows from the trial digit, in the order found. The trial digit itself is not in the
    // list, so it can be empty.
    std::vector<Candidate> Placed;
    Message Contradiction; // empty: none
    // The grid where the singles stopped. After a contradiction it is the state at that point and
    // not a finished result.
    Grid End;
};

// Looks for an open square without candidates, then for a digit with no place in a unit, and words
// the first one found. An empty message means that neither exists. A digit twice in a unit is not
// looked for, so Try has its own words for that.
Message Dead(const Grid& G) {
    for (int C = 0; C < 81; ++C)
        if (G.Value[static_cast<std::size_t>(C)] == 0 && G.Cand[static_cast<std::size_t>(C)] == 0)
            return Message(VINTREL_TEXT("steps", "%1 could hold nothing"), CellName(C));
    for (int U = 0; U < 27; ++U)
        for (int D = 1; D <= 9; ++D) {
            bool Placed = false;
            for (const int C : UnitCells(U))
                Placed = Placed || G.Value[static_cast<std::size_t>(C)] == D;
            // Places is also empty for a digit that the unit already holds, so the filled squares
            // are asked first.
            if (!Placed && Places(G, U, D).empty())
                return Message(VINTREL_TEXT("steps", "%1 would have no place in %2"), Num(D),
                               UnitName(U));
        }
    return {};
}

// Singles only, on masks. False at the first contradiction (a square with no digit left, a digit
// with no place in a unit, a digit twice in one); true when G stays sound, which leaves nothing
// for Dead to find. Placed gets what is placed.
bool QuickSingles(Grid& G, std::vector<Candidate>& Placed) {
    // Rounds go on until one places nothing. G and Placed are changed on the way and stay so when
    // false is returned; callers pass a copy of the grid or give up on it.
    for (bool Changed = true; Changed;) {
        Changed = false;
        for (int C = 0; C < 81; ++C) {
            if (G.Value[static_cast<std::size_t>(C)] != 0)
                continue;
            const Mask M = G.Cand[static_cast<std::size_t>(C)];
            if (M == 0)
                return false;
            if (Count(M) == 1) {
                // Place narrows the peers at once, so squares later in the same pass already see
                // the result. Two squares of a unit with only 5 left show up this way: filling one
                // empties the other.
                G.Place(C, Lowest(M));
                Placed.push_back({C, Lowest(M)});
                Changed = true;
            }
        }
        for (int U = 0; U < 27; ++U) {
            // Once collects digits possible in at least one open square of the unit, Twice those
            // possible in two or more, and Done those already placed. One walk over nine squares
            // thus answers for all nine digits, without a call to Places for each.
            Mask Once = 0, Twice = 0, Done = 0;
            for (const int C : UnitCells(U)) {
                if (const int V = G.Value[static_cast<std::size_t>(C)]; V != 0) {
                    if (Done & Bit(V))
                        return false;
                    Done |= Bit(V);
                    continue;
                }
                const Mask M = G.Cand[static_cast<std::size_t>(C)];
                // Twice must be updated before Once, or each digit would meet itself and count as
                // double. Masks {1, 2} and {2, 3} leave Once with 1, 2 and 3 and Twice with 2.
                Twice |= Once & M;
                Once |= M;
            }
            // Some digit is neither placed in the unit nor possible in any open square of it.
            if ((Once | Done) != All)
                return false;
            // Hidden is fixed before anything is placed, and each round takes off its lowest bit:
            // binary 10100 & 10011 leaves 10000.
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

// G is taken by value, so the trial works on its own copy and the caller's grid stays as it was.
// Digit should be a candidate of Cell, since Place does not check.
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

Message PlacedText(const std::vector<Candidate>& Placed) {
    if (Placed.empty())
        return Message(VINTREL_TEXT("steps", "nothing else follows"));
    // At most twelve placements are told, and the rest are only counted: fifteen give twelve and
    // "3 more".
    const std::size_t Shown = std::min<std::size_t>(Placed.size(), 12);
    Message Out;
    // Built from the last one shown to the first, as each message wraps what comes after it.
    for (std::size_t I = Shown; I-- > 0;) {
        Message One(VINTREL_TEXT("steps", "%1 would hold %2"), CellName(Placed[I].Cell),
                    Num(Placed[I].Digit));
        Out = Out.Empty() ? One : Message(VINTREL_TEXT("steps", "%1, %2"), One, Out);
    }
    if (Placed.size() > Shown)
        Out = Message(VINTREL_TEXT("steps", "%1 and %2 more"), Out,
                      Num(static_cast<int>(Placed.size() - Shown)));
    return Out;
}

std::optional<Step> Forcing(const Grid& G) {
    // A digit that leads to a contradiction: the shortest chain of them.
    std::optional<Step> Best;
    // All candidates of the grid are tried, and the one whose contradiction comes after the fewest
    // placements wins. On a tie the first one in board order stays.
    std::size_t BestLength = SIZE_MAX;
    for (int C = 0; C < 81; ++C)
        for (const int D : Digits(CandOf(G, C))) {
            const Trial Tr = Try(G, C, D);
            if (Tr.Contradiction.Empty() || Tr.Placed.size() >= BestLength)
                continue;
            BestLength = Tr.Placed.size();
            // The cause starts with the square under trial, followed by the placements in the
            // order they were forced.
            std::vector<int> Cause{C};
            for (const Candidate& P : Tr.Placed)
                Cause.push_back(P.Cell);
            Best = Step{
                Technique::ForcingChain,
                Cause,
                {},
                {{C, D}},
                board::Message(VINTREL_TEXT("steps", "Forcing chain: if %1 held %2, then %3, and "
                                                     "%4; so it cannot hold %2."),
                               CellName(C), Num(D), PlacedText(Tr.Placed), Tr.Contradiction)};
        }
    // Past this point no trial has run into a contradiction, so every End compared below comes
    // from singles that finished properly.
    if (Best)
        return Best;
    // Every digit of a square leads to the same placement.
    for (int C = 0; C < 81; ++C) {
        const std::vector<int> Ds = Digits(CandOf(G, C));
        if (Ds.size() < 2)
            continue;
        std::vector<Trial> Trials;
        // One of these digits must be right, so a value that all the trials give to another square
        // is right too. If a square with 3 and 8 leads to a 5 in the same place either way, that 5
        // can be placed.
        for (const int D : Ds)
            Trials.push_back(Try(G, C, D));
        for (int X = 0; X < 81; ++X) {
            if (X == C || G.Value[static_cast<std::size_t>(X)] != 0)
                continue;
            // The first trial proposes the value and the others must agree. Zero means that the
            // first trial left the square open, which proves nothing.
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

// Every technique but uniqueness and forcing.
std::optional<Step> Basic(const Grid& G) {
    // The order decides which step is told when several are possible, and so the hardest technique
    // that Solve reports. A technique further down may count on the earlier ones having failed, as
    // several of them skip cases that those cover.
    if (auto S = NakedSingle(G))
        return S;
    if (auto S = HiddenSingle(G))
        return S;
    if (auto S = LockedCandidates(G))
        return S;
    // Both kinds of pair come before any triple, and triples before quads. Fish wait until all
    // subsets have failed.
    for (int Size = 2; Size <= 4; ++Size) {
        if (auto S = NakedSubset(G, Size))
            return S;
        if (auto S = HiddenSubset(G, Size))
            return S;
    }
    for (int Size = 2; Size <= 4; ++Size)
        if (auto S = Fish(G, Size))
            return S;
    return std::nullopt;
}

std::optional<Step> Chains(const Grid& G) {
    // These six take only the grid, so they fit into one list of function pointers, tried from
    // left to right until one gives a step.
    for (const auto& Find : {XYWing, XYZWing, WWing, SimpleColouring, XChain, XYChain})
        if (auto S = Find(G))
            return S;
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
                // At depth 1 each trial runs on plain singles. Above that the trial strikes digits
                // by trials of its own one level less deep, so the work grows steeply with Depth.
                const bool Sound = Depth <= 1 ? QuickSingles(Trial, Ignored)
                                              : StrikingSingles(Trial, Ignored, Depth - 1);
                if (!Sound) {
                    // If the last digit of a square goes this way its mask is empty, and
                    // QuickSingles returns false at the start of the next round. A contradiction
                    // is therefore not missed here.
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
    // Squares with few digits are tried first, and the stable sort keeps board order among equals,
    // so the same grid leads to the same step.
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
            // A trial that stays sound proves nothing, as its digit may be right or wrong. Only a
            // contradiction lets the digit be struck.
            if (StrikingSingles(Trial, Placed, Depth))
                continue;
            std::vector<int> Cause{C};
            for (const Candidate& P : Placed)
                Cause.push_back(P.Cell);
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
                               CellName(C), Num(D), PlacedText(Placed))};
        }
    return std::nullopt;
}

// Forcing with ever stronger propagation: singles, then trials inside the trial.
std::optional<Step> DeepForcing(const Grid& G) {
    if (auto S = Forcing(G))
        return S;
    // A deeper level is tried only when the one before has struck nothing anywhere on the grid. If
    // depth 3 fails as well, there is no step to give.
    for (int Depth = 1; Depth <= 3; ++Depth)
        if (auto S = NestedForcing(G, Depth))
            return S;
    return std::nullopt;
}

} // namespace

std::string_view Name(Technique Kind) {
    // Indexed by the value of Technique, so the entries must stay in the order of its enumerators.
    // The same goes for Titles below, and a new technique needs its entry at the same place in
    // both.
    static constexpr std::string_view Names[] = {
        "naked-single",     "hidden-single", "locked-candidates",
        "naked-pair",       "hidden-pair",   "naked-triple",
        "hidden-triple",    "naked-quad",    "hidden-quad",
        "x-wing",           "swordfish",     "jellyfish",
        "xy-wing",          "xyz-wing",      "w-wing",
        "simple-colouring", "x-chain",       "xy-chain",
        "unique-rectangle", "forcing-chain"};
    return Names[static_cast<int>(Kind)];
}

const char* Title(Technique Kind) {
    static const char* const Titles[] = {VINTREL_TEXT("steps", "Naked single"),
                                         VINTREL_TEXT("steps", "Hidden single"),
                                         VINTREL_TEXT("steps", "Locked candidates"),
                                         VINTREL_TEXT("steps", "Naked pair"),
                                         VINTREL_TEXT("steps", "Hidden pair"),
                                         VINTREL_TEXT("steps", "Naked triple"),
                                         VINTREL_TEXT("steps", "Hidden triple"),
                                         VINTREL_TEXT("steps", "Naked quad"),
                                         VINTREL_TEXT("steps", "Hidden quad"),
                                         VINTREL_TEXT("steps", "X-Wing"),
                                         VINTREL_TEXT("steps", "Swordfish"),
                                         VINTREL_TEXT("steps", "Jellyfish"),
                                         VINTREL_TEXT("steps", "XY-Wing"),
                                         VINTREL_TEXT("steps", "XYZ-Wing"),
                                         VINTREL_TEXT("steps", "W-Wing"),
                                         VINTREL_TEXT("steps", "Simple colouring"),
                                         VINTREL_TEXT("steps", "X-chain"),
                                         VINTREL_TEXT("steps", "XY-chain"),
                                         VINTREL_TEXT("steps", "Unique rectangle"),
                                         VINTREL_TEXT("steps", "Forcing chain")};
    return Titles[static_cast<int>(Kind)];
}

Grid Grid::From(const board::Grid& Shown) {
    Grid G;
    // All squares must start with nine candidates before the first digit is placed, since placing
    // strikes from its peers. Filling afterwards would undo those strikes. A 0 in Shown leaves its
    // square open.
    G.Cand.fill(All);
    for (int C = 0; C < 81; ++C)
        if (const int D = Shown[static_cast<std::size_t>(C)]; D != 0)
            G.Place(C, D);
    return G;
}

Grid Grid::From(const board::Board& B) {
    return From(board::Shown(B));
}

// Placing 5 in square 40 leaves that square the mask 16 and takes 16 from its 20 peers. The square
// is not its own peer, so its own bit stays. Nothing is checked here: an earlier value is
// overwritten and Digit need not have been a candidate.
void Grid::Place(int Cell, int Digit) {
    Value[static_cast<std::size_t>(Cell)] = static_cast<std::uint8_t>(Digit);
    Cand[static_cast<std::size_t>(Cell)] = Bit(Digit);
    for (const int P : T().Peers[static_cast<std::size_t>(Cell)])
        Cand[static_cast<std::size_t>(P)] &= static_cast<Mask>(~Bit(Digit));
}

void Grid::Apply(const Step& S) {
    for (const Candidate& E : S.Eliminations)
        Cand[static_cast<std::size_t>(E.Cell)] &= static_cast<Mask>(~Bit(E.Digit));
    // A square that is already filled keeps its value, so a step applied late does not overwrite
    // it. Eliminations only ever take candidates away, and striking one that is gone already
    // changes nothing.
    for (const Candidate& P : S.Placements)
        if (Value[static_cast<std::size_t>(P.Cell)] == 0)
            Place(P.Cell, P.Digit);
}

bool Grid::Solved() const {
    // Asks only whether each square has a value, not whether the values agree with each other.
    return std::all_of(Value.begin(), Value.end(), [](std::uint8_t V) { return V != 0; });
}

// Only the digits are handed out. Candidates struck by earlier steps are not part of it, so a grid
// made again with From would have them back.
board::Grid Grid::Values() const {
    board::Grid Out{};
    for (std::size_t C = 0; C < 81; ++C)
        Out[C] = Value[C];
    return Out;
}

std::optional<Step> Next(const Grid& G, bool Unique) {
    // No step comes back for a full grid, for one in contradiction, or when all techniques fail.
    // The caller asks Solved to tell the first from the others. The test for contradictions comes
    // first so that the techniques start from a grid where each open square has a candidate.
    if (G.Solved() || !Dead(G).Empty())
        return std::nullopt;
    if (auto S = Basic(G))
        return S;
    if (auto S = Chains(G))
        return S;
    // Without the promise of a single solution this technique could strike a right digit, so it is
    // left out and the forcing chains take its place.
    if (Unique)
        if (auto S = UniqueRectangle(G))
            return S;
    return DeepForcing(G);
}

Path Solve(Grid G, bool Unique) {
    Path Out;
    // Each step fills an open square or strikes a candidate that was still there, so the grid gets
    // smaller every round and the loop ends. G is a copy, and the caller's grid does not change.
    while (const std::optional<Step> S = Next(G, Unique)) {
        // Techniques are compared by the order of their enumerators, so that order also ranks them
        // by difficulty.
        Out.Hardest = std::max(Out.Hardest, S->Kind);
        G.Apply(*S);
        Out.Steps.push_back(*S);
    }
    // False when the loop ended with squares still open. The steps found until then are in the
    // path all the same.
    Out.Solved = G.Solved();
    return Out;
}

std::string Results(const Step& S) {
    std::string Out;
    // Writes one result in short form, counted from 1: square 40 with digit 7 gives r5c5=7 as a
    // placement and r5c5-7 as an elimination. Results are parted by one space, with placements
    // first, and a step without either gives an empty string.
    auto Add = [&](const Candidate& C, char Sign) {
        if (!Out.empty())
            Out += ' ';
        Out += 'r' + Num(RowOf(C.Cell) + 1) + 'c' + Num(ColumnOf(C.Cell) + 1) + Sign + Num(C.Digit);
    };
    for (const Candidate& P : S.Placements)
        Add(P, '=');
    for (const Candidate& E : S.Eliminations)
        Add(E, '-');
    return Out;
}

} // namespace steps
