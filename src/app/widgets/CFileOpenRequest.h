#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Asks the user for an existing file to open. The filter text lists description and pattern
// pairs, each part followed by "|" ("Offer files (*.txp)|*.txp|All files|*.*|"); several patterns
// of one pair are separated by ";". The first filter is selected.
class CFileOpenRequest
{
public:
    CFileOpenRequest(QWidget* owner, const QString& filter);

    // True when a file was chosen; its full path is then in m_strPath.
    bool DoModal();

    // The filter text as the file dialog's name filters: "description (patterns)".
    static QStringList NameFilters(const QString& filter);

    QWidget* m_pOwner;
    QString m_strFilter;
    QString m_strPath;
};
