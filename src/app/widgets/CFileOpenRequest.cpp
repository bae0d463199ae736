/*
 * Runs Qt's file dialog for one existing file and keeps the chosen path. DoModal turns the
 * "|"-separated filter text into Qt's name filters through NameFilters, which needs no object and
 * can be called by itself.
 */
#include "app/widgets/CFileOpenRequest.h"

#include <QFileDialog>

CFileOpenRequest::CFileOpenRequest(QWidget* owner, const QString& filter)
    : m_pOwner(owner)
    , m_strFilter(filter)
{
}

// When the user cancels, m_strPath keeps its earlier value, so the result has to be tested before
// the path is used.
bool CFileOpenRequest::DoModal()
{
    QFileDialog dialog(m_pOwner);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    const QStringList filters = NameFilters(m_strFilter);
    dialog.setNameFilters(filters);
    if (!filters.isEmpty())
        dialog.selectNameFilter(filters.first());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    m_strPath = dialog.selectedFiles().first();
    return true;
}

QStringList CFileOpenRequest::NameFilters(const QString& filter)
{
    QStringList parts = filter.split(QLatin1Char('|'));
    // the text after the last "|"; a pair without its pattern is left out below
    if (parts.last().isEmpty())
        parts.removeLast();
    QStringList filters;
    // Steps through whole pairs: of the parts A, B, C the last has no partner and is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts[i];
        const QString& patterns = parts[i + 1];
        const QString qtPatterns = patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
        // a description that already shows its patterns keeps them once
        const QString shown = QLatin1Char('(') + patterns + QLatin1Char(')');
        // Qt separates patterns by spaces, so "Offers (*.a;*.b)" with "*.a;*.b" becomes "Offers
        // (*.a *.b)".
        if (description.endsWith(shown))
            filters.append(description.chopped(shown.size()) + QLatin1Char('(') + qtPatterns + QLatin1Char(')'));
        else
            filters.append(QStringLiteral("%1 (%2)").arg(description, qtPatterns));
    }
    return filters;
}
