// The mixing chamber's dampers: their sizes and places on the chamber's walls, which way the
// chamber's symbol faces and which picture it shows, and what the chamber's price needs of them.
#include "sections/mixing/CCamereMiscela.h"

#include "app/AppGlobals.h"
#include "offer/SectionRowState.h"
#include "offer/UnitRow.h"
#include "production/CasingModel.h"
#include "sections/base/SectionUnit.h"
#include "sections/mixing/MixingChamberCodes.h"

using namespace MixingChamberCode;

namespace {

// alignment codes of a damper record across its wall
constexpr int kCentred = 4;          // horizontal: in the middle of the span
constexpr int kAtNearEdge = 6;       // horizontal: at the given offset
constexpr int kMiddle = 1;           // vertical: in the middle of the span
constexpr int kFromFarEdge = 2;      // vertical: against the far edge

// damper size call kinds
constexpr int kPlainDamper = 1;
constexpr int kAlternativeSize = 2;
constexpr int kStandardTopDamper = 3;
constexpr int kThreeDamperOwn = 4;

constexpr int kNoPosition = -1;
// the option kind that a three-damper chamber's top damper passes as its value
constexpr int kTopDamperOptionKind = 307;
// a one-damper chamber's front damper after layout stands this far in from its side (mm)
constexpr double kFrontDamperInset = 40.0;
// the first part's air flow, and the second part's
constexpr int kFirstPart = 99;
constexpr int kSecondPart = -1;

// The side accessories of the production drawing: the porthole and the light, each drawn unless
// its kind has its "none" value.
struct SideAccessoryKinds
{
    int porthole;
    int noPorthole;
    int light;
    int noLight;
};
constexpr SideAccessoryKinds kThreeDamperSideAccessories{243, 643, 244, 645};
constexpr SideAccessoryKinds kChamberSideAccessories{235, 626, 236, 629};

// The chamber picks its picture by name from the drawings folder.
const QString kOneDamper = QStringLiteral("serr1");
const QString kOneDamperAtSplit = QStringLiteral("serr2");
const QString kOpeningFrontDamper = QStringLiteral("apreint");
const QString kClosingFrontDamper = QStringLiteral("chiudeint");
const QString kEmptyChamber = QStringLiteral("vuota395");
const QString kStackedThreeDampers = QStringLiteral("3serrandev");
const QString kTwoDampersAtStart = QStringLiteral("2serrande");
const QString kTwoDampersBetween = QStringLiteral("2serrandeA");
const QString kTwoDampersAtEnd = QStringLiteral("2serrandedx");
const QString kOnBaseFrame = QStringLiteral("P");
const QString kSecondRow = QStringLiteral("vert");
// the stacked three-damper symbol stands this far above its row
constexpr double kStackedSymbolRaise = 100.0;
// the unit's arrangement code that shows the "P" pictures on a base frame
constexpr int kArrangementOnBaseFrame = 3;
// the split mark of a chamber added to a unit that already had its split
constexpr int kReplacedSplitCandidate = -2;

void SetFirst(QList<double>& offsets, double value)
{
    if (!offsets.isEmpty())
        offsets[0] = value;
}

void AddToFirst(QList<double>& offsets, double value)
{
    if (!offsets.isEmpty())
        offsets[0] += value;
}

// A copied record carries no size text: the catalogue's is set again.
void TakeCatalogueSize(infoSerranda& damper, const infoSerranda& catalogueRecord)
{
    damper.sizeA = catalogueRecord.sizeA;
    damper.sizeB = catalogueRecord.sizeB;
    damper.text = catalogueRecord.text;
}

double FlowOr(double flow, double partFlow)
{
    return flow != 0.0 ? flow : partFlow;
}

} // namespace

// --- Damper sizes and places --------------------------------------------------------------------

