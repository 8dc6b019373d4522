// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardText.h"

#include <bit>
#include <fstream>
#include <set>
#include <sstream>

namespace boardtext {
namespace {

// Turns puzzle text into board entries and boards into text, and checks or compares boards through
// their own queries. What Parse reads feeds EnterPuzzle, while Edited replays one board's history
// into a fresh board and Replayed is its case without a change. InvariantViolation and Difference
// stop at the first problem and return it as a phrase, so an empty string means that none was
// found.
std::string Name(board::Square S) {
    std::ostringstream Out;
    Out << '(' << S.BlockCol << ", " << S.BlockRow << ", " << S.Cell << ')';
    return Out.str();
}

// An empty caption counts as blank too, since the search finds nothing in it either.
bool ShowsNothing(const std::string& Caption) {
    return Caption.find_first_not_of(' ') == std::string::npos;
}

} // namespace

std::vector<Placement> Parse(std::string_view Puzzle) {
    std::vector<Placement> Placements;
    int Position = 0;
    for (const char C : Puzzle) {
        if (C == ' ' || C == '\n' || C == '|')
            continue;
        // Position counts cells from 0: the 41st cell has Position 40, which gives row 40 / 9 + 1
        // = 5 and column 40 % 9 + 1 = 5.
        if (C >= '1' && C <= '9')
            Placements.push_back({board::SquareAt(Position / 9 + 1, Position % 9 + 1), C - '0'});
        // Empty cells advance the position as digits do, so '.' and '0' both hold a place.
        ++Position;
    }
    return Placements;
}

int EnterPuzzle(board::Board& Board, std::string_view Puzzle) {
    int Refused = 0;
    // A refused digit does not stop the loop; the later ones are still tried.
    for (const Placement& P : Parse(Puzzle))
        Refused += Board.Enter(P.Where, P.Digit) ? 0 : 1;
    return Refused;
}

std::string Describe(const board::Board& Board) {
    std::ostringstream Out;
    for (int Row = 1; Row <= 9; ++Row) {
        for (int Col = 1; Col <= 9; ++Col) {
            const std::string Caption = Board.Main(board::SquareAt(Row, Col)).Caption;
            Out << (ShowsNothing(Caption) ? "." : Caption);
        }
        for (int Col = 1; Col <= 9; ++Col) {
            const board::PlanLook Plan = Board.Plan(board::SquareAt(Row, Col));
            std::string Shown = Plan.Large ? "[ " + Plan.Caption + " ]" : Plan.Caption;
            // Pads every caption to 18 characters so that the columns line up; a longer one would
            // be cut.
            Shown.resize(18, ' ');
            Out << " |" << Shown << (Plan.Bold ? '*' : ' ');
        }
        Out << '\n';
    }
    Out << "entries " << Board.EntryCount() << ", grid " << Board.GridCount()
        << (Board.IsSet() ? ", set" : ", not set") << '\n';
    return Out.str();
}

std::string InvariantViolation(const board::Board& Board) {
    const int Count = Board.EntryCount();
    if (Count < 0 || Count > board::SquareCount)
        return "entry count out of range";
    if (Board.GridCount() < 0 || Board.GridCount() > Count)
        return "grid count outside 0..entry count";
    if (!Board.IsSet() && Board.GridCount() != 0)
        return "grid count set while the puzzle is not";
    // Collects the filled squares by index; the loop over all squares then uses it to find digits
    // that no entry accounts for.
    std::set<int> Filled;
    for (int K = 1; K <= Count; ++K) {
        const board::Entry& E = Board.EntryAt(K);
        if (!Filled.insert(board::Index(E.Where)).second)
            return "entry " + std::to_string(K) + " fills " + Name(E.Where) + " twice";
        if (Board.Possible(E.Where) != 0)
            return "filled square " + Name(E.Where) + " still has candidates";
        if (Board.Main(E.Where).Caption != std::to_string(E.Digit))
            return "main square " + Name(E.Where) + " does not show entry " + std::to_string(K);
    }
    for (int I = 0; I < board::SquareCount; ++I) {
        const board::Square S = board::SquareOf(I);
        if (!Filled.count(I) && !ShowsNothing(Board.Main(S).Caption))
            return "main square " + Name(S) + " shows a digit without an entry";
        const board::PlanLook Plan = Board.Plan(S);
        const board::Candidates P = Board.Possible(S);
        if (Plan.Large != (std::popcount(P) == 1 && !Plan.Caption.empty()))
            return "plan square " + Name(S) + " large form does not follow its candidates";
        if (Plan.Large && !Plan.Bold)
            return "single candidate " + Name(S) + " is not marked";
        // No caption must go with no candidates. Bit 0 stands for digit 1, so a large square whose
        // only set bit is bit 4 must show '1' + 4 = '5'.
        if (Plan.Caption.empty()
                ? P != 0
                : (Plan.Large ? Plan.Caption != std::string(1, char('1' + std::countr_zero(P)))
                              : Plan.Caption != board::PlanCaption(P)))
            return "plan square " + Name(S) + " caption does not list its candidates";
        if (Plan.Bold != (Plan.FontColour == board::Colour::Red))
            return "plan square " + Name(S) + " is red without bold or bold without red";
    }
    return {};
}

// Only the length of the history is compared, not the order of its entries.
std::string Difference(const board::Board& A, const board::Board& B) {
    if (A.EntryCount() != B.EntryCount() || A.GridCount() != B.GridCount() ||
        A.IsSet() != B.IsSet())
        return "history or set state differs";
    for (int I = 0; I < board::SquareCount; ++I) {
        const board::Square S = board::SquareOf(I);
        const board::MainLook MA = A.Main(S);
        const board::MainLook MB = B.Main(S);
        const bool BothBlank = ShowsNothing(MA.Caption) && ShowsNothing(MB.Caption);
        if (!BothBlank && MA != MB)
            return "main square " + Name(S) + " differs";
        if (A.Possible(S) != B.Possible(S))
            return "candidates of " + Name(S) + " differ";
        if (!(A.Plan(S) == B.Plan(S)))
            return "plan square " + Name(S) + " differs";
    }
    return {};
}

board::Board Replayed(const board::Board& Board, int Count) {
    // Entries count from 1, so K = 0 matches none and nothing is changed.
    return Edited(Board, 0, 0, Count);
}

board::Board Edited(const board::Board& Board, int K, int Digit, int Count) {
    if (Count < 0)
        Count = Board.EntryCount();
    board::Board Fresh;
    for (int J = 1; J <= Count; ++J) {
        // With a grid count of 30 the mark is set just before entry 31, also when K was left out
        // earlier.
        if (Board.IsSet() && J - 1 == Board.GridCount())
            Fresh.SetGrid();
        const board::Entry& E = Board.EntryAt(J);
        if (J != K)
            Fresh.Enter(E.Where, E.Digit);
        else if (Digit != 0)
            Fresh.Enter(E.Where, Digit);
    }
    // The loop ends before it can set a mark that falls right after the last replayed entry. With
    // Count below the grid count, the mark is never set.
    if (Board.IsSet() && Count == Board.GridCount())
        Fresh.SetGrid();
    return Fresh;
}

} // namespace boardtext

namespace boardtext {

std::vector<std::string> PuzzleSet(const std::string& FileName) {
    std::ifstream In(std::string(VINTREL_PUZZLES) + "/" + FileName);
    std::vector<std::string> Puzzles;
    // A file that did not open fails the first read, which leaves the list empty.
    for (std::string Line; std::getline(In, Line);)
        if (!Line.empty() && Line.front() != '#')
            Puzzles.push_back(Line);
    return Puzzles;
}

} // namespace boardtext
