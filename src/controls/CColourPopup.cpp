/*
 * Shows a fixed palette as a grid and tracks one hot cell, which the mouse and the arrow keys move
 * through changeHot. The constructor lays out, places and shows the popup at once; from then on
 * events drive it. Cell ties the parts together: cellAt makes one from a point, cellRect turns it
 * into a rectangle and indexOf into a palette index. m_hot decides what is drawn raised,
 * m_currentColour what an acceptance reports. A choice ends in endSelection or closeEvent, and the
 * m_ended flag they share lets only one of them report it.
 */
#include "controls/CColourPopup.h"

#include "platform/uikit/Draw3d.h"
#include "platform/values/ColorRef.h"

#include <QColorDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QToolTip>

#include <iterator>

namespace {

struct NamedColour
{
    // Held as a COLORREF value, so the constructor can compare it directly with the initial
    // colour.
    quint32 colour;
    const char* name;
};

// Row by row, 8 to a row.
constexpr NamedColour kPalette[] = {
    {colorRefFromRgb(0, 0, 0), "Black"},
    {colorRefFromRgb(165, 42, 0), "Brown"},
    {colorRefFromRgb(0, 64, 64), "Dark Olive Green"},
    {colorRefFromRgb(0, 85, 0), "Dark Green"},
    {colorRefFromRgb(0, 0, 94), "Dark Teal"},
    {colorRefFromRgb(0, 0, 139), "Dark blue"},
    {colorRefFromRgb(75, 0, 130), "Indigo"},
    {colorRefFromRgb(40, 40, 40), "Dark grey"},
    {colorRefFromRgb(139, 0, 0), "Dark red"},
    {colorRefFromRgb(255, 104, 32), "Orange"},
    {colorRefFromRgb(139, 139, 0), "Dark yellow"},
    {colorRefFromRgb(0, 147, 0), "Green"},
    {colorRefFromRgb(56, 142, 142), "Teal"},
    {colorRefFromRgb(0, 0, 255), "Blue"},
    {colorRefFromRgb(123, 123, 192), "Blue-grey"},
    {colorRefFromRgb(102, 102, 102), "Grey - 40"},
    {colorRefFromRgb(255, 0, 0), "Red"},
    {colorRefFromRgb(255, 173, 91), "Light orange"},
    {colorRefFromRgb(50, 205, 50), "Lime"},
    {colorRefFromRgb(60, 179, 113), "Sea green"},
    {colorRefFromRgb(127, 255, 212), "Aqua"},
    {colorRefFromRgb(125, 158, 192), "Light blue"},
    {colorRefFromRgb(128, 0, 128), "Violet"},
    {colorRefFromRgb(127, 127, 127), "Grey - 50"},
    {colorRefFromRgb(255, 192, 203), "Pink"},
    {colorRefFromRgb(255, 215, 0), "Gold"},
    {colorRefFromRgb(255, 255, 0), "Yellow"},
    {colorRefFromRgb(0, 255, 0), "Bright green"},
    {colorRefFromRgb(64, 224, 208), "Turquoise"},
    {colorRefFromRgb(192, 255, 255), "Skyblue"},
    {colorRefFromRgb(72, 0, 72), "Plum"},
    {colorRefFromRgb(192, 192, 192), "Light grey"},
    {colorRefFromRgb(255, 228, 225), "Rose"},
    {colorRefFromRgb(210, 180, 140), "Tan"},
    {colorRefFromRgb(255, 255, 224), "Light yellow"},
    {colorRefFromRgb(152, 251, 152), "Pale green "},
    {colorRefFromRgb(175, 238, 238), "Pale turquoise"},
    {colorRefFromRgb(104, 131, 139), "Pale blue"},
    {colorRefFromRgb(230, 230, 250), "Lavender"},
    {colorRefFromRgb(255, 255, 255), "White"},
};

// Counted from the table, so rows and loops follow when colours are added. The count has to stay a
// multiple of kColumns: moveHot wraps to the last column and steps down to the last row without
// asking whether a colour lies there, and changeHot then reads kPalette at that index.
constexpr int kColourCount = int(std::size(kPalette));
constexpr int kColumns = 8;
// the width of a three-dimensional edge
constexpr int kEdge = 2;

} // namespace

int CColourPopup::ColourCount()
{
    return kColourCount;
}

// The index is not checked here or in ColourName; it must lie between 0 and ColourCount() - 1.
quint32 CColourPopup::Colour(int index)
{
    return kPalette[index].colour;
}

