// SPDX-License-Identifier: GPL-3.0-or-later
#include "PuzzleText.h"

namespace board {
namespace {

// The bytes of the UTF-8 character that starts at Text[At], so a message can quote it whole.
std::size_t CharacterLength(std::string_view Text, std::size_t At) {
    const auto Lead = static_cast<unsigned char>(Text[At]);
    std::size_t Length = Lead < 0x80    ? 1
                         : Lead >= 0xF0 ? 4
                         : Lead >= 0xE0 ? 3
                         : Lead >= 0xC0 ? 2
                                        : 1;
    std::size_t Have = 1;
    while (Have < Length && At + Have < Text.size() &&
           (static_cast<unsigned char>(Text[At + Have]) & 0xC0) == 0x80)
        ++Have;
    return Have;
}

// The character as a message quotes it: itself, or its code where it would not show.
std::string Quoted(std::string_view Character) {
    const auto Lead = static_cast<unsigned char>(Character[0]);
    static const char* const Hex = "0123456789ABCDEF";
    if (Lead < 0x20 || Lead == 0x7F)
        return std::string("U+00") + Hex[Lead >> 4] + Hex[Lead & 15];
    if (Lead >= 0x80 && (Character.size() == 1 || Lead >= 0xF8))
        return std::string("byte 0x") + Hex[Lead >> 4] + Hex[Lead & 15];
    return std::string(Character);
}

// One sentence a block, so that a translation can agree with the block's name.
constexpr std::array<const char*, 9> BlockHoldsTwice{
    VINTREL_TEXT("board", "The top-left block holds two %1s."),
    VINTREL_TEXT("board", "The top block holds two %1s."),
    VINTREL_TEXT("board", "The top-right block holds two %1s."),
    VINTREL_TEXT("board", "The left block holds two %1s."),
    VINTREL_TEXT("board", "The centre block holds two %1s."),
    VINTREL_TEXT("board", "The right block holds two %1s."),
    VINTREL_TEXT("board", "The bottom-left block holds two %1s."),
    VINTREL_TEXT("board", "The bottom block holds two %1s."),
    VINTREL_TEXT("board", "The bottom-right block holds two %1s.")};

} // namespace

const char* const TooLong =
    VINTREL_TEXT("board", "The text is longer than 64 KiB; a puzzle is far shorter.");

PuzzleRead ReadPuzzle(std::string_view Text) {
    if (Text.size() > MaxTextSize)
        return {std::nullopt, Message(TooLong)};
    if (Text.substr(0, 3) == "\xEF\xBB\xBF") // a byte order mark some editors write
        Text.remove_prefix(3);

    Grid Puzzle{};
    int Count = 0;
    int Line = 1;
    int Column = 0; // characters, not bytes, so the place matches what an editor shows
    bool LineStart = true;
    bool Comment = false;
    for (std::size_t I = 0; I < Text.size();) {
        const char C = Text[I];
        // A line ends at '\n', "\r\n" or a lone '\r' (old Macintosh text).
        if (C == '\n' || (C == '\r' && (I + 1 == Text.size() || Text[I + 1] != '\n'))) {
            ++Line;
            Column = 0;
            LineStart = true;
            Comment = false;
            ++I;
            continue;
        }
        ++Column;
        if (LineStart && C == '#')
            Comment = true;
        LineStart = false;
        const std::size_t Length = CharacterLength(Text, I);
        if (!Comment) {
            if (C >= '1' && C <= '9') {
                if (Count < SquareCount)
                    Puzzle[static_cast<std::size_t>(Count)] = C - '0';
                ++Count;
            } else if (C == '.' || C == '0' || C == '_') {
                ++Count;
            } else if (C != ' ' && C != '\t' && C != '\r' && C != '\f' && C != '\v' && C != '|' &&
                       C != '-' && C != '+') {
                return {std::nullopt,
                        Message(VINTREL_TEXT("board", "Line %1, column %2: '%3' is neither a "
                                                      "digit nor an empty square."),
                                std::to_string(Line), std::to_string(Column),
                                Quoted(Text.substr(I, Length)))};
            }
        }
        I += Length;
    }
    if (Count != SquareCount)
        return {std::nullopt,
                Count == 1
                    ? Message(VINTREL_TEXT("board", "The text holds 1 square; a puzzle has 81."))
                    : Message(VINTREL_TEXT("board", "The text holds %1 squares; a puzzle has 81."),
                              std::to_string(Count))};
    if (Message Broken = RuleBroken(Puzzle); !Broken.Empty())
        return {std::nullopt, std::move(Broken)};
    return {Puzzle, {}};
}

std::string WritePuzzle(const Grid& Puzzle) {
    std::string Line(SquareCount, '.');
    for (int I = 0; I < SquareCount; ++I)
        if (const int D = Puzzle[static_cast<std::size_t>(I)]; D != 0)
            Line[static_cast<std::size_t>(I)] = static_cast<char>('0' + D);
    return Line;
}

Message RuleBroken(const Grid& Puzzle) {
    // Rows first, then columns, then blocks: the first unit found is the one named.
    for (int Kind = 0; Kind < 3; ++Kind)
        for (int Unit = 1; Unit <= 9; ++Unit) {
            unsigned Seen = 0;
            for (int K = 1; K <= 9; ++K) {
                const int Row = Kind == 0   ? Unit
                                : Kind == 1 ? K
                                            : (Unit - 1) / 3 * 3 + (K - 1) / 3 + 1;
                const int Col = Kind == 0   ? K
                                : Kind == 1 ? Unit
                                            : (Unit - 1) % 3 * 3 + (K - 1) % 3 + 1;
                const int D = Puzzle[static_cast<std::size_t>(ReadingIndex(Row, Col))];
                if (D == 0)
                    continue;
                if ((Seen >> D & 1U) != 0) {
                    const std::string Digit = std::to_string(D);
                    if (Kind == 0)
                        return Message(VINTREL_TEXT("board", "Row %1 holds two %2s."),
                                       std::to_string(Unit), Digit);
                    if (Kind == 1)
                        return Message(VINTREL_TEXT("board", "Column %1 holds two %2s."),
                                       std::to_string(Unit), Digit);
                    return Message(BlockHoldsTwice[static_cast<std::size_t>(Unit - 1)], Digit);
                }
                Seen |= 1U << D;
            }
        }
    return {};
}

Grid Shown(const Board& B) {
    Grid G{};
    for (int I = 0; I < SquareCount; ++I) {
        const Square Where = SquareOf(I);
        const std::string Caption = B.Main(Where).Caption;
        if (Caption.size() == 1 && Caption[0] >= '1' && Caption[0] <= '9')
            G[static_cast<std::size_t>(ReadingIndex(GridRow(Where), GridColumn(Where)))] =
                Caption[0] - '0';
    }
    return G;
}

Grid PrintedPuzzle(const Board& B) {
    Grid G{};
    const int Last = B.IsSet() ? B.GridCount() : B.EntryCount();
    for (int K = 1; K <= Last; ++K) {
        const Entry& E = B.EntryAt(K);
        G[static_cast<std::size_t>(ReadingIndex(GridRow(E.Where), GridColumn(E.Where)))] = E.Digit;
    }
    return G;
}

Board FromPuzzle(const Grid& Puzzle) {
    Board B;
    for (int I = 0; I < SquareCount; ++I)
        if (const int D = Puzzle[static_cast<std::size_t>(I)]; D != 0)
            B.Enter(SquareAt(I / 9 + 1, I % 9 + 1), D);
    B.SetGrid();
    return B;
}

std::optional<Square> NeededButStruck(const Board& B, const Grid& Solution) {
    for (int Row = 1; Row <= 9; ++Row)
        for (int Column = 1; Column <= 9; ++Column) {
            const Square Where = SquareAt(Row, Column);
            const int Needed = Solution[static_cast<std::size_t>(ReadingIndex(Row, Column))];
            if (Needed != 0 && B.IsStruck(Where, Needed))
                return Where;
        }
    return std::nullopt;
}

} // namespace board
