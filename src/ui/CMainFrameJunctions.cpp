// The automatic junction sections of a unit: a unit ships in modules, and where two modules meet
// the casing needs a junction. The frame places them around the split section, beside a former
// split candidate, around silencers and fans, and wherever a module grows too long; every change
// that can move a module border removes them all and places them again.
#include "ui/CMainFrame.h"

#include "app/AppGlobals.h"
#include "offer/CZEFDoc.h"
#include "offer/COffer.h"
#include "production/CasingModel.h"
#include "sections/base/CBaseSect.h"
#include "sections/base/SectionTypeCodes.h"
#include "ui/CZEFView.h"

#include <QList>

namespace {
// former split code of a split candidate that a later one replaced
constexpr int kFormerSplitCandidate = -2;
// the models from which fans stand in a module of their own
constexpr int kLastModelWithoutFanModules = 17;
// a module check that finds a border to add every time still ends
constexpr int kModulePasses = 10;
constexpr int kBottomLevel = 0;
constexpr int kTopLevel = 1;

int TypeOf(const CBaseSect* section)
{
    return section ? section->GetTypeCode() : 0;
}

// What a save writes of the row the junctions stand in: each section's kind, level and length.
struct PlacedSection
{
    int type = 0;
    bool onTop = false;
    double lengthMm = 0.0;
    double extraLengthMm = 0.0;

    friend bool operator==(const PlacedSection&, const PlacedSection&) = default;
};

QList<PlacedSection> PlacedSections(COffer& offer)
{
    QList<PlacedSection> row;
    for (int i = 0; i < offer.GetSectionCount(); ++i) {
        CBaseSect* section = offer.GetSection(i);
        row.append({TypeOf(section), section && section->m_place.onTop, section ? section->GetLength() : 0.0,
                    section ? section->m_dExtraLength : 0.0});
    }
    return row;
}

// One run of sections on one level between two junctions.
struct ModuleRun
{
    double length = 0.0;
    int sections = 0;       // those with a length
    int level = kBottomLevel;
    int first = -1;         // index of the first section
    int end = -1;           // index where the run ends
};

// The fan-view switch and the recompute-on-change flag are off while the junctions are placed
// and come back as they were at every exit.
class SwitchesOff
{
public:
    explicit SwitchesOff(CMainFrame& frame)
        : m_frame(frame)
        , m_refreshFans(g_bAggiornaVentilatori)
        , m_recomputeOnChange(frame.IsRecomputeOnChange())
    {
        g_bAggiornaVentilatori = false;
        frame.SetRecomputeOnChange(false);
    }
    ~SwitchesOff()
    {
        g_bAggiornaVentilatori = m_refreshFans;
        m_frame.SetRecomputeOnChange(m_recomputeOnChange);
    }
    SwitchesOff(const SwitchesOff&) = delete;
    SwitchesOff& operator=(const SwitchesOff&) = delete;

private:
    CMainFrame& m_frame;
    bool m_refreshFans;
    bool m_recomputeOnChange;
};

// The unit drawing frames the selected section by its index: while junctions go and come before
// it, the selection follows the section. An automatic junction is placed afresh, so a selected one
// leaves nothing selected.
class SelectionKept
{
public:
    explicit SelectionKept(COffer& offer) : m_offer(offer)
    {
        const int selected = offer.Row().m_nSelectedIndex;
        if (selected < 0 || selected >= offer.GetSectionCount())
            return;
        offer.RebuildJunctionInspectionLists();
        for (const cip& junction : std::as_const(offer.Lines().m_arrJunctions)) {
            if (junction.index == selected && junction.standard)
                return;
        }
        m_section = offer.GetSection(selected);
    }
    ~SelectionKept()
    {
        m_offer.EditRow().m_nSelectedIndex = -1;
        for (int i = 0; m_section && i < m_offer.GetSectionCount(); ++i) {
            if (m_offer.GetSection(i) == m_section)
                m_offer.EditRow().m_nSelectedIndex = i;
        }
    }
    SelectionKept(const SelectionKept&) = delete;
    SelectionKept& operator=(const SelectionKept&) = delete;

private:
    COffer& m_offer;
    const CBaseSect* m_section = nullptr;
};

// The steps of CMainFrame::ArrangeJunctions on one unit.
class JunctionArranger
{
public:
    explicit JunctionArranger(CMainFrame& frame)
        : m_frame(frame)
        , m_offer(*frame.GetDocument().GetOffer())
    {
    }

