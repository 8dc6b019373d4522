// SPDX-License-Identifier: GPL-3.0-or-later
// vintrel --steps FILE: the path of steps from a board to the solved grid, without a window.
#include "pSteps.h"

#include "SaveFormat.h"
#include "Solver.h"
#include "Steps.h"
#include "Storage.h"

#include <QFile>
#include <cstdio>

int PrintSteps(const QString& File) {
    const QString Shown = File == QLatin1String("-") ? QStringLiteral("standard input") : File;
    auto Refuse = [&](int Status, const QString& Why) {
        std::fprintf(stderr, "vintrel: %s: %s\n", qPrintable(Shown), qPrintable(Why));
        return Status;
    };
    QString Text;
    if (File == QLatin1String("-")) {
        QFile In;
        if (!In.open(stdin, QIODevice::ReadOnly))
            return Refuse(1, In.errorString());
        // A pipe hands its bytes over in pieces; one byte over the limit is enough for the
        // reader to refuse the text.
        const auto Limit = static_cast<qint64>(board::MaxTextSize) + 1;
        QByteArray Bytes;
        while (Bytes.size() < Limit) {
            const QByteArray Piece = In.read(Limit - Bytes.size());
            if (Piece.isEmpty())
                break;
            Bytes += Piece;
        }
        Text = QString::fromUtf8(Bytes);
    } else {
        const storage::TextRead Read = storage::ReadText(File);
        if (!Read.Ok)
            return Refuse(1, Read.Error);
        Text = Read.Text;
    }
    const board::BoardRead Board = board::ReadBoard(Text.toStdString());
    if (!Board.Read)
        return Refuse(1, QString::fromStdString(Board.Error.Text()));
    const board::Solution Solved = board::Solve(board::Shown(*Board.Read));
    if (Solved.Count == 0)
        return Refuse(3, QStringLiteral("the board has no solution"));
    if (Solved.Count > 1)
        return Refuse(3, QStringLiteral("the board has more than one solution"));
    const steps::Path Path = steps::Solve(steps::Grid::From(*Board.Read), true);
    for (const steps::Step& S : Path.Steps)
        std::printf("%s\t%s\t%s\n", std::string(steps::Name(S.Kind)).c_str(),
                    steps::Results(S).c_str(), S.Sentence.Text().c_str());
    std::fflush(stdout);
    if (!Path.Solved)
        return Refuse(4, QStringLiteral("no further step was found"));
    return 0;
}
