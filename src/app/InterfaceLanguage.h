#pragma once

#include <QLocale>
#include <QString>

// What the interface language (a language table's name, as Options\Language holds it) means to
// Qt: the locale that dates and shown numbers follow, and Qt's own texts (standard buttons, file
// and colour dialogs) in that language.

// English (and any language the program does not know) is British English.
QLocale InterfaceLocale(const QString& languageName);

// Makes the language's locale Qt's default (typed and shown numbers follow it) and installs Qt's
// translation of the language in place of the one installed before; English, or a language
// without a Qt translation, leaves Qt's texts English. False when the language has a translation
// that cannot be loaded.
bool LoadQtTranslations(const QString& languageName);
