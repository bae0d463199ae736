// The casing divided into modules by panels: the unit's sections walked row by row into the
// modules being built, each module closed into the offer's module list where it ends, the
// modules joined across the split and under top-mounted sections, the modules placed along
// their rows, then the technical compartment and the unit length.
#include "casing/PanelDivision.h"

#include "app/DocumentHint.h"
#include "casing/ModuleFaces.h"
#include "casing/ModuleMerger.h"
#include "casing/ModuleRecords.h"
#include "casing/SectionProductionParts.h"
#include "offer/COffer.h"
#include "offer/CZEFDoc.h"
#include "production/CasingModel.h"
#include "sections/base/CBaseSect.h"
#include "sections/base/SectionTypeCodes.h"

#include <algorithm>
#include <array>

namespace {

using namespace SectionType;

// Every row builds a main module (slot 0) and up to three companions beside it (slots 1 to 3),
// which a mixing chamber puts in use.
constexpr int kSlotCount = 4;
// A module of the upper row stands this far above the unit's part, mm.
constexpr double kUpperRowGap = 100.0;
constexpr double kCompartmentWidth = 650.0;  // mm

bool IsType(const CBaseSect* section, int type)
{
    return section && section->GetTypeCode() == type;
}

bool IsRecovery(const CBaseSect* section)
{
    return IsType(section, PlateRecovery) || IsType(section, RotaryRecovery);
}

// How far the next module of a row stands after this one: its frame ends where the next begins.
double RowStep(const infoPannelliSezione& module, int profileMm)
{
    return module.length + (module.length > 0.0 ? 2.0 * profileMm : 0.0);
}

// What a profile series adds to the net height of a unit's part, mm.
double ProfileAllowance(int profileSeries)
{
    return profileSeries == 1 ? 80.0 : profileSeries == 2 ? 100.0 : 0.0;
}

// One row of the unit: the lower row, or the top-mounted sections of the upper row.
struct CasingRow
{
    explicit CasingRow(bool upperRow) : upper(upperRow) {}

    // The open module's sums start again; the slot records go back to new modules.
    void StartModule(int nextFirst)
    {
        first = nextFirst;
        running = 0.0;
        sectionCount = 0;
        weightSum = 0.0;
        storedSum = 0.0;
        productionSum = 0.0;
        heightMax = 0.0;
        omegaWidthMax = 0.0;
        for (infoPannelliSezione& slot : records)
            slot = infoPannelliSezione();
    }

    const bool upper;
    double offset = 0.0;        // where the row's next module stands, mm
    double running = 0.0;       // start of the next section inside the open module, mm
    int first = -1;             // 1-based positions of the open module's first and last section
    int last = -1;
    int sectionCount = 0;
    double weightSum = 0.0;     // kg
    double storedSum = 0.0;
    double productionSum = 0.0;
    double heightMax = 0.0;     // mm
    double omegaWidthMax = 0.0;
    std::array<infoPannelliSezione, kSlotCount> records;
};

// One computation: the offer's sides as they were, the two rows and the steps in their order.
class CasingPanelWalk
{
public:
    explicit CasingPanelWalk(COffer& offer)
        : m_offer(offer)
        , m_inspectionSide(offer.Unit().m_nInspectionSide)
        , m_connectionSide(offer.Unit().m_nConnectionSide)
        , m_profile(offer.GetProfileSize())
    {
    }

