// SPDX-License-Identifier: GPL-3.0-or-later
// Whole user actions on the offscreen window: the event, the handler, the drawing of the labels
// and one synchronous repaint of both grids.
#include "BoardText.h"
#include "CustomLabel.h"
#include "PuzzleText.h"
#include "Solver.h"
#include "SpinEdit.h"
#include "Storage.h"
#include "uSudoku.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

constexpr const char* Solution = boardtext::SampleSolution;

TfSudoku* Window = nullptr;

void Repaint() {
    Window->findChild<QWidget*>(QStringLiteral("Panel1"))->repaint();
    Window->findChild<QWidget*>(QStringLiteral("Panel2"))->repaint();
}

void Press(const char* Button) {
    QTest::mouseClick(Window->findChild<QPushButton*>(QString::fromLatin1(Button)), Qt::LeftButton);
}

// Fills the board with the first Count digits of the solution through real clicks.
void Fill(int Count) {
    Press("bbReset");
    const auto Placements = boardtext::Parse(Solution);
    auto* Box = Window->findChild<TSpinEdit*>(QStringLiteral("SpinEdit1"));
    for (int K = 0; K < Count; ++K) {
        Box->SetText(QString::number(Placements[K].Digit));
        QTest::mouseClick(Window->MainLabels[board::Index(Placements[K].Where)], Qt::LeftButton);
    }
    Repaint();
}

const storage::KeptBoard* Kept = nullptr;

// A click that enters the 31st digit, drawn and repainted; Undo puts it back untimed. With the
// kept board, the click also writes it at once.
void ClickMidGame(benchmark::State& State) {
    Window->SetKeptBoard(State.range(0) != 0 ? Kept : nullptr);
    Fill(30);
    const auto Next = boardtext::Parse(Solution)[30];
    auto* Box = Window->findChild<TSpinEdit*>(QStringLiteral("SpinEdit1"));
    for (auto _ : State) {
        Box->SetText(QString::number(Next.Digit));
        QTest::mouseClick(Window->MainLabels[board::Index(Next.Where)], Qt::LeftButton);
        Repaint();
        State.PauseTiming();
        Press("bbUndo");
        Repaint();
        State.ResumeTiming();
    }
}
BENCHMARK(ClickMidGame)->Unit(benchmark::kMicrosecond)->ArgName("kept")->Arg(0)->Arg(1);

// Pasting a 30-given puzzle on an empty board until both grids are drawn.
void PastePuzzle(benchmark::State& State) {
    Window->SetKeptBoard(Kept);
    const QString Puzzle = QString::fromLatin1(boardtext::SamplePuzzle);
    for (auto _ : State) {
        State.PauseTiming();
        Press("bbReset");
        Repaint();
        State.ResumeTiming();
        Window->PasteText(Puzzle);
        Repaint();
    }
}
BENCHMARK(PastePuzzle)->Unit(benchmark::kMicrosecond);

// A click on an expert puzzle, with and without the Next Step window open, and on one of the
// hardest with it open: open, the window follows the board (Check, the steps to the next
// placement; the rating goes to a pool thread).
void ClickWithNextStep(benchmark::State& State) {
    Window->SetKeptBoard(nullptr);
    Press("bbReset");
    const std::string Puzzle =
        boardtext::PuzzleSet(State.range(0) == 2 ? "hardest.txt" : "qqwing-expert.txt").front();
    Window->PasteText(QString::fromStdString(Puzzle));
    if (State.range(0) != 0)
        Window->NextStepClick();
    const board::Solution Answer = board::Solve(*board::ReadPuzzle(Puzzle).Puzzle);
    const int Cell = static_cast<int>(Puzzle.find('.'));
    const board::Square Where = board::SquareAt(Cell / 9 + 1, Cell % 9 + 1);
    auto* Box = Window->findChild<TSpinEdit*>(QStringLiteral("SpinEdit1"));
    for (auto _ : State) {
        Box->SetText(QString::number(Answer.Solved[static_cast<std::size_t>(Cell)]));
        QTest::mouseClick(Window->MainLabels[board::Index(Where)], Qt::LeftButton);
        Repaint();
        State.PauseTiming();
        Press("bbUndo");
        Repaint();
        State.ResumeTiming();
    }
    if (auto* Steps = Window->findChild<QDialog*>(QStringLiteral("fNextStep")))
        Steps->close();
}
BENCHMARK(ClickWithNextStep)
    ->Unit(benchmark::kMicrosecond)
    ->ArgName("open")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2);

// Check on each of the hardest puzzles of the sets, without its box.
void CheckHardest(benchmark::State& State) {
    Window->SetKeptBoard(nullptr);
    Press("bbReset");
    const auto Hardest = boardtext::PuzzleSet("hardest.txt");
    Window->PasteText(QString::fromStdString(Hardest.at(static_cast<std::size_t>(State.range(0)))));
    for (auto _ : State)
        benchmark::DoNotOptimize(Window->Check());
}
BENCHMARK(CheckHardest)->Unit(benchmark::kMicrosecond)->DenseRange(0, 2);

// Undo with 80 entries on the board: 79 replays, every label drawn, both grids repainted.
void WorstUndoClick(benchmark::State& State) {
    Fill(79);
    const auto Last = boardtext::Parse(Solution)[79];
    auto* Box = Window->findChild<TSpinEdit*>(QStringLiteral("SpinEdit1"));
    for (auto _ : State) {
        State.PauseTiming();
        Box->SetText(QString::number(Last.Digit));
        QTest::mouseClick(Window->MainLabels[board::Index(Last.Where)], Qt::LeftButton);
        Repaint();
        State.ResumeTiming();
        Press("bbUndo");
        Repaint();
    }
}
BENCHMARK(WorstUndoClick)->Unit(benchmark::kMicrosecond);

// Clear Sudoku from a full board: the whole screen set-up.
void ClearClick(benchmark::State& State) {
    for (auto _ : State) {
        State.PauseTiming();
        Fill(40);
        State.ResumeTiming();
        Press("bbReset");
        Repaint();
    }
}
BENCHMARK(ClearClick)->Unit(benchmark::kMicrosecond)->Iterations(50);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication Application(argc, argv);
    QTemporaryDir Folder;
    const storage::KeptBoard KeptHere(Folder.filePath(QStringLiteral("board.sdk")));
    Kept = &KeptHere;
    TfSudoku Sudoku;
    Window = &Sudoku;
    Sudoku.show();
    if (!QTest::qWaitForWindowExposed(&Sudoku))
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
