/*
 * Paints the side view of the current unit and turns mouse input on it into selection, drag moves
 * and menu commands. Painting takes the band from the settings, lets the offer draw itself and
 * then sets the scroll range; hit tests, tooltips and the menu's place read the symbol rectangles
 * kept in the sections. The selection is an index in the offer's row, which the commands read and
 * clear again when done. Deleting, moving and recomputing go through the host, and section
 * pointers and indexes must be treated as stale after such calls. Two bitmap outputs draw the same
 * unit outside the window.
 */
#include "ui/CZEFView.h"

#include "app/AppGlobals.h"
#include "app/BitmapFile.h"
#include "offer/CZEFDoc.h"
#include "app/InterfaceText.h"
#include "offer/COffer.h"
#include "platform/messages/MessageBox.h"
#include "platform/settings/Profile.h"
#include "sections/base/CBaseSect.h"
#include "sections/base/SectionTypeCodes.h"
#include "ui/UnitDrawingHost.h"

#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>

namespace {

// the inspection-neighbour codes of a section
constexpr int kInspectionBefore = 2;
constexpr int kInspectionAfter = 3;

// a recuperator with one of these accessory values takes the two sections after it along
struct RecuperatorFollowers
{
    // The accessory asked of the recuperator, and the answer that means it has followers to be
    // deleted with it.
    int kind;
    int value;
};
constexpr RecuperatorFollowers kRecuperatorFollowers[] = {{265, 720}, {264, 718}};

// the drag image stands this far above the cursor
constexpr int kDragImageLift = 13;
constexpr int kDragImageSize = 16;

// the band of a unit on one row and of a vertical unit
constexpr int kRowBandTop = 130;
constexpr int kVerticalBandTop = 40;
// Both heights are defaults for a missing setting; the band tops above are fixed.
constexpr int kRowBandHeight = 100;
constexpr int kVerticalBandHeight = 170;
constexpr int kDrawingLeftMargin = 100;
constexpr int kBitmapLeftMargin = 30;
constexpr int kScrollMargin = 10;

// the menu opens this far left of the section's centre, and 30 % of the band above it
constexpr int kMenuLeftShift = 30;
// Taken of the band height: 30 pixels for a band of 100, 51 for one of 170.
constexpr int kMenuLiftPercent = 30;

// texts of the context menu
constexpr int kDeleteSectionText = 25140;
constexpr int kMoveOnTopText = 915300;
constexpr int kMoveBottomText = 915301;

// fan accessories that make the fan's symbol reach below the band
constexpr int kFanOutletKind = 57;
constexpr int kFanOutletPlain = 160;
constexpr int kFanBaseKind = 56;
constexpr int kFanBaseTall = 157;

bool IsRecuperator(int type)
{
    return type == SectionType::PlateRecovery || type == SectionType::RotaryRecovery;
}

// The requests go nowhere while the view stands alone.
class NoHost : public UnitDrawingHost
{
public:
    void OnShowSectionView(int) override {}
    int OnDeleteSection(int) override { return 0; }
    void OnSectionChanged() override {}
    int OnMoveSection(int, int) override { return 0; }
    void OnRecomputeUnit() override {}
    void ArrangeJunctions() override {}
};

UnitDrawingHost& Host(UnitDrawingHost* host)
{
    static NoHost none;
    return host ? *host : none;
}

// the section at a 0-based index; null outside the row (GetSection reads -1 and -2 otherwise)
CBaseSect* SectionAt(const COffer& offer, int index)
{
    // Only the negative side is checked here; an index past the end is left to GetSection.
    return index >= 0 ? offer.GetSection(index) : nullptr;
}

bool AnySectionOnTop(const COffer& offer)
{
    for (int i = 0; i < offer.GetSectionCount(); ++i) {
        if (offer.GetSection(i)->m_place.onTop)
            return true;
    }
    return false;
}

bool AnyRecuperator(const COffer& offer)
{
    for (int i = 0; i < offer.GetSectionCount(); ++i) {
        if (IsRecuperator(offer.GetSection(i)->GetTypeCode()))
            return true;
    }
    return false;
}

} // namespace