    // An empty module list and the counters of a new computation; false without sections or
    // with an incomplete one.
    bool Start();
    // Every section offered to the slots of its row, every module closed where it ends; false
    // at a section of negative length.
    bool WalkSections();
    // The rows the walk left open are closed at the unit's last section.
    void CloseOpenRows();
    // The module a recuperator or a mixing chamber closes at the split joined with the one
    // across the split; then, for a row with a recuperator at the split, where the upper row
    // stands against the lower one and its modules' first places.
    void JoinAcrossSplit();
    void TakeRowDifference();
    // The modules under top-mounted sections joined with the upper row's modules. False when a
    // module of the second part was to be joined and none qualified.
    bool JoinTopMounted();
    // Modules of a unit that is not vertical laid along their two rows.
    void PlaceRows();
    // The unit length, the technical compartment and the sides as they were.
    void Finish();
    void RestoreSides();

private:
    int Split() const { return m_offer.Unit().m_nSplitIndex; }
    bool Vertical() const { return m_offer.Unit().m_bVertical; }
    bool TallUnit() const { return m_offer.Unit().m_dUnitHeight > m_offer.UnitCasing().m_nModuleSizeLimit; }
    // the chamber option asks a mixing chamber of a vertical unit to take a module of its own
    bool ChamberTakesModule() const
    {
        return m_offer.UnitCasing().m_nChamberOption == 1 || (m_offer.UnitCasing().m_nChamberOption == 2 && TallUnit());
    }
    // the split section: the first section of the unit's second part; null without a split
    CBaseSect* SplitSection() const { return Split() == -1 ? nullptr : m_offer.GetSection(Split()); }
    // the level of a module of the upper row
    double UpperRowLevel() const
    {
        return m_offer.GetPartValue(4, 99) - ProfileAllowance(m_offer.Unit().m_nProfileSeries)
               + m_offer.GetPanelThickness() + kUpperRowGap;
    }
    // A length that a section gave the slot, which the module keeps, is none of these.
    static bool HasOwnLength(const infoPannelliSezione& record, double running);

    void OfferToSlots(CasingRow& row, CBaseSect& section, int position, double& length);
    void AddToRow(CasingRow& row, CBaseSect& section, int position, double length);
    bool EndsModule(const CasingRow& row, CBaseSect& section, int position, double length) const;
    bool EndsDeck(int position) const;
    void CloseModule(CasingRow& row, CBaseSect& section, int position);
    void CloseSlot(CasingRow& row, int slot, CBaseSect& section, int position);
    void ApplyLevelRules(infoPannelliSezione& record, int slot, const CBaseSect& section, int position) const;
    void RememberJoinIndices(int slot, const CBaseSect& section, int position, int index);
    void AdvanceRow(CasingRow& row, const CBaseSect& section, int position);
    void CloseOpenSlot(CasingRow& row, int slot, CBaseSect& last);
    void AppendModule(infoPannelliSezione& record);
    int NextInRow(const CasingRow& row, int position) const;
    void AddTechnicalCompartment();
    int ModuleCount() const { return int(m_offer.UnitCasing().m_arrModulePanels.size()); }
    infoPannelliSezione& Module(int index) { return m_offer.UnitCasing().m_arrModulePanels[index]; }
    // the index of the split section in the row; -1 without a split
    int SplitSectionIndex() const { return Split() == -2 ? 0 : Split(); }
    int JoinTarget(CBaseSect& split);
    void JoinFirstPart();
    bool JoinSecondPart();
    double RowDifference() const;

