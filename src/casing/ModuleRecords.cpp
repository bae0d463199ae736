// Module records of the casing: their completion when the casing computation closes them, the
// drain-pan lengths of their sections, their structure weights, their drawing parts, the
// technical compartment's door outlines and the backup of the module dimensions.
#include "casing/ModuleRecords.h"

#include "casing/CompartmentDoorOutline.h"
#include "casing/ModuleFaces.h"
#include "casing/SectionAtPosition.h"
#include "casing/SectionProductionParts.h"
#include "offer/COffer.h"
#include "production/CasingModel.h"
#include "sections/base/CBaseSect.h"
#include "sections/base/SectionTypeCodes.h"

#include <QPointF>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

// Cuts the drain pan that starts at the 1-based position into pieces no longer than the offer
// allows, running on over the following sections that need one; the pieces go into the
// section's list. Answers their sum.
double CutDrainPan(const COffer& offer, int position, CBaseSect& section)
{
    section.m_casing.drainPanPiecesMm.clear();
    // what the stored length already covers is not cut again
    double running = -section.GetStoredLength();
    int p = position;
    for (; p <= offer.GetSectionCount(); ++p) {
        CBaseSect* next = offer.GetSection(p - 1);
        if (!offer.NeedsDrainPan(next))
            break;
        const double added = next->GetLength();
        running += added;
        // The section that passes the limit starts a new piece. With a limit of 3000, a stored
        // length of 0 and sections of 1200, 1500 and 900, the total would reach 3600, so 2700 is
        // stored and 900 runs on.
        if (running > offer.UnitCasing().m_nDrainPanSize2) {
            section.m_casing.drainPanPiecesMm.append(qRound(running - added));
            running = added;
        }
    }
    // a neighbour that closes the run with a wall of its own takes the pan's end profile
    if (p <= offer.GetSectionCount() && p > 1) {
        // p now names the section that ended the run, so p - 2 is the 0-based index of the last
        // one covered. A pan that runs to the end of the unit is not shortened.
        CBaseSect* before = offer.GetSection(p - 2);
        if (before && before->GetNeighbourKind(2) != 0)
            running -= 50.0;
    }
    // The rest is appended in every case, so the list holds at least one piece. The answer sums
    // the rounded pieces, not the raw lengths.
    section.m_casing.drainPanPiecesMm.append(qRound(running));
    return std::accumulate(section.m_casing.drainPanPiecesMm.cbegin(), section.m_casing.drainPanPiecesMm.cend(), 0.0);
}

} // namespace

ModuleRecords::ModuleRecords(COffer& offer)
    : m_offer(offer)
    , m_casing(offer.UnitCasing())
{
}

void ModuleRecords::Init(infoPannelliSezione* module, double length, double height, double width,
                         qint32 value, double value2, double value3, int first, int last)
{
    if (!module)
        return;
    // A length of 0 keeps the module's present length, and a height or width already above 0 is
    // kept as well, so sizes set beforehand win over the arguments.
    if (length != 0.0)
        module->length = length;
    if (module->height <= 0.0)
        module->height = height;
    if (module->width <= 0.0)
        module->width = width;
    module->moduleValue = value;
    module->initValues = {value2, value3};
    module->firstSection = qint16(first);

    // a junction that closes the module belongs to the next one
    if (CBaseSect::IsJunction(SectionAtPosition(m_offer, last)))
        --last;
    // Has to follow the step back over the junction, which can bring last below first: a module
    // with only position 3, a junction, goes to 2 and back to 3.
    last = std::max({last, 1, first});
    module->lastSection = qint16(last);

    CBaseSect* opening = first > 0 ? m_offer.GetSection(first - 1) : nullptr;
    if (!opening)
        opening = m_offer.GetSection(last - 1);
    if (m_offer.Unit().m_nSplitIndex != -1)
        module->returnSide = opening && opening->m_place.returnSide;
    // Replaces the value set above. With a split index of 3, a module ending at 3 gets true and
    // one ending at 5 gets false.
    if (m_offer.Unit().m_bVertical)
        module->returnSide = last <= m_offer.Unit().m_nSplitIndex;
    module->sectionFlag = opening ? opening->m_casing.moduleFlag : 0;

    // Holds one entry per position from first (at least 1) to last, so 2 to 5 gives four. The
    // value lives outside the loop: a section that needs no pan repeats the one before it, and 0
    // stands until the first pan.
    module->drainPanLengths.clear();
    double drainPan = 0.0;
    for (int p = std::max(first, 1); p <= last; ++p) {
        CBaseSect* section = m_offer.GetSection(p - 1);
        if (section && m_offer.NeedsDrainPan(section)) {
            drainPan = section->GetDrainPanLength();
            if (drainPan == 0.0) {
                // The cut must come first, as it fills the piece list whose size the offset is
                // computed from.
                const double pieces = CutDrainPan(m_offer, p, *section);
                drainPan = pieces + section->GetDrainPanOffset(double(section->m_casing.drainPanPiecesMm.size()));
            }
        }
        module->drainPanLengths.append(drainPan);
    }

    ModuleFaces(m_offer).SetPanelCodes(module);
}

