// The mixing chamber on the unit drawing: its own symbol in the box the row offers, then the
// pictures of its dampers on the side walls, the roof and the end wall, with their grilles and
// joints, and the closing door.
#include "sections/mixing/CCamereMiscela.h"

#include "app/AppGlobals.h"
#include "offer/UnitDrawingState.h"
#include "offer/UnitRow.h"
#include "production/CasingModel.h"
#include "sections/base/SectionUnit.h"
#include "sections/mixing/MixingChamberCodes.h"

#include <QPaintDevice>
#include <QPainter>

using namespace MixingChamberCode;

namespace {

// a top-mounted chamber stands on a band this high when the split section sets none
constexpr double kDefaultTopBand = 100.0;
// a "P" symbol reaches this much lower than its box
constexpr int kBaseFrameDrop = 4;
// the first top-mounted one-damper chamber of the front part measures this much wider
constexpr double kFirstTopMeasureExtra = 11.0;
// the stacked damper keeps this far from the chamber's edge
constexpr double kStackedDamperInset = 4.0;
// the kind-8 roof damper of the third damper stands 10 below the chamber's top
constexpr double kThirdRoofDamperDrop = 10.0;
// a recorded vertical unit's side damper sits 2 lower; the second one of kind 7 scales its top
constexpr double kRecordedVerticalSideDrop = 2.0;
constexpr double kRecordedSecondSideScale = 1.05;

// What a kind's side picture shows, and which wall the inspection side makes the near one.
struct SidePictures
{
    // Names are bare picture names: LoadDrawingPicture puts the drawings path in front and ".emf"
    // behind, so neither belongs here.
    const char* near;
    const char* far;
};
constexpr SidePictures kPlainSide{"sallaterale", "sallaterale2"};
constexpr SidePictures kMaterialSide{"sallaterale1", "sallaterale3"};
constexpr SidePictures kOpeningSide{"sallateraleForo", "sallateraleForo1"};

// A coordinate as the box keeps it: truncated toward zero.
int Kept(double value)
{
    // 7.9 becomes 7 and -7.9 becomes -7. The drawing methods truncate after nearly each step and
    // work on from the whole number, so joining two steps into one expression can move an edge by
    // a unit.
    return int(value);
}

} // namespace

// The natural size of a picture that failed to load is empty: it takes no room.
struct CCamereMiscela::DrawingPicture
{
    double width = 0.0;
    double height = 0.0;
    // Both sizes must be positive, which also keeps WidthAt and HeightAt from dividing by zero;
    // for an empty picture they return 0.
    bool loaded() const { return width > 0.0 && height > 0.0; }
    // its width at a height, in its own proportions
    double WidthAt(double h) const { return loaded() ? width * h / height : 0.0; }
    // A picture 40 wide and 20 high, asked for a width of 100, gives 50.
    double HeightAt(double w) const { return loaded() ? height * w / width : 0.0; }
};

// Loads into the one picture member that the chamber's drawing methods share, so each load
// replaces the picture before it. A picture has to be painted before the next one is loaded. The
// size returned is the one measured for the given device, and an empty size stands for a failed
// load.
QSizeF CCamereMiscela::LoadDrawingPicture(const QString& name, const QPaintDevice* device)
{
    m_bDrawingPictureLoaded = m_drawingPicture.Load(g_DrawingsPath + name + QStringLiteral(".emf"));
    if (!m_bDrawingPictureLoaded)
        return {};
    return QSizeF(m_drawingPicture.GetWidth(device), m_drawingPicture.GetHeight(device));
}

// Draws whatever LoadDrawingPicture loaded last, and nothing when that load failed.
void CCamereMiscela::PaintDrawingPicture(QPainter& painter, const QRect& edges)
{
    if (m_bDrawingPictureLoaded)
        m_drawingPicture.Draw(painter, edges);
}