CZEFView::CZEFView(CZEFDoc& document, QWidget* parent)
    : QAbstractScrollArea(parent)
    , m_document(document)
{
    setFrameShape(QFrame::NoFrame);
    // The viewport paints its own white background and is not opaque, so that the view's own
    // update() repaints it too: the frame repaints the drawing that way.
    viewport()->setAutoFillBackground(false);
    // Without tracking, move events come only while a button is held, and mouseMoveEvent could not
    // follow the hovered section.
    viewport()->setMouseTracking(true);
    // the menu opens when the right button is released, over a section only
    setContextMenuPolicy(Qt::PreventContextMenu);
    // The destructor takes the view off the document's list again, so the document must outlive
    // the view.
    m_document.AddView(this);
}

CZEFView::~CZEFView()
{
    m_document.RemoveView(this);
}

// Asked of the document at each call and not kept, so a replaced offer is picked up at once. The
// document must have an offer, since the pointer is not checked.
COffer& CZEFView::Offer() const
{
    return *m_document.GetOffer();
}

CBaseSect* CZEFView::SelectedSection() const
{
    return SectionAt(Offer(), Offer().Row().m_nSelectedIndex);
}

QPoint CZEFView::ScrollPosition() const
{
    return QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

void CZEFView::SetDrawingBand(int height, int top)
{
    m_state.bandHeight = height;
    m_state.bandTop = top;
    viewport()->update();
}

// Forgets the hovered section too, as its pointer belongs to the unit shown before. No repaint is
// asked for here.
void CZEFView::ResetDrawingState()
{
    m_state = DrawingState();
    m_pHoveredSection = nullptr;
    viewport()->unsetCursor();
}

void CZEFView::TakeBandFromSettings()
{
    const platform::Profile& settings = platform::profile();
    if (Offer().Unit().m_bVertical) {
        m_state.bandTop = kVerticalBandTop;
        m_state.bandHeight = settings.readInt(QStringLiteral("Options"), QStringLiteral("Alt1"), kVerticalBandHeight);
    } else {
        m_state.bandTop = kRowBandTop;
        m_state.bandHeight = settings.readInt(QStringLiteral("Options"), QStringLiteral("Alt"), kRowBandHeight);
    }
}

// Sets both scroll ranges from the drawing's extent. With a viewport 800 wide, a drawing 1000 wide
// and a leftmost of -50, 750 is less than 1000, so the total is 1000 + 50 + 10 = 1060 and the
// horizontal range is 0 to 260.
void CZEFView::SetScrollSize(int drawingWidth, int leftmost)
{
    const QSize client = viewport()->size();
    // Only a part reaching left of zero widens the extent; a positive leftmost counts as 0.
    const int m = leftmost <= 0 ? leftmost : 0;
    const int bandBottom = m_state.bandTop + m_state.bandHeight;
    QSize total(0, 0);
    // an empty unit needs no scrolling, however low its band reaches
    const bool scrolls = drawingWidth > 0 && (m + client.width() < drawingWidth || bandBottom > client.height());
    // Otherwise the total stays empty, both ranges shrink to 0 and the bars go back to the start.
    if (scrolls)
        total = QSize(drawingWidth - m + kScrollMargin, bandBottom);
    horizontalScrollBar()->setRange(0, std::max(0, total.width() - client.width()));
    horizontalScrollBar()->setPageStep(client.width());
    verticalScrollBar()->setRange(0, std::max(0, total.height() - client.height()));
    verticalScrollBar()->setPageStep(client.height());
}

void CZEFView::OnDraw(QPainter& painter)
{
    COffer& offer = Offer();
    // During report printing the window shows only the white ground that paintEvent has filled.
    if (offer.Drawing().m_bReportPrinting)
        return;
    TakeBandFromSettings();
    // A split unit's drawing offset moves the start to the right; a negative offset is ignored.
    m_state.leftMargin = kDrawingLeftMargin + std::max(0, int(offer.GetSplitDrawingOffset()));

    painter.save();
    painter.translate(-ScrollPosition());
    // The corners give left, top and bottom only. The right edge is 0, so with a left margin of
    // 100 the rectangle's width() is -99; the drawing's real width comes back from DrawUnit.
    const QRect band(QPoint(m_state.leftMargin, m_state.bandTop), QPoint(0, m_state.bandTop + m_state.bandHeight));
    const auto [width, leftmost] = offer.DrawUnit(&painter, band, true);
    // The painter is already shifted by the old scroll position, so a range changed here takes
    // effect with the next paint.
    SetScrollSize(width, leftmost);

    // Both frames are drawn in drawing coordinates: they stay on their sections when the
    // drawing scrolls.
    painter.setBrush(Qt::NoBrush);
    if (const CBaseSect* selected = SelectedSection()) {
        painter.setPen(QColor(255, 0, 0));
        // drawRect with a one-pixel pen covers one pixel more to the right and below than the
        // rectangle's size, so shrinking by 1 keeps the red frame inside the symbol.
        painter.drawRect(selected->m_symbol.rect.normalized().adjusted(0, 0, -1, -1));
    }
    if (m_state.dragging && m_state.dropTarget != m_state.dragSource) {
        if (const CBaseSect* target = SectionAt(offer, m_state.dropTarget)) {
            painter.setPen(QColor(0, 0, 255));
            // Growing up and left by 1 puts the blue frame one pixel outside the symbol on all
            // four sides, so it does not cover the red one on a selected target.
            painter.drawRect(target->m_symbol.rect.normalized().adjusted(-1, -1, 0, 0));
        }
    }
    painter.restore();
    // Drawn after the restore because the image's place is in viewport coordinates and must not
    // scroll with the drawing.
    if (m_state.dragging)
        DrawDragImage(painter);
}

void CZEFView::DrawDragImage(QPainter& painter) const
{
    // a small section box with its air arrow, where the dragged section would go
    const QRect box(m_dragImagePos, QSize(kDragImageSize, kDragImageSize));
    painter.save();
    painter.setPen(QColor(0, 0, 128));
    painter.setBrush(QColor(200, 210, 235));
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.drawLine(box.left() + 3, box.center().y(), box.right() - 4, box.center().y());
    painter.drawLine(box.right() - 7, box.center().y() - 3, box.right() - 4, box.center().y());
    painter.drawLine(box.right() - 7, box.center().y() + 3, box.right() - 4, box.center().y());
    painter.restore();
}

void CZEFView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    // The viewport does not fill its own background, so the old picture would show through without
    // this.
    painter.fillRect(viewport()->rect(), Qt::white);
    OnDraw(painter);
}

