#include "controls/CDateEdit.h"

#include <QDate>

namespace {

const QString kDateFormat = QStringLiteral("dd/MM/yyyy");

} // namespace

CDateEdit::CDateEdit(QWidget* parent)
    : CMaskEdit(parent)
{
    m_bUseMask = true;
    m_bIsDate = true;
    m_strMask = QStringLiteral("00/00/0000");
    m_strPrompt = QStringLiteral("__/__/____");
}

void CDateEdit::SetDate(const QDate& date)
{
    const QString shown = date.isValid() ? date.toString(kDateFormat) : QString();
    m_strShadow = shown;
    m_strRestore = shown;
    setText(shown);
}

QDate CDateEdit::GetDate() const
{
    // day and month may come with one digit when the text was pasted
    return QDate::fromString(text().trimmed(), QStringLiteral("d/M/yyyy"));
}