// Without a painter the size is still asked for, with a null device, because the measuring pass of
// DrawSection can come here too.
CCamereMiscela::DrawingPicture CCamereMiscela::LoadPicture(const QString& name, QPainter* painter)
{
    const QSizeF size = LoadDrawingPicture(name, painter ? painter->device() : nullptr);
    return {size.width(), size.height()};
}

// The picture argument serves just to tell whether there is something to draw. What appears is the
// picture loaded last, so the call must follow its own LoadPicture directly.
void CCamereMiscela::PaintPicture(QPainter* painter, const DrawingPicture& picture, const DrawingBox& box)
{
    if (!painter || !picture.loaded())
        return;
    // a left edge right of the right edge draws the picture mirrored
    PaintDrawingPicture(*painter, QRect(box.left, box.top, box.right - box.left, box.bottom - box.top));
}

// Height over width of the device in millimetres, used to correct picture proportions while a
// recording is made. A device 200 mm wide and 100 mm high gives 0.5. On screen, without a device,
// or with a width of 0, the factor is 1 and changes nothing.
double CCamereMiscela::DeviceRatio(const QPainter* painter) const
{
    if (!Offer().Drawing().m_bRecordingPicture || !painter || !painter->device())
        return 1.0;
    const QPaintDevice& device = *painter->device();
    return device.widthMM() > 0 ? double(device.heightMM()) / device.widthMM() : 1.0;
}

bool CCamereMiscela::IsRecording() const
{
    return Offer().Drawing().m_bRecordingPicture;
}

// --- The section's box and symbol -----------------------------------------------------------------