// Adds the scroll position to get drawing coordinates: with the bar at 120, a click at x 80 tests
// x 200. Where symbols overlap, the lowest index wins.
int CZEFView::HitTest(const QPoint& point) const
{
    const QPoint drawing = point + ScrollPosition();
    const COffer& offer = Offer();
    for (int i = 0; i < offer.GetSectionCount(); ++i) {
        const CBaseSect* section = offer.GetSection(i);
        if (section->m_symbol.selectable && section->m_symbol.rect.normalized().contains(drawing))
            return i;
    }
    return -1;
}

QString CZEFView::TooltipTextAt(const QPoint& point) const
{
    CBaseSect* section = SectionAt(Offer(), HitTest(point));
    // The null string is what viewportEvent takes as the sign to hide the tooltip.
    if (!section)
        return QString();
    QString text;
    section->GetTooltipText(text);
    return text.left(kTooltipLength);
}

// A press on a draggable section starts the drag at once, with no minimum distance. A plain click
// is thus a drag that ends on its own source; the selection is changed on release.
void CZEFView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = event->position().toPoint();
    m_state.dragSource = -1;
    const int index = HitTest(point);
    const CBaseSect* pressed = SectionAt(Offer(), index);
    if (pressed && pressed->m_symbol.draggable) {
        m_state.lastDropTarget = -1;
        m_dragImagePos = point - QPoint(0, kDragImageLift);
        m_state.dragSource = index;
        m_state.dragging = true;
        viewport()->update();
    }
}

void CZEFView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    const int index = HitTest(point);
    if (!m_state.dragging) {
        CBaseSect* section = SectionAt(Offer(), index);
        // The tooltip belongs to the section just left, so it goes as soon as the cursor reaches
        // another section or none. The pointer is only compared here, not followed.
        if (section != m_pHoveredSection)
            QToolTip::hideText();
        m_pHoveredSection = section;
        return;
    }
    // the drop target keeps the last section the cursor passed over
    if (index >= 0)
        m_state.dropTarget = index;
    m_state.lastDropTarget = m_state.dropTarget;
    m_dragImagePos = point - QPoint(0, kDragImageLift);
    // The forbidden cursor matches the release: letting go outside a section moves nothing, though
    // the drop target still names the last section passed.
    viewport()->setCursor(index >= 0 ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
    viewport()->update();
}

void CZEFView::EndDrag()
{
    m_state.dragging = false;
    viewport()->unsetCursor();
}