    void RemoveAutomaticJunctions();
    void PlaceSplitJunctions();
    void PlaceFormerSplitJunction();
    void PlaceSilencerJunctions();
    void PlaceFanJunctions();
    // false when an incomplete section stopped the check
    bool CheckModuleLengths();

private:
    CBaseSect* At(int index) const { return index >= 0 ? m_offer.GetSection(index) : nullptr; }
    bool IsLast(const CBaseSect& section) const { return section.GetPosition() == m_offer.GetSectionCount(); }
    bool IsJunctionBefore(const CBaseSect& section) const
    {
        return CBaseSect::IsJunction(m_offer.GetPrevSection(section.GetPosition(), 1));
    }
    bool IsJunctionAfter(const CBaseSect& section) const
    {
        return CBaseSect::IsJunction(m_offer.GetNextSection(section.GetPosition(), 1));
    }
    // a junction at an index, the lists rebuilt
    void Insert(int index, bool onTop);
    // A junction before or after a section, unless the section on its level on that side is one.
    void InsertBefore(const CBaseSect& section, bool onTop);
    void InsertAfter(const CBaseSect& section, bool onTop);
    // the first top-mounted section at from, then from + 2 * step, from + 3 * step, ...
    CBaseSect* FirstTopMounted(int from, int step) const;
    // steps a and b at the split: the junctions before the rear part's top row and after S
    void PlaceRearSplitJunctions(const CBaseSect& split);
    // false when a section of the level is not complete
    bool BuildRuns(int level, QList<ModuleRun>& runs) const;
    // a junction after the first section of the run that ends a module there; false when none
    bool BreakRun(const ModuleRun& run, int pass);