int CCamereMiscela::DrawSection(QPainter* painter, int left, int top, int right, int bottom, bool draw)
{
    // Works in two passes. With draw false it settles the box and returns the room the section
    // needs along its row; with draw true it also paints the symbol, the dampers and the door. A
    // chamber without a unit or without accessories takes no room and returns 0.
    if (!m_pUnit)
        return 0;
    const SectionUnit& offer = *m_pUnit;
    const bool threeDampers = m_nTypeCode == SectionType::ThreeDamperChamber;
    // Set anew on each call, since DrawTwoDampers may have switched it off in the pass before.
    m_symbol.closingDoor = true;
    if (m_accessories.choices.isEmpty())
        return 0;

    const int p = m_nPosition;
    const int split = offer.Unit().m_nSplitIndex;
    const int count = offer.GetSectionCount();
    // The chamber counts as downstream when a fan comes before it or when it closes a unit of
    // several sections. A chamber drawn stacked in the front part, up to one place past the split,
    // is taken back out of that rule by the next test.
    m_casing.damper.downstream = HasFanBefore() || (p == count && count > 1);
    if (m_casing.damper.downstream && p <= split + 1 && IsDrawnStacked())
        m_casing.damper.downstream = false;
    UpdateSymbolName(false);

    DrawingBox box{left, top, right, bottom};
    // DoorBox takes this drop off again under the same condition, so the door ends at the box the
    // row offered. The two conditions have to stay alike.
    if (damperLayout.symbolOnBaseFrame && !m_place.onTop)
        box.bottom += kBaseFrameDrop;
    if (m_nTypeCode == SectionType::TwoDamperChamber && GetAccessoryValue(kWallKind) == kFrontWall
        && GetAccessoryValue(kDamperExecutionKind) == kMaterialExecution && !m_casing.damper.downstream
        && (split == -1 || p <= split) && (p > 1 || offer.Unit().m_bVertical)) {
        // the front damper stands in the middle of the wall: the symbol starts after it
        const DrawingPicture centre = LoadPicture(QStringLiteral("frontalecentro"), painter);
        // The shift is the picture's width at the box's height: a picture 20 by 80 in a box 100
        // high moves the left edge by 25. A picture that failed to load moves it by 0.
        box.left = Kept(box.left + centre.WidthAt(box.bottom - box.top));
    }

    const int upperSplit = offer.GetSplitIndexUpper();
    // A top-mounted chamber stands above the box it was offered: the old top becomes its bottom.
    // With a top of 300 and no offset on the split section the box runs from 200 to 300. The
    // section's own offset then raises the top further.
    if (m_place.onTop) {
        const CBaseSect* atSplit = upperSplit >= 0 ? offer.GetSection(upperSplit) : nullptr;
        const double band = atSplit && atSplit->m_symbol.drawingOffset != 0.0 ? atSplit->m_symbol.drawingOffset : kDefaultTopBand;
        box.bottom = box.top;
        box.top = Kept(box.top - band);
    }
    box.top = Kept(box.top - m_symbol.drawingOffset);

    const int marker = offer.UnitCasing().m_nSecondRowMarkerPos;
    const bool returningRow = offer.UnitCasing().m_nSecondRowMarker != 0;
    const bool stacked = marker != -1 && !returningRow && p - 1 > marker;
    const double aspect = m_symbol.picture.GetAspectRatio();
    // The aspect is height over width. In a row the height is given and the width follows: 100
    // high with an aspect of 2 gives 50. Stacked, the width is given and the height follows: 50
    // wide gives 100. The extent is the size along the direction in which the sections follow each
    // other.
    double extent = stacked ? aspect * (box.right - box.left) : (box.bottom - box.top) / aspect;
    if (offer.Drawing().m_bRightToLeft) {
        // Drawn from right to left, a positive left edge is the point where the previous section
        // ended, so it becomes this one's right edge. With left 400 and an extent of 60 the box
        // runs from 340 to 400. A left edge of 0 or less leaves the right edge as it was given.
        if (box.left > 0)
            box.right = box.left;
        box.left = Kept(box.right - extent);
    } else if (stacked) {
        box.top = Kept(box.bottom - extent);
    } else {
        box.right = Kept(box.left + extent);
        if (m_place.onTop && p <= upperSplit + 1 && split != -1) {
            // the top-mounted sections of the front part run leftwards from the split
            box.right = box.left;
            // Uses the left edge before it is moved; the line above has already made that edge the
            // right one.
            box.left = Kept(box.left - extent);
        }
    }
    if (returningRow && marker >= 0 && marker < p) {
        // a returning row: the box turned round draws the symbol mirrored
        const int start = box.left;
        // Left ends up greater than right on purpose. With left 100 and an extent of 50 the box
        // gets right 99 and left 150, a width of -51. Code that needs ordered edges has to take
        // the smaller and the larger of the two, as the rectangle below does.
        box.right = start - 1;
        box.left = Kept(start + extent);
    }

    if (draw && painter && m_symbol.picture.IsLoaded()) {
        m_symbol.picture.Draw(*painter, QRect(box.left, box.top, box.right - box.left, box.bottom - box.top), 0,
                         m_symbol.variant);
    }
    // Added after the box is settled, so it reaches the extent returned for a vertical unit below
    // and leaves the kept rectangle as it is.
    if (!draw && m_nTypeCode == SectionType::MixingChamber && p == offer.GetFrontUpperFirstPos())
        extent += kFirstTopMeasureExtra;
    // The kept rectangle has ordered edges even when the box is mirrored. A three-damper chamber
    // does not store it while measuring, so that pass answers from the rectangle already held.
    if (draw || !threeDampers)
        m_symbol.rect = QRect(QPoint(std::min(box.left, box.right), box.top), QPoint(std::max(box.left, box.right), box.bottom));

    if (!draw) {
        if (stacked)
            return m_symbol.rect.bottom() - m_symbol.rect.top();
        if (!threeDampers && offer.Unit().m_bVertical && p < split)
            return int(extent);
        // The rectangle was built from two corner points, so right() gives back the box's own
        // right edge and the difference is the box's width, without the extra unit that width()
        // would count.
        return m_symbol.rect.right() - m_symbol.rect.left();
    }

    // The methods below move box to the damper they drew last. This copy keeps the section's place
    // for them, and for the width returned at the end.
    const DrawingBox sectionBox = box;
    switch (m_nTypeCode) {
    case SectionType::MixingChamber:
        DrawOneDamper(box, sectionBox, painter);
        break;
    case SectionType::TwoDamperChamber:
        DrawTwoDampers(box, sectionBox, painter);
        break;
    case SectionType::ThreeDamperChamber:
        DrawThreeDampers(box, sectionBox, painter);
        break;
    default:
        break;
    }
    // Takes box as the damper method left it. Vertical units are excluded here because
    // DrawOneDamper draws their door itself.
    if (!offer.Unit().m_bVertical && split == -1 && !threeDampers)
        DrawClosingDoor(painter, DoorBox(box), false);
    if (stacked)
        return m_symbol.rect.bottom() - m_symbol.rect.top();
    // Measured from the section's own left edge to the right edge of the kept rectangle, which
    // DrawWallSymbols may have widened, so a damper reaching out to the right adds to the room
    // taken.
    return m_symbol.rect.right() - std::min(sectionBox.left, sectionBox.right);
}