void CCamereMiscela::ComputeDampers(bool layout)
{
    if (!IsChamber())
        return;
    const SectionUnit& offer = Offer();
    infoSerranda& own = m_casing.dampers[0];
    own.alignA = kAtNearEdge;
    const double edge = m_casing.damper.flangeMm;

    // The first vertical offsets of a chamber's front damper and of the damper above or beside it
    // follow the part's standard net heights; other heights keep the computed places.
    const auto adjustByNetHeight = [&](infoSerranda& lower, infoSerranda& upper) {
        const double netHeight = offer.GetNetHeight(m_nPosition);
        if (netHeight == 955.0) {
            SetFirst(lower.offsetsB, 50.0 + edge);
            SetFirst(upper.offsetsB, 405.0);
        } else if (netHeight == 1260.0 || netHeight == 650.0) {
            AddToFirst(upper.offsetsB, edge);
        } else if (netHeight == 1565.0 || netHeight == 1870.0) {
            SetFirst(lower.offsetsB, edge + 255.0);
            AddToFirst(upper.offsetsB, edge);
        } else if (netHeight == 2480.0) {
            SetFirst(lower.offsetsB, edge + 650.0);
            AddToFirst(upper.offsetsB, edge);
        }
    };

    switch (m_nTypeCode) {
    case SectionType::MixingChamber: {
        own.alignB = kMiddle;
        // a chamber before the split takes the alternative damper size
        const int mode = m_nPosition < offer.Unit().m_nSplitIndex ? kAlternativeSize : kPlainDamper;
        ComputeDamperSizes(*this, GetAccessoryValue(kWallKind), GetAccessoryValue(kDamperExecutionKind), mode,
                           airFlowM3h, layout);
        if (!layout) {
            TakeCatalogueSize(own, catalogue.dampers[0]);
        } else {
            SetFirst(own.offsetsA, kFrontDamperInset);
            own.alignA = kCentred;
        }
        break;
    }
    case SectionType::TwoDamperChamber: {
        own.alignB = kMiddle;
        CCamereMiscela* second = m_pDamper2.get();
        if (second) {
            second->m_casing.dampers[0].alignB = kFromFarEdge;
            second->m_casing.dampers[0].alignA = kCentred;
        }
        ComputeDamperSizes(*this, GetAccessoryValue(kWallKind), GetAccessoryValue(kDamperExecutionKind),
                           kPlainDamper, airFlowM3h, layout);
        if (second)
            ComputeDamperSizes(*second, second->GetAccessoryValue(kDamperPositionKind),
                               second->GetAccessoryValue(kSecondDamperKind), kPlainDamper, second->airFlowM3h,
                               layout);
        if (!layout) {
            TakeCatalogueSize(own, catalogue.dampers[0]);
            if (second)
                TakeCatalogueSize(second->m_casing.dampers[0], catalogue.dampers[1]);
        } else {
            SetFirst(own.offsetsA, edge);
            if (second) {
                SetFirst(second->m_casing.dampers[0].offsetsA, edge);
                adjustByNetHeight(own, second->m_casing.dampers[0]);
            }
        }
        break;
    }
    case SectionType::ThreeDamperChamber: {
        CCamereMiscela* top = m_pDamper2.get();
        CCamereMiscela* third = m_pDamper3.get();
        own.alignB = kMiddle;
        if (third) {
            third->m_casing.dampers[0].alignB = kMiddle;
            third->m_casing.dampers[0].alignA = kAtNearEdge;
        }
        if (top) {
            top->m_casing.dampers[0].alignB = kFromFarEdge;
            top->m_casing.dampers[0].alignA = kAtNearEdge;
        }
        ComputeDamperSizes(*this, kFrontWall, GetAccessoryValue(kSecondDamperKind), kPlainDamper,
                           FlowOr(airFlowM3h, offer.GetAirFlow(kFirstPart)), layout);
        if (third)
            ComputeDamperSizes(*third, kFrontWall, third->GetAccessoryValue(kSecondDamperKind), kThreeDamperOwn,
                               FlowOr(third->airFlowM3h, offer.GetAirFlow(kSecondPart)), layout);
        if (top)
            ComputeDamperSizes(*top, kNoPosition, top->GetAccessoryValue(kTopDamperOptionKind), kStandardTopDamper,
                               FlowOr(top->airFlowM3h, offer.GetAirFlow(kSecondPart)), layout);
        if (!layout) {
            TakeCatalogueSize(own, catalogue.dampers[0]);
            if (top)
                TakeCatalogueSize(top->m_casing.dampers[0], catalogue.dampers[2]);
            if (third)
                TakeCatalogueSize(third->m_casing.dampers[0], catalogue.dampers[1]);
            break;
        }
        SetFirst(own.offsetsA, edge);
        if (top) {
            // the top damper stands in the middle of the chamber's length
            infoSerranda& topDamper = top->m_casing.dampers[0];
            SetFirst(topDamper.offsetsB, (GetLength() - topDamper.sizeB) / 2.0);
            SetFirst(topDamper.offsetsA, edge);
        }
        if (third) {
            SetFirst(third->m_casing.dampers[0].offsetsA, edge);
            adjustByNetHeight(own, third->m_casing.dampers[0]);
        }
        break;
    }
    default:
        break;
    }
}