void ModuleRecords::ComputeWeights()
{
    const auto unitWeight = [this](qsizetype row) { return m_casing.m_arrStructureTemplates.at(row).unitWeight; };
    // Checked before any total is cleared, so a short table throws with the old weights unchanged.
    if (m_casing.m_arrStructureTemplates.size() < 7)
        throw std::out_of_range("structure template row missing");
    // a build without a casing recompute weighs the modules of the last one again
    m_casing.m_dBaseFrameTotal = 0.0;
    std::fill_n(m_casing.m_arrCasingWeights.begin(), CasingModel::kCasingModelItems, 0.0);
    for (infoPannelliSezione& module : m_casing.m_arrModulePanels) {
        // Takes out the casing weight of the previous run and keeps the rest: 500 with 120 of
        // casing leaves 380, and a new 130 gives 510. Without it each run would add the casing
        // again.
        module.weight -= module.structureWeight;
        module.structureWeight = 0.0;
    }
    for (infoPannelliSezione& module : m_casing.m_arrModulePanels) {
        std::array<double, CasingModel::kCasingModelItems> items{};
        // Four edges in each direction, each 40 mm shorter and the uprights 100 mm more, in
        // metres: a module 1040 wide, 2140 high and 3040 long has 4 + 8 + 12 = 24 m.
        items[CasingModel::FrameProfileItem] = ((module.width - 40.0) * 4.0 / 1000.0 + (module.height - 100.0 - 40.0) * 4.0 / 1000.0
                                   + (module.length - 40.0) * 4.0 / 1000.0)
                                  * unitWeight(0);
        items[CasingModel::CornerItem] = 8.0 * unitWeight(2);
        const bool omegaComponents = m_casing.m_bOmegaComponents && !m_casing.m_strOmegaComponents.isEmpty();
        for (qsizetype f = 0; f < std::min<qsizetype>(module.faces.size(), 6); ++f) {
            for (const infoOmega& omega : std::as_const(module.faces[f].omegas)) {
                if (omega.divisionOnly)
                    continue;
                items[CasingModel::OmegaItem] += omega.length / 1000.0 * unitWeight(1);
                if (omegaComponents)
                    items[CasingModel::OmegaJointItem] += 2.0 * unitWeight(3);
            }
        }
        for (qsizetype f = 0; f < std::min<qsizetype>(module.faces.size(), 6); ++f) {
            // Panels may still be stored on a face that takes none; they must not be weighed.
            if (!module.faceTakesPanels[size_t(f)])
                continue;
            for (const svilPann& panel : std::as_const(module.faces[f].panels)) {
                if (!panel.bEmpty && panel.area > 0.0)
                    items[CasingModel::PanelItem] += panel.area * unitWeight(4);
            }
        }
        for (const infoBasamento& base : std::as_const(module.baseFrames)) {
            m_casing.m_dBaseFrameTotal += base.baseFrameLength;
            items[CasingModel::BaseFrameItem] += base.baseFrameLength * unitWeight(5);
        }
        items[CasingModel::BaseCornerItem] = m_casing.m_nBaseCornerCount * unitWeight(6);
        // the unit weighs each part once: the compartment's share below is only the modules'
        for (int i = 0; i < CasingModel::kCasingModelItems; ++i)
            m_casing.m_arrCasingWeights[i] += items[size_t(i)];
        const double weight = std::accumulate(items.cbegin(), items.cend(), 0.0);
        module.weight += weight;
        module.structureWeight = weight;
    }
    const qsizetype count = m_casing.m_arrModulePanels.size();
    if (m_offer.Unit().m_nTechCompartment != 0 && count > 1) {
        // The last module is the compartment, and its weight is split evenly: 90 in a list of four
        // adds 30 to each of the other three. The share goes into both figures so that the next
        // run's subtraction removes it too.
        const double share = m_casing.m_arrModulePanels.last().weight / double(count - 1);
        for (qsizetype m = 0; m < count - 1; ++m) {
            m_casing.m_arrModulePanels[m].weight += share;
            m_casing.m_arrModulePanels[m].structureWeight += share;
        }
    }
}