QString CColourPopup::ColourName(int index)
{
    return QString::fromLatin1(kPalette[index].name);
}

// The row count rounds up: (40 + 7) / 8 gives 5. A cell is qMax(18, 11) = 18 pixels wide and high.
// Both colour fields start equal, so accepting before any cell was hot reports the initial colour.
CColourPopup::CColourPopup(const QPoint& topLeft, quint32 initialColour, QWidget* owner,
                           const QString& customText)
    : QWidget(owner, Qt::Popup)
    , m_rows((kColourCount + kColumns - 1) / kColumns)
    , m_cellSize(qMax(18, 2 * kEdge + 7))
    , m_margin(kEdge)
    , m_customText(customText)
    , m_initialColour(initialColour)
    , m_currentColour(initialColour)
{
    // Closing deletes the object, so a popup has to be created with new and not be used after it
    // ends.
    setAttribute(Qt::WA_DeleteOnClose);
    // Without tracking, Qt sends move events only while a button is held, and hovering would not
    // make a cell hot.
    setMouseTracking(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(background);
    // paintEvent covers only the cells, the custom box and the outer edge; this fill supplies the
    // grey between them.
    setAutoFillBackground(true);

    // Finds the cell to draw sunken. Orange is entry 9, which gives row 1, column 1.
    for (int index = 0; index < kColourCount; ++index) {
        if (kPalette[index].colour == initialColour) {
            m_start = {index / kColumns, index % kColumns};
            break;
        }
    }
    // An initial colour outside the palette marks no cell: drawCell is never called for this
    // value, and drawCustomBox does not look at m_start.
    if (!m_start.isColour())
        m_start = {kCustomBox, kCustomBox};

    // Placed before show(), so that the popup first appears in its final position.
    layOut(topLeft, owner ? owner->height() : 0);
    show();
    setFocus(Qt::PopupFocusReason);
}

// Sizes the window and fixes m_customRect, which cellRect and cellAt rely on. Without the box the
// window is 2 * 2 + 8 * 18 = 148 wide and 2 * 2 + 5 * 18 = 94 high. A text 16 pixels high makes a
// box of 16 + 8 + 2 = 26, and the height becomes 94 + 26 + 2 = 122.
void CColourPopup::layOut(const QPoint& topLeft, int ownerHeight)
{
    int width = 2 * m_margin + kColumns * m_cellSize;
    int height = 2 * m_margin + m_rows * m_cellSize;
    // Only a null text leaves m_customRect null, the mark the other methods test; an empty text
    // that is not null still gets a box.
    if (!m_customText.isNull()) {
        const QSize text = fontMetrics().size(Qt::TextSingleLine, m_customText);
        const int boxWidth = text.width() + 2 * m_margin;
        const int boxHeight = text.height() + 4 * m_margin + 2;
        height += boxHeight + m_margin;
        width = qMax(width, boxWidth);
        // Set after the width is final, so the box spans the whole window even when its text is
        // wider than the grid.
        m_customRect = QRect(m_margin, m_margin, width - 2 * m_margin, boxHeight);
    }

    // The vertical step assumes topLeft lies at the owner's lower edge. With y = 1000, a height of
    // 94, an owner 22 high and a screen ending at 1080, y becomes 1000 - 116 = 884, and the popup
    // ends at 978, the owner's top.
    QPoint position = topLeft;
    const QScreen* screen = QGuiApplication::screenAt(topLeft);
    // A point on no screen, such as one in a gap between monitors, falls back to the primary
    // screen.
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->geometry();
        if (position.x() + width > area.x() + area.width())
            position.setX(area.x() + area.width() - width);
        // Tested after the right side, so the left edge stays visible if the popup is wider than
        // the screen.
        if (position.x() < area.x())
            position.setX(area.x());
        // below the bottom: it opens above its owner
        if (position.y() + height > area.y() + area.height())
            position.ry() -= height + ownerHeight;
    }
    setGeometry(QRect(position, QSize(width, height)));
}

QRect CColourPopup::cellRect(const Cell& cell) const
{
    if (cell.isCustomBox())
        return m_customRect;
    // With a box 26 high, row 0 starts at 2 + 26 + 2 = 30 and row 1 at 48; without one they start
    // at 2 and 20.
    const int top = cell.row * m_cellSize + m_margin + (m_customRect.isNull() ? 0 : m_customRect.height() + m_margin);
    return QRect(cell.column * m_cellSize + m_margin, top, m_cellSize, m_cellSize);
}

