// Whole user actions on the offscreen window: the event, the handler, the drawing of the labels
// and one synchronous repaint of both grids.
#include "BoardText.h"
#include "CustomLabel.h"
#include "SpinEdit.h"
#include "uSudoku.h"

#include <QApplication>
#include <QPushButton>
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

// A click that enters the 31st digit, drawn and repainted; Undo puts it back untimed.
void ClickMidGame(benchmark::State& State) {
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
BENCHMARK(ClickMidGame)->Unit(benchmark::kMicrosecond);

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
