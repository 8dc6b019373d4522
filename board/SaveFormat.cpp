// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveFormat.h"

#include "PuzzleText.h"

namespace board {
namespace {

std::string_view TrimmedLine(std::string_view Line) {
    while (!Line.empty() && (Line.back() == '\r' || Line.back() == ' ' || Line.back() == '\t'))
        Line.remove_suffix(1);
    while (!Line.empty() && (Line.front() == ' ' || Line.front() == '\t'))
        Line.remove_prefix(1);
    return Line;
}

// "# entry r4c7 3" (or "# redo r4c7 3" with that Prefix) read into row, column and digit, each
// 1..9; nullopt for anything else.
std::optional<std::array<int, 3>> EntryLine(std::string_view Line,
                                            std::string_view Prefix = "# entry r") {
    if (Line.size() != Prefix.size() + 5 || Line.substr(0, Prefix.size()) != Prefix)
        return std::nullopt;
    const std::string_view Rest = Line.substr(Prefix.size());
    auto Digit = [](char C) { return C >= '1' && C <= '9' ? C - '0' : 0; };
    const int Row = Digit(Rest[0]);
    const int Column = Digit(Rest[2]);
    const int Value = Digit(Rest[4]);
    if (Rest[1] != 'c' || Rest[3] != ' ' || Row == 0 || Column == 0 || Value == 0)
        return std::nullopt;
    return std::array<int, 3>{Row, Column, Value};
}

void WriteEntry(std::string& Text, const char* Kind, const Entry& E) {
    Text += Kind;
    Text += " r";
    Text += static_cast<char>('0' + GridRow(E.Where));
    Text += 'c';
    Text += static_cast<char>('0' + GridColumn(E.Where));
    Text += ' ';
    Text += static_cast<char>('0' + E.Digit);
    Text += '\n';
}

// Why the entry of line At cannot be made on the board; empty when it can.
Message Unplaceable(const Board& B, const Entry& E, const std::string& At) {
    const std::string Row = std::to_string(GridRow(E.Where));
    const std::string Column = std::to_string(GridColumn(E.Where));
    if (B.EntryOf(E.Where) != 0)
        return Message(VINTREL_TEXT("board", "Line %1: row %2, column %3 is filled twice."), At,
                       Row, Column);
    if (!B.IsPossible(E.Where, E.Digit))
        return Message(VINTREL_TEXT("board", "Line %1: %2 is already struck at row %3, column %4."),
                       At, std::to_string(E.Digit), Row, Column);
    return {};
}

} // namespace

std::string WriteBoard(const Board& B) {
    std::string Text(SaveHeader);
    Text += "\n# The next line is the printed puzzle. Below it: every entry in the order it was "
            "made,\n# as row, column and digit; \"set\" stands where Set Sudoku was pressed.\n";
    Text += WritePuzzle(PrintedPuzzle(B));
    Text += '\n';
    if (B.IsSet() && B.GridCount() == 0)
        Text += "# set\n";
    for (int K = 1; K <= B.EntryCount(); ++K) {
        WriteEntry(Text, "# entry", B.EntryAt(K));
        if (B.IsSet() && K == B.GridCount())
            Text += "# set\n";
    }
    if (B.RedoSetsGrid())
        Text += "# redo set\n";
    for (const Entry& E : B.RedoList())
        WriteEntry(Text, "# redo", E);
    return Text;
}

BoardRead ReadBoard(std::string_view Text) {
    if (Text.size() > MaxTextSize)
        return {std::nullopt, Message(TooLong)};
    const std::size_t FirstEnd = Text.find('\n');
    if (TrimmedLine(Text.substr(0, FirstEnd)) != SaveHeader) {
        PuzzleRead Puzzle = ReadPuzzle(Text);
        if (!Puzzle.Puzzle)
            return {std::nullopt, std::move(Puzzle.Error)};
        return {FromPuzzle(*Puzzle.Puzzle), {}};
    }

    Board B;
    std::optional<Grid> Printed;
    int PuzzleLine = 0;
    int Number = 0;
    std::vector<std::pair<int, Entry>> Redo; // with their line numbers
    bool RedoSets = false;
    for (std::size_t Start = 0; Start <= Text.size();) {
        std::size_t End = Text.find('\n', Start);
        if (End == std::string_view::npos)
            End = Text.size();
        const std::string_view Line = TrimmedLine(Text.substr(Start, End - Start));
        Start = End + 1;
        ++Number;
        if (Line.empty())
            continue;
        const std::string At = std::to_string(Number);
        if (Line.front() != '#') {
            if (Printed)
                return {std::nullopt,
                        Message(VINTREL_TEXT("board", "Line %1: only comment lines may follow "
                                                      "the puzzle line."),
                                At)};
            PuzzleRead Puzzle = ReadPuzzle(Line);
            if (!Puzzle.Puzzle)
                return {std::nullopt,
                        Message(VINTREL_TEXT("board",
                                             "Line %1: the puzzle line does not hold a puzzle."),
                                At)};
            Printed = Puzzle.Puzzle;
            PuzzleLine = Number;
            continue;
        }
        if (Line == "# set") {
            if (B.IsSet())
                return {
                    std::nullopt,
                    Message(VINTREL_TEXT("board", "Line %1: the board is set a second time."), At)};
            B.SetGrid();
            continue;
        }
        if (Line == "# redo set") {
            RedoSets = true;
            continue;
        }
        if (const auto R = EntryLine(Line, "# redo r")) {
            Redo.push_back({Number, {SquareAt((*R)[0], (*R)[1]), (*R)[2]}});
            continue;
        }
        if (Line.substr(0, 8) != "# entry " && Line != "# entry")
            continue; // a comment
        const std::optional<std::array<int, 3>> E = EntryLine(Line);
        if (!E)
            return {std::nullopt,
                    Message(VINTREL_TEXT("board", "Line %1: '%2' is not an entry; an entry reads "
                                                  "like 'entry r4c7 3' (row, column and digit "
                                                  "from 1 to 9)."),
                            At, std::string(Line.substr(2)))};
        const Entry Read{SquareAt((*E)[0], (*E)[1]), (*E)[2]};
        if (const Message Bad = Unplaceable(B, Read, At); !Bad.Empty())
            return {std::nullopt, Bad};
        B.Enter(Read.Where, Read.Digit);
    }
    if (!Printed)
        return {std::nullopt, Message(VINTREL_TEXT("board", "The text holds no puzzle line."))};
    if (*Printed != PrintedPuzzle(B))
        return {
            std::nullopt,
            Message(VINTREL_TEXT("board",
                                 "Line %1: the puzzle line does not match the entries below it."),
                    std::to_string(PuzzleLine))};
    // What Undo had taken back: Redo must be able to enter it again, in order.
    Board Trial = B;
    std::vector<Entry> Next;
    for (const auto& [Line, E] : Redo) {
        if (const Message Bad = Unplaceable(Trial, E, std::to_string(Line)); !Bad.Empty())
            return {std::nullopt, Bad};
        Trial.Enter(E.Where, E.Digit);
        Next.push_back(E);
    }
    B.KeepForRedo(Next, RedoSets && B.EntryCount() == 0);
    return {B, {}};
}

} // namespace board