bool CCamereMiscela::IsDrawnStacked() const
{
    return m_nTypeCode == SectionType::ThreeDamperChamber || Offer().Unit().m_bVertical;
}

bool CCamereMiscela::IsChamber() const
{
    return m_nTypeCode == SectionType::MixingChamber || m_nTypeCode == SectionType::TwoDamperChamber
           || m_nTypeCode == SectionType::ThreeDamperChamber;
}

// --- Symbol ----------------------------------------------------------------------------------------

int CCamereMiscela::MapSide(int)
{
    const SectionUnit& offer = Offer();
    const int p = m_nPosition;
    const bool last = p == offer.GetSectionCount();
    const bool upperDeck = offer.Unit().m_bVertical && p <= offer.Unit().m_nSplitIndex;

    if (m_nTypeCode == SectionType::TwoDamperChamber)
        return last || IsAtSplitPosition() || upperDeck ? 1 : 0;
    if (m_nTypeCode != SectionType::MixingChamber || GetAccessoryValue(kWallKind) != kFrontWall)
        return 0;

    // the unit's row limits, 1-based
    const int frontLowerFirst = offer.Row().m_nFrontLowerFirst + 1;
    const int rearLowerLast = offer.Row().m_nRearLowerLast + 1;
    const int frontUpperFirst = offer.Row().m_nFrontUpperFirst + 1;
    const int rearUpperLast = offer.Row().m_nRearUpperLast + 1;
    const bool rowStart = p == 1 || p == frontLowerFirst || p == frontUpperFirst;
    const bool rowEnd = last || p == rearLowerLast || p == rearUpperLast;

    // a front damper at the end of a row faces outwards, past its closing door
    if ((rowStart || rowEnd) && upperDeck) {
        m_symbol.closingDoor = false;
        return 1;
    }
    if (rowStart)
        return 0;
    if (rowEnd) {
        m_symbol.closingDoor = false;
        return 1;
    }
    // in the middle of a row the damper faces the fan that draws through it
    const bool fanBefore = HasFanBefore();
    return (upperDeck ? !fanBefore : fanBefore) ? 1 : 0;
}

