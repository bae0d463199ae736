#pragma once

#include <QString>

// The unit's Word specification document: where it is and whether a paragraph is open.
struct UnitDocuments
{
    QString m_strWordFolder;            // the unit's Word specification document
    QString m_strWordFileName;
    bool m_bParagraphOpened = false;
};