    COffer& m_offer;
    const qint32 m_inspectionSide;
    const qint32 m_connectionSide;
    const int m_profile;        // frame profile size, mm
    CasingRow m_lower{false};
    CasingRow m_upper{true};
    double m_rowDifference = 0.0;   // mm, how far the upper row starts after the lower one
    // The module the joins start from: the lower index the walk remembered, moved on by the
    // joins; -1 none.
    int m_joinIndex = -1;
};

bool CasingPanelWalk::Start()
{
    m_offer.UnitCasing().m_arrModulePanels.clear();
    if (m_offer.GetSectionCount() < 1 || !m_offer.AreAllSectionsReady())
        return false;
    m_offer.UnitCasing().m_nModuleCounter = 0;
    m_offer.UnitCasing().m_nObjectCounter = -1;
    m_offer.UnitCasing().m_dVerticalOffset = 0.0;
    m_offer.UnitCasing().m_nLowerModuleIndex = -1;
    m_offer.UnitCasing().m_nUpperModuleIndex = -1;
    const double firstPartLength = m_offer.ComputePartLength(true);
    if (Vertical()) {
        // the upper deck is drawn back from where its frame ends: after the split section's
        // frame and its own; a junction ending the deck is the frame between them, else the
        // deck's module closes in two profiles of its own
        if (CBaseSect* split = SplitSection()) {
            const bool ownFrame = IsRecovery(split) && Split() >= 1
                                  && !CBaseSect::IsJunction(m_offer.GetSection(Split() - 1));
            m_offer.UnitCasing().m_dVerticalOffset = split->GetLength() + firstPartLength + 2.0 * m_profile * (ownFrame ? 2 : 1);
        }
    }
    return true;
}

bool CasingPanelWalk::WalkSections()
{
    for (int i = 1; i <= m_offer.GetSectionCount(); ++i) {
        CBaseSect& section = *m_offer.GetSection(i - 1);
        CasingRow& row = section.m_place.onTop ? m_upper : m_lower;
        section.m_casing.sideBoundsMm.fill(-1.0);
        section.m_casing.planBoundsMm.fill(-1.0);
        // doors placed in the production data stay; others are placed again
        if (!m_offer.Session().m_bProductionMode) {
            section.m_casing.door.index = -1;
            section.m_casing.door.side = -1;
        }
        double length = section.GetLength();
        if (length < 0.0)
            return false;
        if (section.IsAtRowStart())
            row.first = i;
        // a junction is the frame between two modules and belongs to neither
        if (!CBaseSect::IsJunction(&section)) {
            OfferToSlots(row, section, i, length);
            AddToRow(row, section, i, length);
        }
        if (EndsModule(row, section, i, length))
            CloseModule(row, section, i);
    }
    return true;
}

void CasingPanelWalk::OfferToSlots(CasingRow& row, CBaseSect& section, int position, double& length)
{
    const double thickness = m_offer.GetPanelThickness();
    for (int k = 0; k < kSlotCount; ++k) {
        infoPannelliSezione& record = row.records[size_t(k)];
        // the sections read their start inside the module from the length field
        record.length = row.running;
        record.slot = k;
        record.sections.append(&section);
        record.upperRow = section.m_place.onTop || (Vertical() && position <= Split());
        if (position == Split() + 1)
            record.splitStart = 1;
        if (m_offer.UnitCasing().m_bForceSides) {
            const int side = row.upper ? 0 : 1;
            m_offer.EditUnit().m_nInspectionSide = side;
            m_offer.EditUnit().m_nConnectionSide = side;
        }
        section.ComputeFrameProfiles(record);
        // the main module is kept whatever a section did to its frame flag (the heat wheel
        // clears it), and so are the parts built for it
        if (!m_offer.Session().m_bProductionMode || (k != 0 && !record.inUse))
            continue;
        section.m_casing.sideBoundsMm = {row.running, row.running + length, 0.0,
                                thickness + m_offer.GetPartValue(4, position)};
        section.m_casing.planBoundsMm = {row.running, row.running + length, 0.0, thickness + m_offer.GetNetWidth(position)};
        SectionProductionParts::Build(section, record);
        // the companion beside the section takes room along the row
        if (k == 2 && !Vertical())
            length += 2.0 * m_profile + record.length;
    }
}

void CasingPanelWalk::AddToRow(CasingRow& row, CBaseSect& section, int position, double length)
{
    row.last = position;
    ++row.sectionCount;
    row.weightSum += section.GetWeight();
    row.storedSum += section.m_casing.clearableValue;
    row.productionSum += section.EvaluatePgFormula();
    row.heightMax = std::max(row.heightMax, section.GetHeight());
    row.omegaWidthMax = std::max(row.omegaWidthMax, section.GetOmegaWidth());
    row.running += length;
}

bool CasingPanelWalk::EndsModule(const CasingRow& row, CBaseSect& section, int position, double length) const
{
    const bool junction = CBaseSect::IsJunction(&section);
    if (junction && row.running > 0.0)
        return true;
    const int type = section.GetTypeCode();
    const bool atSplit = section.IsAtSplitPosition() && type != Fan;
    if (position == m_offer.GetFrontUpperLastPos() || (atSplit && position > 1)
        || position == m_offer.GetSectionCount() || EndsDeck(position))
        return true;
    const bool junctionFollows = CBaseSect::IsJunction(m_offer.GetNextSection(position, 1));
    if ((type == ThreeDamperChamber || type == PlateRecovery) && length > m_offer.Figures().m_nMaxModuleLength
        && !junctionFollows)
        return true;
    const bool chamberOwnModule = m_offer.UnitCasing().m_nChamberOption == 1
        || (m_offer.UnitCasing().m_nChamberOption == 2 && section.GetHeight() > m_offer.UnitCasing().m_dModuleSizeLimit);
    return chamberOwnModule && type == ThreeDamperChamber && Vertical() && !junctionFollows;
}

// The two decks of a vertical unit with a recuperator at the split are casings of their own,
// one above the other, and the recuperator stands through both: the first deck and the
// recuperator each end a module, as the junctions placed there would, also before the junctions
// are placed (a template opened and completed). A mixing chamber at the split follows the
// chamber option instead.
bool CasingPanelWalk::EndsDeck(int position) const
{
    if (!Vertical() || Split() < 1 || !IsRecovery(SplitSection())
        || CBaseSect::IsJunction(m_offer.GetNextSection(position, 1)))
        return false;
    return position == Split() || position == Split() + 1;
}

void CasingPanelWalk::CloseModule(CasingRow& row, CBaseSect& section, int position)
{
    if (row.running == 0.0)
        return;
    for (int k = 0; k < kSlotCount; ++k) {
        if (k == 0 || row.records[size_t(k)].inUse)
            CloseSlot(row, k, section, position);
    }
    AdvanceRow(row, section, position);
}

bool CasingPanelWalk::HasOwnLength(const infoPannelliSezione& record, double running)
{
    const double lastLength = record.sections.isEmpty() ? 0.0 : record.sections.last()->GetLength();
    return record.length != 0.0 && record.length != running && record.length != running - lastLength;
}

void CasingPanelWalk::CloseSlot(CasingRow& row, int slot, CBaseSect& section, int position)
{
    infoPannelliSezione& record = row.records[size_t(slot)];
    const double step = row.running + 2.0 * m_profile;
    if (!record.splitStart) {
        // the first part of a vertical unit is laid back from the row's offset
        record.position = Vertical() && position <= Split() ? row.offset - step : row.offset;
    } else {
        if (Vertical() && slot == 0 && record.inUse && position <= Split() + 2) {
            row.offset = std::max(row.offset - step, 0.0);
        } else if (Vertical() && slot == 2) {
            row.offset = row.running - record.length;
            row.running = record.length;
        }
        record.position = row.offset;
    }
    record.extraHeight = record.upperRow ? UpperRowLevel() : 0.0;

    if (slot == 0) {
        const double length = HasOwnLength(record, row.running) ? 0.0 : row.running;
        ModuleRecords(m_offer).Init(&record, length, row.heightMax, row.omegaWidthMax, row.sectionCount,
                                 row.productionSum, row.storedSum, row.first, row.last);
        record.weight = row.weightSum + (CBaseSect::IsJunction(&section) ? section.GetWeight() : 0.0);
    } else {
        // a companion keeps the length its sections gave it
        ModuleRecords(m_offer).Init(&record, 0.0, row.heightMax, row.omegaWidthMax, 0, 0.0, 0.0, row.first, row.last);
    }
    ApplyLevelRules(record, slot, section, position);
    AppendModule(record);
    const int index = int(m_offer.UnitCasing().m_arrModulePanels.size()) - 1;
    RememberJoinIndices(slot, section, position, index);

    // the companion of a chamber or recuperator that spans the split keeps its closing section
    // alone, to be joined across the split
    const int type = section.GetTypeCode();
    infoPannelliSezione& appended = m_offer.UnitCasing().m_arrModulePanels[index];
    if (slot == 1 && appended.splitStart && (Vertical() || m_offer.UnitCasing().m_bSplitModule)
        && ((type == ThreeDamperChamber && ChamberTakesModule()) || (type == PlateRecovery && TallUnit()))) {
        m_offer.UnitCasing().m_nLowerModuleIndex = index;
        if (!appended.sections.isEmpty())
            appended.sections = {appended.sections.last()};
    }
    record = infoPannelliSezione();
}

void CasingPanelWalk::ApplyLevelRules(infoPannelliSezione& record, int slot, const CBaseSect& section,
                                      int position) const
{
    const int type = section.GetTypeCode();
    if (record.upperRow || (record.returnSide && Vertical()))
        record.extraHeight = UpperRowLevel();
    if (Vertical() && position <= Split())
        record.upperRow = 1;

    if (Split() != -1) {
        const CBaseSect* before = m_offer.GetPrevSection(position, 1);
        const bool afterPlate = IsType(before, PlateRecovery);
        const int moduleCount = int(m_offer.UnitCasing().m_arrModulePanels.size());
        const int lower = m_offer.UnitCasing().m_nLowerModuleIndex;
        const bool junctionAfterPlate = type == Junction && afterPlate && lower != -1 && lower == moduleCount - 1;

        // a plate recuperator's companions stand on the row above it
        if (type == PlateRecovery || (type == Junction && IsType(SplitSection(), PlateRecovery))) {
            if (slot > 0 && (type == PlateRecovery || afterPlate)
                && ((moduleCount == lower + 1 && slot == 1) || (moduleCount == lower + 3 && slot == 2)))
                record.upperRow = 1;
            if (Vertical() && TallUnit() && (slot == 0 || slot == 2)) {
                if (type == PlateRecovery) {
                    record.upperRow = 1;
                    if (slot == 0)
                        record.returnSide = 1;
                } else if (junctionAfterPlate) {
                    record.upperRow = 1;
                }
            }
            if (Vertical() && (slot == 1 || slot == 2)) {
                if (type == PlateRecovery)
                    record.upperRow = TallUnit() ? 0 : 1;
                else if (junctionAfterPlate)
                    record.upperRow = 1;
            }
        }

        // a mixing chamber at the split of a vertical unit that takes a module of its own
        const bool chamberAtSplit = type == ThreeDamperChamber
            || (type == Junction && position == Split() + 2 && IsType(before, ThreeDamperChamber)
                && before == SplitSection());
        if (slot == 0 && chamberAtSplit && Vertical()
            && (m_offer.UnitCasing().m_nChamberOption == 1 || m_offer.UnitCasing().m_nChamberOption == 2) && ChamberTakesModule()) {
            record.upperRow = 1;
            record.returnSide = 1;
        }
    }

    if (record.upperRow || (record.returnSide && Vertical() && type != ThreeDamperChamber))
        record.extraHeight = m_offer.GetNetHeight(99) + kUpperRowGap;
}

void CasingPanelWalk::RememberJoinIndices(int slot, const CBaseSect& section, int position, int index)
{
    int& lower = m_offer.UnitCasing().m_nLowerModuleIndex;
    int& upper = m_offer.UnitCasing().m_nUpperModuleIndex;
    const int type = section.GetTypeCode();
    if ((slot == 0 && IsRecovery(&section) && !Vertical()) || (slot == 1 && type == PlateRecovery && Vertical()))
        lower = index;
    if (slot == 2 && IsRecovery(&section) && !Vertical())
        upper = index;
    if (type == Junction && IsRecovery(m_offer.GetPrevSection(position, 1))) {
        if (slot == 0 && lower == -1)
            lower = index;
        if (slot == 2 && upper == -1)
            upper = index;
    }
}

void CasingPanelWalk::AdvanceRow(CasingRow& row, const CBaseSect& section, int position)
{
    const double step = row.running + 2.0 * m_profile;
    const bool chamberKeepsOffset = m_offer.UnitCasing().m_nChamberOption == 1 && Vertical() && !row.upper
                                    && section.GetTypeCode() == ThreeDamperChamber && position == Split() + 1;
    if (Vertical() && position <= Split())
        row.offset -= step;
    else if (!chamberKeepsOffset)
        row.offset += step;
    row.StartModule(NextInRow(row, position));
}

int CasingPanelWalk::NextInRow(const CasingRow& row, int position) const
{
    const int count = m_offer.GetSectionCount();
    for (int p = position + 1; p <= count; ++p) {
        if (m_offer.GetSection(p - 1)->m_place.onTop == row.upper)
            return p;
    }
    return count;
}

void CasingPanelWalk::AppendModule(infoPannelliSezione& record)
{
    for (qsizetype f = 0; f < std::min<qsizetype>(record.faces.size(), 6); ++f)
        record.faces[f].omegas.Sort();
    m_offer.UnitCasing().m_arrModulePanels.append(record);
    ++m_offer.UnitCasing().m_nModuleCounter;
}

void CasingPanelWalk::CloseOpenRows()
{
    const int count = m_offer.GetSectionCount();
    CBaseSect& last = *m_offer.GetSection(-1);
    for (CasingRow* row : {&m_lower, &m_upper}) {
        if (row->first < 0 || row->first >= count)
            continue;
        for (int k = 0; k < kSlotCount; ++k) {
            if (k == 0 || row->records[size_t(k)].inUse)
                CloseOpenSlot(*row, k, last);
        }
    }
}

void CasingPanelWalk::CloseOpenSlot(CasingRow& row, int slot, CBaseSect& last)
{
    infoPannelliSezione& record = row.records[size_t(slot)];
    if (record.splitStart)
        record.position = row.offset;
    else if (Vertical() && last.GetPosition() > Split())
        record.position = m_offer.ComputePartLength(false) - row.running;
    else
        record.position = 2.0 * m_profile + row.running;

    const double width = m_offer.GetWidthForSection(99);
    if (slot == 0) {
        ModuleRecords(m_offer).Init(&record, row.running + last.GetLength(), row.heightMax, width, row.sectionCount,
                                 row.productionSum, row.storedSum, row.first, row.last);
        const double length = row.first == row.last && HasOwnLength(record, row.running) ? 0.0 : row.running;
        ModuleRecords(m_offer).Init(&record, length, row.heightMax, width, row.sectionCount, row.productionSum,
                                 row.storedSum, row.first, row.last);
        record.weight = row.weightSum;
    } else {
        ModuleRecords(m_offer).Init(&record, 0.0, row.heightMax, width, 0, 0.0, 0.0, row.first, row.last);
    }
    record.upperRow = row.upper ? 1 : 0;
    AppendModule(record);
}

void CasingPanelWalk::JoinAcrossSplit()
{
    m_joinIndex = m_offer.UnitCasing().m_nLowerModuleIndex;
    int& lower = m_joinIndex;
    CBaseSect* split = SplitSection();
    if (lower == -1 || !split)
        return;
    const int type = split->GetTypeCode();
    const bool chamberSpansSplit = (Vertical() || m_offer.UnitCasing().m_bSplitModule) && type == ThreeDamperChamber
        && (m_offer.Unit().m_dUnitHeight > m_offer.UnitCasing().m_dModuleSizeLimit || m_offer.UnitCasing().m_nChamberOption == 1);
    if (!chamberSpansSplit && !IsRecovery(split))
        return;

    const bool recoveryInRow = IsRecovery(split) && !Vertical();
    if (m_offer.GetSectionCount() > 1 && lower < ModuleCount() - 1
        && !CBaseSect::IsJunction(m_offer.GetNextSection(split->GetPosition(), 1))) {
        const int target = JoinTarget(*split);
        if (target >= 0 && target < ModuleCount() && Module(lower).upperRow == Module(target).upperRow) {
            if (Vertical() && Module(lower).splitStart && !Module(lower).upperRow)
                Module(lower).firstSection = qint16(Split() + 1);
            ModuleMerger(m_offer.UnitCasing()).Merge(lower, target, false);
        }
        // a recuperator's module of a row that was not joined stands as a main module
        if (recoveryInRow && lower < ModuleCount())
            Module(lower).slot = 0;
    } else if (Vertical() && Module(lower).slot == 1) {
        Module(lower).slot = 0;
        Module(lower).returnSide = 0;
    }
}

// The module across the split that the module at `lower` joins; -1 for none. In a vertical
// unit whose chamber or recuperator put a companion on the upper row, the join moves on past it.
int CasingPanelWalk::JoinTarget(CBaseSect& split)
{
    int& lower = m_joinIndex;
    const int start = lower;
    if (start + 2 >= ModuleCount()) {
        const bool tallPlate = split.GetTypeCode() == PlateRecovery && split.GetHeight() > m_offer.UnitCasing().m_nModuleSizeLimit;
        return split.GetTypeCode() == ThreeDamperChamber || tallPlate ? start + 1 : -1;
    }
    if (IsRecovery(&split) && !Vertical()) {
        for (int m = start + 2; m < ModuleCount(); ++m) {
            if (Module(m).upperRow == Module(start).upperRow)
                return m;
        }
        return -1;
    }
    if (Vertical() && Module(start + 1).upperRow && Module(start + 1).slot == 2) {
        lower = start + 2;
        return start + 3;
    }
    return start + 1;
}

// Before the split the upper row ends where the lower one does, at the recuperator: the row
// difference is the lower row's length before the split less the upper row's, each run between
// junctions counted with the profiles that close it.
double CasingPanelWalk::RowDifference() const
{
    double upperRuns = 0.0;
    double lowerRuns = 0.0;
    double upperRun = 0.0;
    double lowerRun = 0.0;
    for (int i = 0; i < Split(); ++i) {
        CBaseSect& section = *m_offer.GetSection(i);
        if (CBaseSect::IsJunction(&section)) {
            if (section.m_place.onTop) {
                upperRuns += upperRun + 2.0 * m_profile;
                upperRun = 0.0;
            } else {
                if (lowerRun > 0.0)
                    lowerRuns += lowerRun + 2.0 * m_profile;
                lowerRun = 0.0;
            }
            continue;
        }
        const double length = section.GetLength();
        (section.m_place.onTop ? upperRun : lowerRun) += length;
        // a section the numbering marks as a split section stands in both rows
        if (section.HasGroupIndex())
            upperRun += length;
    }
    if (upperRun > 0.0)
        upperRuns += upperRun + 2.0 * m_profile;
    if (lowerRun > 0.0)
        lowerRuns += lowerRun + 2.0 * m_profile;
    return lowerRuns - upperRuns;
}

// Until the rows are placed, the upper row's modules follow one another from the row
// difference on.
void CasingPanelWalk::TakeRowDifference()
{
    if (Vertical() || !IsRecovery(SplitSection()))
        return;
    m_rowDifference = RowDifference();
    double position = m_rowDifference;
    for (infoPannelliSezione& module : m_offer.UnitCasing().m_arrModulePanels) {
        if (!module.upperRow)
            continue;
        module.position = position;
        position += RowStep(module, m_profile);
    }
}

bool CasingPanelWalk::JoinTopMounted()
{
    if (m_joinIndex == -1)
        return true;
    JoinFirstPart();
    return JoinSecondPart();
}

// The module under the top-mounted sections before the split goes into the upper row's first
// module.
void CasingPanelWalk::JoinFirstPart()
{
    int& lower = m_joinIndex;
    const qint16 firstTop = m_offer.Row().m_nFrontUpperFirst;
    const qint16 lastTop = m_offer.Row().m_nFrontUpperLast;
    if (firstTop == -1 || lastTop == -1 || CBaseSect::IsJunction(m_offer.GetSection(lastTop)))
        return;
    for (int j = 0; j < ModuleCount(); ++j) {
        if (!Module(j).upperRow)
            continue;
        ModuleMerger(m_offer.UnitCasing()).Merge(lower, j, true);
        const int upper = m_offer.UnitCasing().m_nUpperModuleIndex;
        lower = upper != -1 ? upper - 1 : j;
        return;
    }
}

// The first module of the second part on the row of the module at the lower index is joined
// into it.
bool CasingPanelWalk::JoinSecondPart()
{
    int& lower = m_joinIndex;
    const qint16 firstTop = m_offer.Row().m_nRearUpperFirst;
    const bool topMounted = firstTop != -1 && !CBaseSect::IsJunction(m_offer.GetSection(firstTop));
    const int afterSplit = SplitSectionIndex() + 1;
    const bool verticalSecondPart = Vertical() && Split() != -1 && afterSplit < m_offer.GetSectionCount()
                                    && !CBaseSect::IsJunction(m_offer.GetSection(afterSplit));
    if (!topMounted && !verticalSecondPart)
        return true;
    if (lower < 0 || lower >= ModuleCount())
        return true;

    int holder = lower;
    if (Vertical() && Module(lower).slot == 3) {
        --lower;
    } else if (lower + 1 < ModuleCount() && Module(lower + 1).splitStart && Module(lower + 1).slot == 2
               && Module(lower + 1).upperRow) {
        holder = ++lower;
    }
    const quint8 row = Module(holder).upperRow;
    for (int j = 0; j < ModuleCount(); ++j) {
        const infoPannelliSezione& module = Module(j);
        if (module.upperRow != row || module.splitStart || module.firstSection <= Split())
            continue;
        if (j != lower && row)
            ModuleMerger(m_offer.UnitCasing()).Merge(j, lower, true);
        return true;
    }
    return false;
}

// The upper row starts the row difference after the lower one, or the lower row as far after
// the upper one. A module that starts the second part with a main module after it spans both
// rows: the upper row moves on past it too.
void CasingPanelWalk::PlaceRows()
{
    if (Vertical())
        return;
    double upper = m_rowDifference > 0.0 ? m_rowDifference : 0.0;
    double lower = m_rowDifference > 0.0 ? 0.0 : 0.0 - m_rowDifference;
    for (int m = 0; m < ModuleCount(); ++m) {
        infoPannelliSezione& module = Module(m);
        if (module.splitStart && module.slot == 0 && m + 1 < ModuleCount() && Module(m + 1).slot == 0)
            upper += RowStep(module, m_profile);
        double& row = module.upperRow ? upper : lower;
        module.position = row;
        row += RowStep(module, m_profile);
    }
}

void CasingPanelWalk::Finish()
{
    m_offer.ComputeUnitLength();
    if (m_offer.Unit().m_nTechCompartment != 0)
        AddTechnicalCompartment();
    RestoreSides();
    m_offer.ComputeUnitLength();
    // the user's omegas go on again over the new modules
    if (m_offer.Session().m_bProductionMode && m_offer.UnitCasing().m_bCustomOmega && m_offer.Session().m_pDoc)
        m_offer.Session().m_pDoc->UpdateAllViews(nullptr, HintReapplyOmegas);
}

void CasingPanelWalk::RestoreSides()
{
    m_offer.EditUnit().m_nInspectionSide = m_inspectionSide;
    m_offer.EditUnit().m_nConnectionSide = m_connectionSide;
}

// The compartment closes the unit: both end faces and its long side away from the connections
// take panels, its floor none.
void CasingPanelWalk::AddTechnicalCompartment()
{
    infoPannelliSezione compartment;
    ModuleRecords(m_offer).Init(&compartment, m_offer.GetTechnicalCompartmentLength(),
                             m_offer.GetNetHeight(99) + ProfileAllowance(m_offer.Unit().m_nProfileSeries),
                             kCompartmentWidth, 0, 0.0, 0.0, 0, 0);
    compartment.returnSide = 0;
    compartment.firstSection = 0;
    compartment.lastSection = -1;
    compartment.faceTakesPanels[0] = 1;
    compartment.faceTakesPanels[2] = 1;
    compartment.faceTakesPanels[5] = 0;
    compartment.faceTakesPanels[m_offer.Unit().m_nConnectionSide == 1 ? 3 : 1] = 0;
    compartment.name = QStringLiteral("Vano Tecnico");
    m_offer.UnitCasing().m_arrModulePanels.append(compartment);
    ++m_offer.UnitCasing().m_nModuleCounter;
    ModuleFaces(m_offer).SetPanelCodes(&m_offer.UnitCasing().m_arrModulePanels.last());
}

} // namespace

bool PanelDivision::Compute()
{
    CasingPanelWalk walk(m_offer);
    if (!walk.Start())
        return false;
    if (!walk.WalkSections()) {
        walk.RestoreSides();
        return false;
    }
    walk.CloseOpenRows();
    walk.JoinAcrossSplit();
    walk.TakeRowDifference();
    // When the second part's module finds nothing to join, the rows are not placed again: the
    // modules keep the places they were closed at (the upper row's modules the first places the
    // row difference gave them), and the drawing places the modules by these positions.
    if (walk.JoinTopMounted())
        walk.PlaceRows();
    walk.Finish();
    return true;
}