std::array<double, 4> CCamereMiscela::DoorBox(const DrawingBox& box) const
{
    const int drop = damperLayout.symbolOnBaseFrame && !m_place.onTop ? kBaseFrameDrop : 0;
    return {double(box.left), double(box.top), double(box.right), double(box.bottom - drop)};
}

// Hands a damper to the base class routines and joins the rectangle they worked with to the
// symbol's, so the size DrawSection returns takes in the damper too.
void CCamereMiscela::DrawWallSymbols(const DrawingBox& box, QPainter* painter, CCamereMiscela& damper,
                                     bool opening, bool onTheRoof)
{
    QRect rect(QPoint(box.left, box.top), QPoint(box.right, box.bottom));
    // the base routines name the damper picture; an opening shows the other one
    if (onTheRoof)
        DrawVerticalDamperSymbols(rect, painter, damper, !opening);
    else
        DrawDamperSymbols(rect, painter, damper, !opening);
    m_symbol.rect = m_symbol.rect.united(rect);
}

// --- The dampers of each kind ---------------------------------------------------------------------

QString CCamereMiscela::SidePicture(int wallCode, bool plain, bool opening) const
{
    // the inspection side names the near wall: 62 and 94 with side 1, 473 and 474 with side 0
    const bool firstWall = wallCode == kSideWall || wallCode == kSideDamper;
    // Near when both sides of the comparison agree. kSideWall with inspection side 0 compares true
    // with false and gives the far picture; kFarSideWall with side 0 compares false with false and
    // gives the near one.
    const bool nearWall = firstWall == (Offer().Unit().m_nInspectionSide == 1);
    // An opening outranks the plain flag, so plain has no effect when opening is set.
    const SidePictures& pictures = opening ? kOpeningSide : plain ? kPlainSide : kMaterialSide;
    return QString::fromLatin1(nearWall ? pictures.near : pictures.far);
}

