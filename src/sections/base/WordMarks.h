#pragma once

#include "sections/base/SectionUnit.h"

#include <QString>

// The placeholders of a section's paragraph in a Word document, filled through the unit that
// holds the section: a text, or a number with its decimals.
class WordMarks
{
public:
    WordMarks(SectionUnit& unit, platform::word::WordDocument& document) : m_unit(unit), m_document(document) {}

    void operator()(int mark, const QString& text) const { m_unit.ReplaceWordPlaceholder(m_document, mark, text); }
    void operator()(int mark, double value, int decimals) const
    {
        m_unit.ReplaceWordPlaceholder(m_document, mark, value, decimals);
    }

private:
    SectionUnit& m_unit;
    platform::word::WordDocument& m_document;
};
