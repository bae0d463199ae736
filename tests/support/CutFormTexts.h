#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QStringList>
#include <QWidget>

// The texts of a form's shown captions and buttons (at any depth) that their room cuts, with the
// form's fonts; a list's entries show whole in its drop-down. A caption's room ends where a shown
// control on its line begins; a wrapping caption must take no more lines than its height holds.
inline QStringList CutFormTexts(const QWidget& form)
{
    QStringList cut;
    const QList<QWidget*> children = form.findChildren<QWidget*>();
    for (const QWidget* child : children) {
        if (!child->isVisibleTo(&form))
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(child)) {
            if (label->text().isEmpty())
                continue;
            if (label->wordWrap()) {
                if (label->heightForWidth(label->width()) > label->height())
                    cut.append(label->text());
                continue;
            }
            int right = label->geometry().right();
            for (const QWidget* other : children) {
                const QRect g = other->geometry();
                if (other != label && other->parentWidget() == label->parentWidget() && other->isVisibleTo(&form)
                    && g.left() > label->x() && g.left() <= right
                    && g.top() < label->geometry().bottom() && g.bottom() > label->y())
                    right = g.left() - 1;
            }
            const int room = right - label->x() + 1 - (label->width() - label->contentsRect().width());
            if (label->fontMetrics().horizontalAdvance(label->text()) > room)
                cut.append(label->text());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(child)) {
            if (button->sizeHint().width() > button->width())
                cut.append(button->text());
        }
    }
    return cut;
}