void CCamereMiscela::UpdateSymbolName(bool initialise)
{
    if (initialise || !IsChamber()) {
        CBaseSectGrid::UpdateSymbolName(initialise);
        return;
    }
    const SectionUnit& offer = Offer();
    const int p = m_nPosition;
    const int count = offer.GetSectionCount();
    // "P" pictures: the unit stands on a base frame and the chamber on the lower level
    const bool onBaseFrame = offer.Unit().m_nArrangement == kArrangementOnBaseFrame && !m_place.onTop;
    m_symbol.drawingOffset = 0.0;
    damperLayout.symbolOnBaseFrame = false;

    QString name;
    switch (m_nTypeCode) {
    case SectionType::MixingChamber: {
        const int wall = GetAccessoryValue(kWallKind);
        if (wall == 0)
            return;
        m_symbol.openingDoor = false;
        // a front damper without an execution choice is drawn with its door in the wall
        const bool doorInWall = GetAccessoryValue(kDamperExecutionKind) == -1 && wall == kFrontWall;
        name = doorInWall ? kOpeningFrontDamper : kOneDamper;
        if ((IsAtSplitPosition() && p > 1) || (IsAtRowStart() && offer.Unit().m_bVertical)) {
            name = doorInWall ? kClosingFrontDamper : kOneDamperAtSplit;
            m_symbol.closingDoor = false;
        }
        if (onBaseFrame)
            name += kOnBaseFrame;
        if (1 < p && p < count && !IsAtRowStart() && !IsAtSplitPosition())
            name = kEmptyChamber;
        break;
    }
    case SectionType::ThreeDamperChamber:
        // it stands through both levels: always the stacked picture
        name = kStackedThreeDampers;
        if (onBaseFrame)
            name += kOnBaseFrame;
        m_symbol.drawingOffset = kStackedSymbolRaise;
        break;
    default:
        m_symbol.openingDoor = false;
        if (p == count && p > 1)
            name = kTwoDampersAtEnd;
        else if (p != 1)
            name = kTwoDampersBetween;
        else
            name = offer.Unit().m_bVertical ? kTwoDampersAtEnd : kTwoDampersAtStart;
        if (onBaseFrame && name != kTwoDampersBetween)
            name += kOnBaseFrame;
        break;
    }

    const bool pastSecondRowMarker = StandsPastSecondRowMarker();
    const bool upperDeck = IsDrawnStacked() && p <= offer.Unit().m_nSplitIndex;
    if ((offer.UnitCasing().m_nSecondRowMarker != 0 && pastSecondRowMarker)
        || (m_place.groupIndex != kReplacedSplitCandidate && (upperDeck || m_place.onTop || m_place.doubleUnit))) {
        m_symbol.variant = SymbolState::kFeetCut;
    } else {
        CutSymbolFeet(offer.Unit().m_nArrangement);
    }
    if (offer.UnitCasing().m_nSecondRowMarker == 0 && pastSecondRowMarker)
        name += kSecondRow;
    damperLayout.symbolOnBaseFrame = name.endsWith(kOnBaseFrame);

    name += QStringLiteral(".emf");
    m_symbol.fileName = name;
    m_symbol.picture.Load(g_DrawingsPath + name);
}

// --- Price --------------------------------------------------------------------------------------

void CCamereMiscela::BuildPriceItems()
{
    ComputeDampers(false);
    ComputeDampers(true);
    const SideAccessoryKinds& side =
        m_nTypeCode == SectionType::ThreeDamperChamber ? kThreeDamperSideAccessories : kChamberSideAccessories;
    m_casing.side.porthole = GetAccessoryValue(side.porthole) != side.noPorthole;
    m_casing.side.light = GetAccessoryValue(side.light) != side.noLight;
    m_casing.storedDimensionMm = m_dLength;
}

void CCamereMiscela::AddHinges()
{
    // the pieces' formulas read the damper sizes
    ComputeDampers(false);
    ComputeSheetMetalArea();
    CBaseSectGrid::AddHinges();
}

bool CCamereMiscela::CanChangeTo(bool flag)
{
    if (flag)
        return true;
    ComputeDampers(false);
    return IsComplete();
}

double CCamereMiscela::ComputeWorkHours()
{
    double hours = CBaseSectGrid::ComputeWorkHours();
    if (m_nTypeCode == SectionType::TwoDamperChamber || m_nTypeCode == SectionType::ThreeDamperChamber) {
        for (CBaseSect* damper : GetDamperParts()) {
            damper->SetPosition(m_nPosition);
            hours += damper->ComputeWorkHours();
        }
    }
    m_price.workMinutes = 60.0 * hours;
    return hours;
}
