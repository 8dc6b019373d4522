// SPDX-License-Identifier: GPL-3.0-or-later
#include "Modules.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>

namespace storage {

QFunctionPointer ModuleEntry(const QString& Name, const char* Entry, QString& Error) {
    // The program's own folder; before there is an application object, as the system tells it.
    const QString Folder =
        (QCoreApplication::instance() != nullptr
             ? QCoreApplication::applicationDirPath()
             : QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath()) +
        QLatin1Char('/');
    const QStringList Places = {Folder + Name, Folder + QStringLiteral("../") + Name,
                                Folder + QStringLiteral(VINTREL_MODULE_FOLDER "/") + Name};
    for (const QString& Place : Places) {
        if (!QFileInfo(Place).isFile())
            continue;
        // Left loaded for the rest of the run, as the functions it hands out are; held here,
        // the program may load one before it has an application object.
        static auto* Held = new QList<QLibrary*>;
        auto* Library = Held->emplace_back(new QLibrary(Place));
        if (const QFunctionPointer Function = Library->resolve(Entry))
            return Function;
        Error = Library->errorString();
    }
    return nullptr;
}

} // namespace storage
