/*
 * Maps a language table's name to a Qt locale and switches Qt's default locale and its own texts
 * to that language. LoadQtTranslations takes the locale from InterfaceLocale, then swaps the one
 * translator held in a function-local static, so at most one translation installed here is active
 * at a time.
 */
#include "app/InterfaceLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace {

// the language tables' names, in their own language and in English
QLocale::Language LanguageOf(const QString& languageName)
{
    static const struct
    {
        const char* name;
        QLocale::Language language;
    } names[] = {
        {"Italiano", QLocale::Italian}, {"Italian", QLocale::Italian}, {"Finnish", QLocale::Finnish},
        {"Suomi", QLocale::Finnish},    {"Deutsch", QLocale::German},  {"German", QLocale::German},
        {"Français", QLocale::French},  {"French", QLocale::French},   {"Español", QLocale::Spanish},
        {"Spanish", QLocale::Spanish},
    };
    for (const auto& known : names) {
        if (languageName.compare(QString::fromUtf8(known.name), Qt::CaseInsensitive) == 0)
            return known.language;
    }
    return QLocale::English;
}

std::unique_ptr<QTranslator>& InstalledTranslator()
{
    // Qt keeps only a pointer to an installed translator, so the object must outlive the call that
    // installs it.
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

} // namespace

QLocale InterfaceLocale(const QString& languageName)
{
    const QLocale::Language language = LanguageOf(languageName);
    return language == QLocale::English ? QLocale(QLocale::English, QLocale::UnitedKingdom) : QLocale(language);
}

bool LoadQtTranslations(const QString& languageName)
{
    std::unique_ptr<QTranslator>& installed = InstalledTranslator();
    if (installed) {
        // Taken out before the English return below, so that going back to English leaves no
        // earlier language's texts behind.
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    const QLocale locale = InterfaceLocale(languageName);
    // numbers typed and shown follow the interface language, not the machine's locale
    QLocale::setDefault(locale);
    if (locale.language() == QLocale::English)
        return true;
    auto translator = std::make_unique<QTranslator>();
    // When loading fails, the new locale is already the default, so numbers follow the language
    // while Qt's texts stay English.
    if (!translator->load(locale, QStringLiteral("qt"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(translator.get());
    installed = std::move(translator);
    return true;
}
