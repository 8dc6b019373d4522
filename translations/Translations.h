// SPDX-License-Identifier: GPL-3.0-or-later
// The program's languages: its own texts (German, French, Spanish, Italian, Dutch, built in)
// and Qt's texts for its dialogs, from the system's Qt translations.
#pragma once

#include "Message.h"

#include <QLocale>
#include <QStringList>

// Installs the translators for Language into the application; English, or a language without
// a translation, installs nothing and the program's own English texts stand. A second call
// replaces the first.
void InstallTranslations(const QLocale& Language);

// The languages the program's own texts come in, besides English ("de", "fr", ...).
QStringList TranslatedLanguages();

// The engine's sentence in the language the program runs in: its template translated, then
// filled in one pass, so a value that holds "%2" stays as it is.
QString Translated(const board::Message& M, const char* Context = "board");
