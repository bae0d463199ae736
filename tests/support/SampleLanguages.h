#pragma once

#include "support/TestWorkingFolder.h"

#include <QString>

// A program folder with the sample databases (TestWorkingFolder) and the two global languages
// opened on them: interface and print language. Both are closed again afterwards.
class SampleLanguages
{
public:
    SampleLanguages(const QString& interfaceLanguage, const QString& printLanguage);
    ~SampleLanguages();
    SampleLanguages(const SampleLanguages&) = delete;
    SampleLanguages& operator=(const SampleLanguages&) = delete;

    bool ready() const { return m_problem.isEmpty(); }
    const QString& problem() const { return m_problem; }
    const TestWorkingFolder& folder() const { return m_folder; }

    // Puts a text into a language's table, in place of one it had, and reads both global
    // languages again.
    bool AddText(const QString& language, int number, const QString& text);

private:
    TestWorkingFolder m_folder;
    QString m_problem;
};
