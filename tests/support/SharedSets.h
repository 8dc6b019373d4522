// SPDX-License-Identifier: GPL-3.0-or-later
// The large published puzzle sets, compressed in the shared puzzle folder beside the checkout
// (VINTREL_SHARED_PUZZLES overrides where): read whole, or sampled.
#pragma once

#include <QProcess>
#include <QStringList>

namespace sharedsets {

// A set by its file name; empty when the folder or xz is not there.
inline QStringList SharedSet(const QString& Name) {
    const QString Folder = qEnvironmentVariableIsSet("VINTREL_SHARED_PUZZLES")
                               ? qEnvironmentVariable("VINTREL_SHARED_PUZZLES")
                               : QStringLiteral(VINTREL_SHARED_PUZZLES);
    QProcess Xz;
    Xz.start("xz", {"-dc", Folder + "/" + Name});
    if (!Xz.waitForFinished(60000) || Xz.exitStatus() != QProcess::NormalExit || Xz.exitCode() != 0)
        return {};
    return QString::fromLatin1(Xz.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

// Every Step-th puzzle of a set, the first included.
inline QStringList EveryNth(const QStringList& Set, int Step) {
    QStringList Sample;
    for (qsizetype K = 0; K < Set.size(); K += Step)
        Sample << Set[K];
    return Sample;
}

} // namespace sharedsets