// Draws the damper on the wall its accessory names. For a side wall, box comes back as the
// picture's rectangle, which DrawSection then uses for the door; the other walls leave it alone.
void CCamereMiscela::DrawOneDamper(DrawingBox& box, const DrawingBox& sectionBox, QPainter* painter)
{
    const SectionUnit& offer = Offer();
    const bool opening = GetAccessoryValue(kDamperExecutionKind) == kOpeningExecution;
    m_symbol.openingDoor = false;
    const int wall = GetAccessoryValue(kWallKind);
    switch (wall) {
    case kTopWall:
        DrawWallSymbols(sectionBox, painter, *this, opening, true);
        break;
    case kSideWall:
    case kFarSideWall: {
        const double w = box.right - box.left;
        DrawingBox side;
        // the bottom coordinate itself is scaled
        side.bottom = Kept(box.bottom * 0.9);
        side.right = Kept(box.left + 0.9 * w);
        side.left = Kept(box.left + 0.15 * w);
        side.top = Kept(side.bottom - (side.bottom - box.top) * 0.92);
        if (IsRecording()) {
            if (offer.Unit().m_bVertical) {
                side.top = Kept(side.top + kRecordedVerticalSideDrop);
            } else {
                // The top is worked out from the bottom before the bottom is scaled in its turn,
                // so the order counts. With top 36 and bottom 450 the top becomes 60; the bottom
                // then becomes 454 in a part whose height differs from the unit's, or 405
                // otherwise.
                side.top = Kept(side.bottom - (side.bottom - side.top) * 0.94);
                const double partHeight = offer.GetHeight(m_nPosition);
                side.bottom = Kept(side.bottom * (partHeight > 0.0 && partHeight != offer.Unit().m_dUnitHeight ? 1.01 : 0.9));
            }
        }
        const bool plain = GetAccessoryValue(kDamperExecutionKind) == kMaterialExecution;
        PaintPicture(painter, LoadPicture(SidePicture(wall, plain, opening), painter), side);
        box = side;
        break;
    }
    case kFrontWall: {
        // A section past the marker of a row that does not return is drawn by the roof routine
        // although its damper is in the front wall. A marker at 0 does not count.
        const bool pastMarker = offer.UnitCasing().m_nSecondRowMarkerPos > 0 && offer.UnitCasing().m_nSecondRowMarkerPos < m_nPosition
                                && offer.UnitCasing().m_nSecondRowMarker == 0;
        DrawWallSymbols(sectionBox, painter, *this, opening, pastMarker);
        // Leaves before the vertical unit's door, so a front damper gets none from here.
        return;
    }
    case kHoodWall: {
        // DrawHoodDamper writes the picture's place into the box it is given; the copy keeps that
        // away from the caller.
        DrawingBox copy = sectionBox;
        DrawHoodDamper(copy, painter, *this, opening);
        break;
    }
    default:
        return;
    }
    if (offer.Unit().m_bVertical)
        DrawClosingDoor(painter, DoorBox(sectionBox), false);
}

// Draws the chamber's own damper first and the second one after it. Each place of the second
// damper starts again from sectionBox, because by then box may have moved to the first damper.
void CCamereMiscela::DrawTwoDampers(DrawingBox& box, const DrawingBox& sectionBox, QPainter* painter)
{
    const SectionUnit& offer = Offer();
    const bool opening = GetAccessoryValue(kDamperExecutionKind) == kOpeningExecution;
    if (opening && !m_casing.damper.downstream) {
        if (damperLayout.symbolOnBaseFrame && !m_place.onTop)
            box.bottom -= kBaseFrameDrop;
        DrawDoorSymbols(painter, {double(box.left), double(box.top), double(box.right), double(box.bottom)}, false,
                        false);
    }
    const int wall = GetAccessoryValue(kWallKind);
    if (wall == kSideWall || wall == kFarSideWall) {
        const double w = box.right - box.left;
        DrawingBox side;
        // Here the margin is a share of the height, so it does not depend on where the box lies:
        // from 0 to 200 the picture runs from 37 to 150.
        side.bottom = Kept(box.bottom - (box.bottom - box.top) * 0.25);
        side.right = Kept(box.left + 0.9 * w);
        side.left = Kept(box.left + 0.15 * w);
        side.top = Kept(side.bottom - (side.bottom - box.top) * 0.75);
        const bool plain = GetAccessoryValue(kDamperExecutionKind) == kMaterialExecution;
        PaintPicture(painter, LoadPicture(SidePicture(wall, plain, opening), painter), side);
        box = side;
    }
    DrawWallSymbols(box, painter, *this, opening, false);

    if (m_nPosition == offer.GetSectionCount() && IsAtSplitPosition())
        m_symbol.closingDoor = false;
    // Comes after the split test on purpose: a chamber at the start of a row keeps its closing
    // door even when it is also the last section at the split.
    if (IsAtRowStart())
        m_symbol.closingDoor = true;

    if (!m_pDamper2)
        return;
    CCamereMiscela& second = *m_pDamper2;
    const int place = second.GetAccessoryValue(kDamperPositionKind);
    const bool secondOpening = second.GetAccessoryValue(kSecondDamperKind) == kNoSecondDamper;
    switch (place) {
    case kHoodWall:
        box = sectionBox;
        DrawHoodDamper(box, painter, second, secondOpening);
        break;
    case kFrontWall:
    case kTopWall:
        box = sectionBox;
        // The second damper goes through the roof routine for a front wall as well as for the top.
        DrawWallSymbols(sectionBox, painter, second, secondOpening, true);
        break;
    case kSideDamper:
    case kFarSideDamper: {
        box = sectionBox;
        const double w = box.right - box.left;
        DrawingBox side;
        side.bottom = Kept(box.bottom - (box.bottom - box.top) * 0.25);
        side.left = Kept(box.left + 0.1 * w);
        side.right = Kept(box.right - 0.1 * w);
        side.top = Kept(side.bottom - (side.bottom - box.top) * 0.75);
        // Scales the coordinate, and y grows downwards, so a top of 200 moves down to 210 and the
        // picture gets shorter.
        if (IsRecording())
            side.top = Kept(side.top * kRecordedSecondSideScale);
        const bool plain = GetAccessoryValue(kSecondDamperKind) == kStandardSecondDamper;
        PaintPicture(painter, LoadPicture(SidePicture(place, plain, secondOpening), painter), side);
        box = side;
        break;
    }
    default:
        break;
    }
}

