#include "platform/uikit/DialogTextFit.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QStyleOptionComboBox>
#include <QTextLayout>
#include <QTextOption>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <map>

namespace platform {

namespace {

// where the template put a control, kept when it is placed or else when the form is first fitted
constexpr const char* kTemplatePlaceProperty = "dialogTemplatePlace";
// set on a list whose entries the fit follows
constexpr const char* kFollowedProperty = "dialogTextFitFollowed";

struct Placed
{
    QWidget* control;
    QRect place;
    bool shown;
    // the width the control's text needs, or its least width; 0 for a control without either
    int need;
};

int End(const QRect& place)
{
    return place.left() + place.width();
}

bool OnOneLine(const QRect& a, const QRect& b)
{
    return a.top() < b.top() + b.height() && b.top() < a.top() + a.height();
}

QRect TemplatePlace(QWidget& control)
{
    const QVariant kept = control.property(kTemplatePlaceProperty);
    if (kept.isValid())
        return kept.toRect();
    control.setProperty(kTemplatePlaceProperty, control.geometry());
    return control.geometry();
}

// a plain frame or a group box, drawn round the controls that lie in it
bool IsFrame(const QWidget& control)
{
    return control.metaObject() == &QFrame::staticMetaObject || qobject_cast<const QGroupBox*>(&control);
}

// Whether the text wraps at that width between words only: a unit such as "(l/h)" may otherwise
// break after its slash.
bool WrapsBetweenWords(const QLabel& label, int textWidth)
{
    const QString text = label.text();
    QTextLayout layout(text, label.font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    bool betweenWords = true;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(textWidth);
        const int end = line.textStart() + line.textLength();
        if (end > 0 && end < text.size() && !text[end - 1].isSpace() && !text[end].isSpace())
            betweenWords = false;
    }
    layout.endLayout();
    return betweenWords;
}

// Whether a wrapping caption of that width shows its text whole: no line (no word) wider than the
// caption, no word broken, and no more lines than its height holds.
bool WrappedLabelFits(const QLabel& label, int width, int height)
{
    const QSize margins = label.size() - label.contentsRect().size() + 2 * QSize(label.margin(), label.margin());
    const int textWidth = width - margins.width();
    const QRect text = label.fontMetrics().boundingRect(QRect(0, 0, textWidth, QWIDGETSIZE_MAX),
                                                        Qt::TextWordWrap | label.alignment(), label.text());
    return text.width() <= textWidth && text.height() <= height - margins.height()
           && WrapsBetweenWords(label, textWidth);
}

// The least width at which a wrapping caption shows its text whole; the template's width where
// that is enough, or where no width is.
int WrappedLabelWidth(const QLabel& label, const QRect& place)
{
    int fits = place.width() + label.fontMetrics().horizontalAdvance(label.text());
    if (WrappedLabelFits(label, place.width(), place.height()) || !WrappedLabelFits(label, fits, place.height()))
        return place.width();
    int tooNarrow = place.width();
    while (fits - tooNarrow > 1) {
        const int middle = (tooNarrow + fits) / 2;
        (WrappedLabelFits(label, middle, place.height()) ? fits : tooNarrow) = middle;
    }
    return fits;
}

// the list's widest entry and the list's frame and arrow round its field
int ListWidth(const QComboBox& list)
{
    int widest = 0;
    for (int i = 0; i < list.count(); ++i)
        widest = std::max(widest, list.fontMetrics().horizontalAdvance(list.itemText(i)));
    if (widest == 0)
        return 0;
    QStyleOptionComboBox option;
    option.initFrom(&list);
    option.editable = list.isEditable();
    const QRect field = list.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &list);
    // the label is drawn a pixel inside the field on either side
    return widest + 2 + list.width() - field.width();
}

int TextWidth(QWidget& control, const QRect& place)
{
    if (auto* label = qobject_cast<QLabel*>(&control)) {
        if (label->text().isEmpty())
            return 0;
        return label->wordWrap() ? WrappedLabelWidth(*label, place) : label->sizeHint().width();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(&control))
        return button->text().isEmpty() ? 0 : button->sizeHint().width();
    if (auto* list = qobject_cast<QComboBox*>(&control))
        return ListWidth(*list);
    return 0;
}

QList<Placed> PlacedControls(QWidget& form)
{
    QList<Placed> controls;
    for (QObject* child : form.children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (!control || control->isWindow())
            continue;
        const QRect place = TemplatePlace(*control);
        const bool shown = control->isVisibleTo(&form);
        // a control that cannot be narrower (a grid sized to its columns) claims its width too
        const int need = shown ? std::max(TextWidth(*control, place), control->minimumWidth()) : 0;
        controls.append({control, place, shown, need});
    }
    return controls;
}

// Whether the control keeps the other to its right at their template distance: both lie on one
// line, and the control is shown and is no frame drawn round the other.
bool KeepsRightOfIt(const Placed& control, const Placed& other)
{
    return control.shown && control.place.left() < other.place.left() && OnOneLine(control.place, other.place)
           && !(IsFrame(*control.control) && control.place.contains(other.place));
}

// The left each control takes: never left of the template's; right of a shown control on its line
// by their template distance at least, and right of the text of one that grew by a gap; the same as
// every control the template gives the same left, so that columns stay columns.
QList<int> Lefts(const QList<Placed>& controls, int gap)
{
    std::map<int, QList<int>> columns;
    for (int i = 0; i < controls.size(); ++i)
        columns[controls[i].place.left()].append(i);
    QList<int> lefts(controls.size());
    for (const auto& [left, members] : columns) {
        int moved = left;
        for (int member : members) {
            for (int i = 0; i < controls.size(); ++i) {
                const Placed& before = controls[i];
                if (!KeepsRightOfIt(before, controls[member]))
                    continue;
                moved = std::max(moved, lefts[i] + left - before.place.left());
                if (before.need > before.place.width())
                    moved = std::max(moved, lefts[i] + before.need + gap);
            }
        }
        for (int member : members)
            lefts[member] = moved;
    }
    return lefts;
}

// A shown frame reaches past what it holds by as much as the template's holds lie inside its left.
QRect AroundHeld(const Placed& frame, QRect place, const QList<Placed>& controls, const QList<QRect>& places, int gap)
{
    int inset = frame.place.width();
    int right = place.right();
    for (int i = 0; i < controls.size(); ++i) {
        const Placed& held = controls[i];
        if (held.shown && held.control != frame.control && frame.place.contains(held.place)) {
            inset = std::min(inset, held.place.left() - frame.place.left());
            right = std::max(right, places[i].right());
        }
    }
    if (right > place.right())
        place.setRight(right + std::max(inset, gap));
    return place;
}

} // namespace

