/*
 * Paints grid cells and measures their texts. PaintGridCell fills the background and lets the
 * cell's control draw over it, while PaintGridCellBorders draws the frame lines in a call of its
 * own. The text controls supply a display text that the base Draw sets; the check box draws its
 * box and label itself. Sizes are kept in grid pixels, 96 to the inch, and are scaled to the
 * device on drawing. The GridPrinted functions measure on a 1200-dpi page and convert back to grid
 * pixels, so their results do not depend on a screen.
 */
#include "platform/grid/GridCellControl.h"

#include "platform/grid/TextMeasures.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// blank kept between a cell's frame and its text, in grid pixels
constexpr double kTextMargin = 2.0;

// A style that sets nothing gives text at the left, centred vertically and not wrapped.
int alignmentFlags(const GridStyle& style)
{
    int flags = 0;
    switch (style.horizontalAlignment.value_or(GridHAlign::Left)) {
    case GridHAlign::Left: flags |= Qt::AlignLeft; break;
    case GridHAlign::Center: flags |= Qt::AlignHCenter; break;
    case GridHAlign::Right: flags |= Qt::AlignRight; break;
    }
    switch (style.verticalAlignment.value_or(GridVAlign::Center)) {
    case GridVAlign::Top: flags |= Qt::AlignTop; break;
    case GridVAlign::Center: flags |= Qt::AlignVCenter; break;
    case GridVAlign::Bottom: flags |= Qt::AlignBottom; break;
    }
    if (style.wrapText.value_or(false))
        flags |= Qt::TextWordWrap;
    return flags;
}

