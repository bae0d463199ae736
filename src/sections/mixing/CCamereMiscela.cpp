/*
 * Models a mixing chamber with one, two or three dampers in a single class whose type code selects
 * the behaviour. The chamber keeps its own first damper and owns further sections of the same
 * class for the second and third. LoadMachineData settles the air flows, reads lengths and damper
 * sizes from the catalogue and passes the size texts to the damper sections; until the section is
 * marked loaded, GetLength returns -1. Lengths, transport parts, pressure drop, texts and drawing
 * variant are then derived from this data, the accessory choices and the unit reached through
 * Offer(), so unit and position must be set first.
 */
#include "sections/mixing/CCamereMiscela.h"

#include "air/UnitFactors.h"
#include "app/AppDatabases.h"
#include "app/InterfaceText.h"
#include "app/infoCfgSezione.h"
#include "offer/MachineLimits.h"
#include "offer/OfferSession.h"
#include "offer/UnitRow.h"
#include "platform/db/CRowset.h"
#include "platform/values/NumberHelpers.h"
#include "production/CasingModel.h"
#include "sections/base/CatalogueRow.h"
#include "sections/base/SectionChangedNotifier.h"
#include "sections/base/SectionUnit.h"
#include "sections/mixing/MixingChamberCodes.h"

#include <cmath>

using namespace MixingChamberCode;

namespace {

constexpr int kNoDamperSizesText = 1200030;
constexpr int kAirFlowNameText = 975135;
// the kind's line of the description, and the two damper material texts
constexpr int kOneDamperLine = 102200;
constexpr int kTwoDamperLine = 102210;
constexpr int kThreeDamperLine = 102220;
constexpr int kGalvanisedDamperText = 11800;
constexpr int kAluminiumDamperText = 11810;

// A chamber longer than this, or whose stacked dampers are taller, travels in two parts (mm).
constexpr double kTransportLimit = 2400.0;
// A one-damper chamber's side damper stands against a frame profile in parts wider than this (mm).
constexpr double kWideSidePart = 1800.0;
constexpr int kTopDrawingVariant = 10;

// Builds a section for one further damper. It is created without damper sections of its own and
// points back to its chamber; that pointer is also how HasDamperDimensions recognises it.
std::unique_ptr<CCamereMiscela> MakeDamperSection(int typeCode, int nameText,
                                                  CCamereMiscela* parent, int number)
{
    auto damper = std::make_unique<CCamereMiscela>(typeCode, false);
    damper->SetNameText(nameText);
    damper->m_pParentChamber = parent;
    damper->m_nDamperNumber = number;
    return damper;
}

// A catalogue damper takes the size of the model's text and shows it as "A x B" (height,
// width); a copy of a record carries no text.
void SetCatalogueDamper(infoSerranda& damper, const QString& sizeText)
{
    damper = infoSerranda(sizeText);
    damper.text = QString::asprintf("%.0f x %.0f", damper.sizeB, damper.sizeA);
}

} // namespace

// The type code decides which damper sections exist: none for one damper, the second for two, the
// second and third for three. With createDamperSections false none are made, so m_pDamper2 and
// m_pDamper3 can be null and their users test them.
CCamereMiscela::CCamereMiscela(int typeCode, bool createDamperSections)
    : CBaseSectGrid(typeCode)
{
    m_symbol.widthPct = 20; // the damper sections' too, which are no kind of their own
    ApplyKind(typeCode);
    // Cleared after ApplyKind, so that nothing set by that call leaves a new section marked as
    // modified.
    m_state.modified = false;
    m_casing.door.hasHandles = false;
    m_casing.door.hasHinges = false;
    if (typeCode == SectionType::ThreeDamperChamber)
        m_casing.dampers[0].alignB = 3;

    if (createDamperSections && typeCode == SectionType::TwoDamperChamber) {
        m_pDamper2 = MakeDamperSection(SectionType::DamperPart, 10260, this, 2);
    } else if (createDamperSections && typeCode == SectionType::ThreeDamperChamber) {
        m_pDamper2 = MakeDamperSection(SectionType::SecondDamperPart, 10270, this, 2);
        m_pDamper3 = MakeDamperSection(SectionType::DamperPart, 10270, this, 3);
        m_pDamper3->m_casing.dampers[0].alignB = 3;
    }
}