// A right release opens the menu. A left release over empty space clears the selection, and over a
// section it selects and shows that section, after moving the dragged one there if it came from
// elsewhere.
void CZEFView::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::RightButton) {
        ShowContextMenu(point);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    COffer& offer = Offer();
    UnitDrawingHost& host = Host(m_pHost);
    const int index = HitTest(point);
    CBaseSect* section = SectionAt(offer, index);
    if (!section) {
        if (m_state.dragging) {
            EndDrag();
            host.OnShowSectionView(-1);
        }
        offer.EditRow().m_nSelectedIndex = -1;
        viewport()->update();
        host.OnSectionChanged();
        return;
    }
    // A section with an accessory option leaves the selection where it was, but its view is still
    // shown below.
    if (!section->HasAccessoryOption())
        offer.EditRow().m_nSelectedIndex = index;
    // Set before the move: placing the junctions again after it may remove the section.
    section->m_state.calculated = true;
    // Worked out before EndDrag, which clears the dragging flag it depends on.
    const bool moves = m_state.dragging && index != m_state.dragSource;
    EndDrag();
    if (moves) {
        // The target comes first, then the source: dragging section 4 onto section 1 calls
        // OnMoveSection(1, 4). The section pointer must not be used after this.
        host.OnMoveSection(index, m_state.dragSource);
        offer.ResetPriceTotal();
        host.OnRecomputeUnit();
    }
    host.OnShowSectionView(index);
    viewport()->update();
}

// The section under the point is selected first, because the menu's commands work on the selection
// and not on the cursor's place.
void CZEFView::ShowContextMenu(const QPoint& point)
{
    COffer& offer = Offer();
    const int index = HitTest(point);
    if (index >= 0)
        offer.EditRow().m_nSelectedIndex = index;
    const CBaseSect* section = SectionAt(offer, index);
    if (!section || !section->m_symbol.hasMenu)
        return;

    // popup() returns at once, so the menu must live on the heap and delete itself when closed.
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Each entry uses OnCmdMsg twice: with a state now, to learn whether it is enabled, and
    // without one when chosen, to run it. Exceptions are caught inside the slot because they must
    // not pass through Qt's signal delivery.
    const auto addCommand = [this, menu](int command, int text) {
        QAction* action = menu->addAction(InterfaceText(text));
        platform::CommandState state;
        OnCmdMsg(command, &state);
        action->setEnabled(state.enabled);
        connect(action, &QAction::triggered, this, [this, command] {
            platform::reportExceptions([this, command] { OnCmdMsg(command, nullptr); });
        });
    };
    addCommand(kDeleteSectionCommand, kDeleteSectionText);
    menu->addSeparator();
    addCommand(kMoveOnTopCommand, kMoveOnTopText);
    addCommand(kMoveBottomCommand, kMoveBottomText);

    // Back from drawing to viewport coordinates, the reverse of HitTest, before mapping to the
    // screen.
    QPoint place = section->m_symbol.rect.normalized().center() - ScrollPosition();
    // The negative divisor turns the share into a lift: 100 * 30 / -100 is -30, which is upwards.
    place.ry() += m_state.bandHeight * kMenuLiftPercent / -100;
    place.rx() -= kMenuLeftShift;
    viewport()->update();
    menu->popup(viewport()->mapToGlobal(place));
}

bool CZEFView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && !m_state.dragging) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QString text = TooltipTextAt(help->pos());
        if (text.isNull()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), text, viewport());
        }
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