// Empty lines are dropped, so a choice's index counts only the lines that hold text.
QStringList choiceLines(const GridStyle& style)
{
    return style.choiceList.value_or(QString()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// A line with too few columns gives an empty text.
QString tabbedColumn(const QString& line, int column)
{
    const QStringList parts = line.split(QLatin1Char('\t'));
    return column >= 0 && column < parts.size() ? parts[column] : QString();
}

} // namespace

// The factor from grid pixels to device dots: 1 at 96 dpi, 12.5 at 1200 dpi, and 1 without a
// device.
double GridDeviceScale(const QPaintDevice* device)
{
    return device ? device->logicalDpiX() / 96.0 : 1.0;
}

// The width in device dots, margins included, rounded up so that no fraction of a letter is lost:
// an advance of 50.3 at 96 dpi gives 54.3 and so 55. The device must not be null here, since the
// text is measured on it.
int GridCellTextWidth(const QPaintDevice* device, const GridStyle& style, const QString& text)
{
    const double advance = TextMeasures::OfThisThread().Advance(style.font, *device, text);
    return int(std::ceil(advance + 2 * kTextMargin * GridDeviceScale(device)));
}

namespace {

// a 1200-dpi device, as the printed pages are
const QImage& PrintedPage()
{
    // One pixel is enough, as the image serves only for its resolution: 47244 dots per metre *
    // 0.0254 is 1200 dpi.
    static const QImage printer = [] {
        constexpr int kDotsPerMetre = 47244;
        QImage image(1, 1, QImage::Format_Mono);
        image.setDotsPerMeterX(kDotsPerMetre);
        image.setDotsPerMeterY(kDotsPerMetre);
        return image;
    }();
    return printer;
}

// Sets the text on a page as the printed page does: in the font at a printer's resolution, scaled
// to the device. At a screen's resolution the font's size is rounded to whole pixels and, hinted,
// its letters' widths too: the words of a preview ran wider than the texts were measured for paper
// and lost their last letters at their cells' edges. A window's grid keeps the screen's letters,
// in which its columns were measured.
void drawCellText(QPainter& painter, const QRectF& rect, int flags, const GridFont& font, const QString& text)
{
    QFont shown = font.ToQFont();
    QPaintDevice* device = painter.device();
    const int printerDpi = PrintedPage().logicalDpiX();
    // A window keeps its own letters, and a device that already has the printer's resolution needs
    // no scaling.
    if (!device || device->devType() == QInternal::Widget || device->logicalDpiX() == printerDpi) {
        painter.setFont(QFont(shown, device));
        painter.drawText(rect, flags, text);
        return;
    }
    // the painter resolves its font at the device's resolution: sized up by as much as the
    // printer's exceeds it, it has the printer's pixels, and the painter scales it back
    const double toDevice = double(device->logicalDpiX()) / printerDpi;
    // On a 96-dpi device toDevice is 0.08, so 10 pt becomes 125 pt: 166.7 pixels there, just as 10
    // pt has at 1200 dpi. A font sized in pixels reports no positive point size and is scaled by
    // its pixels.
    if (shown.pointSizeF() > 0)
        shown.setPointSizeF(shown.pointSizeF() / toDevice);
    else
        shown.setPixelSize(qRound(shown.pixelSize() / toDevice));
    painter.save();
    painter.scale(toDevice, toDevice);
    painter.setFont(shown);
    // The painter's scale applies to the rectangle too, so it is divided first and lands where the
    // caller put it.
    painter.drawText(QRectF(rect.topLeft() / toDevice, rect.size() / toDevice), flags, text);
    painter.restore();
}

} // namespace

// Takes and returns grid pixels. wrapWidth is the whole cell's width with both margins: 100 leaves
// 96, or 1200 dots, for the text. Zero or less means no wrapping, with room that is practically
// endless. The height has no margin added.
QSizeF GridPrintedTextSize(const GridStyle& style, const QString& text, double wrapWidth)
{
    const QImage& printer = PrintedPage();
    const double scale = GridDeviceScale(&printer);
    const QSizeF room(wrapWidth > 0.0 ? (wrapWidth - 2 * kTextMargin) * scale : 1e9, 1e9);
    const QSizeF needed = TextMeasures::OfThisThread().BoundingSize(style.font, printer, room,
                                                                    wrapWidth > 0.0 ? Qt::TextWordWrap : 0, text);
    return QSizeF(needed.width() / scale + 2 * kTextMargin, needed.height() / scale);
}

double GridPrintedWidestCharacter(const GridFont& font)
{
    const QImage& printer = PrintedPage();
    return TextMeasures::OfThisThread().Metrics(font, printer).maxWidth() / GridDeviceScale(&printer);
}

// An upper bound that needs no measuring of the text: 10 characters with a widest of 12 give 11 *
// 12 + 4 = 136. It holds only for the printable characters up to 0xFF; any other character gives
// infinity, which no width can satisfy.
double GridPrintedTextWidthAtMost(const QString& text, double widestCharacter)
{
    const bool bounded = std::all_of(text.begin(), text.end(), [](QChar c) {
        return c.unicode() >= 0x20 && c.unicode() <= 0xFF && c.unicode() != 0x7F;
    });
    if (!bounded)
        return std::numeric_limits<double>::infinity();
    // one character more for what a slanted or kerned last letter reaches beyond its advance
    return (text.size() + 1) * widestCharacter + 2 * kTextMargin;
}

void GridCellControl::Draw(QPainter& painter, const QRectF& rect, int, int,
                           const GridStyle& style) const
{
    const QString text = DisplayText(style);
    if (text.isEmpty())
        return;
    const double margin = kTextMargin * GridDeviceScale(painter.device());
    painter.save();
    painter.setPen(style.textColor.value_or(QColor(Qt::black)));
    // Intersecting keeps a clip the caller has already set; replacing it would let text spill
    // outside that area.
    painter.setClipRect(rect, Qt::IntersectClip);
    drawCellText(painter, rect.adjusted(margin, 0, -margin, 0), alignmentFlags(style), style.font, text);
    painter.restore();
}

// Compares texts, so a value that is neither the checked nor the unchecked one shows as unchecked.
bool GridCheckBoxControl::IsChecked(const GridStyle& style)
{
    return style.Value() == CheckedValue(style);
}

QString GridCheckBoxControl::CheckedValue(const GridStyle& style)
{
    return style.checkedValue.value_or(QStringLiteral("1"));
}

QString GridCheckBoxControl::UncheckedValue(const GridStyle& style)
{
    return style.uncheckedValue.value_or(QStringLiteral("0"));
}

void GridCheckBoxControl::Draw(QPainter& painter, const QRectF& rect, int, int,
                               const GridStyle& style) const
{
    const double scale = GridDeviceScale(painter.device());
    // At most 13 grid pixels, less in a small cell so that one pixel stays free on each side: a
    // cell 10 high gets a box of 8. A cell with no room left draws nothing, not even the label.
    const double side = std::min({13.0 * scale, rect.width() - 2 * scale, rect.height() - 2 * scale});
    if (side <= 0)
        return;
    // a check box with a choice list shows that text as its label, the box at the left
    const QString label = style.choiceList.value_or(QString()).trimmed();
    QRectF box(0, 0, side, side);
    switch (label.isEmpty() ? style.horizontalAlignment.value_or(GridHAlign::Center) : GridHAlign::Left) {
    case GridHAlign::Left: box.moveLeft(rect.left() + kTextMargin * scale); break;
    case GridHAlign::Center: box.moveLeft(rect.center().x() - side / 2); break;
    case GridHAlign::Right: box.moveRight(rect.right() - kTextMargin * scale); break;
    }
    box.moveTop(rect.center().y() - side / 2);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = style.textColor.value_or(QColor(Qt::black));
    painter.setPen(QPen(ink, scale));
    painter.setBrush(Qt::white);
    painter.drawRect(box);
    if (IsChecked(style)) {
        QPainterPath tick;
        // The tick's points are fractions of the side, so it keeps its shape at each size and
        // resolution.
        tick.moveTo(box.left() + side * 0.2, box.top() + side * 0.5);
        tick.lineTo(box.left() + side * 0.42, box.top() + side * 0.75);
        tick.lineTo(box.left() + side * 0.8, box.top() + side * 0.25);
        painter.setPen(QPen(ink, 2 * scale));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(tick);
    }
    painter.restore();
    if (!label.isEmpty()) {
        // The cell's alignment must not move the label away from its box, so a copy is set to the
        // left; its vertical alignment and wrapping stay in force.
        GridStyle labelStyle = style;
        labelStyle.horizontalAlignment = GridHAlign::Left;
        painter.save();
        painter.setPen(ink);
        painter.setClipRect(rect, Qt::IntersectClip);
        drawCellText(painter, rect.adjusted(box.right() - rect.left() + 2 * kTextMargin * scale, 0, 0, 0),
                     alignmentFlags(labelStyle), style.font, label);
        painter.restore();
    }
}

// A plain list shows the value even when it is not among the choices. A tabbed one shows the text
// of the line whose key is the value, or nothing when no line has it.
QString GridComboBoxControl::DisplayText(const GridStyle& style) const
{
    if (!m_tabbed)
        return style.Value();
    const int index = ChoiceIndex(style, style.Value());
    return index < 0 ? QString() : ChoiceTexts(style).value(index);
}

// Without column settings the text is column 0 and the key column 1: the tabbed line "Left", "1"
// shows Left and stands for 1.
QStringList GridComboBoxControl::ChoiceTexts(const GridStyle& style) const
{
    QStringList lines = choiceLines(style);
    if (m_tabbed) {
        for (QString& line : lines)
            line = tabbedColumn(line, style.choiceTextColumn.value_or(0));
    }
    return lines;
}

// An index outside the list gives an empty value.
QString GridComboBoxControl::ChoiceValue(const GridStyle& style, int index) const
{
    return LineValue(style, choiceLines(style).value(index));
}

// Finds the first line with this value and gives -1 when there is none. The index fits ChoiceTexts
// and ChoiceValue, as all three split the list in the same way.
int GridComboBoxControl::ChoiceIndex(const GridStyle& style, const QString& value) const
{
    const QStringList lines = choiceLines(style);
    for (int i = 0; i < lines.size(); ++i) {
        if (LineValue(style, lines[i]) == value)
            return i;
    }
    return -1;
}

QString GridComboBoxControl::LineValue(const GridStyle& style, const QString& line) const
{
    return m_tabbed ? tabbedColumn(line, style.choiceKeyColumn.value_or(1)) : line;
}

void PaintGridCell(QPainter& painter, const QRectF& rect, int row, int col,
                   const GridStyle& style, const GridCellControl& control)
{
    // The background has to come first or it would cover the text. Without an interior, what is
    // already painted shows through.
    if (style.interior)
        painter.fillRect(rect, *style.interior);
    control.Draw(painter, rect, row, col, style);
}

void PaintGridCellBorders(QPainter& painter, const QRectF& rect, const GridStyle& style)
{
    const double scale = GridDeviceScale(painter.device());
    // The order left, top, right, bottom has to match the indices of style.borders, which the loop
    // uses for both.
    const QLineF sides[] = {
        {rect.topLeft(), rect.bottomLeft()}, {rect.topLeft(), rect.topRight()},
        {rect.topRight(), rect.bottomRight()}, {rect.bottomLeft(), rect.bottomRight()}};
    for (int side = 0; side < 4; ++side) {
        const std::optional<GridBorder>& border = style.borders[size_t(side)];
        if (!border || border->width <= 0)
            continue;
        painter.save();
        QPen pen(border->color, border->width * scale);
        // Square caps reach half a line width beyond the ends, so that two thick borders close
        // their corner without a notch.
        pen.setCapStyle(Qt::SquareCap);
        painter.setPen(pen);
        painter.drawLine(sides[side]);
        painter.restore();
    }
}
