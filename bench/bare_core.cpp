// SPDX-License-Identifier: GPL-3.0-or-later
// The least a Qt Core command can do: read standard input and print a line. What a command-line
// job of Vintrel costs is measured against it (cli_start.sh).
#include <QCoreApplication>
#include <QFile>
#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication::setApplicationName(QStringLiteral("bare"));
    QFile In;
    if (!In.open(stdin, QIODevice::ReadOnly))
        return 1;
    const QByteArray Text = In.readAll();
    std::printf("%d\n", int(Text.size()));
    (void)argc;
    (void)argv;
    return 0;
}