InputField CCamereMiscela::AirFlowField()
{
    return {kAirFlowNameText, AirFlowOrNoneRange()};
}

// The air flow is the single input of the chamber, which is why the field argument is not looked
// at here or in InputFieldOf.
double CCamereMiscela::Input(Field) const
{
    return airFlowM3h;
}

InputField CCamereMiscela::InputFieldOf(Field) const
{
    return AirFlowField();
}

// A value that AcceptInput refuses leaves the previous air flow in place and returns false.
bool CCamereMiscela::SetInput(Field field, double value)
{
    if (!AcceptInput(InputFieldOf(field), value))
        return false;
    airFlowM3h = value;
    return true;
}

QList<HeldInput> CCamereMiscela::HeldInputs() const
{
    return HeldInputsOf(*this, {Field::AirFlow});
}

// The second damper section goes before the third.
CCamereMiscela::~CCamereMiscela()
{
    m_pDamper2.reset();
    m_pDamper3.reset();
}

// Lists the existing damper sections, the second before the third; a one-damper chamber gives an
// empty list. SetPosition and LoadMachineData use it to pass the unit and the loaded state on.
QList<CBaseSect*> CCamereMiscela::GetDamperParts()
{
    QList<CBaseSect*> parts;
    for (CCamereMiscela* damper : {m_pDamper2.get(), m_pDamper3.get()}) {
        if (damper)
            parts.append(damper);
    }
    return parts;
}

// A two-damper chamber takes its accessories from the catalogue of the one-damper type; the other
// kinds use their own type code.
int CCamereMiscela::AccessoryCatalogueType() const
{
    return m_nTypeCode == SectionType::TwoDamperChamber ? int(SectionType::MixingChamber) : m_nTypeCode;
}

QList<CBaseSect*> CCamereMiscela::GetAccessoryParts()
{
    return GetDamperParts();
}

// Turns the whole unit vertical, not just this chamber; without a unit the call does nothing.
void CCamereMiscela::SetUnitVertical(bool vertical)
{
    if (m_pUnit)
        m_pUnit->EditUnit().m_bVertical = vertical;
}

// --- Place in the unit ----------------------------------------------------------------------------

void CCamereMiscela::SetPosition(int position)
{
    CBaseSectGrid::SetPosition(position);
    // the factory gives the chamber its offer before its position: the damper sections read
    // the unit through it (its loading flag, its air flows)
    for (CBaseSect* damper : GetDamperParts())
        damper->m_pUnit = m_pUnit;
}

// Changing the part replaces the air flow with that of the unit at this position, even one the
// user typed, unlike ReconcileAirFlows. It needs the unit and the position to be set.
void CCamereMiscela::SetOnTop(bool onTop)
{
    m_place.onTop = onTop;
    airFlowM3h = Offer().GetAirFlow(m_nPosition);
}

// Decides whether the module ends after this chamber. A three-damper chamber in a vertical unit
// breaks before any following section that is no junction; otherwise the module must be too long
// and count must exceed 6, or 8 for one and two dampers. A one-damper chamber with count 8 is thus
// left to the base rule, while 9 in a too long module breaks.
bool CCamereMiscela::IsModuleBreakAfter(double moduleLength, int count)
{
    const SectionUnit& offer = Offer();
    // Positions count from 1, so a position equal to the section count means that nothing follows
    // and no next section is asked for.
    const CBaseSect* next = m_nPosition < offer.GetSectionCount() ? offer.GetNextSection(m_nPosition, 1) : nullptr;
    const bool sectionNext = next && !IsJunction(next);
    const bool longModule = moduleLength > GetMaxModuleLength();
    if (m_nTypeCode == SectionType::ThreeDamperChamber
        && ((offer.Unit().m_bVertical && sectionNext) || (count > 6 && longModule && sectionNext)))
        return true;
    if ((m_nTypeCode == SectionType::MixingChamber || m_nTypeCode == SectionType::TwoDamperChamber)
        && longModule && sectionNext && count > 8)
        return true;
    return CBaseSectGrid::IsModuleBreakAfter(moduleLength, count);
}

