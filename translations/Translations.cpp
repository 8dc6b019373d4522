// SPDX-License-Identifier: GPL-3.0-or-later
#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace {

// Qt keeps only a pointer to an installed translator and takes no ownership, so these three must
// keep the objects alive while they are in use.
std::unique_ptr<QTranslator> English;
std::unique_ptr<QTranslator> Own;
std::unique_ptr<QTranslator> Qts;

} // namespace

QStringList TranslatedLanguages() {
    return {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es"), QStringLiteral("it"),
            QStringLiteral("nl")};
}

void InstallTranslations(const QLocale& Language) {
    // Without this call the linker may drop the resource's registration, and the ":/i18n" paths
    // below would not be found.
    Q_INIT_RESOURCE(vintrel_translations); // the .qm files, from this static library
    for (std::unique_ptr<QTranslator>* Old : {&Own, &Qts})
        if (*Old) {
            QCoreApplication::removeTranslator(Old->get());
            Old->reset();
        }
    // The English plural forms ("1 entry"), beneath whatever language comes on top.
    if (!English) {
        // Loaded once and kept across language changes. Qt searches the latest installed
        // translator first, so this one answers only what the others lack. A failure leaves it
        // null, and the next call tries again.
        English = std::make_unique<QTranslator>();
        if (!English->load(QStringLiteral(":/i18n/vintrel_en.qm")) ||
            !QCoreApplication::installTranslator(English.get()))
            English.reset();
    }
    auto Mine = std::make_unique<QTranslator>();
    if (Language.language() != QLocale::English &&
        Mine->load(Language, QStringLiteral("vintrel"), QStringLiteral("_"),
                   QStringLiteral(":/i18n")) &&
        QCoreApplication::installTranslator(Mine.get()))
        Own = std::move(Mine);
    else
        return; // English: Qt's own texts stay English too
    // A missing Qt translation leaves Qts null, while the program's own texts stay translated.
    auto Theirs = std::make_unique<QTranslator>();
    if (Theirs->load(Language, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(Theirs.get()))
        Qts = std::move(Theirs);
}

QString Translated(const board::Message& M, const char* Context) {
    const QString Template = QCoreApplication::translate(
        Context, M.Template.c_str(), M.Disambiguation.empty() ? nullptr : M.Disambiguation.c_str());
    QString Out;
    for (qsizetype I = 0; I < Template.size(); ++I) {
        // One digit at most is read: with one argument "x", "%12" gives "x2". With two arguments,
        // "%3" is out of range and is copied unchanged, as is a "%" at the end.
        const int N = I + 1 < Template.size() ? Template[I + 1].digitValue() : -1;
        if (Template[I] == QLatin1Char('%') && N >= 1 && N <= int(M.Args.size())) {
            const auto Index = static_cast<std::size_t>(N - 1);
            const board::Message* Inner = M.Part(Index);
            // A nested message is translated and filled by recursion, under the same Context.
            Out += Inner ? Translated(*Inner, Context) : QString::fromStdString(M.Args[Index]);
            ++I;
        } else {
            Out += Template[I];
        }
    }
    return Out;
}