// The custom box has no palette entry and gives kNone, so callers check isColour() before using
// the result as an index.
int CColourPopup::indexOf(const Cell& cell) const
{
    return cell.isColour() ? cell.row * kColumns + cell.column : kNone;
}

CColourPopup::Cell CColourPopup::cellAt(const QPoint& position) const
{
    // The custom box is tested with the point less the margin, and rows are counted from there.
    const QPoint point = position - QPoint(m_margin, m_margin);
    if (!m_customRect.isNull() && m_customRect.contains(point))
        return {kCustomBox, kCustomBox};
    const int y = m_customRect.isNull() ? point.y() : point.y() - m_customRect.height();
    // Without a box, the point (40, 60) gives row 58 / 18 = 3 and column 38 / 18 = 2, entry 26,
    // Yellow.
    const Cell cell{y / m_cellSize, (position.x() - m_margin) / m_cellSize};
    if (cell.row < 0 || cell.row >= m_rows || cell.column < 0 || cell.column >= kColumns
        || indexOf(cell) >= kColourCount)
        return {};
    return cell;
}

// Takes colour cells only, because the index goes straight into kPalette.
void CColourPopup::drawCell(QPainter& painter, const Cell& cell) const
{
    const QRect rect = cellRect(cell);
    const bool hot = cell == m_hot;
    const bool start = cell == m_start;
    const QPalette& colors = palette();
    // A start cell that is also hot gets the plain background, and its raised edge is drawn after
    // the sunken one.
    painter.fillRect(rect, colors.color(start && !hot ? QPalette::Midlight : QPalette::Button));
    if (start)
        platform::drawEdge(painter, rect, platform::Edge::Sunken, colors);
    if (hot)
        platform::drawEdge(painter, rect, platform::Edge::Raised, colors);

    // One pixel more than the edge width keeps the swatch clear of the edges: 18 - 2 * 3 leaves 12
    // pixels.
    const int inset = m_margin + 1;
    const QRect swatch = rect.adjusted(inset, inset, -inset, -inset);
    painter.fillRect(swatch, colorFromColorRef(kPalette[indexOf(cell)].colour));
    const QColor outline = colors.color(QPalette::Dark);
    platform::draw3dRect(painter, swatch, outline, outline);
}

void CColourPopup::drawCustomBox(QPainter& painter) const
{
    const QPalette& colors = palette();
    painter.fillRect(m_customRect, colors.color(QPalette::Button));
    if (m_hot.isCustomBox())
        platform::drawEdge(painter, m_customRect, platform::Edge::Raised, colors);

    // an etched line along the bottom, the text centred above it
    const int separator = m_customRect.top() + m_customRect.height() - m_margin - 2;
    // For a box at (2, 2), 144 wide and 26 high, the separator lies at y = 24 and 25, runs from x
    // = 6 over 136 pixels, and leaves 22 pixels of height for the text.
    const int left = m_customRect.left() + 2 * m_margin;
    const int length = m_customRect.width() - 4 * m_margin;
    painter.fillRect(left, separator, length, 1, colors.color(QPalette::Dark));
    painter.fillRect(left, separator + 1, length, 1, colors.color(QPalette::Light));
    painter.setPen(colors.color(QPalette::ButtonText));
    painter.drawText(QRect(m_customRect.left(), m_customRect.top(), m_customRect.width(),
                           separator - m_customRect.top()),
                     Qt::AlignCenter | Qt::TextSingleLine, m_customText);
}

void CColourPopup::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (int index = 0; index < kColourCount; ++index)
        drawCell(painter, {index / kColumns, index % kColumns});
    if (!m_customRect.isNull())
        drawCustomBox(painter);
    // Drawn last around the whole window; the margin equals the edge width, so the frame does not
    // cover the cells.
    platform::drawEdge(painter, rect(), platform::Edge::Raised, palette());
}

bool CColourPopup::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const Cell cell = cellAt(help->pos());
        // The cell's rectangle goes along, so Qt takes the tip away once the pointer leaves that
        // cell.
        if (cell.isColour())
            QToolTip::showText(help->globalPos(), ColourName(indexOf(cell)), this, cellRect(cell));
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

// Both the mouse and the keys change the hot cell here, so repainting, the current colour and the
// signal stay in step. Callers pass a colour cell or an existing custom box, never an empty cell.
void CColourPopup::changeHot(const Cell& cell)
{
    const Cell previous = m_hot;
    m_hot = cell;
    // Before the first move nothing is hot, and cellRect would give a meaningless rectangle for
    // row -1. update() only schedules painting, which then reads the new m_hot.
    if (previous.isColour() || previous.isCustomBox())
        update(cellRect(previous));
    update(cellRect(cell));

    // The custom box reports the initial colour but leaves m_currentColour alone; endSelection
    // sets that from the dialog.
    quint32 colour = m_initialColour;
    if (cell.isColour()) {
        colour = kPalette[indexOf(cell)].colour;
        m_currentColour = colour;
    }
    emit hotColourChanged(colour);
}