// Non-zero just for level 1 of a one-damper chamber with a side wall. A part 2000 mm wide gives 2
// unless the chamber is last in its module; at 1800 mm or less, or when last, the result is 1, or
// 0 if it is also first in the module.
int CCamereMiscela::GetNeighbourKind(int level)
{
    if (level != 1 || m_nTypeCode != SectionType::MixingChamber || !HasSideWall())
        return 0;
    if (Offer().GetWidth(m_nPosition) > kWideSidePart && !IsLastInModule())
        return 2;
    return IsFirstInModule() ? 0 : 1;
}

bool CCamereMiscela::HasSideWall() const
{
    const int wall = GetAccessoryValue(kWallKind);
    return wall == kSideWall || wall == kFarSideWall;
}

bool CCamereMiscela::IsLastSection() const
{
    return m_nPosition == Offer().GetSectionCount();
}

// GetSection counts from 0 while m_nPosition counts from 1: at position 3 the loop looks at
// indexes 0 and 1, the two sections before this one.
bool CCamereMiscela::HasFanBefore() const
{
    const SectionUnit& offer = Offer();
    for (int i = 0; i < m_nPosition - 1; ++i) {
        const CBaseSect* section = offer.GetSection(i);
        if (section && section->GetTypeCode() == SectionType::Fan)
            return true;
    }
    return false;
}

bool CCamereMiscela::IsPastSecondRowMarker() const
{
    // A marker of 0 stands for no second row, so the position is not compared then.
    return Offer().UnitCasing().m_nSecondRowMarker != 0 && StandsPastSecondRowMarker();
}

// --- Choices ----------------------------------------------------------------------------------------

void CCamereMiscela::OnAccessoryChanged(int kind, int)
{
    // While an offer loads, accessories are set from stored data; ignoring them here keeps the
    // section from being marked modified and from sending notices.
    if (m_pUnit && m_pUnit->Session().m_bLoading)
        return;
    m_state.modified = true;
    const bool oneDamper = m_nTypeCode == SectionType::MixingChamber;
    const bool twoDampers = m_nTypeCode == SectionType::TwoDamperChamber;
    // The wall of a one-damper chamber feeds GetLength, GetNeighbourKind and
    // OmitsJunctionAfterDoubleUnit, so its change asks for a unit rebuild besides the section
    // notice.
    if (oneDamper && kind == kWallKind) {
        NotifySectionChanged();
        NotifyUnitRebuild(m_nPosition - 1);
    } else if ((twoDampers && (kind == kWallKind || kind == kDamperPositionKind))
               || (oneDamper && kind == kDamperPositionKind)) {
        NotifySectionChanged();
    }
    m_state.redraw = true;
}

// --- Catalogue ---------------------------------------------------------------------------------------

void CCamereMiscela::LoadMachineData(int idModel)
{
    // Runs ahead of the early return, so flows are checked even when the model is already loaded,
    // and ahead of the new idModelLoaded, which it compares with idModel to recognise a change of
    // model.
    ReconcileAirFlows(idModel);
    if (idModel == m_catalogue.idModelLoaded && m_state.loaded)
        return;
    m_catalogue.idModelLoaded = idModel;
    CBaseSectGrid::LoadMachineData(idModel);
    LoadChamberLengths(idModel);
    // The height in a vertical unit belongs to the previous model; GetHeight returns 0 for such a
    // three-damper chamber until it is set again.
    damperLayout.verticalUnitHeightMm = 0;
    LoadDamperSizeTexts(idModel);
    // Needs the size texts read by the line before.
    FillCatalogueDampers();
    LoadSheetMetalPieces();
    m_state.loaded = true;
    // The damper sections do not load themselves here: their size texts came from
    // FillCatalogueDampers, and they are marked as loaded for the same model.
    for (CBaseSect* damper : GetDamperParts()) {
        damper->m_state.loaded = true;
        damper->m_catalogue.idModelLoaded = idModel;
    }
}