// Adds up stored lengths until the sum passes the panel's start. With sections of 600 and 900, a
// panel at 600 belongs to the second. A panel beyond the sum gets the last section; a module
// without sections gives null.
CBaseSect* ModuleRecords::SectionAtPanel(const svilPann* panel, const infoPannelliSezione* module)
{
    if (!panel || !module)
        return nullptr;
    CBaseSect* found = nullptr;
    double sum = 0.0;
    for (CBaseSect* section : module->sections) {
        found = section;
        sum += section->GetStoredLength();
        if (sum > panel->posx)
            break;
    }
    return found;
}

void ModuleRecords::RebuildParts()
{
    const bool compartment = m_offer.Unit().m_nTechCompartment != 0;
    const qsizetype drawn = compartment ? m_casing.m_arrModulePanels.size() - 1 : m_casing.m_arrModulePanels.size();
    for (qsizetype m = 0; m < drawn; ++m) {
        infoPannelliSezione& module = m_casing.m_arrModulePanels[m];
        // a main module stands whatever its frame flag says (the heat wheel clears it)
        if (!module.inUse && module.slot != 0)
            continue;
        module.drawings.clear();
        module.cadObjects.clear();
        // Saved because the loop borrows the field for each section's start; it is put back
        // afterwards.
        const double length = module.length;
        double running = 0.0;
        for (CBaseSect* section : std::as_const(module.sections)) {
            const int type = section->GetTypeCode();
            const bool recoveryUpstairs
                = module.upperRow && (type == SectionType::PlateRecovery || type == SectionType::RotaryRecovery);
            if (!CBaseSect::IsJunction(section) && !recoveryUpstairs) {
                // the sections read their start inside the module from its length field
                module.length = running;
                SectionProductionParts::Build(*section, module);
            }
            // Skipped sections still take up room: with 600, a junction of 100 and then 900, the
            // third section starts at 700.
            running += section->GetLength();
        }
        module.length = length;
    }
    if (compartment && !m_casing.m_arrModulePanels.isEmpty()) {
        // The outlines are appended, so without clearing a second rebuild would draw them twice.
        m_casing.m_arrModulePanels.last().drawings.clear();
        m_casing.m_arrModulePanels.last().cadObjects.clear();
        AddCompartmentDoorOutlines();
    }
}

void ModuleRecords::BackupDimensions()
{
    m_casing.m_bUseBackupModules = false;
    // Emptied before resizing so that fields not copied below hold their defaults, not values from
    // an earlier backup.
    m_casing.m_arrBackupModules.clear();
    m_casing.m_arrBackupModules.resize(m_casing.m_arrModulePanels.size());
    for (qsizetype m = 0; m < m_casing.m_arrModulePanels.size(); ++m) {
        const infoPannelliSezione& module = m_casing.m_arrModulePanels[m];
        infoPannelliSezione& backup = m_casing.m_arrBackupModules[m];
        backup.length = module.length;
        backup.position = module.position;
        backup.extraHeight = module.extraHeight;
        backup.height = module.height;
        backup.width = module.width;
        backup.profileSize = module.profileSize;
    }
}

void ModuleRecords::ClearBackup()
{
    m_casing.m_arrBackupModules.clear();
}

