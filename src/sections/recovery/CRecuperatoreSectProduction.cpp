// The recovery section's three dampers in the executive drawing: the outdoor-air and exhaust-air
// dampers on the section's top or, in a unit of two levels, at its front, with their dimensions.
//
// The damper builders and dimension operations take the module record first and the damper
// object as the holder whose first damper record they read and write: the holder's placement is
// drawX, drawWidth, drawY1, drawY2 (left, right, bottom, top; the front builder reads the far end
// from drawWidth and the lower y from drawY1), its layout code layoutCode, its size flag
// standardFlag (passed as the builders' inward argument), its front flag extraFlag, and its end
// flag is the holder's m_casing.damper.downstream. A builder's position of -1 is the section's own.
#include "sections/recovery/CRecuperatoreSect.h"

#include "offer/UnitRow.h"
#include "production/CadViews.h"
#include "production/CasingModel.h"
#include "production/infoPannelliSezione.h"
#include "sections/base/DamperOffsets.h"
#include "sections/base/SectionUnit.h"

#include <QScopeGuard>

#include <algorithm>

using namespace cad;

namespace {

// groups of the production geometry: a damper in a front wall, one placed by the top rule
constexpr int kFrontGroup = 2;
constexpr int kTopGroup = 1;
constexpr qint16 kOwnPosition = -1;
constexpr qint16 kNoSection = -1;
constexpr qint32 kSingleDamperLayout = 1;
// a top damper's strip takes the module's top
constexpr double kModuleTop = -1.0;
// the damper dimension lines of a front damper stand clear of the section's start
constexpr double kFrontDamperChainShift = 200.0;
constexpr double kEndDimensionRise = 50.0;
constexpr double kEndDimensionClearance = 100.0;

using Placement = std::array<double, 4>;
constexpr Placement kUnsetPlacement{-1.0, -1.0, -1.0, -1.0};

Placement PlacementOf(const infoSerranda& record)
{
    return {record.drawX, record.drawWidth, record.drawY1, record.drawY2};
}

} // namespace

infoDwg CRecuperatoreSect::RecoveryBlock(qint16 view, double x, double y)
{
    constexpr qint32 kCentredBlock = 2;
    infoDwg block;
    block.blockName = QStringLiteral("BATTRECUPERO");
    block.view = view;
    block.insertX = x;
    block.insertY = y;
    block.placement = kCentredBlock;
    return block;
}

bool CRecuperatoreSect::DampersStackAtFront()
{
    const SectionUnit& offer = Offer();
    return offer.Unit().m_bVertical || offer.Unit().m_bStacked;
}

std::pair<CSerrandeSect*, CSerrandeSect*> CRecuperatoreSect::FrontDampers()
{
    return {&m_outdoorDamper, &m_exhaustDamper};
}

bool CRecuperatoreSect::DrawsDamper(CSerrandeSect& damper)
{
    return damper.GetAccessoryValue(kDamperDrawingOption) != kDamperNotDrawn;
}

bool CRecuperatoreSect::DamperAtFront(CSerrandeSect& damper)
{
    return damper.GetAccessoryValue(kDamperExecutionOption) == kDamperAtFront;
}

void CRecuperatoreSect::BuildRecoveryDamperParts(infoPannelliSezione& module)
{
    const SectionUnit& offer = Offer();
    const bool vertical = offer.Unit().m_bVertical;
    if (vertical && GetModuleKind() != 0)
        return;
    SizeUnsizedDampers();
    // Measured from the section's start, the section's own place too: the dimension lines find
    // which half of the section a damper stands in, and where the damper before it ends, by it.
    const double moduleStart = module.length;
    const std::array<double, 4> sideBounds = m_casing.sideBoundsMm;
    module.length = 0.0;
    m_casing.sideBoundsMm[0] -= moduleStart;
    m_casing.sideBoundsMm[1] -= moduleStart;
    const auto restore = qScopeGuard([this, &module, moduleStart, sideBounds] {
        module.length = moduleStart;
        m_casing.sideBoundsMm = sideBounds;
    });
    m_recircDamper.SetPosition(m_nPosition);
    m_outdoorDamper.SetPosition(m_nPosition);
    m_exhaustDamper.SetPosition(m_nPosition);
    if ((vertical || offer.Unit().m_bStacked) && DampersStackAtFront())
        BuildFrontRecoveryDampers(module);
    else
        BuildTopRecoveryDampers(module);
}