void CColourPopup::mouseMoveEvent(QMouseEvent* event)
{
    const Cell cell = cellAt(event->position().toPoint());
    // Moves within the same cell send no new signal. Over a margin or outside, the last hot cell
    // stays hot, so a release on the margin still accepts its colour.
    if (cell.isCustomBox() ? !m_hot.isCustomBox() : cell.isColour() && cell != m_hot)
        changeHot(cell);
}

// The base handler is not called, because QWidget closes a popup on a press outside it.
void CColourPopup::mousePressEvent(QMouseEvent* event)
{
    // A press anywhere, also outside, keeps the popup open: the release decides.
    event->accept();
}

void CColourPopup::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A popup is a window of its own, so its geometry is in screen coordinates and needs the
    // global position.
    endSelection(geometry().contains(event->globalPosition().toPoint()));
}

// Left and Right wrap within their row. Up and Down cycle through the rows and the custom box:
// from Red (row 2, column 0) two steps up reach Black, a third the box, and a fourth row 4, column
// 0.
void CColourPopup::moveHot(int key)
{
    // A hot custom box counts as no cell being hot.
    const bool none = !m_hot.isColour();
    const int lastRow = m_rows - 1;
    const int lastIndex = kColourCount - 1;
    Cell next = m_hot;
    switch (key) {
    case Qt::Key_Left:
        next = none ? Cell{lastIndex / kColumns, lastIndex % kColumns}
                    : Cell{m_hot.row, m_hot.column == 0 ? kColumns - 1 : m_hot.column - 1};
        break;
    case Qt::Key_Right:
        next = none ? Cell{0, 0} : Cell{m_hot.row, m_hot.column == kColumns - 1 ? 0 : m_hot.column + 1};
        break;
    case Qt::Key_Up:
        next = none ? Cell{lastRow, 0} : m_hot.row == 0 ? Cell{kCustomBox, kCustomBox} : Cell{m_hot.row - 1, m_hot.column};
        break;
    case Qt::Key_Down:
        next = none ? Cell{0, 0} : m_hot.row == lastRow ? Cell{kCustomBox, kCustomBox} : Cell{m_hot.row + 1, m_hot.column};
        break;
    }
    // without a custom box there is nowhere to go past the first or the last row
    if (next.isCustomBox() && m_customRect.isNull())
        return;
    changeHot(next);
}

void CColourPopup::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Returns at once, since endSelection has closed the popup and may even have outlived it.
        endSelection(true);
        return;
    case Qt::Key_Escape:
        endSelection(false);
        return;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        moveHot(event->key());
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void CColourPopup::closeEvent(QCloseEvent* event)
{
    // Closed from outside (the application lost the focus): the choice is cancelled.
    if (!m_ended) {
        // Set before the signal, so that a slot which ends the popup again does not cause a second
        // report.
        m_ended = true;
        m_currentColour = m_initialColour;
        emit selectionCancelled(m_initialColour);
    }
    QWidget::closeEvent(event);
}

// Reports the result once and closes; a second call does nothing.
void CColourPopup::endSelection(bool accepted)
{
    if (m_ended)
        return;
    // Set before the dialog and close(), because closeEvent would otherwise report a cancellation
    // as well.
    m_ended = true;
    if (accepted && m_hot.isCustomBox()) {
        // An open popup grabs mouse and keyboard input, which the dialog needs.
        hide();
        // The dialog runs its own event loop, in which the owner can be destroyed and this child
        // with it. The pointer then turns null, and no member may be touched.
        const QPointer<CColourPopup> alive(this);
        const QColor chosen = QColorDialog::getColor(colorFromColorRef(m_initialColour), parentWidget());
        if (!alive)
            return;
        // Leaving the dialog without a colour gives an invalid QColor; the initial colour is then
        // reported as accepted.
        m_currentColour = chosen.isValid() ? colorRefFromColor(chosen) : m_initialColour;
    }
    if (accepted) {
        emit selectionAccepted(m_currentColour);
    } else {
        m_currentColour = m_initialColour;
        emit selectionCancelled(m_initialColour);
    }
    close();
}