    CMainFrame& m_frame;
    COffer& m_offer;
};

void JunctionArranger::Insert(int index, bool onTop)
{
    m_frame.InsertJunctionAt(index, onTop);
    m_offer.RebuildJunctionInspectionLists();
}

void JunctionArranger::InsertBefore(const CBaseSect& section, bool onTop)
{
    if (!IsJunctionBefore(section))
        Insert(section.GetPosition() - 1, onTop);
}

void JunctionArranger::InsertAfter(const CBaseSect& section, bool onTop)
{
    if (!IsJunctionAfter(section))
        Insert(section.GetPosition(), onTop);
}

void JunctionArranger::RemoveAutomaticJunctions()
{
    m_offer.RebuildJunctionInspectionLists();
    const QList<cip> junctions = m_offer.Lines().m_arrJunctions;
    for (qsizetype i = junctions.size() - 1; i >= 0; --i) {
        if (junctions[i].standard)
            m_frame.OnDeleteSection(junctions[i].index);
    }
    m_offer.RebuildJunctionInspectionLists();
}

CBaseSect* JunctionArranger::FirstTopMounted(int from, int step) const
{
    for (int k = 0; CBaseSect* section = At(from + k * step); k += k == 0 ? 2 : 1) {
        if (section->m_place.onTop)
            return section;
    }
    return nullptr;
}

void JunctionArranger::PlaceRearSplitJunctions(const CBaseSect& split)
{
    if (m_offer.Row().m_nRearUpperFirst != -1) {
        const CBaseSect* top = FirstTopMounted(m_offer.Row().m_nRearUpperFirst, 1);
        if (top && !CBaseSect::IsJunction(top))
            InsertBefore(*top, true);
    }
    if (!IsLast(split))
        InsertAfter(split, false);
}

void JunctionArranger::PlaceSplitJunctions()
{
    const CBaseSect* split = At(m_offer.Unit().m_nSplitIndex);
    const int type = TypeOf(split);
    if (type != SectionType::PlateRecovery && type != SectionType::RotaryRecovery && type != SectionType::ThreeDamperChamber)
        return;
    PlaceRearSplitJunctions(*split);
    if (m_offer.Row().m_nFrontUpperLast != -1) {
        const CBaseSect* top = FirstTopMounted(m_offer.Row().m_nFrontUpperLast, -1);
        if (top && !CBaseSect::IsJunction(top))
            InsertAfter(*top, true);
    }
    const CBaseSect* lastBottom = At(m_offer.Row().m_nFrontLowerLast);
    if (lastBottom && !CBaseSect::IsJunction(lastBottom))
        InsertAfter(*lastBottom, false);
    // the wheel's own junctions are in place by now; the steps find them
    if (type == SectionType::RotaryRecovery)
        PlaceRearSplitJunctions(*split);
}

void JunctionArranger::PlaceFormerSplitJunction()
{
    for (int i = 0; i < m_offer.GetSectionCount(); ++i) {
        const CBaseSect& chamber = *At(i);
        if (chamber.GetTypeCode() != SectionType::ThreeDamperChamber || chamber.m_place.groupIndex != kFormerSplitCandidate)
            continue;
        const int split = m_offer.Unit().m_nSplitIndex;
        if (!At(split) || i <= split) {
            if (chamber.GetPosition() > 1)
                InsertBefore(chamber, false);
        } else if (!IsLast(chamber)) {
            InsertAfter(chamber, false);
        }
        break;
    }
    m_offer.RenumberSections(false);
}

void JunctionArranger::PlaceSilencerJunctions()
{
    if (m_offer.GetSectionCount() <= 1)
        return;
    for (int i = 0; i < m_offer.GetSectionCount(); ++i) {
        const CBaseSect& silencer = *At(i);
        if (silencer.GetTypeCode() != SectionType::Silencer)
            continue;
        InsertAfter(silencer, silencer.m_place.onTop);
        InsertBefore(silencer, silencer.m_place.onTop);
        m_offer.RenumberSections(false);
        i = silencer.GetPosition() - 1;
    }
}

void JunctionArranger::PlaceFanJunctions()
{
    if (m_offer.Unit().m_nIdModel <= kLastModelWithoutFanModules || m_offer.GetSectionCount() <= 2)
        return;
    for (int i = 0; i < m_offer.GetSectionCount();) {
        const CBaseSect& fan = *At(i);
        if (fan.GetTypeCode() != SectionType::Fan) {
            ++i;
            continue;
        }
        // a companion without a length belongs to the fan's module
        CBaseSect* end = m_offer.GetNextSection(fan.GetPosition(), 1);
        int span = 3;
        if (!end || end->GetLength() > 0.0) {
            end = At(i);
            span = 2;
        }
        const bool onTop = end->m_place.onTop;
        if (!IsLast(*end) && !CBaseSect::IsJunction(At(end->GetPosition())) && !end->IsAtSplitPosition()
            && !end->IsAtRowEnd())
            Insert(end->GetPosition(), onTop);
        CBaseSect* before = At(end->GetPosition() - span);
        if (fan.GetPosition() > 1 && before && !CBaseSect::IsJunction(before)) {
            if (before->GetLength() > 0.0)
                Insert(end->GetPosition() - span + 1, onTop);
            else if (!before->IsAtRowStart())
                Insert(end->GetPosition() - span, onTop);
        }
        m_offer.RenumberSections(false);
        i += 3;
    }
}

bool JunctionArranger::BuildRuns(int level, QList<ModuleRun>& runs) const
{
    const int splitIndex = m_offer.Unit().m_nSplitIndex;
    CBaseSect* split = At(splitIndex);
    // a horizontal unit's split chamber longer than a module is shared by the modules beside it
    const bool sharedChamber = TypeOf(split) == SectionType::ThreeDamperChamber && !m_offer.Unit().m_bVertical;
    const double longest = m_offer.Figures().m_nMaxModuleLength;
    const bool top = level == kTopLevel;

    ModuleRun run;
    run.level = level;
    int lastOfLevel = -1;
    const auto close = [&](int end) {
        run.end = end;
        runs.append(run);
        run = ModuleRun();
        run.level = level;
    };
    for (int i = 0; i < m_offer.GetSectionCount(); ++i) {
        if (top && i == splitIndex && run.first != -1)
            close(lastOfLevel);
        CBaseSect& section = *At(i);
        if (section.m_place.onTop != top)
            continue;
        lastOfLevel = i;
        if (run.first == -1 || (top ? section.IsAtUpperRowStart() : section.IsAtRowStart()))
            run.first = i;
        if (!section.IsComplete())
            return false;
        double length = section.GetLength();
        bool closesRun = false;
        if (sharedChamber && &section == split && length > longest) {
            length = section.GetSecondPartLength();
            closesRun = true;
        } else if (sharedChamber && i == splitIndex + 1 && split->GetLength() > longest) {
            length += split->GetFirstPartLength();
        }
        run.length += length;
        const bool junction = CBaseSect::IsJunction(&section);
        if (length > 0.0 && !junction)
            ++run.sections;
        if (junction || closesRun)
            close(i);
    }
    if (run.first != -1) {
        run.length += 2 * m_offer.GetProfileSize();
        close(lastOfLevel);
    }
    return true;
}

bool JunctionArranger::BreakRun(const ModuleRun& run, int pass)
{
    for (int i = run.first; i <= run.end; ++i) {
        CBaseSect& section = *At(i);
        if (section.m_place.onTop != (run.level == kTopLevel) || !section.IsModuleBreakAfter(run.length, pass))
            continue;
        InsertAfter(section, section.m_place.onTop);
        return true;
    }
    return false;
}

bool JunctionArranger::CheckModuleLengths()
{
    const bool twoLevels = m_offer.Row().m_nFrontUpperFirst != -1 || m_offer.Row().m_nRearUpperFirst != -1;
    const double frames = 2 * m_offer.GetProfileSize();
    for (int pass = 1; pass <= kModulePasses; ++pass) {
        QList<ModuleRun> runs;
        if (!BuildRuns(kBottomLevel, runs) || (twoLevels && !BuildRuns(kTopLevel, runs)))
            return false;
        bool tooLong = false;
        for (const ModuleRun& run : std::as_const(runs)) {
            if (run.length - frames <= m_offer.Figures().m_nMaxModuleLength || run.sections <= 1)
                continue;
            tooLong = true;
            if (BreakRun(run, pass))
                break;
        }
        if (!tooLong)
            break;
    }
    return true;
}

} // namespace

