#include "ui/CMyDialogBar.h"

#include "platform/uikit/DialogUnits.h"

#include <QLabel>

namespace {

struct Place
{
    CMyDialogBar::Control control;
    int x, y, width, height;  // dialog units
};

// the labels' places in the bar
constexpr Place kPlaces[] = {
    {CMyDialogBar::ModelCode, 2, 6, 98, 9},
    {CMyDialogBar::AirFlow, 111, 6, 51, 9},
    {CMyDialogBar::Dimensions, 170, 6, 131, 9},
    {CMyDialogBar::HeaderText, 173, 6, 25, 9},
    {CMyDialogBar::SpecificFanPower, 301, 6, 279, 9},
    {CMyDialogBar::Weight, 600, 6, 29, 9},
};
constexpr int kBarHeight = 22;  // dialog units

} // namespace

CMyDialogBar::CMyDialogBar(QWidget* parent)
    : QWidget(parent)
{
    QFont bold = font();
    bold.setBold(true);
    const platform::DialogUnits units(font());
    QRect all;
    for (const Place& place : kPlaces) {
        auto* label = new QLabel(this);
        label->setFont(bold);
        label->setGeometry(units.toPixels(place.x, place.y, place.width, place.height));
        m_labels.insert(place.control, label);
        all |= label->geometry();
    }
    m_labels.value(HeaderText)->setText(QStringLiteral("0 kg"));
    m_labels.value(HeaderText)->hide();
    m_size = QSize(all.right() + 1, units.toPixels(0, 0, 0, kBarHeight).height());
    setMinimumHeight(m_size.height());
}

void CMyDialogBar::SetText(Control control, const QString& text)
{
    if (QLabel* label = m_labels.value(control))
        label->setText(text);
}

QString CMyDialogBar::Text(Control control) const
{
    const QLabel* label = m_labels.value(control);
    return label ? label->text() : QString();
}

QSize CMyDialogBar::sizeHint() const
{
    return m_size;
}
