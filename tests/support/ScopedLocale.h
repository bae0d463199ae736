#pragma once

#include <gtest/gtest.h>

#include <QLocale>
#include <clocale>
#include <string>

// Runs a test under a user locale: Qt's default locale and the C library's numeric locale,
// which the machine must have (the test fails otherwise). Both are restored afterwards.
class ScopedLocale
{
public:
    explicit ScopedLocale(const char* name)
        : m_previousQt(QLocale())
        , m_previousNumeric(std::setlocale(LC_NUMERIC, nullptr))
    {
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
        // a missing locale would let the test pass without trying it
        if (!std::setlocale(LC_NUMERIC, (std::string(name) + ".UTF-8").c_str()))
            ADD_FAILURE() << "the locale " << name << ".UTF-8 is missing: scripts/test-locales.sh makes it";
    }
    ~ScopedLocale()
    {
        QLocale::setDefault(m_previousQt);
        std::setlocale(LC_NUMERIC, m_previousNumeric.c_str());
    }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

private:
    QLocale m_previousQt;
    std::string m_previousNumeric;
};
