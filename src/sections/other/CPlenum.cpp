#include "sections/other/CPlenum.h"

#include "app/AppGlobals.h"
#include "app/InterfaceText.h"
#include "offer/OfferSession.h"
#include "offer/UnitDrawingState.h"
#include "offer/UnitRow.h"
#include "platform/values/NumberHelpers.h"
#include "production/CasingModel.h"
#include "production/infoPannelliSezione.h"
#include "sections/base/SectionUnit.h"

#include <QPainter>

#include <initializer_list>

namespace {

// the text that says the section takes the fan's discharge, with the printed length in "(V1)"
constexpr int kLengthText = 90900;
constexpr int kDescriptionText = 102320;
constexpr int kEmptySectionText = 100950;
constexpr int kSideLightText = 102440;
constexpr int kSideLightOtherText = 102450;
constexpr int kSidePortholeText = 12030;

// sections of this length or shorter are no real plenum
constexpr double kShortestPlenumMm = 50.0;
// a plenum taller than this gets the height value of its module halved
constexpr double kTallSectionMm = 2600.0;
// more sections than this in a module let a long module end after the plenum
constexpr int kSectionsBeforeBreak = 2;

// the damper positions of a mixing chamber that close the way out of a plenum before it
constexpr int kDamperPositionKind = 250;
bool DamperClosesPlenum(const CBaseSect& chamber)
{
    const int position = chamber.GetAccessoryValue(kDamperPositionKind);
    return chamber.GetTypeCode() == SectionType::MixingChamber && (position == 62 || position == 473 || position == 662);
}

bool IsOneOf(const CBaseSect* section, std::initializer_list<int> typeCodes)
{
    if (!section)
        return false;
    for (int code : typeCodes) {
        if (section->GetTypeCode() == code)
            return true;
    }
    return false;
}

// the empty section's picture by its length option
QString EmptySectionSymbol(int lengthValue)
{
    switch (lengthValue) {
    case CPlenum::kLength395:
        return QStringLiteral("vuota395");
    case CPlenum::kLength700:
        return QStringLiteral("vuota700");
    case CPlenum::kLength1005:
        return QStringLiteral("vuota1005");
    case CPlenum::kLength1310:
        return QStringLiteral("vuota1310");
    default:
        return QStringLiteral("vuota");
    }
}

// how far the empty section with the intake lifts its symbol: a row drawn low, the screen, a
// recorded unit picture
constexpr double kLowRowTop = 120.0;
constexpr double kLiftLowRow = 49.0;
constexpr double kLiftScreen = 85.0;
constexpr double kLiftRecording = 54.0;

// the door code of the open door drawn for a double unit: its feet cut off
constexpr qint32 kDoubleUnitDoorCode = 11;

// the side porthole and light blocks of the production drawing
constexpr qint16 kInspectionSideView = 1;
constexpr qint16 kFarSideView = 3;
constexpr qint32 kSideBlockCode = 2;
constexpr double kSideLightInsetMm = 200.0;
constexpr int kPortholeOpening = 1;
constexpr int kLightOpening = 4;

// the first part of the unit
constexpr int kFirstPart = 99;

} // namespace

// The base composes the empty section's symbol name once; the plenum keeps it and composes none.
CPlenum::CPlenum()
    : CBaseSectGrid(SectionType::EmptySection)
{
    ApplyKind(SectionType::Plenum);
    m_price.lines.resize(1);
    m_symbol.selectable = false;
    m_casing.door.hasHandles = false;
    m_casing.door.hasHinges = false;
}

void CPlenum::InitAsEmptySection()
{
    m_nSectionMode = kEmptySectionMode;
    ApplyKind(SectionType::EmptySection);
    m_symbol.selectable = true;
}

double CPlenum::GetOpeningOffset(int mode) const
{
    const double h = Offer().GetHeight(kFirstPart);
    if (mode == kPortholeOpening)
        return -(h * 0.5 + h / 11.0);
    return -(h - h / 7.0);
}

const CValAccessorioInfo* CPlenum::LengthRecord() const
{
    const auto record = m_accessories.values.constFind(GetAccessoryValue(kLengthKind));
    return record == m_accessories.values.constEnd() ? nullptr : &record.value();
}

bool CPlenum::IsModuleBreakAfter(double moduleLength, int count)
{
    if (m_nTypeCode == SectionType::Plenum && GetLength() > kShortestPlenumMm)
        return moduleLength > GetMaxModuleLength() && count > kSectionsBeforeBreak;
    return CBaseSectGrid::IsModuleBreakAfter(moduleLength, count);
}

void CPlenum::UpdateSymbolName(bool initialise)
{
    if (initialise)
        CBaseSectGrid::UpdateSymbolName(true);
}

