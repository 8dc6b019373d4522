// SPDX-License-Identifier: GPL-3.0-or-later
// A long session on a real display: cycles of 81 entries then 80 Undo clicks through real
// clicks, every action painted, the board kept after each. Prints the resident memory every
// Step cycles, so a leak shows as a figure that keeps rising.
//   long_session [cycles] [step]      (default 1000 cycles, a line every 100)
#include "BoardText.h"
#include "CustomLabel.h"
#include "SpinEdit.h"
#include "Storage.h"
#include "uSudoku.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

namespace {

long ResidentKiB() {
    QFile Status(QStringLiteral("/proc/self/status"));
    if (!Status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray Line = Status.readLine(); !Line.isEmpty(); Line = Status.readLine())
        if (Line.startsWith("VmRSS:"))
            return Line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    QApplication Application(argc, argv);
    const int Cycles = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int Step = argc > 2 ? std::atoi(argv[2]) : 100;
    QTemporaryDir Folder;
    const storage::KeptBoard Kept(Folder.filePath(QStringLiteral("board.sdk")));
    TfSudoku Window;
    Window.SetKeptBoard(&Kept);
    Window.show();
    if (!QTest::qWaitForWindowExposed(&Window))
        return 1;
    auto* Box = Window.findChild<TSpinEdit*>(QStringLiteral("SpinEdit1"));
    auto* Undo = Window.findChild<QPushButton*>(QStringLiteral("bbUndo"));
    const auto Placements = boardtext::Parse(boardtext::SampleSolution);
    std::printf("cycle rss_kib\n0 %ld\n", ResidentKiB());
    for (int Cycle = 1; Cycle <= Cycles; ++Cycle) {
        for (const boardtext::Placement& P : Placements) {
            Box->SetText(QString::number(P.Digit));
            QTest::mouseClick(Window.MainLabels[board::Index(P.Where)], Qt::LeftButton);
            QApplication::processEvents();
        }
        for (int K = 0; K < 80; ++K) {
            QTest::mouseClick(Undo, Qt::LeftButton);
            QApplication::processEvents();
        }
        if (Cycle % Step == 0) {
            std::printf("%d %ld\n", Cycle, ResidentKiB());
            std::fflush(stdout);
        }
    }
    return 0;
}
