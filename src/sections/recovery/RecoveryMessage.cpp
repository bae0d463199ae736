/*
 * Collects numbered lines with their figures and builds the words afresh on each request.
 */
#include "sections/recovery/RecoveryMessage.h"

#include "app/InterfaceText.h"
#include "platform/values/LocaleNumbers.h"

#include <QStringList>

void RecoveryMessage::AddLine(int textNumber, const QList<double>& figures)
{
    m_lines.append({textNumber, figures});
}

QString RecoveryMessage::Text() const
{
    QStringList lines;
    for (const Line& line : m_lines) {
        QString text = InterfaceText(line.textNumber);
        // Each arg call fills the lowest marker still left, so the figures must stand in marker
        // order.
        for (const double figure : line.figures)
            text = text.arg(TypedNumberText(figure));
        lines.append(text);
    }
    return lines.join(u'\n');
}
