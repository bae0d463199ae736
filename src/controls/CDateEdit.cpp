#include "controls/CDateEdit.h"

#include <QKeyEvent>

CDateEdit::CDateEdit(QWidget* parent)
    : QDateEdit(parent)
{
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // The lowest date stands for "no date"; a blank special text shows it as an empty field.
    setSpecialValueText(QStringLiteral(" "));
    setDate(minimumDate());
}

void CDateEdit::SetDate(const QDate& date)
{
    setDate(date.isValid() ? date : minimumDate());
}

QDate CDateEdit::GetDate() const
{
    return date() == minimumDate() ? QDate() : date();
}

void CDateEdit::keyPressEvent(QKeyEvent* event)
{
    // An empty field has no sections to type over: typing starts from today, at the day.
    if (!GetDate().isValid() && !isReadOnly() && event->key() >= Qt::Key_0 && event->key() <= Qt::Key_9) {
        setDate(QDate::currentDate());
        setSelectedSection(DaySection);
    }
    QDateEdit::keyPressEvent(event);
}