// A flow follows the unit when it is the reference flow of the size selection and the part's
// flow has moved away from it; a flow the user typed stays while the model stays.
void CCamereMiscela::ReconcileAirFlows(int idModel)
{
    const SectionUnit& offer = Offer();
    const bool sameModel = idModel == m_catalogue.idModelLoaded;
    const double reference = offer.Unit().m_dSizingAirFlow;
    const double partFlow = offer.GetAirFlow(m_nPosition);
    const double secondPartFlow = offer.GetAirFlow(-1);
    // With a reference of 10000 and a part flow of 8000, a stored flow of 10000 follows to 8000,
    // while a typed 9000 stays. A reference of 0 never triggers this.
    const auto followsUnit = [&](double flow) {
        return flow == reference && reference > 0.0 && partFlow != reference;
    };
    const auto takesNewFlow = [&](double flow) { return flow <= 0.0 || !sameModel || followsUnit(flow); };

    if (airFlowM3h == 0.0 || !sameModel || followsUnit(airFlowM3h))
        airFlowM3h = partFlow;
    // the third damper lets the second part's air into the chamber
    if (m_nTypeCode == SectionType::ThreeDamperChamber && m_pDamper3 && takesNewFlow(m_pDamper3->airFlowM3h)) {
        // Overrides the part flow set above: the chamber itself gets the second part's flow and
        // the third damper the flow of the chamber's position. Both change together, so a flow
        // typed on the third damper also keeps the chamber's from being replaced here.
        airFlowM3h = secondPartFlow;
        m_pDamper3->airFlowM3h = partFlow;
    }
    // The second damper shares the second part's flow in a three-damper chamber; in a two-damper
    // one it takes the same flow as the chamber.
    if (m_pDamper2 && takesNewFlow(m_pDamper2->airFlowM3h))
        m_pDamper2->airFlowM3h = m_nTypeCode == SectionType::ThreeDamperChamber ? secondPartFlow : partFlow;
}

void CCamereMiscela::LoadChamberLengths(int idModel)
{
    // Zeroed before the query, so that a model without a row does not keep the lengths of the
    // model loaded before.
    catalogue.threeDamperLengthMm = 0;
    catalogue.threeDamperStandardLengthMm = 0;
    CRowset row;
    if (!appSessions().m_dbMacchine.query(QStringLiteral("SELECT * FROM LUNGHEZZE WHERE IDMacchina = ?"), {idModel}, row)
        || !row.hasRow())
        return;
    catalogue.threeDamperLengthMm = row.toLong(QStringLiteral("LCAMERA8"));
    catalogue.threeDamperStandardLengthMm = row.toLong(QStringLiteral("LCAMERA8SERR"));
}

void CCamereMiscela::LoadDamperSizeTexts(int idModel)
{
    CRowset row;
    if (!ReadModelCatalogueRow(QStringLiteral("SELECT L2, L3, L4, L5 FROM CAMERE_MISCELA WHERE IDMacchina = ?"),
                               {idModel}, row, PrintText(kNoDamperSizesText)))
        return;
    // The columns do not follow the damper numbers: L2 is the third damper, L3 the only damper of
    // a one-damper chamber, L4 the first and L5 the second.
    catalogue.thirdDamperSizeText = row.text(QStringLiteral("L2"));
    catalogue.singleDamperSizeText = row.text(QStringLiteral("L3"));
    catalogue.firstDamperSizeText = row.text(QStringLiteral("L4"));
    catalogue.secondDamperSizeText = row.text(QStringLiteral("L5"));
}

void CCamereMiscela::FillCatalogueDampers()
{
    // the model's text of each catalogue record of the kind
    std::array<const QString*, 3> records{};
    switch (m_nTypeCode) {
    case SectionType::MixingChamber:
        records = {&catalogue.singleDamperSizeText, nullptr, nullptr};
        break;
    case SectionType::TwoDamperChamber:
        records = {&catalogue.firstDamperSizeText, &catalogue.secondDamperSizeText, nullptr};
        break;
    case SectionType::ThreeDamperChamber:
        // Records 0 and 1 share the first damper's text, so the second damper of this kind has the
        // first one's size; L5 serves the two-damper chamber alone.
        records = {&catalogue.firstDamperSizeText, &catalogue.firstDamperSizeText, &catalogue.thirdDamperSizeText};
        break;
    default:
        // Other type codes have no records of their own; leaving here also guarantees that
        // records[0] is set where it is dereferenced below.
        return;
    }
    for (size_t i = 0; i < records.size(); ++i) {
        if (records[i])
            SetCatalogueDamper(catalogue.dampers[i], *records[i]);
    }
    // The chamber's page sizes the damper of the section it shows from the first record and from
    // the record of the second damper: a two-damper chamber's second, a three-damper one's third.
    const QString* second = records[2] ? records[2] : records[1];
    for (CCamereMiscela* section : {this, m_pDamper2.get(), m_pDamper3.get()}) {
        if (section) {
            section->damperLayout.firstSizeText = *records[0];
            section->damperLayout.secondSizeText = second ? *second : QString();
        }
    }
}