void CRecuperatoreSect::BuildTopRecoveryDampers(infoPannelliSezione& module)
{
    const SectionUnit& offer = Offer();
    const double p = offer.GetProfileSize();
    const bool dimensions = !offer.UnitCasing().m_bNoDimensions;

    CSerrandeSect& outdoor = m_outdoorDamper;
    infoSerranda& outdoorRecord = outdoor.m_casing.dampers[0];
    outdoor.m_casing.damper.downstream = false;
    outdoorRecord.drawX = outdoorRecord.drawWidth = 0.0;
    outdoorRecord.layoutCode = kSingleDamperLayout;
    if (DrawsDamper(outdoor)) {
        if (DamperAtFront(outdoor)) {
            m_casing.damper.inletExtensionMm = 0.0;
            outdoorRecord.drawY1 = DamperOffsetAt(outdoorRecord.offsetsB, 0) + p;
            BuildFrontDamperParts(module, outdoor, 0.0, outdoorRecord.standardFlag, kOwnPosition);
        } else {
            outdoorRecord.drawY1 = 0.0;
            BuildTopDamperParts(module, outdoor, p, outdoorRecord.standardFlag, kModuleTop, kPlan, kOwnPosition);
        }
        if (dimensions) {
            Placement q = PlacementOf(outdoorRecord);
            Placement unset = kUnsetPlacement;
            if (DamperAtFront(outdoor)) {
                q[0] += kFrontDamperChainShift;
                AddDimensionLines(q, kSideElevation, outdoor, false, module);
                BuildProductionGeometry(outdoor, kPlan, unset, kTopGroup, 0);
                AddDimensionLines(q, kPlan, outdoor, false, module);
            } else {
                AddDimensionLines2(q, kSideElevation, outdoor, module);
                BuildProductionGeometry(outdoor, kPlan, unset, kFrontGroup, 0);
                AddDimensionLines2(q, kPlan, outdoor, module);
            }
        }
    }
    const double topExtensionOfOutdoor = m_casing.damper.topExtensionMm;

    CSerrandeSect& exhaust = m_exhaustDamper;
    infoSerranda& exhaustRecord = exhaust.m_casing.dampers[0];
    const double length = GetLength();
    exhaust.m_casing.damper.downstream = true;
    exhaustRecord.drawX = exhaustRecord.drawWidth = 0.0;
    exhaustRecord.layoutCode = kSingleDamperLayout;
    if (DrawsDamper(exhaust)) {
        if (DamperAtFront(exhaust)) {
            const double farEnd = length + 2.0 * p;
            m_casing.damper.inletExtensionMm = 0.0;
            exhaustRecord.extraFlag = 1;
            exhaustRecord.drawY1 = DamperOffsetAt(exhaustRecord.offsetsB, 0) + p;
            // the builder stands a damper behind the air against the far end it finds in the record
            exhaustRecord.drawWidth = farEnd;
            // a second damper (option 999) stands past the first as its add-on, as on the top
            BuildFrontDamperParts(module, exhaust, farEnd, exhaustRecord.standardFlag, kOwnPosition);
        } else {
            double x = length + p - exhaustRecord.sizeA;
            if (exhaustRecord.standardFlag)
                x -= m_casing.damper.insetMm;
            exhaustRecord.drawY1 = 0.0;
            // a second damper (option 999) stands on the first as the top's add-on
            BuildTopDamperParts(module, exhaust, x, exhaustRecord.standardFlag, kModuleTop, kPlan, kOwnPosition);
        }
    }
    exhaust.SetPosition(m_nPosition);
    const Placement q = PlacementOf(exhaustRecord);
    if (DrawsDamper(exhaust) && dimensions) {
        Placement unset = kUnsetPlacement;
        if (!DamperAtFront(exhaust)) {
            AddDimensionLines2(q, kSideElevation, exhaust, module);
            // the part of the damper past the section's end
            const double sectionEnd = p + m_dLength;
            if (q[1] > sectionEnd)
                module.cadObjects.AddRecoveryObject(q[3] + kEndDimensionRise, q[1], sectionEnd, 0.0, kNoSection,
                                                    kSideElevation, 0.0, QString(), kNoGroup);
            BuildProductionGeometry(exhaust, kPlan, unset, kFrontGroup, 0);
            AddDimensionLines2(q, kPlan, exhaust, module);
        } else {
            exhaustRecord.drawX -= m_casing.damper.lipMm + kEndDimensionClearance;
            AddDimensionLines(q, kSideElevation, exhaust, false, module);
            BuildProductionGeometry(exhaust, kPlan, unset, kTopGroup, 0);
            AddDimensionLines(q, kPlan, exhaust, false, module);
            exhaustRecord.drawX = q[0];
            exhaustRecord.drawWidth = q[1];
            exhaustRecord.drawY1 = q[2];
            exhaustRecord.drawY2 = q[3];
        }
    }
    m_casing.damper.topExtensionMm = std::max(topExtensionOfOutdoor, m_casing.damper.topExtensionMm);
}

