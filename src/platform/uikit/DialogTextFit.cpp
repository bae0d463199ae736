#include "platform/uikit/DialogTextFit.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QStyleOptionComboBox>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <map>
#include <optional>

namespace platform {

namespace {

// where the template put a control, kept on the control when the form is first fitted
constexpr const char* kTemplatePlaceProperty = "dialogTemplatePlace";
// set on a list whose entries the fit follows
constexpr const char* kFollowedProperty = "dialogTextFitFollowed";

struct Placed
{
    QWidget* control;
    QRect place;
    bool shown;
    // the width the control's text needs; 0 for a control without text
    int need;
};

// Pixels inserted at points across the form: a control whose left is at or after a point moves
// right by its pixels, one across it widens.
class ColumnShifts
{
public:
    void Insert(int x, int pixels) { m_pixels[x] += pixels; }
    // what moves a left edge: the pixels inserted at or before it
    int AtLeft(int x) const { return Sum(m_pixels.upper_bound(x)); }
    // what moves a right end (one past the last pixel): the pixels inserted before it
    int AtEnd(int end) const { return Sum(m_pixels.lower_bound(end)); }
    QRect Moved(const QRect& place) const
    {
        const int left = place.left() + AtLeft(place.left());
        const int end = place.left() + place.width() + AtEnd(place.left() + place.width());
        return QRect(left, place.top(), end - left, place.height());
    }

private:
    int Sum(std::map<int, int>::const_iterator last) const
    {
        int sum = 0;
        for (auto it = m_pixels.begin(); it != last; ++it)
            sum += it->second;
        return sum;
    }

    std::map<int, int> m_pixels;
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

// The least width at which a wrapping caption takes no more lines than its height holds; the
// template's width where that is enough, or where no width is.
int WrappedLabelWidth(const QLabel& label, const QRect& place)
{
    int fits = place.width() + label.fontMetrics().horizontalAdvance(label.text());
    if (label.heightForWidth(place.width()) <= place.height() || label.heightForWidth(fits) > place.height())
        return place.width();
    int tooNarrow = place.width();
    while (fits - tooNarrow > 1) {
        const int middle = (tooNarrow + fits) / 2;
        (label.heightForWidth(middle) <= place.height() ? fits : tooNarrow) = middle;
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
    return widest + list.width() - field.width();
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
        controls.append({control, place, shown, shown ? TextWidth(*control, place) : 0});
    }
    return controls;
}

// the left of the first shown control that begins right of the text on its line, if any
std::optional<int> RoomEnd(const Placed& text, const QList<Placed>& controls)
{
    std::optional<int> end;
    for (const Placed& other : controls) {
        if (other.shown && other.control != text.control && other.place.left() > text.place.left()
            && OnOneLine(other.place, text.place))
            end = std::min(end.value_or(other.place.left()), other.place.left());
    }
    return end;
}

// The point of (from, to] where inserted pixels widen the fewest other shown controls, the
// rightmost of equals: the end of the room or an edge of a control.
int InsertionPoint(int from, int to, const Placed& text, const QList<Placed>& controls)
{
    QList<int> points{to};
    for (const Placed& c : controls) {
        for (int x : {c.place.left(), End(c.place)}) {
            if (x > from && x < to)
                points.append(x);
        }
    }
    const auto widened = [&](int x) {
        return std::count_if(controls.begin(), controls.end(), [&](const Placed& c) {
            return c.shown && c.control != text.control && !IsFrame(*c.control) && c.place.left() < x
                   && x < End(c.place);
        });
    };
    int best = to;
    for (int x : points) {
        if (widened(x) < widened(best) || (widened(x) == widened(best) && x > best))
            best = x;
    }
    return best;
}

// Where a text needs more than the room before the next control on its line, the pixels it lacks
// (and a gap) are inserted in that room.
ColumnShifts Shifts(const QList<Placed>& controls, int gap)
{
    ColumnShifts shifts;
    for (const Placed& text : controls) {
        if (!text.shown || text.need <= text.place.width())
            continue;
        const std::optional<int> end = RoomEnd(text, controls);
        if (!end)
            continue;
        const int from = text.place.left();
        const int room = *end - from + shifts.AtLeft(*end) - shifts.AtLeft(from);
        if (text.need + gap > room)
            shifts.Insert(InsertionPoint(from, *end, text, controls), text.need + gap - room);
    }
    return shifts;
}

// a shown frame's new place: round what it held in the template, with the template's margin
QRect AroundHeld(const Placed& frame, QRect moved, const QList<Placed>& controls, const QList<QRect>& places)
{
    for (int i = 0; i < controls.size(); ++i) {
        const Placed& held = controls[i];
        if (held.shown && held.control != frame.control && frame.place.contains(held.place))
            moved.setRight(std::max(moved.right(), places[i].right() + frame.place.right() - held.place.right()));
    }
    return moved;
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
    const ColumnShifts shifts = Shifts(controls, gap);
    QList<QRect> places;
    for (const Placed& c : controls) {
        QRect place = shifts.Moved(c.place);
        if (c.shown)
            place.setWidth(std::max(place.width(), c.need));
        places.append(place);
    }
    int least = m_templateMinimumWidth > 0 ? m_templateMinimumWidth + shifts.AtEnd(m_templateMinimumWidth) : 0;
    for (int i = 0; i < controls.size(); ++i) {
        if (controls[i].shown && IsFrame(*controls[i].control))
            places[i] = AroundHeld(controls[i], places[i], controls, places);
        controls[i].control->setGeometry(places[i]);
        if (controls[i].shown && End(places[i]) > End(controls[i].place))
            least = std::max(least, End(places[i]) + gap);
    }
    if (least > 0 && least != m_form.minimumWidth())
        m_form.setMinimumWidth(least);
    m_fitting = false;
}

} // namespace platform