// --- Dimensions -----------------------------------------------------------------------------------

double CCamereMiscela::ModelLength() const
{
    // A catalogue length of 0 counts as not given, and the configured section length takes its
    // place.
    return m_catalogue.lengthMm > 0 ? m_catalogue.lengthMm : SectionConfig().LEN;
}

// Gives -1 until the section is loaded and the fixed length in production mode. Otherwise the
// length is worked out anew on each call from the accessories and kept in m_dLength, which
// GetTransportLength reads.
double CCamereMiscela::GetLength()
{
    if (!m_state.loaded)
        return -1.0;
    if (m_pUnit && m_pUnit->Session().m_bProductionMode)
        return m_casing.fixedLengthMm;
    // The standard second damper has a catalogue length of its own; every other choice of that
    // accessory, including no second damper, takes the plain three-damper length.
    if (m_nTypeCode == SectionType::ThreeDamperChamber)
        m_dLength = GetAccessoryValue(kSecondDamperKind) == kStandardSecondDamper
                        ? catalogue.threeDamperStandardLengthMm
                        : catalogue.threeDamperLengthMm;
    else if (m_nTypeCode == SectionType::MixingChamber && GetAccessoryValue(kWallKind) == kFrontWall)
        m_dLength = SectionConfig().LEN;
    else
        m_dLength = ModelLength();
    // the module's closing frame profile stands inside the last section
    if (IsLastInModule())
        m_dLength -= Offer().GetProfileSize();
    return m_dLength;
}

bool CCamereMiscela::IsThreeDamperChamberOfVerticalUnit() const
{
    return m_nTypeCode == SectionType::ThreeDamperChamber && Offer().Unit().m_bVertical;
}

// True for a one-damper chamber with the front wall whose execution is neither kNoExecution nor
// kOpeningExecution; the other kinds and walls keep the junction.
bool CCamereMiscela::OmitsJunctionAfterDoubleUnit() const
{
    if (m_nTypeCode != SectionType::MixingChamber
        || GetAccessoryValue(MixingChamberCode::kWallKind) != MixingChamberCode::kFrontWall)
        return false;
    const int execution = GetAccessoryValue(MixingChamberCode::kDamperExecutionKind);
    return execution != MixingChamberCode::kNoExecution && execution != MixingChamberCode::kOpeningExecution;
}

// Outside a vertical unit a three-damper chamber spans two levels, so a base height of 1200 gives
// 2400. In a vertical unit the height comes from damperLayout instead, and in production mode the
// fixed height wins over both.
double CCamereMiscela::GetHeight()
{
    if (m_pUnit && m_pUnit->Session().m_bProductionMode)
        return m_casing.fixedHeightMm;
    if (IsThreeDamperChamberOfVerticalUnit())
        m_dHeight = damperLayout.verticalUnitHeightMm;
    else
        m_dHeight = CBaseSectGrid::GetHeight() * (m_nTypeCode == SectionType::ThreeDamperChamber ? 2.0 : 1.0);
    return m_dHeight;
}

// Halves whatever GetHeight returns for three dampers, the fixed and vertical-unit heights
// included, so those must be given for the whole chamber.
double CCamereMiscela::GetPartHeight()
{
    const double height = GetHeight();
    return m_nTypeCode == SectionType::ThreeDamperChamber ? height / 2.0 : height;
}

// Adds the third damper, the chamber's own damper and the panel from the unit's limits: 1000 +
// 1100 + 350 = 2450 would exceed the 2400 limit. A missing third damper counts as 0.
double CCamereMiscela::StackedDamperHeight() const
{
    const double third = m_pDamper3 ? m_pDamper3->m_casing.dampers[0].sizeB : 0.0;
    return third + m_casing.dampers[0].sizeB + Offer().Limits().m_dDamperPanel3;
}

