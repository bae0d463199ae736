/*
 * Builds a row of bold labels from a table and keeps them in a hash by control number, through
 * which the text calls find them. Widths, gaps and height are given in dialog units and converted
 * to pixels with the widget's font when the bar is constructed. A control number without a label
 * is ignored on writing and reads as an empty string.
 */
#include "ui/CMyDialogBar.h"

#include "platform/uikit/DialogUnits.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

struct Place
{
    CMyDialogBar::Control control;
    int width;  // dialog units, at least; a longer text widens its label, never clipped
};

// the labels from left to right
constexpr Place kPlaces[] = {
    {CMyDialogBar::ModelCode, 98},
    {CMyDialogBar::AirFlow, 51},
    {CMyDialogBar::Dimensions, 131},
    {CMyDialogBar::SpecificFanPower, 0},
    {CMyDialogBar::Weight, 29},
    {CMyDialogBar::Price, 60},
};
// dialog units
constexpr int kBarHeight = 22;
constexpr int kMargin = 2;
constexpr int kGap = 8;

} // namespace

CMyDialogBar::CMyDialogBar(QWidget* parent)
    : QWidget(parent)
{
    QFont bold = font();
    bold.setBold(true);
    // Measured with the regular font, although the labels are drawn in the bold one.
    const platform::DialogUnits units(font());
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(units.toPixels(kMargin, 0, 0, 0).left(), 0, 0, 0);
    row->setSpacing(units.toPixels(kGap, 0, 0, 0).left());
    for (const Place& place : kPlaces) {
        auto* label = new QLabel(this);
        // the offer's number, customer and reference as typed, never as markup
        label->setTextFormat(Qt::PlainText);
        label->setFont(bold);
        label->setMinimumWidth(units.toPixels(0, 0, place.width, 0).width());
        label->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
        row->addWidget(label);
        m_labels.insert(place.control, label);
    }
    // The stretch takes the spare width, so the labels stay together at the left.
    row->addStretch(1);
    // Never added to the row, so it takes no space, yet SetText and Text work on it as on the
    // others.
    auto* header = new QLabel(QStringLiteral("0 kg"), this);
    header->hide();
    m_labels.insert(HeaderText, header);
    setFixedHeight(units.toPixels(0, 0, 0, kBarHeight).height());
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