void CPlenum::LoadSymbol(const QString& name)
{
    m_symbol.fileName = name + QStringLiteral(".emf");
    m_symbol.picture.Load(g_DrawingsPath + m_symbol.fileName);
}

void CPlenum::LoadMachineData(int idModel)
{
    if (idModel == m_catalogue.idModelLoaded && m_state.loaded)
        return;
    m_catalogue.idModelLoaded = idModel;
    LoadSheetMetalPieces();
    m_state.loaded = true;
}

void CPlenum::GetExtraDescription(QStringList& texts)
{
    if (IsComplete() && GetLength() > kShortestPlenumMm)
        texts.append(PrintText(kDescriptionText));
}

void CPlenum::GetTechnicalDescription(int start, const QString& cellText, QString& text)
{
    text = QStringLiteral(" ");
    switch (CellCodeNumber(start, cellText)) {
    case 1:
        text = PrintText(kLengthText);
        ReplaceFirst(QStringLiteral("(V1)"), text, QString::asprintf("%.0f", m_dLength));
        break;
    case 2: {
        const int light = GetAccessoryValue(kSideLightKind);
        if (light == kSideLight)
            text = PrintText(kSideLightText);
        else if (light != kNoSideLight)
            text = PrintText(kSideLightOtherText);
        break;
    }
    case 3:
        if (GetAccessoryValue(kSidePortholeKind) == kSidePorthole)
            text = PrintText(kSidePortholeText);
        break;
    case 4:
        text = IsEmptySection() ? PrintText(kEmptySectionText) : PrintText(m_nNameText);
        break;
    default:
        break;
    }
}

void CPlenum::FillDetailGrid(CCoreGrid& grid)
{
    FillAccessoryGrid(grid);
}

CBaseSect* CPlenum::FeedingFan() const
{
    CBaseSect* fan = Offer().FindFanBefore(m_nPosition);
    if (!fan || fan->IsFanReversed() || fan->GetAccessoryValue(kFanPlenumKind) == kFanWithoutPlenum)
        return nullptr;
    // a top-mounted plenum past the split belongs to the other air stream
    const int split = Offer().Unit().m_nSplitIndex;
    if (m_place.onTop && split >= 0 && m_nPosition > split)
        return nullptr;
    return fan;
}

bool CPlenum::AtUnitBreak() const
{
    const SectionUnit& offer = Offer();
    return m_nPosition == offer.GetSectionCount() || m_nPosition == offer.Unit().m_nSplitIndex || IsAtSplitPosition()
           || IsAtRowEnd() || m_place.doubleUnit;
}

CBaseSect* CPlenum::SectionBeforeOverJunction() const
{
    const SectionUnit& offer = Offer();
    CBaseSect* before = offer.GetPrevSection(m_nPosition, 1);
    if (IsJunction(before))
        before = offer.GetPrevSection(m_nPosition, 2);
    return before;
}

bool CPlenum::PlenumTakesLength(double chosenLength)
{
    const SectionUnit& offer = Offer();
    m_state.calculated = true;
    if (AtUnitBreak() || !FeedingFan()) {
        m_dLength = 0.0;
        return false;
    }
    const CBaseSect* next = offer.GetNextSection(m_nPosition, 1);
    if (!next)
        return false;
    using namespace SectionType;
    if (IsOneOf(next, {MultiZone, TwoDamperChamber, ThreeDamperChamber, EmptySection, Inspection})) {
        m_dLength = 0.0;
        return false;
    }
    if (IsJunction(next)) {
        const CBaseSect* after = offer.GetNextSection(m_nPosition, 2);
        if (!after || IsOneOf(after, {PlateRecovery, ThreeDamperChamber, MultiZone, TwoDamperChamber, EmptySection, Inspection}))
            m_dLength = 0.0;
        return false;
    }
    if (DamperClosesPlenum(*next) || IsOneOf(next, {PlateRecovery, RotaryRecovery}))
        return false;
    const CBaseSect* before = SectionBeforeOverJunction();
    if (!IsOneOf(before, {Fan}))
        return false;
    m_symbol.selectable = true;
    const int discharge = before->GetAccessoryValue(kFanDischargeKind);
    m_dLength = chosenLength;
    return discharge == -1 || discharge == kFanHorizontalDischarge;
}

double CPlenum::GetLength()
{
    if (m_pUnit && m_pUnit->Session().m_bProductionMode)
        return m_casing.fixedLengthMm;
    if (!m_state.loaded)
        return -1.0;
    const CValAccessorioInfo* record = LengthRecord();
    const double chosen = record ? record->val1 : 0.0;
    m_dLength = chosen;
    if (!IsEmptySection()) {
        // the plenum prints no data sheet
        m_strLayoutFile.clear();
        if (!PlenumTakesLength(chosen))
            return 0.0;
    }
    // the module's closing frame profile stands inside the last section
    if (IsLastInModule())
        m_dLength -= Offer().GetProfileSize();
    return m_dLength;
}