// Transport split: a three-damper chamber outside a vertical unit travels in two parts when it
// or its stacked dampers are longer than the limit, each part losing an omega profile and its
// end allowance at both ends; a one-damper chamber with a side damper is halved above the limit.
double CCamereMiscela::GetFirstPartLength()
{
    const double length = GetLength();
    if (m_nTypeCode == SectionType::ThreeDamperChamber) {
        if (Offer().Unit().m_bVertical || (length < kTransportLimit && StackedDamperHeight() < kTransportLimit))
            return length;
        // Takes the joint allowance off once and halves the rest: 2600 with an allowance of 100
        // gives 1250, and GetSecondPartLength finds 2600 - 1250 - 100 = 1250 for the other part.
        return (length - PartJointAllowance()) / 2.0;
    }
    // The one-damper split loses no allowance: 2600 gives two parts of 1300, while exactly 2400
    // stays whole.
    if (m_nTypeCode == SectionType::MixingChamber && HasSideWall())
        return length > kTransportLimit ? length / 2.0 : length;
    return length;
}

double CCamereMiscela::GetSecondPartLength()
{
    if (m_nTypeCode == SectionType::ThreeDamperChamber && !Offer().Unit().m_bVertical)
        return GetLength() - GetFirstPartLength() - PartJointAllowance();
    if (m_nTypeCode == SectionType::ThreeDamperChamber)
        return GetLength();
    return GetFirstPartLength();
}

double CCamereMiscela::GetTransportLength()
{
    // Returns the length that GetLength last stored, so GetLength has to be called beforehand for
    // one and two dampers.
    if (m_nTypeCode != SectionType::ThreeDamperChamber)
        return m_dLength;
    return StackedDamperHeight() > kTransportLimit ? GetFirstPartLength() : GetLength();
}

double CCamereMiscela::PartJointAllowance() const
{
    const SectionUnit& offer = Offer();
    // Doubled because both parts lose the same two amounts at the joint; the first and second part
    // lengths must use the same value to add up to the whole.
    return 2.0 * (offer.GetFixedInt50() + offer.GetFixedIntZero());
}

// --- Pressure drop, weight, formulas ---------------------------------------------------------------

// Dynamic pressure of the face velocity with a loss coefficient of 1.1 across the damper:
// dp = 1.1 v² (Pa, v in m/s), rounded to whole pascals.
double CCamereMiscela::GetPressureDrop()
{
    // A split index of -1 means that the unit is not split, and record 0 is used.
    // FillCatalogueDampers fills records 0 and 1 of this kind from the same text.
    const bool secondRecord = m_nTypeCode == SectionType::ThreeDamperChamber && Offer().Unit().m_nSplitIndex != -1;
    const infoSerranda& damper = catalogue.dampers[secondRecord ? 1 : 0];
    const double faceAreaM2 = damper.sizeB / 1000.0 * damper.count * (damper.sizeA / 1000.0);
    // Without a size or a count the area is 0; leaving here avoids a division by zero.
    if (faceAreaM2 <= 0.0)
        return 0.0;
    if (m_nTypeCode == SectionType::ThreeDamperChamber && GetAccessoryValue(kSecondDamperKind) == kNoSecondDamper)
        return 0.0;
    // A damper of 1000 x 500 mm has 0.5 m²; 3600 m³/h through it is 2 m/s, and 1.1 · 2² = 4.4 is
    // returned as 4 Pa.
    const double velocityMS = airFlowM3h / faceAreaM2 / kSecondsPerHour;
    return RoundToDecimals(1.1 * velocityMS * velocityMS, 0);
}

double CCamereMiscela::GetWeight()
{
    // An incomplete section weighs 0 rather than giving a partial sum.
    return IsComplete() ? GetSheetMetalWeight() : 0.0;
}