void ModuleRecords::AddCompartmentDoorOutlines()
{
    if (m_offer.Unit().m_nTechCompartment == 0 || m_casing.m_arrModulePanels.isEmpty())
        return;
    infoPannelliSezione& module = m_casing.m_arrModulePanels.last();
    const double profile = ModuleFaces(m_offer).ModuleProfileSize(module);
    const int faceNumber = m_offer.Unit().m_nConnectionSide == 1 ? 2 : 4;
    if (module.faces.size() < faceNumber)
        throw std::out_of_range("the technical compartment has no face " + std::to_string(faceNumber));
    const int partCode = m_casing.m_nDoorOutlineCode ? 88 : 99;
    QList<svilPann>& panels = module.faces[faceNumber - 1].panels;
    for (svilPann& panel : panels) {
        // The change stays on the panel: 0 becomes 2, and 2 is what has the leaf drawn shut below.
        // Other values are kept and passed on as open.
        if (panel.bDoor == 0)
            panel.bDoor = 2;
        AddCadFrameObjects(m_offer, module, panel.posx + profile, panel.lucex, partCode, m_offer.Unit().m_nConnectionSide,
                           panel.inc == 0, false, panel.bDoor == 2, 0.0);
    }
}

void AddCadFrameObjects(COffer& offer, infoPannelliSezione& module, double x, double width, int partCode,
                        int side, bool hingeFlag, bool clearanceFlag, bool closed, double inset)
{
    // the leaf stands off its hinge by the clearance it swings through
    constexpr double kSwing = 66.79;
    constexpr double kQuarterTurn = 1.57075;
    // The outline's step adds the inset back: half a thickness of 25 with an inset of 5 gives a
    // depth of 20 at the ends and 25 in between.
    const double r = double(offer.PanelThicknessFromCode(module.panelThicknessCode) / 2) - inset;
    // a leaf no wider than its swing has no opening angle: it is drawn shut
    double theta = 0.0;
    // A leaf 600 wide opens by asin(66.79 / 600), about 6.4 degrees. The width test also keeps the
    // argument of asin below 1.
    if (!closed && width > kSwing)
        theta = hingeFlag ? std::asin(kSwing / width) : -std::asin(kSwing / width);
    const double phi = kQuarterTurn - theta;

    double y0 = side == 1 || partCode == 88 ? 0.0 : offer.GetWidthPlusPanel(partCode);
    CBaseSect* section = partCode >= 1 ? offer.GetSection(partCode - 1) : nullptr;
    if (section && section->NeedsProfile()) {
        // The base line moves by the old side before the side is flipped; the other order would
        // shift it the wrong way.
        y0 += side == 1 ? r : -r;
        side = side == 1 ? 0 : 1;
    }
    if (clearanceFlag) {
        double reach = 750.0;
        if (offer.Unit().m_nTechCompartment != 0 && offer.Unit().m_nConnectionSide == 0)
            reach += offer.UnitCasing().m_dDamperRefLength;
        y0 = offer.GetWidthPlusPanel(partCode) + reach + y0;
    }

    const double s = side == 1 ? 1.0 : -1.0;
    const QPointF u(std::cos(theta), s * std::sin(theta));
    const QPointF w(std::cos(phi), -s * std::sin(phi));
    const double hingeX = !closed && !hingeFlag ? x + width * std::cos(theta) : x + width;
    // The point called hinge is the end at the higher x. On an open leaf with the hinge flag it
    // stays on the base line and the far end stands 66.79 off; without the flag it is the reverse.
    // Shut, both ends stand off equally.
    const double j = closed || !hingeFlag ? -s * kSwing : 0.0;
    const QPointF hinge(hingeX, y0 + j);
    const QPointF q0 = hinge - width * u;
    const QPointF a = q0 - r * w;
    const double h = inset;
    // With an inset of 0 four of these lines have no length and the others form a plain rectangle,
    // width by r. They are appended all the same, so a leaf adds eight objects.
    const std::pair<QPointF, QPointF> lines[] = {
        {q0, q0 + width * u},
        {a, q0},
        {a, a + h * u},
        {a + h * u - h * w, a + h * u},
        {a + h * u - h * w, a + (width - h) * u - h * w},
        {a + (width - h) * u - h * w, a + (width - h) * u},
        {a + (width - h) * u, a + width * u},
        {a + width * u, hinge},
    };
    const qint32 group = offer.NextObjectGroup();
    infoOggettiCad& current = module.cadObjects.current;
    // The fields shared by the eight lines are set once; the loop changes only the coordinates
    // before each append.
    current.kind = 1;
    current.view = 4;
    current.groupId = group;
    current.sectionPos = qint16(partCode);
    for (const auto& [from, to] : lines) {
        current.x1 = from.x();
        current.y1 = from.y();
        current.x2 = to.x();
        current.y2 = to.y();
        module.cadObjects.AppendCurrent();
    }
}