double CPlenum::GetShownLength()
{
    const double length = GetLength();
    if (!IsEmptySection() || !m_state.loaded || (m_pUnit && m_pUnit->Session().m_bProductionMode))
        return length;
    const CValAccessorioInfo* record = LengthRecord();
    return record ? record->val1 : 0.0;
}

double CPlenum::GetHeight()
{
    if (m_pUnit && m_pUnit->Session().m_bProductionMode)
        return m_casing.fixedHeightMm != 0.0 ? m_casing.fixedHeightMm : m_dHeight;
    m_dHeight = CBaseSectGrid::GetHeight();
    if (IsEmptySection() && GetAccessoryValue(kIntakeKind) == kIntake && Offer().UnitCasing().m_nSecondRowMarker != 0)
        m_dHeight *= 2.0;
    return m_dHeight;
}

bool CPlenum::CanChangeTo(bool)
{
    return true;
}

bool CPlenum::NeedsPartition(bool)
{
    return false;
}

double CPlenum::ComputeSheetMetalArea()
{
    if (GetLength() > 0.0)
        return CBaseSectGrid::ComputeSheetMetalArea();
    // the stored length may outlive the plenum (a recuperator after it): no piece counts
    for (CQuotaLamiera& piece : m_price.sheetMetal) {
        piece.quantity = 0.0;
        piece.values.fill(0.0, piece.formulas.size());
    }
    m_price.sheetMetalAreaM2 = 0.0;
    return 0.0;
}

int CPlenum::DrawSection(QPainter* painter, int left, int top, int right, int bottom, bool draw)
{
    if (IsEmptySection())
        return DrawEmptySection(painter, left, top, right, bottom, draw);
    return DrawPlenum(painter, left, top, right, bottom, draw);
}

int CPlenum::DrawEmptySection(QPainter* painter, int left, int top, int right, int bottom, bool draw)
{
    const SectionUnit& offer = Offer();
    if (GetAccessoryValue(kIntakeKind) == kIntake) {
        m_dSymbolLift = top > kLowRowTop ? kLiftLowRow : offer.Drawing().m_bRecordingPicture ? kLiftRecording : kLiftScreen;
        if (IsAtSplitPosition())
            LoadSymbol(QStringLiteral("vuotaripresadx"));
        m_symbol.closingDoor = false;
        m_symbol.openingDoor = false;
    } else if (offer.UnitCasing().m_nSecondRowMarker == 0 && StandsPastSecondRowMarker()) {
        LoadSymbol(QStringLiteral("vuotavert"));
        m_dSymbolLift = 0.0;
    } else {
        LoadSymbol(EmptySectionSymbol(GetAccessoryValue(kLengthKind)));
        m_symbol.closingDoor = true;
        m_symbol.openingDoor = true;
        m_dSymbolLift = 0.0;
    }
    return CBaseSectGrid::DrawSection(painter, left, top, right, bottom, draw);
}

int CPlenum::DrawPlenum(QPainter* painter, int left, int top, int right, int bottom, bool draw)
{
    const SectionUnit& offer = Offer();
    m_state.calculated = true;
    // nothing drawn: the section keeps an empty box where it stands
    m_symbol.rect = QRect(QPoint(left, top), QPoint(left, bottom));
    if (!IsComplete() || !FeedingFan()) {
        m_dLength = 0.0;
        m_strLayoutFile.clear();
        return 0;
    }
    m_symbol.draggable = false;
    m_symbol.hasMenu = false;
    if (AtUnitBreak())
        return DrawCollapsed(painter, left, top, right, bottom, draw);

    using namespace SectionType;
    const CBaseSect* next = offer.GetNextSection(m_nPosition, 1);
    if (!next)
        return 0;
    if (IsJunction(next)) {
        const CBaseSect* after = offer.GetNextSection(m_nPosition, 2);
        if (!after)
            return 0;
        if (DamperClosesPlenum(*after)
            || IsOneOf(after, {TwoDamperChamber, ThreeDamperChamber, EmptySection, PlateRecovery, Inspection})) {
            m_dLength = 0.0;
            m_symbol.selectable = false;
            DrawClosingDoor(painter, {double(left), double(top), double(left), double(bottom)}, !draw);
            return 0;
        }
    } else if (DamperClosesPlenum(*next)
               || IsOneOf(next, {TwoDamperChamber, ThreeDamperChamber, MultiZone, EmptySection, Inspection})) {
        return 0;
    }

    const CBaseSect* before = SectionBeforeOverJunction();
    if (!IsOneOf(before, {Fan}))
        return 0;
    m_symbol.selectable = true;
    const int discharge = before->GetAccessoryValue(kFanDischargeKind);
    if (discharge == -1)
        LoadSymbol(QStringLiteral("equil"));
    else if (discharge == kFanHorizontalDischarge)
        LoadSymbol(QStringLiteral("equil2"));
    else
        return 0;
    return CBaseSectGrid::DrawSection(painter, left, top, right, bottom, draw);
}

