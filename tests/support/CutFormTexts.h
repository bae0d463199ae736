#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWidget>

// The texts of a form's shown captions, buttons and lists (at any depth) that their room cuts, with
// the fonts they are drawn in. A caption's room ends where a shown control on its line begins; a
// wrapping caption must take no more lines than its height holds; a list's every entry shows whole
// in the list's own field, not only in its drop-down. A caption, button or list that lies over
// another shown control of its form is cut too ("text / other's text or id").
namespace cut_form_texts {

inline bool OnOneLine(const QRect& a, const QRect& b)
{
    return a.top() < b.bottom() && b.top() < a.bottom();
}

inline QString Named(const QWidget& control)
{
    if (const auto* label = qobject_cast<const QLabel*>(&control); label && !label->text().isEmpty())
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control); button && !button->text().isEmpty())
        return button->text();
    if (const auto* list = qobject_cast<const QComboBox*>(&control); list && !list->currentText().isEmpty())
        return list->currentText();
    return control.metaObject()->className() + (u' ' + control.objectName());
}

// the widest entry of the list that its field cuts, or nothing
inline QString CutEntry(const QComboBox& list)
{
    QStyleOptionComboBox option;
    option.initFrom(&list);
    option.editable = list.isEditable();
    // the style draws the entry a pixel inside the field on either side
    const int room
        = list.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &list).width() - 2;
    QString widest;
    for (int i = 0; i < list.count(); ++i) {
        const QString text = list.itemText(i);
        if (list.fontMetrics().horizontalAdvance(text) > room
            && list.fontMetrics().horizontalAdvance(text) > list.fontMetrics().horizontalAdvance(widest))
            widest = text;
    }
    return widest;
}

// the shown controls beside the control, of its parent
inline QList<const QWidget*> Siblings(const QWidget& control, const QWidget& form)
{
    QList<const QWidget*> siblings;
    for (const QObject* object : control.parentWidget()->children()) {
        const auto* other = qobject_cast<const QWidget*>(object);
        if (other && other != &control && !other->isWindow() && other->isVisibleTo(&form))
            siblings.append(other);
    }
    return siblings;
}

inline int LabelRoom(const QLabel& label, const QList<const QWidget*>& siblings)
{
    int right = label.geometry().right();
    for (const QWidget* other : siblings) {
        const QRect g = other->geometry();
        if (g.left() > label.x() && g.left() <= right && OnOneLine(g, label.geometry()))
            right = g.left() - 1;
    }
    return right - label.x() + 1 - (label.width() - label.contentsRect().width());
}

// a shown control of the same parent that the text's control lies over; a group box or frame
// that holds it whole is its background
inline const QWidget* Covered(const QWidget& control, const QList<const QWidget*>& siblings)
{
    for (const QWidget* other : siblings) {
        if (other->geometry().contains(control.geometry()) || control.geometry().contains(other->geometry()))
            continue;
        if (other->geometry().intersects(control.geometry()))
            return other;
    }
    return nullptr;
}

} // namespace cut_form_texts

inline QStringList CutFormTexts(const QWidget& form)
{
    using namespace cut_form_texts;
    QStringList cut;
    for (const QWidget* child : form.findChildren<QWidget*>()) {
        if (!child->isVisibleTo(&form))
            continue;
        bool showsText = false;
        if (const auto* label = qobject_cast<const QLabel*>(child)) {
            if (label->text().isEmpty())
                continue;
            showsText = true;
            if (label->wordWrap()) {
                // more lines than the height holds, or a word wider than the caption
                const int width = label->contentsRect().width() - 2 * label->margin();
                const QRect lines = label->fontMetrics().boundingRect(QRect(0, 0, width, QWIDGETSIZE_MAX),
                                                                      Qt::TextWordWrap | label->alignment(), label->text());
                if (label->heightForWidth(label->width()) > label->height() || lines.width() > width)
                    cut.append(label->text());
            } else if (label->fontMetrics().horizontalAdvance(label->text()) > LabelRoom(*label, Siblings(*label, form))) {
                cut.append(label->text());
            }
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(child)) {
            showsText = !button->text().isEmpty();
            if (button->sizeHint().width() > button->width())
                cut.append(button->text());
        } else if (const auto* list = qobject_cast<const QComboBox*>(child)) {
            if (list->parentWidget() && qobject_cast<const QAbstractItemView*>(list->parentWidget()->parentWidget()))
                continue; // a grid cell's open editor
            showsText = true;
            if (const QString entry = CutEntry(*list); !entry.isEmpty())
                cut.append(entry);
        }
        if (!showsText || qobject_cast<const QGroupBox*>(child))
            continue;
        if (const QWidget* other = Covered(*child, Siblings(*child, form)))
            cut.append(Named(*child) + QStringLiteral(" / ") + Named(*other));
    }
    return cut;
}