void DialogTextFit::FollowEntries(QComboBox& list)
{
    if (list.property(kFollowedProperty).isValid())
        return;
    list.setProperty(kFollowedProperty, true);
    // a list tells no one of its changed entries, as a caption does of its text
    const auto refit = [this] {
        if (m_form.isVisible())
            QCoreApplication::postEvent(&m_form, new QEvent(QEvent::LayoutRequest));
    };
    QAbstractItemModel* entries = list.model();
    connect(entries, &QAbstractItemModel::rowsInserted, this, refit);
    connect(entries, &QAbstractItemModel::rowsRemoved, this, refit);
    connect(entries, &QAbstractItemModel::dataChanged, this, refit);
    connect(entries, &QAbstractItemModel::modelReset, this, refit);
}

void DialogTextFit::Place(QWidget& form, QWidget& control, const QRect& place)
{
    control.setParent(&form);
    control.setGeometry(place);
    control.setProperty(kTemplatePlaceProperty, place);
    Install(form);
}

void DialogTextFit::Install(QWidget& form)
{
    if (!form.findChild<DialogTextFit*>(QString(), Qt::FindDirectChildrenOnly))
        form.installEventFilter(new DialogTextFit(form));
}

DialogTextFit::DialogTextFit(QWidget& form) : QObject(&form), m_form(form)
{
}

bool DialogTextFit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_form && !m_fitting && (event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest))
        Fit();
    return QObject::eventFilter(watched, event);
}

void DialogTextFit::Fit()
{
    m_fitting = true;
    if (m_templateMinimumWidth < 0)
        m_templateMinimumWidth = m_form.minimumWidth();
    for (QComboBox* list : m_form.findChildren<QComboBox*>(QString(), Qt::FindDirectChildrenOnly))
        FollowEntries(*list);
    const QList<Placed> controls = PlacedControls(m_form);
    const int gap = std::max(2, m_form.fontMetrics().averageCharWidth() / 2);
    const QList<int> lefts = Lefts(controls, gap);
    QList<QRect> places;
    for (int i = 0; i < controls.size(); ++i) {
        const Placed& c = controls[i];
        places.append(QRect(lefts[i], c.place.top(), std::max(c.place.width(), c.need), c.place.height()));
    }
    int least = m_templateMinimumWidth;
    for (int i = 0; i < controls.size(); ++i) {
        if (controls[i].shown && IsFrame(*controls[i].control))
            places[i] = AroundHeld(controls[i], places[i], controls, places, gap);
        controls[i].control->setGeometry(places[i]);
        if (controls[i].shown && places[i] != controls[i].place)
            least = std::max(least, End(places[i]) + gap);
    }
    if (least != m_form.minimumWidth())
        m_form.setMinimumWidth(least);
    m_fitting = false;
}

} // namespace platform