int CPlenum::DrawCollapsed(QPainter* painter, int left, int top, int right, int bottom, bool draw)
{
    const SectionUnit& offer = Offer();
    m_dLength = 0.0;
    m_symbol.selectable = false;
    const bool foldsHere = offer.Unit().m_bVertical && m_nPosition <= offer.Unit().m_nSplitIndex;
    // on the upper deck, drawn right to left, the box stands where the row's right edge puts it
    const int edge = m_place.doubleUnit || (foldsHere && offer.Drawing().m_bRightToLeft) ? right : left;
    m_symbol.rect = QRect(QPoint(edge, top), QPoint(edge, bottom));
    if (!(foldsHere || m_place.doubleUnit))
        return 0;

    // the open door stands in the box: moved right by its own width at the box's height
    CEMF& door = m_emfDoor;
    if (!door.Load(g_DrawingsPath + QStringLiteral("apre.emf")) || door.GetHeight() <= 0)
        return 0;
    const double height = bottom - top;
    const double width = double(door.GetWidth()) * height / door.GetHeight();
    const double shift = m_place.doubleUnit ? 0.0 : width + 1.0;
    const double doorRight = edge + shift;
    // Where the unit folds the door opens towards the split section: the box stands past the
    // door, as an opening door moves a section's symbol, and the unit drawing gives it the room.
    if (!m_place.doubleUnit)
        m_symbol.rect.moveLeft(qRound(doorRight));
    if (!draw || !painter)
        return 0;
    m_symbol.variant = m_place.doubleUnit ? kDoubleUnitDoorCode : 0;
    door.Draw(*painter, QRect(qRound(doorRight - width), top, qRound(width), bottom - top), 0, m_symbol.variant);
    return 0;
}

void CPlenum::ComputeFrameProfiles(infoPannelliSezione& module)
{
    if (!IsComplete())
        return;
    CBaseSectGrid::ComputeFrameProfiles(module);
    const double height = GetHeight();
    if (module.slot > 1 || (module.slot == 1 && height < kTallSectionMm)) {
        module.inUse = 0;
        return;
    }
    module.inUse = 1;
    if (module.slot == 1)
        module.length = GetLength();
    if (height > kTallSectionMm)
        module.topValue = height * 0.5;
}

void CPlenum::BuildProductionParts(infoPannelliSezione& module)
{
    if (m_dLength <= 0.0)
        return;
    const SectionUnit& offer = Offer();
    AddPanelDivisions(module, -2, 1);
    if (offer.Unit().m_nExecution == 1 || offer.Unit().m_nExecution == 2) {
        const double pans = m_dLength - (GetNeighbourKind(2) != 0 ? offer.GetProfileSize() : 0);
        BuildDrainPans(module, pans, this);
    }
    const double profile = offer.GetProfileSize();
    const auto appendSideBlock = [&](const char* block, double x, double y) {
        infoDwg record;
        record.blockName = QString::fromLatin1(block);
        record.insertX = x;
        record.insertY = y;
        record.view = offer.Unit().m_nInspectionSide == 1 ? kInspectionSideView : kFarSideView;
        record.placement = kSideBlockCode;
        record.drawCode = kSideBlockCode;
        record.sectionPos = m_nPosition;
        module.drawings.append(record);
    };
    if (m_casing.side.porthole)
        appendSideBlock("OBLOLAT", m_dLength * 0.5 + module.length + profile, profile - GetOpeningOffset(kPortholeOpening));
    if (m_casing.side.light)
        appendSideBlock("LUCELAT", m_dLength + module.length - kSideLightInsetMm, profile - GetOpeningOffset(kLightOpening));
}

bool CPlenum::AddWordSpecification(platform::word::WordDocument* document)
{
    if (m_dLength <= 0.0)
        return false;
    return CBaseSectGrid::AddWordSpecification(document);
}

// Overridden so that the section counts as priced by lines of its own: it has none.
void CPlenum::BuildPriceItems()
{
    m_price.lines.clear();
    // a kind not chosen yet (the form not shown) is no accessory either
    const int porthole = GetAccessoryValue(kSidePortholeKind);
    const int light = GetAccessoryValue(kSideLightKind);
    m_casing.side.porthole = porthole != -1 && porthole != kNoSidePorthole;
    m_casing.side.light = light != -1 && light != kNoSideLight;
}