// The chamber's own second-damper accessory decides the layout. The standard kind stacks its
// damper above the third one; otherwise each damper is drawn where its own position accessory puts
// it.
void CCamereMiscela::DrawThreeDampers(DrawingBox& box, const DrawingBox& sectionBox, QPainter* painter)
{
    const int ownExecution = GetAccessoryValue(kSecondDamperKind);
    const bool opening = ownExecution == kNoSecondDamper;
    const bool standardStack = ownExecution == kStandardSecondDamper;
    // the plain side pictures unless the chamber has no second damper
    const auto sideName = [this, opening](int place, bool open) { return SidePicture(place, !opening, open); };

    if (standardStack) {
        box = sectionBox;
        box.top = Kept(sectionBox.top + (sectionBox.bottom - sectionBox.top) * 0.1);
        // The new top is already in use here. In a section from 0 to 200 the upper damper runs
        // from 20 to 74, and the third one, placed the same way further down, from 120 to 172.
        box.bottom = Kept(sectionBox.bottom - (sectionBox.bottom - box.top) * 0.7);
        DrawStackedDamper(box, painter, *this, opening);
    }
    const int ownPlace = GetAccessoryValue(kDamperPositionKind);
    if (ownPlace == kSideDamper || ownPlace == kFarSideDamper) {
        DrawingBox side;
        side.right = Kept(box.right - (box.right - box.left) * 0.2);
        side.left = Kept(box.left + (side.right - box.left) * 0.1);
        // Keeps the picture in the upper part: a box from 0 to 200 gives 6 to 86. The third
        // damper's side picture goes lower, from 106 to 186 in the same box.
        side.bottom = Kept(box.bottom - (box.bottom - box.top) * 0.57);
        side.top = Kept(box.top + (side.bottom - box.top) * 0.08);
        PaintPicture(painter, LoadPicture(sideName(ownPlace, opening), painter), side);
    } else if (ownPlace == kRoofOpening) {
        DrawingBox roof = sectionBox;
        roof.left = Kept(sectionBox.right - (sectionBox.right - sectionBox.left) * 0.9);
        DrawRoofOpeningDamper(roof, painter, *this, opening);
    }

    if (!m_pDamper3)
        return;
    CCamereMiscela& third = *m_pDamper3;
    const int place = third.GetAccessoryValue(kDamperPositionKind);
    const bool thirdOpening = third.GetAccessoryValue(kSecondDamperKind) == kNoSecondDamper;
    box = sectionBox;
    // The stack comes first, so with the standard kind the third damper's own position accessory
    // is not looked at.
    if (standardStack) {
        box.top = Kept(sectionBox.top + (sectionBox.bottom - sectionBox.top) * 0.6);
        box.bottom = Kept(sectionBox.bottom - (sectionBox.bottom - box.top) * 0.35);
        DrawStackedDamper(box, painter, third, thirdOpening);
    } else if (place == kRoofOpening) {
        box.top = Kept(sectionBox.top + kThirdRoofDamperDrop);
        box.left = Kept(sectionBox.right - (sectionBox.right - sectionBox.left) * 0.8);
        DrawRoofOpeningDamper(box, painter, third, thirdOpening);
    } else if (place == kSideDamper || place == kFarSideDamper) {
        DrawingBox side;
        side.right = Kept(box.right - (box.right - box.left) * 0.2);
        side.left = Kept(box.left + (side.right - box.left) * 0.1);
        side.bottom = Kept(box.bottom * 0.932);
        side.top = Kept(side.bottom - (side.bottom - box.top) * 0.425);
        PaintPicture(painter, LoadPicture(sideName(place, thirdOpening), painter), side);
    }
}