// Supplies damper sizes to formulas, names compared without regard to case. HSERR names give the
// height (sizeB) and LSERR names the width (sizeA); names not handled here go to the base class.
double CCamereMiscela::GetFormulaVariable(const QString& name)
{
    const auto is = [&name](const char* candidate) {
        return name.compare(QLatin1String(candidate), Qt::CaseInsensitive) == 0;
    };
    const infoSerranda& own = m_casing.dampers[0];
    // Without a second damper section the variables numbered 2 fall back to this section's own
    // damper, so the formula still gets a size.
    const infoSerranda& second = m_pDamper2 ? m_pDamper2->m_casing.dampers[0] : own;
    if (is("HSERR1") || is("HSERR3"))
        return own.sizeB;
    if (is("LSERR1") || is("LSERR3"))
        return own.sizeA;
    if (is("HSERR2"))
        return second.sizeB;
    if (is("LSERR2"))
        return second.sizeA;
    // A switch for formulas: 1 with the standard second damper, 0 for any other choice.
    if (is("SERR"))
        return GetAccessoryValue(kSecondDamperKind) == kStandardSecondDamper ? 1.0 : 0.0;
    return CBaseSectGrid::GetFormulaVariable(name);
}

bool CCamereMiscela::HasDamperDimensions()
{
    return m_pParentChamber != nullptr;
}

// --- Texts and drawing --------------------------------------------------------------------------------

int CCamereMiscela::GetDrawingVariant() const
{
    // The damper that decides differs by kind: the two-damper chamber looks at its wall and its
    // second damper, the three-damper one at its own and its third damper. A missing damper
    // section counts as not on top.
    const bool topWall = GetAccessoryValue(kWallKind) == kTopWall;
    const auto topDamper = [](const CCamereMiscela* section) {
        return section && section->GetAccessoryValue(kDamperPositionKind) == kTopDamper;
    };
    switch (m_nTypeCode) {
    case SectionType::MixingChamber:
        if (topWall)
            return kTopDrawingVariant;
        break;
    case SectionType::TwoDamperChamber:
        if (topWall || topDamper(m_pDamper2.get()))
            return kTopDrawingVariant;
        break;
    case SectionType::ThreeDamperChamber:
        if (topDamper(this) || topDamper(m_pDamper3.get()))
            return kTopDrawingVariant;
        break;
    default:
        break;
    }
    return CBaseSectGrid::GetDrawingVariant();
}

// Adds the kind's line and, depending on the kind, the damper material. A material number outside
// 1 to 5 leaves the material text empty.
void CCamereMiscela::GetExtraDescription(QStringList& texts)
{
    QString material;
    switch (Offer().Unit().m_nDamperMaterial) {
    case 1:
    case 4:
        material = PrintText(kGalvanisedDamperText);
        break;
    case 2:
    case 3:
    case 5:
        material = PrintText(kAluminiumDamperText);
        break;
    default:
        break;
    }
    switch (m_nTypeCode) {
    case SectionType::MixingChamber:
        // The material joins the same line, and just for kMaterialExecution; the two-damper kind
        // gives it an entry of its own.
        texts.append(PrintText(kOneDamperLine)
                     + (GetAccessoryValue(kDamperExecutionKind) == kMaterialExecution ? QStringLiteral(" - ") + material
                                                                                      : QString()));
        break;
    case SectionType::TwoDamperChamber:
        texts.append(PrintText(kTwoDamperLine));
        texts.append(material);
        break;
    case SectionType::ThreeDamperChamber:
        texts.append(PrintText(kThreeDamperLine));
        // The empty entry keeps this kind at two entries, as with two dampers.
        texts.append(QString());
        break;
    default:
        CBaseSectGrid::GetExtraDescription(texts);
        break;
    }
}

// Codes 1001 to 1999 are turned into accessory codes by taking off 1000: 1012 becomes "/d12", or
// "/d12/n" when the cell contains "/n". Codes 1000 and 2000 already belong to the base class.
void CCamereMiscela::ExpandTextCode(int start, const QString& cellText, QString& text)
{
    const int number = CellCodeNumber(start, cellText);
    if (number < 1001 || number > 1999) {
        CBaseSectGrid::ExpandTextCode(start, cellText, text);
        return;
    }
    QString code = QStringLiteral("/d%1").arg(number - 1000);
    if (cellText.contains(QLatin1String("/n")))
        code += QLatin1String("/n");
    ExpandAccessoryCode(0, code, text);
}