void CRecuperatoreSect::BuildFrontRecoveryDampers(infoPannelliSezione& module)
{
    const SectionUnit& offer = Offer();
    const double p = offer.GetProfileSize();
    const bool vertical = offer.Unit().m_bVertical;
    const bool stacked = offer.Unit().m_bStacked;
    const bool dimensions = !offer.UnitCasing().m_bNoDimensions;
    const bool beforeJunction = IsJunction(offer.GetNextSection(m_nPosition, 1));
    const auto [junctionSide, otherSide] = FrontDampers();

    m_casing.damper.topExtensionMm = 0.0;
    // Lower edge at the damper's offset above the profile; with the damper drawn, the section's
    // inlet extension is the damper depth.
    const auto place = [&](CSerrandeSect& damper, bool withTop) {
        infoSerranda& record = damper.m_casing.dampers[0];
        // the builder's far end is the x it is given, as for the exhaust-air damper on the top
        record.drawX = record.drawWidth = 0.0;
        record.drawY1 = DamperOffsetAt(record.offsetsB, 0) + p;
        if (withTop)
            record.drawY2 = record.drawY1 + record.sizeA;
        damper.SetPosition(m_nPosition);
        if (stacked)
            return;
        m_casing.damper.inletExtensionMm = DrawsDamper(damper) ? offer.UnitCasing().m_nDamperFrameDepth : 0.0;
        BuildFrontDamperParts(module, damper, 0.0, record.standardFlag, kOwnPosition);
    };
    const auto dimension = [&](CSerrandeSect& damper, Placement q) {
        AddDimensionLines(q, kSideElevation, damper, false, module);
        BuildProductionGeometry(damper, kPlan, q, kFrontGroup, 0);
        q[2] += p;
        CRecuperatoreSect::AddDimensionLines(q, kPlan, damper, false, module);
    };

    const bool first = vertical && beforeJunction;
    const bool second = vertical && !beforeJunction;
    if (first)
        place(*junctionSide, false);
    const double inletExtension = m_casing.damper.inletExtensionMm;
    const double topExtension = m_casing.damper.topExtensionMm;
    if (second)
        place(*otherSide, true);
    if (first && !stacked && dimensions) {
        Placement q = PlacementOf(junctionSide->m_casing.dampers[0]);
        q[0] = 0.0;
        junctionSide->m_casing.damper.downstream = false;
        dimension(*junctionSide, q);
    }
    if (second && !stacked) {
        otherSide->m_casing.damper.downstream = false;
        if (dimensions) {
            const infoSerranda& record = otherSide->m_casing.dampers[0];
            Placement q = PlacementOf(record);
            q[2] = DamperOffsetAt(record.offsetsB, 0) + p;
            q[3] = q[2] + record.sizeA;
            dimension(*otherSide, q);
        }
    }
    m_casing.damper.inletExtensionMm = std::max(inletExtension, m_casing.damper.inletExtensionMm);
    m_casing.damper.topExtensionMm = std::max(topExtension, m_casing.damper.topExtensionMm);
}