// --- The routines of one damper -------------------------------------------------------------------

void CCamereMiscela::DrawHoodDamper(DrawingBox& box, QPainter* painter, CCamereMiscela& damper, bool opening)
{
    const SectionUnit& offer = Offer();
    const DrawingBox given = box;
    const double w = given.right - given.left;
    const DrawingPicture picture =
        LoadPicture(opening ? QStringLiteral("serrsupRecForo") : QStringLiteral("salverticale"), painter);
    // The gap below the damper as a share of the section's width: at 200 wide it is 40 for a
    // damper, 26 for an opening and 16 for any top-mounted chamber.
    const double k = m_place.onTop ? 0.08 : opening ? 0.13 : 0.2;
    DrawingBox roof;
    roof.bottom = Kept(given.bottom - w * k);
    roof.top = Kept(roof.bottom - picture.HeightAt(0.6 * w));
    // the picture's own width moves the left edge as drawing units
    const bool fan = damper.m_casing.damper.downstream || (IsLastSection() && offer.GetSectionCount() > 1);
    const int split = offer.Unit().m_nSplitIndex;
    double start = given.left + 0.3 * picture.width;
    double span = 0.65 * w;
    // With the section at 0, 200 wide, and a picture 40 wide, the damper runs from 12 to 142 by
    // default, from 10 to 170 under this condition, and from 6 to 146 at the split. The start of a
    // row keeps the default.
    if ((offer.Unit().m_bVertical || (split != -1 && split < m_nPosition) || fan) && !IsAtRowStart()) {
        if (!IsAtSplitPosition()) {
            start = given.left + 0.25 * picture.width;
            span = 0.8 * w;
        } else {
            start = given.left + 0.15 * picture.width;
            span = 0.7 * w;
        }
    }
    roof.left = Kept(start);
    roof.right = Kept(roof.left + span);
    PaintPicture(painter, picture, roof);
    box = roof;

    const int type = damper.GetTypeCode();
    const bool vibrationJoint = damper.GetAccessoryValue(kVibrationJointKind) == kVibrationJoint;
    // A one-damper chamber accepts either joint accessory, a three-damper chamber just the
    // vibration joint. The type is read from the damper passed in, which need not be this chamber.
    const bool joint = (type == SectionType::MixingChamber && (damper.GetAccessoryValue(kJointKind) == kJoint || vibrationJoint))
                       || (type == SectionType::ThreeDamperChamber && vibrationJoint);
    if (!joint)
        return;
    const DrawingPicture jointPicture = LoadPicture(QStringLiteral("giuntoh"), painter);
    DrawingBox lying;
    lying.bottom = Kept(given.bottom - w * 0.02);
    lying.top = Kept(lying.bottom - jointPicture.HeightAt(w));
    // the joint keeps its natural width
    lying.left = Kept(given.left + 0.35 * jointPicture.width);
    lying.right = Kept(lying.left + jointPicture.width);
    PaintPicture(painter, jointPicture, lying);
}