// Deletes the selected section, and a recuperator's followers with it, then brings the stacked
// flag, the inspection lists, the junctions and the computed unit up to date in that order.
// Nothing happens without a selection.
void CZEFView::OnDeleteSelectedSection()
{
    COffer& offer = Offer();
    UnitDrawingHost& host = Host(m_pHost);
    const int selected = offer.Row().m_nSelectedIndex;
    CBaseSect* section = SectionAt(offer, selected);
    if (!section)
        return;
    // Read now, as the section is gone by the time the value is needed.
    const double pressureDrop = section->GetPressureDrop();

    if (IsRecuperator(section->GetTypeCode())) {
        for (const RecuperatorFollowers& followers : kRecuperatorFollowers) {
            if (section->GetAccessoryValue(followers.kind) != followers.value)
                continue;
            // The position, used as a 0-based index, names the section after the recuperator: at
            // index 2 the position is 3. If a junction stands there, deletion starts at index 5
            // instead.
            int index = section->GetPosition();
            const CBaseSect* next = SectionAt(offer, index);
            if (next && next->GetTypeCode() == SectionType::Junction)
                index += 2;
            host.OnDeleteSection(index);
            // The same index again, since the row closes up after the first deletion. The
            // followers lie behind the recuperator, so its own index stays valid and it can still
            // be asked in the loop.
            host.OnDeleteSection(index);
        }
        host.OnDeleteSection(selected);
        offer.ClearSectionsOnTop();
    } else {
        host.OnDeleteSection(selected);
    }

    // The unit stays stacked while a section stands on top or a recuperator is left.
    if (offer.GetSectionCount() == 0 || (!AnySectionOnTop(offer) && !AnyRecuperator(offer)))
        offer.EditUnit().m_bStacked = false;
    m_document.UpdateAllViews(this, HintSectionDeleted);
    offer.RebuildJunctionInspectionLists();
    host.ArrangeJunctions();

    // a section that took no pressure leaves the fans' selections as they are
    const bool refreshFans = g_bAggiornaVentilatori;
    // The cast cuts the fraction off, so a drop of 0.8 counts as none while 1.2 leaves the flag
    // alone. The flag is global and gets its former value back after the recompute.
    if (int(pressureDrop) <= 0)
        g_bAggiornaVentilatori = false;
    host.OnRecomputeUnit();
    host.OnSectionChanged();
    g_bAggiornaVentilatori = refreshFans;
    // Cleared last: the host's calls above still find the index set, and FixCompanionSections has
    // to set it again after calling this method.
    offer.EditRow().m_nSelectedIndex = -1;
}

// Refused for a vertical unit, without a selection, for a section already on top, for a
// three-damper chamber and for recuperators.
bool CZEFView::CanMoveOnTop() const
{
    const CBaseSect* section = SelectedSection();
    if (Offer().Unit().m_bVertical || !section || section->m_place.onTop)
        return false;
    const int type = section->GetTypeCode();
    return type != SectionType::ThreeDamperChamber && !IsRecuperator(type);
}

bool CZEFView::CanMoveBottom() const
{
    const CBaseSect* section = SelectedSection();
    return section && section->m_place.onTop;
}

// Does not ask CanMoveOnTop itself; OnCmdMsg does so first, and another caller must do the same.
void CZEFView::OnMoveOnTop()
{
    CBaseSect* section = SelectedSection();
    if (!section)
        return;
    section->SetOnTop(true);
    // Set before the companions are handled, because deleting an inspection section there already
    // recomputes the unit.
    Offer().EditUnit().m_bStacked = true;
    FixCompanionSections(true);
    FinishMove();
}

void CZEFView::OnMoveBottom()
{
    CBaseSect* section = SelectedSection();
    if (!section)
        return;
    section->SetOnTop(false);
    FixCompanionSections(false);
    // Tested after the companions have moved, since a fan's plenum may have been the last section
    // on top.
    if (!AnySectionOnTop(Offer()))
        Offer().EditUnit().m_bStacked = false;
    FinishMove();
}

// Junctions are placed before the recompute so that it works on the final row. The selection is
// cleared only after the host's calls.
void CZEFView::FinishMove()
{
    UnitDrawingHost& host = Host(m_pHost);
    host.ArrangeJunctions();
    host.OnRecomputeUnit();
    host.OnSectionChanged();
    Offer().EditRow().m_nSelectedIndex = -1;
}

void CZEFView::FixCompanionSections(bool onTop)
{
    COffer& offer = Offer();
    CBaseSect* section = SelectedSection();
    if (!section)
        return;
    const int neighbour = section->m_symbol.inspectionNeighbour;
    if (neighbour == kInspectionBefore || neighbour == kInspectionAfter) {
        const int selected = offer.Row().m_nSelectedIndex;
        // The selection is lent to the inspection section because OnDeleteSelectedSection works on
        // it. With the moved section at 4 and the inspection before it at 3, the moved one is at 3
        // after the deletion; with the inspection behind it, it stays at 4.
        offer.EditRow().m_nSelectedIndex = neighbour == kInspectionBefore ? selected - 1 : selected + 1;
        const CBaseSect* inspection = SelectedSection();
        const bool deletes = inspection && inspection->GetTypeCode() == SectionType::Inspection && inspection->m_symbol.hasMenu;
        if (deletes)
            OnDeleteSelectedSection();
        // the inspection section before the moved one is gone: the moved one stands one place up
        offer.EditRow().m_nSelectedIndex = deletes && neighbour == kInspectionBefore ? selected - 1 : selected;
        // Fetched again by index, as the deletion also rearranges the junctions.
        section = SelectedSection();
        if (!section)
            return;
    }
    if (section->GetTypeCode() == SectionType::Fan) {
        // The plenum may follow the fan directly or behind one junction; anything else there stays
        // in its row.
        int next = offer.Row().m_nSelectedIndex + 1;
        const CBaseSect* after = SectionAt(offer, next);
        if (after && after->GetTypeCode() == SectionType::Junction)
            ++next;
        CBaseSect* companion = SectionAt(offer, next);
        if (companion && companion->GetTypeCode() == SectionType::Plenum)
            companion->SetOnTop(onTop);
    }
}

