/*
 * Runs the drop-down cycle of a colour button and paints it. A click reaches openPopup, which
 * creates the palette; the palette's signals come back to onHotColour, onAccepted or onCancelled,
 * which set the colour and pass the step on to the parent. The open flag spans that cycle and
 * keeps the arrow drawn pressed.
 */
#include "controls/CColourPicker.h"

#include "controls/CColourPopup.h"
#include "platform/uikit/Draw3d.h"
#include "platform/values/ColorRef.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace {

// the width of a three-dimensional edge
constexpr int kEdge = 2;

} // namespace

CColourPicker::CColourPicker(QWidget* parent)
    : QPushButton(parent)
    , m_background(colorRefFromColor(palette().color(QPalette::Button)))
    , m_text(colorRefFromColor(palette().color(QPalette::ButtonText)))
{
    // The arrow is a square as high as the button inside its edges.
    const int side = arrowSide();
    // With an arrow side of 16 the button is 20 high and at least 36 wide, so the colour face
    // never gets narrower than 14.
    setFixedHeight(side + 2 * kEdge);
    setMinimumWidth(2 * (side + kEdge));
    connect(this, &QPushButton::clicked, this, &CColourPicker::openPopup);
}

int CColourPicker::arrowSide() const
{
    // The style's scroll bar width sets the size, but never below 10 pixels, so the arrow keeps
    // room inside its 3-pixel margins.
    return qMax(5 * kEdge, style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this));
}

quint32 CColourPicker::GetColour() const
{
    return m_mode == TextMode ? m_text : m_background;
}

void CColourPicker::SetColour(quint32 colour)
{
    (m_mode == TextMode ? m_text : m_background) = colour;
    repaint();
}

void CColourPicker::SetSelectionMode(int mode)
{
    m_mode = mode;
    update();
}

void CColourPicker::openPopup()
{
    // Set before the repaint, so the arrow already shows pressed when the palette appears.
    m_dropDownOpen = true;
    repaint();
    auto* popup = new CColourPopup(mapToGlobal(QPoint(0, height())), GetColour(), this,
                                   QStringLiteral("More..."));
    connect(popup, &CColourPopup::hotColourChanged, this, &CColourPicker::onHotColour);
    connect(popup, &CColourPopup::selectionAccepted, this, &CColourPicker::onAccepted);
    connect(popup, &CColourPopup::selectionCancelled, this, &CColourPicker::onCancelled);
    emit dropDown(GetColour());
}

void CColourPicker::onHotColour(quint32 colour)
{
    // Without tracking the button keeps its colour, yet the parent still hears of each hot cell.
    if (m_trackSelection)
        SetColour(colour);
    emit selectionChanged(colour);
}

void CColourPicker::onAccepted(quint32 colour)
{
    // Cleared before SetColour, whose immediate repaint would otherwise still draw the arrow
    // pressed.
    m_dropDownOpen = false;
    SetColour(colour);
    emit closeUp(colour);
    emit selectionAccepted(colour);
    // SetColour has just stored this colour, so a difference means that a slot of the signals
    // above changed the colour or the mode.
    if (GetColour() != colour)
        emit selectionChanged(colour);
}

void CColourPicker::onCancelled(quint32 initialColour)
{
    m_dropDownOpen = false;
    // Tracking may have moved the shown colour, so the one from before the palette opened is put
    // back.
    SetColour(initialColour);
    emit closeUp(initialColour);
    emit selectionCancelled(initialColour);
}

void CColourPicker::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPalette& colors = palette();
    const QRect item = rect();
    const int side = arrowSide();

    // QRect::right() is the last pixel inside, hence the + 1: in a button 100 wide with side 16
    // the arrow covers pixels 82 to 97, leaving 98 and 99 to the edge.
    const QRect arrow(item.right() - kEdge - side + 1, item.top() + kEdge, side, item.height() - 2 * kEdge);
    const bool pushed = m_dropDownOpen || isDown();
    painter.fillRect(arrow, colors.color(QPalette::Button));
    if (pushed)
        platform::draw3dRect(painter, arrow, colors.color(QPalette::Dark), colors.color(QPalette::Dark));
    else
        platform::drawEdge(painter, arrow, platform::Edge::Raised, colors);
    QStyleOption arrowOption;
    arrowOption.initFrom(this);
    arrowOption.rect = arrow.adjusted(3, 3, -3, -3).translated(pushed ? 1 : 0, pushed ? 1 : 0);
    style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrowOption, &painter, this);

    platform::drawEdge(painter, item, platform::Edge::Sunken, colors);
    QRect face = item.adjusted(kEdge, kEdge, -kEdge, -kEdge);
    // In the same example the face shrinks from 96 to 80 pixels, 2 to 81, and ends right beside
    // the arrow.
    face.setWidth(face.width() - side);
    painter.fillRect(face, colorFromColorRef(m_background));
    painter.setPen(colorFromColorRef(m_text));
    painter.drawText(face, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic, text());

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = face.adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void DDX_ColourPicker(bool saving, CColourPicker& picker, quint32& colour)
{
    if (saving)
        colour = picker.GetColour();
    else
        picker.SetColour(colour);
}