void CCamereMiscela::DrawRoofOpeningDamper(DrawingBox& box, QPainter* painter, CCamereMiscela& damper, bool opening)
{
    const DrawingBox given = box;
    const double w = given.right - given.left;
    const DrawingPicture picture =
        LoadPicture(opening ? QStringLiteral("serrsupRecForo") : QStringLiteral("salverticale"), painter);
    DrawingBox roof;
    if (!IsDrawnStacked())
        roof.bottom = Kept(given.bottom - w * (opening ? 0.21 : 0.25));
    else
        roof.bottom = damper.m_pDamper2 ? given.top : Kept(given.bottom - w * 0.25);
    roof.left = Kept(given.left + 0.1 * w);
    roof.right = Kept(roof.left + 0.65 * w);
    roof.top = Kept(roof.bottom - picture.HeightAt(roof.right - roof.left));
    PaintPicture(painter, picture, roof);
    box = roof;

    if (damper.GetAccessoryValue(kVibrationJointKind) != kVibrationJoint)
        return;
    const DrawingPicture jointPicture = LoadPicture(QStringLiteral("giuntohi"), painter);
    DrawingBox hanging = given;
    hanging.bottom = Kept(given.bottom - w * 0.03);
    // on a recording the joint's height follows the device's proportions
    hanging.top = Kept(hanging.bottom - jointPicture.HeightAt(w) * DeviceRatio(painter));
    PaintPicture(painter, jointPicture, hanging);
}

// Draws an upright damper whose height is fixed by the box and whose width follows the picture.
// Box moves along with each picture, ending at the leftmost one drawn.
void CCamereMiscela::DrawStackedDamper(DrawingBox& box, QPainter* painter, CCamereMiscela& damper, bool opening)
{
    const double h = box.bottom - box.top;
    const double ratio = DeviceRatio(painter);
    const DrawingPicture picture =
        LoadPicture(opening ? QStringLiteral("serrsupRecForoVert") : QStringLiteral("salorizzontale"), painter);
    const double width = picture.WidthAt(h) * ratio;
    const bool rowStart = IsAtRowStart();
    const bool atSplit = IsAtSplitPosition();
    const auto fromLeft = [&box, width] {
        box.left = Kept(box.left + kStackedDamperInset);
        box.right = Kept(box.left + width);
    };
    const auto fromRight = [&box, width] {
        box.right = Kept(box.right - kStackedDamperInset);
        box.left = Kept(box.right - width);
    };
    if (rowStart)
        fromLeft();
    if (atSplit)
        fromRight();
    // Between the two ends of a row the fan decides the side: with a fan before it the damper goes
    // to the right edge, otherwise to the left.
    if (!rowStart && !atSplit) {
        if (HasFanBefore())
            fromRight();
        else
            fromLeft();
    }
    PaintPicture(painter, picture, box);

    const int type = damper.GetTypeCode();
    const bool chamber = type == SectionType::MixingChamber || type == SectionType::ThreeDamperChamber;
    // Puts a picture directly left of the one before. From a damper starting at 100, a grille 10
    // wide takes 90 to 100 and a joint 8 wide then 82 to 90, so the order of the two calls below
    // decides which is further out. A picture that failed to load is 0 wide and leaves no gap.
    const auto besideLeft = [&](const QString& name) {
        const DrawingPicture beside = LoadPicture(name, painter);
        box.right = box.left;
        box.left = Kept(box.left - beside.WidthAt(h) * ratio);
        PaintPicture(painter, beside, box);
    };
    if (chamber && damper.GetAccessoryValue(kGrilleKind) == kGrille)
        besideLeft(QStringLiteral("grigliap"));
    if (chamber && damper.GetAccessoryValue(kVibrationJointKind) == kVibrationJoint)
        besideLeft(QStringLiteral("giuntov"));
    // The kept rectangle grows upwards here; its left edge is not moved for a grille or a joint.
    if (box.top < m_symbol.rect.top())
        m_symbol.rect.setTop(box.top);
}