// With a drawing height of 200, a one-row unit gets 220, one with sections on top 420, a split one
// 300 and a vertical one 303. A tall fan adds 10, or 30 when the unit is split.
QSize CZEFView::DrawingBitmapSize() const
{
    const COffer& offer = Offer();
    const bool split = offer.Unit().m_nSplitIndex != -1;
    const int width = offer.Unit().m_bVertical ? viewport()->width() : offer.Drawing().m_nDrawingWidth;
    const int drawing = offer.Drawing().m_nDrawingHeight;
    int height;
    if (offer.Unit().m_bVertical)
        height = drawing + 103;
    else if (split)
        height = drawing + 100;
    else
        height = AnySectionOnTop(offer) ? 2 * drawing + 20 : drawing + 20;

    // fans whose outlet or base reaches below the band
    bool tallFan = false;
    for (int i = 0; i < offer.GetSectionCount(); ++i) {
        const CBaseSect* section = offer.GetSection(i);
        // In a split unit only the fans on top count.
        if (section->GetTypeCode() != SectionType::Fan || (split && !section->m_place.onTop))
            continue;
        // Any outlet value other than the plain one makes the fan tall, as does the tall base.
        tallFan = tallFan || section->GetAccessoryValue(kFanOutletKind) != kFanOutletPlain
                  || section->GetAccessoryValue(kFanBaseKind) == kFanBaseTall;
    }
    if (tallFan)
        height += split ? 30 : 10;
    return QSize(width, height);
}

bool CZEFView::WriteDrawingBitmap()
{
    COffer& offer = Offer();
    const QString path = QStringLiteral("disegno%1.bmp").arg(offer.Units().m_nIdUnitRow);
    // The old picture goes first, so a failure below leaves no outdated one for the report.
    QFile::remove(path);
    const QSize size = DrawingBitmapSize();
    QImage bitmap;
    if (size.width() > 0 && size.height() > 0)
        bitmap = QImage(size, QImage::Format_RGB32);
    // Covers both an empty size and an image Qt could not allocate.
    if (bitmap.isNull()) {
        platform::showMessage(QStringLiteral("Unable to create bitmap"));
        return false;
    }
    bitmap.fill(Qt::white);
    const int left = kBitmapLeftMargin + std::max(0, int(offer.GetSplitDrawingOffset()));
    // The band takes the lowest part of the bitmap: at a height of 220 it runs from 119 to 218,
    // which is 100 rows, and leaves the space above for sections on top. A vertical unit uses the
    // whole height.
    const int top = offer.Unit().m_bVertical ? 0 : size.height() - 101;
    QPainter painter(&bitmap);
    offer.DrawUnit(&painter, QRect(QPoint(left, top), QPoint(0, size.height() - 2)), false);
    // Painting must be finished before the image is written.
    painter.end();
    return WriteBitmapFile(bitmap, path);
}

bool CZEFView::WriteTemplatePicture()
{
    return Offer().WriteTemplatePicture();
}

void CZEFView::OnUpdate(DocumentView*, int hint, const UpdateHint*)
{
    if (hint == HintSectionAdded || hint == HintSectionRedraw || hint == HintRecompute)
        viewport()->update();
}

// A state means a question and gets only the enabled flag; null means run the command. The move
// conditions are tested again on running, as the selection may have changed since the question.
// True is returned for the view's own commands even when nothing was done.
bool CZEFView::OnCmdMsg(int id, platform::CommandState* state)
{
    switch (id) {
    case kDeleteSectionCommand:
        // A question about deleting leaves the state as it came; the command itself does nothing
        // without a selection.
        if (!state)
            OnDeleteSelectedSection();
        return true;
    case kMoveOnTopCommand:
        if (state)
            state->Enable(CanMoveOnTop());
        else if (CanMoveOnTop())
            OnMoveOnTop();
        return true;
    case kMoveBottomCommand:
        if (state)
            state->Enable(CanMoveBottom());
        else if (CanMoveBottom())
            OnMoveBottom();
        return true;
    default:
        return false;
    }
}