CBaseSect* CMainFrame::InsertJunctionAt(int index, bool onTop)
{
    COffer& offer = *m_document.GetOffer();
    const bool recomputeOnChange = m_bRecomputeOnChange;
    m_bRecomputeOnChange = false;

    // the section the junction follows on its level; a junction on top follows a section on top
    CBaseSect* before = offer.GetPrevSection(index + 1, 1);
    if (onTop && before && !before->m_place.onTop && offer.Row().m_nFrontUpperLast != -1
        && index != offer.Row().m_nFrontUpperLast + 1) {
        before = nullptr;
        for (int i = index - 2; i >= 0 && !before; --i) {
            if (offer.GetSection(i)->m_place.onTop)
                before = offer.GetSection(i);
        }
    }

    const int selected = offer.Row().m_nSelectedIndex;
    offer.EditRow().m_nSelectedIndex = -1;
    const int count = offer.GetSectionCount();
    // index 0 has a code of its own: the code 0 appends
    OnAddSection(kOwnAddition | SectionType::Junction, index == 0 ? kFirstPlace : index);
    offer.EditRow().m_nSelectedIndex = selected;
    m_bRecomputeOnChange = recomputeOnChange;
    if (offer.GetSectionCount() == count)
        return nullptr;

    CBaseSect* junction = offer.GetSection(index);
    junction->m_symbol.inspectionNeighbour = 0;
    if (offer.Unit().m_nIdModel > 0)
        junction->LoadMachineData(offer.Unit().m_nIdModel);
    if (before)
        junction->SetOnTop(before->m_place.onTop);
    if (onTop)
        junction->SetOnTop(true);
    return junction;
}

void CMainFrame::ArrangeJunctions()
{
    COffer& offer = *m_document.GetOffer();
    if (!offer.AreAllSectionsReady())
        return;
    // the junctions go and come again: an edit only when the row ends otherwise than it was (a
    // preview or a print of a saved unit changes nothing)
    const QList<PlacedSection> before = PlacedSections(offer);
    // the junctions taken out and put back drop the price; the same row keeps the price it had
    const Currency price = offer.Figures().m_curUnitPrice;
    bool changed = false;
    offer.RunWithoutEdit([&] {
        PlaceJunctions();
        changed = PlacedSections(offer) != before;
    });
    if (!changed) {
        offer.EditFigures().m_curUnitPrice = price;
        return;
    }
    offer.MarkChanged();
    // a junction placed or gone moves the module borders: the unit's length, weight and modules
    // are shown as they now stand, before anything prices or prints the unit (a junction left
    // incomplete stopped the placing: the unit has no figures to show yet)
    if (offer.AreAllSectionsReady())
        OnSectionChanged();
}

void CMainFrame::PlaceJunctions()
{
    COffer& offer = *m_document.GetOffer();
    JunctionArranger arranger(*this);
    const SelectionKept selection(offer);
    bool moduleCheck = false;
    // the junctions stand where the casing divided the unit without one; the next casing
    // computation counts the divisions that remain
    offer.UnitCasing().m_dModuleJointsMm = 0.0;
    {
        const SwitchesOff off(*this);
        arranger.RemoveAutomaticJunctions();
        offer.TakeMaxModuleLength();
        offer.RecheckSectionsComplete();

        arranger.PlaceSplitJunctions();
        arranger.PlaceFormerSplitJunction();
        offer.RebuildJunctionInspectionLists();
        offer.ComputeUnitLength();
        arranger.PlaceSilencerJunctions();
        arranger.PlaceFanJunctions();
        offer.RebuildJunctionInspectionLists();
        offer.ComputeUnitLength();

        moduleCheck = offer.Unit().m_nMonoblock != 0 && offer.Unit().m_nAutoJunction == 0 && offer.Unit().m_nIdModel >= 0
                                 && offer.GetSectionCount() > 0;
        if (moduleCheck) {
            // the unit's ends take the end allowance; a unit of one section takes both
            const double allowance = offer.GetFixedIntZero();
            offer.GetSection(0)->m_dExtraLength += allowance;
            offer.GetSection(-1)->m_dExtraLength += allowance;
            offer.RebuildJunctionInspectionLists();
            offer.ComputeUnitLength();
            // an incomplete section ends it all here: the junctions placed so far stay
            if (!arranger.CheckModuleLengths())
                return;
            offer.ComputeUnitLength();
            offer.ComputeUnitHeight();
        }
    }
    if (moduleCheck)
        UpdateUnitBar();
    m_pMainView->update();
}
