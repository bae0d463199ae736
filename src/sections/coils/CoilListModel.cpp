/*
 * Builds a coil form's geometry, fin-pitch, tube and fin lists from constant tables and moves the
 * selections to combinations its rules permit. The selected geometry decides what the other lists
 * hold, so the geometry list must be filled and selected before they are refilled. The rules read
 * material and thickness back out of the selected item data, and Store and Show carry selections
 * to and from the section's fields through the pointers of CoilListFields. The fields hold both a
 * place and item data; places shift when a list is refilled, so TakeStoredItems finds them again
 * from the item data.
 */
#include "sections/coils/CoilListModel.h"

#include "platform/values/NumberHelpers.h"
#include "sections/coils/CBatteriaRecuperoSect.h"
#include "sections/coils/CBatteriaSect.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace {

// Geometry codes.
constexpr int kP60 = 1;
constexpr int kP3012 = 2;
constexpr int kP40SecondMaker = 3;
constexpr int kP30 = 13;
constexpr int kP40 = 94;
constexpr int kP25 = 113;

constexpr int kCoilLibrary = 1;   // maker code of the coil library

// Materials.
constexpr int kAluminium = 1;         // fins
constexpr int kPrePainted = 2;        // fins
constexpr int kCarbonSteel = 4;       // tubes

constexpr int kR410A = 16;            // refrigerant code

// Thresholds of the fin rules, mm.
constexpr double kThickFin = 0.2;
constexpr double kThickestFin = 0.39;
constexpr double kReinforcedFin = 0.25;
constexpr double kHeavyTubeWall = 1.0;
constexpr double kLargePitch = 4.0;
constexpr double kVeryLargePitch = 5.0;
constexpr int kPitch4mm = 3;          // place of "4.0 mm" in every pitch list

struct TubeRow
{
    int textNumber;
    int material;
    int wallUm;
};

// The tubes of P40 (and of the other geometries the recovery coils offer besides P3012).
constexpr TubeRow kTubesP40[] = {
    {47220, 0, 400}, {47225, 0, 750}, {47226, 0, 1000}, {47211, 1, 400}, {47212, 1, 750}, {47213, 1, 1000},
    {47210, 4, 1500}, {47228, 2, 600}, {47227, 2, 1000}, {47205, 3, 600}, {47206, 3, 1000},
};
constexpr TubeRow kTubesP3012[] = {
    {47660, 0, 350}, {47661, 0, 400}, {47662, 0, 600}, {47663, 1, 350}, {47664, 1, 400}, {47665, 1, 600},
};
constexpr TubeRow kTubesOther[] = {{48220, 0, 300}, {48225, 0, 500}};
// an evaporator on P40 offers the copper and tinned-copper tubes only
constexpr std::size_t kEvaporatorTubesP40 = 6;

struct FinRow
{
    int textNumber;
    int material;
    int thicknessUm;
};

// The fin candidates in list order; the thickness of candidates 0, 1, 4 and 5 depends on the
// geometry (FinEntry).
constexpr FinRow kFins[] = {
    {47165, 1, 110}, {47166, 2, 110}, {47167, 3, 100}, {47168, 4, 100}, {47165, 1, 200},
    {47166, 2, 200}, {47167, 3, 200}, {47168, 4, 200}, {47165, 1, 250}, {47165, 1, 400},
};
// the candidate that only some geometries list
constexpr int kOptionalFin = 5;

// The first fins of the recovery form, all 0.12 mm.
constexpr FinRow kRecoveryFirstFins[] = {{147170, 1, 120}, {147180, 2, 120}, {147190, 3, 120}, {147200, 4, 120}};

// The fin rules leave alone the fins of P60 other than aluminium and the pre-painted fins of P3012.
bool IsExemptFin(int geometryCode, int finMaterial)
{
    // These fins have no entry of 0.2 mm or more to move to: the P60 lists hold thick fins in
    // aluminium only, and the P3012 lists skip candidate 5. LimitPitchOfNonAluminiumFins lowers
    // the pitch for them instead.
    return (geometryCode == kP60 && finMaterial != kAluminium) || (geometryCode == kP3012 && finMaterial == kPrePainted);
}

std::function<bool(const CoilListEntry&)> OfMaterial(int material)
{
    return [material](const CoilListEntry& e) { return e.material == material; };
}

CoilListEntry FixedEntry(const char* text, qint32 itemData)
{
    CoilListEntry entry;
    entry.text = QString::fromLatin1(text);
    entry.itemData = itemData;
    return entry;
}

// The geometries each list offers: the water coil's and evaporator's (and the condenser's at
// first), the condenser's after a maker is chosen, a run-around pair's by its maker.
constexpr std::array kFormGeometries{kP3012, kP40, kP25};
constexpr std::array kCondenserGeometries{kP60, kP30, kP40, kP25};
constexpr std::array kRecoverySecondMakerGeometries{kP60, kP30, kP40SecondMaker};
constexpr std::array kRecoveryGeometries{kP60, kP3012, kP40};

void AddGeometries(CoilList& list, std::span<const int> codes)
{
    for (int code : codes) {
        const char* name = code == kP60 ? "P60"
                           : code == kP3012 ? "P3012"
                           : code == kP30 ? "P30"
                           : code == kP25 ? "P25"
                                          : "P40";
        list.add(FixedEntry(name, code));
    }
}

void AddPitches(CoilList& list, std::initializer_list<const char*> pitches)
{
    for (const char* pitch : pitches)
        list.add(FixedEntry(pitch, 0));
}

} // namespace

CoilListFields CoilListFields::Of(CBatteriaSect& coil)
{
    return {&coil.options.geometry, &coil.options.finPitchMm, &coil.options.tubeKind, &coil.options.chosenTube, &coil.options.finKind, &coil.options.chosenFin};
}

CoilListFields CoilListFields::OfSecond(CBatteriaRecuperoSect& pair)
{
    return {&pair.coilB.geometry, &pair.coilB.finPitchMm, &pair.coilB.tubeKind, &pair.coilB.chosenTube, &pair.coilB.finKind, &pair.coilB.chosenFin};
}

CoilListModel::CoilListModel(CoilForm form, TextLookup texts) : m_form(form), m_texts(std::move(texts)) {}

CoilListEntry CoilListModel::TubeEntry(int textNumber, int material, int thicknessUm) const
{
    CoilListEntry entry;
    entry.textNumber = textNumber;
    entry.text = m_texts(textNumber);
    entry.material = material;
    entry.thicknessMm = thicknessUm / 1000.0;
    entry.itemData = CoilItemData(material, thicknessUm);
    return entry;
}

// thickFifth: candidate 4 is 0.25 mm on P40, for fin pitches above 7 mm.
CoilListEntry CoilListModel::FinEntry(int candidate, int geometryCode, bool thickFifth) const
{
    const FinRow& row = kFins[candidate];
    int thicknessUm = row.thicknessUm;
    // Candidates 0 and 1 drop from 0.11 to 0.10 mm on P25. Candidate 5 is 0.25 mm on P40 at any
    // pitch, while candidate 4 needs thickFifth there and otherwise stays at 0.20 mm.
    if ((candidate == 0 || candidate == 1) && geometryCode == kP25)
        thicknessUm = 100;
    else if ((candidate == 4 && thickFifth && geometryCode == kP40) || (candidate == 5 && geometryCode == kP40))
        thicknessUm = 250;
    CoilListEntry entry = TubeEntry(row.textNumber, row.material, thicknessUm);
    entry.text = FinText(row.textNumber, entry.thicknessMm);
    return entry;
}

QString CoilListModel::FinText(int textNumber, double thicknessMm) const
{
    QString text = m_texts(textNumber);
    // Several candidates share a text number (47165 stands for aluminium of 0.11, 0.20, 0.25 and
    // 0.40 mm), so the thickness put in here tells their texts apart, also when a refill searches
    // for the kept text.
    ReplaceFirst(QStringLiteral("(V1)"), text, QString::number(thicknessMm, 'f', 2));
    return text;
}

void CoilListModel::Translate()
{
    for (int i = 0; i < tube.count(); ++i) {
        if (const int number = tube.at(i).textNumber)
            tube.setText(i, m_texts(number));
    }
    for (int i = 0; i < fin.count(); ++i) {
        if (const int number = fin.at(i).textNumber)
            fin.setText(i, FinText(number, fin.at(i).thicknessMm));
    }
}

void CoilListModel::AddFinCandidates(int geometryCode, int count, int optionalCandidateGeometry, bool thickFifth)
{
    for (int i = 0; i < count; ++i) {
        // A skipped candidate leaves no gap, so after it the place in the list is one less than
        // the candidate number: on P3012 candidate 6 (material 3, 0.20 mm) stands at place 5.
        if (i == kOptionalFin && geometryCode != optionalCandidateGeometry)
            continue;
        fin.add(FinEntry(i, geometryCode, thickFifth));
    }
}

// --- Water coils, condensers and evaporators ------------------------------------------------------

QList<int> CoilListModel::OfferedGeometries(CoilForm form)
{
    QList<int> codes;
    // The lists are joined as they are, so codes can repeat: the recovery forms get P60 twice, the
    // condenser P40 and P25 twice.
    const auto add = [&codes](std::span<const int> list) { codes.append(QList<int>(list.begin(), list.end())); };
    if (form == CoilForm::RecoveryOwn || form == CoilForm::RecoverySecond) {
        add(kRecoveryGeometries);
        add(kRecoverySecondMakerGeometries);
    } else {
        add(kFormGeometries);
        if (form == CoilForm::Condenser)
            add(kCondenserGeometries);
    }
    return codes;
}

void CoilListModel::InitGeometryList()
{
    geometry.clear();
    AddGeometries(geometry, kFormGeometries);
    const int first = m_form == CoilForm::Condenser ? kP40 : m_form == CoilForm::Evaporator ? kP25 : kP3012;
    geometry.select(geometry.findData(first));
}

void CoilListModel::FillTubes(int geometryCode, int maker)
{
    std::span<const TubeRow> rows;
    if (geometryCode == kP40) {
        rows = kTubesP40;
        // For a maker other than the coil library the evaporator gets an empty tube list on P40,
        // which leaves no tube selected; the other forms get the first tube, material 0 with a
        // 0.40 mm wall.
        if (m_form == CoilForm::Evaporator)
            rows = maker == kCoilLibrary ? rows.first(kEvaporatorTubesP40) : rows.first(0);
        else if (maker != kCoilLibrary)
            rows = rows.first(1);
    } else if (geometryCode == kP3012) {
        rows = kTubesP3012;
    } else {
        rows = kTubesOther;
    }
    for (const TubeRow& row : rows) {
        // the evaporator takes no 0.35 mm tube
        if (m_form == CoilForm::Evaporator && row.wallUm == 350)
            continue;
        tube.add(TubeEntry(row.textNumber, row.material, row.wallUm));
    }
}

void CoilListModel::FillPitches(int geometryCode, int maker)
{
    AddPitches(finPitch, {"2.0 mm", "2.5 mm", "3.0 mm", "4.0 mm"});
    if (maker != kCoilLibrary)
        return;
    AddPitches(finPitch, {"5.0 mm"});
    if (geometryCode != kP25)
        AddPitches(finPitch, {"6.0 mm"});
    if (geometryCode == kP40)
        AddPitches(finPitch, {"7.0 mm", "8.0 mm", "10.0 mm", "12.0 mm"});
    else if (geometryCode == kP60)  // offered by the condenser and evaporator forms only
        AddPitches(finPitch, {"7.0 mm", "8.0 mm", "10.0 mm"});
}

void CoilListModel::FillCoilLists(int maker)
{
    const QString keptTube = tube.selectedText();
    const QString keptFin = fin.selectedText();
    const QString keptPitch = finPitch.selectedText();
    // Place 7 or more is 8.0 mm or larger, both in the lists of FillPitches and in the one
    // OnMakerChanged builds from 1.6 mm. It has to be read before the lists are cleared, as do the
    // kept texts.
    const bool largePitch = finPitch.selection() > 6;
    tube.clear();
    fin.clear();
    finPitch.clear();

    const int g = geometry.selectedData();
    FillTubes(g, maker);

    // The tests below replace the maker's count for three geometries, so it stands for P40. There
    // the coil library gets all ten candidates; P3012 gets seven out of eight because candidate 5
    // is skipped.
    int count = maker == kCoilLibrary ? 10 : 4;
    if (g == kP60)
        count = 5;
    else if (g == kP3012)
        count = 8;
    else if (g == kP25)
        count = 5;
    AddFinCandidates(g, count, kP40, largePitch);

    FillPitches(g, maker);

    tube.select(0);
    fin.select(0);
    bool keepFin = true;
    if (keptPitch.isEmpty()) {
        finPitch.select(m_form == CoilForm::HeatingWater ? 0 : 1);
        keepFin = false;
    } else {
        finPitch.selectText(keptPitch, 1);
    }
    // A kept fin is found by its text alone. Going from P40 to P25, a 0.11 mm fin becomes 0.10 mm,
    // its text no longer matches and the first fin is selected.
    fin.selectText(keepFin ? keptFin : QString(), 0);
    tube.selectText(keptTube, 0);
}

void CoilListModel::OnMakerChanged(int maker)
{
    geometry.clear();
    switch (m_form) {
    case CoilForm::Condenser:
        AddGeometries(geometry, kCondenserGeometries);
        geometry.select(geometry.findData(kP40));
        return;
    case CoilForm::Evaporator:
        AddGeometries(geometry, kFormGeometries);
        geometry.select(geometry.findData(kP25));
        return;
    default:
        AddGeometries(geometry, kFormGeometries);
        geometry.select(geometry.findData(kP3012));
        finPitch.clear();
        AddPitches(finPitch, {"1.6 mm", "2.0 mm", "2.5 mm", "3.0 mm", "4.0 mm"});
        finPitch.select(0);
        if (m_form == CoilForm::CoolingWater && maker == kCoilLibrary)
            AddPitches(finPitch, {"5.0 mm", "6.0 mm", "8.0 mm"});
        return;
    }
}

void CoilListModel::ApplyFinRules(CBatteriaSect& coil, int makerData)
{
    const bool applies = m_form == CoilForm::Evaporator ? makerData != 0 : makerData == kCoilLibrary;
    if (!applies)
        return;
    const CoilListFields fields = CoilListFields::Of(coil);
    Store(fields);

    const int g = geometry.selectedData();
    // With R410A a P40 tube of material 0 and 0.40 mm moves to the first entry of that material
    // with at least 0.75 mm, place 1, and the second Store writes tube kind 3. A P3012 tube of
    // 0.60 mm passes the outer test, being below 0.75, but finds itself again through the lower
    // minimum.
    if (m_form == CoilForm::Evaporator && coil.inputs.fluidCode == kR410A && CoilItemThicknessMm(tube.selectedData()) < 0.75) {
        const int m = CoilItemMaterial(tube.selectedData());
        const double minimum = g == kP3012 ? 0.6 : 0.75;
        tube.selectFirst([&](const CoilListEntry& e) { return e.material == m && e.thicknessMm >= minimum; });
        Store(fields);
    }

    const double p = finPitch.selectedNumber();
    const int fm = CoilItemMaterial(fin.selectedData());
    const double ft = CoilItemThicknessMm(fin.selectedData());
    const int tm = CoilItemMaterial(tube.selectedData());
    const double tt = CoilItemThicknessMm(tube.selectedData());
    // Materials 2 and 3 count as heavy only with the 1.0 mm wall, not with 0.60 mm, whereas
    // ApplyRecoveryFinRules takes them at any wall.
    const bool heavyTube = tm == kCarbonSteel || ((tm == 2 || tm == 3) && tt == kHeavyTubeWall);
    const bool exempt = IsExemptFin(g, fm);
    const auto selectFin = [&](const std::function<bool(const CoilListEntry&)>& test) {
        // P25 lists a fin of 0.2 mm in aluminium only, at place 4, so the other materials find
        // none and end on that one rather than unselected.
        if (fin.selectFirst(test) < 0 && g == kP25)
            fin.select(4);
    };

    // On P40 at 5.0 mm, for example, a 0.11 mm fin of material 2 moves to candidate 5, the same
    // material in 0.25 mm.
    if ((p > kLargePitch || heavyTube) && ft < kThickFin && !exempt)
        selectFin([&](const CoilListEntry& e) { return e.material == fm && e.thicknessMm >= kThickFin; });
    // Cannot act in the same call as the rule above, since both test the thickness read before
    // either. On P40 at 6.0 mm the 0.40 mm aluminium fin moves to the 0.25 mm one at place 8;
    // after a refill at 8.0 mm candidate 4 is 0.25 mm too, and place 4 is taken.
    if (p > kVeryLargePitch && ft >= kThickestFin && !exempt)
        selectFin([&](const CoilListEntry& e) { return e.material == fm && e.thicknessMm == kReinforcedFin; });
    LimitPitchOfNonAluminiumFins(g, fm, p);
    coil.options.chosenFin = fin.selectedData();
}

void CoilListModel::ApplySteamRule(bool steam)
{
    fin.enabled = !steam;
    if (!steam)
        return;
    const int tm = CoilItemMaterial(tube.selectedData());
    if (tm == 0 || tm == 1)
        tube.selectFirst([](const CoilListEntry& e) { return e.material == kCarbonSteel; });
    const CoilListEntry* chosen = fin.selected();
    // An aluminium fin of 0.2 mm or more is kept, so a 0.40 mm choice is not brought down to the
    // first one that fits.
    if (!chosen || chosen->material != kAluminium || chosen->thicknessMm < kThickFin)
        fin.selectFirst([](const CoilListEntry& e) { return e.material == kAluminium && e.thicknessMm >= kThickFin; });
}

// --- Run-around recovery coils ----------------------------------------------------------------------

void CoilListModel::InitRecoveryLists(int maker, int finIndex)
{
    FillRecoveryGeometryList(maker);
    fin.clear();
    for (const FinRow& row : kRecoveryFirstFins)
        fin.add(TubeEntry(row.textNumber, row.material, row.thicknessUm));
    fin.select(finIndex);
}

void CoilListModel::FillRecoveryGeometryList(int maker)
{
    geometry.clear();
    if (maker == 2)
        AddGeometries(geometry, kRecoverySecondMakerGeometries);
    else
        AddGeometries(geometry, kRecoveryGeometries);
    geometry.select(geometry.findData(kP60));
}

void CoilListModel::FillRecoveryLists(int maker, double finPitchMm)
{
    tube.clear();
    fin.clear();
    finPitch.clear();
    const int g = geometry.selectedData();

    for (const TubeRow& row : g == kP3012 ? std::span<const TubeRow>(kTubesP3012) : std::span<const TubeRow>(kTubesP40))
        tube.add(TubeEntry(row.textNumber, row.material, row.wallUm));

    int count = 0;
    if (m_form == CoilForm::RecoveryOwn) {
        count = maker == kCoilLibrary ? 10 : 4;
        if (g == kP60)
            count = 5;
        else if (g == kP3012)
            count = 8;
    } else {
        // The second coil's count does not depend on the maker. P60 gets candidates 0 to 4, since
        // candidate 5 is skipped there; code 3 gets all eight, P3012 and code 94 seven.
        count = g == kP60 ? 6 : 8;
    }
    AddFinCandidates(g, count, kP40SecondMaker, finPitchMm > 7.0);

    AddPitches(finPitch, {"2.0 mm", "2.5 mm", "3.0 mm", "4.0 mm", "5.0 mm", "6.0 mm"});
    if (g == kP40)
        AddPitches(finPitch, {"7.0 mm", "8.0 mm", "10.0 mm", "12.0 mm"});
    else if (g == kP60)
        AddPitches(finPitch, {"7.0 mm", "8.0 mm", "10.0 mm"});
}

void CoilListModel::RefreshRecoveryLists(int maker, int defaultFinIndex)
{
    const QString keptPitch = finPitch.selectedText();
    const QString keptTube = tube.selectedText();
    const QString keptFin = fin.selectedText();
    // The pitch number is worked out before the call clears the pitch list; it decides whether
    // candidate 4 is 0.25 mm (P40 above 7 mm).
    FillRecoveryLists(maker, finPitch.selectedNumber());
    finPitch.select(0);
    tube.select(0);
    fin.select(0);
    tube.selectText(keptTube, 0);
    fin.selectText(keptFin, 0);
    if (defaultFinIndex >= 0)
        fin.select(defaultFinIndex);
    finPitch.selectText(keptPitch, 0);
}

void CoilListModel::ApplyRecoveryFinRules(CoilListFields fields)
{
    Store(fields);
    const int g = geometry.selectedData();
    const double p = finPitch.selectedNumber();
    const int fc = CoilItemMaterial(fin.selectedData());
    const double ft = CoilItemThicknessMm(fin.selectedData());
    const int tc = CoilItemMaterial(tube.selectedData());
    const bool exempt = IsExemptFin(g, fc);
    const auto thick = [](const CoilListEntry& e) { return e.thicknessMm >= kThickFin; };

    if ((p > kLargePitch || (tc >= 2 && tc <= 4)) && ft < kThickFin && !exempt) {
        // The search widens in steps: the same material first, then any fin of 0.2 mm or more. On
        // the own coil's P40 list at 5.0 mm a 0.11 mm pre-painted fin has no thick entry, as
        // candidate 5 is skipped, and ends on the 0.20 mm aluminium fin at place 4.
        int index = fin.findFirst([&](const CoilListEntry& e) { return e.material == fc && thick(e); });
        if (index < 0)
            index = fin.findFirst(thick);
        // the four thin fins of the second maker
        if (index < 0 && fin.count() == 4)
            index = fin.findFirst(OfMaterial(fc));
        // In a list of four thin fins, each of another material, the last search finds the
        // selected fin itself, so nothing changes.
        fin.select(index);
        *fields.finItem = fin.selectedData();
    }
    // The values passed are those from before the rule above. A P3012 fin of material 3 that has
    // just moved to 0.20 mm keeps its place: the pitch goes to 4.0 mm, the answer is false and the
    // item data written above stands.
    if (LimitPitchOfNonAluminiumFins(g, fc, p))
        *fields.finItem = fin.selectedData();
}

bool CoilListModel::LimitPitchOfNonAluminiumFins(int geometryCode, int finMaterial, double finPitchMm)
{
    if (finMaterial == kAluminium || !(finPitchMm > kLargePitch) || (geometryCode != kP60 && geometryCode != kP3012))
        return false;
    finPitch.select(kPitch4mm);
    if (geometryCode == kP3012 && finMaterial != kPrePainted)
        return false;
    fin.selectFirst(OfMaterial(finMaterial));
    return true;
}

// --- Both -------------------------------------------------------------------------------------------

void CoilListModel::Store(CoilListFields fields) const
{
    *fields.geometry = qint16(geometry.selectedData());
    *fields.finPitchMm = finPitch.selectedNumber();
    *fields.tubeKind = qint16(tube.selection() < 0 ? 0 : tube.selection() + FirstTubeKind());
    *fields.tubeItem = tube.selectedData();
    *fields.finKind = qint16(fin.selection());
    *fields.finItem = fin.selectedData();
}

void CoilListModel::Show(CoilListFields fields)
{
    // An index of -1 from findData or findNumber clears the selection, and so does a tube kind of
    // 0 or -1, which lands below place 0. The lists have to hold their entries already, as nothing
    // is filled here.
    geometry.select(geometry.findData(*fields.geometry));
    finPitch.select(finPitch.findNumber(*fields.finPitchMm));
    tube.select(*fields.tubeKind - FirstTubeKind());
    fin.select(*fields.finKind);
}

void CoilListModel::TakeStoredItems(CoilListFields fields) const
{
    // If only one of the two items is -1, it counts as absent from its list: no entry carries -1
    // as its data, so its place stays -1.
    if (*fields.tubeItem == -1 && *fields.finItem == -1) {
        *fields.tubeItem = tube.selectedData();
        *fields.finItem = fin.selectedData();
    } else {
        *fields.tubeKind = -1;
        *fields.finKind = -1;
    }
    if (const int t = tube.findData(*fields.tubeItem); t >= 0)
        *fields.tubeKind = qint16(t + FirstTubeKind());
    // Two entries can share item data: with candidate 4 at 0.25 mm it equals candidate 8 (1 *
    // 65536 + 250 = 65786), and the first, place 4, is taken.
    if (const int f = fin.findData(*fields.finItem); f >= 0)
        *fields.finKind = qint16(f);
}

int SyncThicknessCombos(CoilListModel& lists, CoilListFields fields, int maker, double tubeWallMm, double finThicknessMm)
{
    int last = -1;
    if (maker != kCoilLibrary)
        return last;
    // Selects the entry of the rated thickness; false when the list keeps its selection.
    const auto sync = [&last](CoilList& list, double rated, bool isFin) {
        if (!(rated > 0.0) || std::fabs(CoilItemThicknessMm(list.selectedData()) - rated) <= 0.005)
            return false;
        std::vector<int> materials;
        for (const CoilListEntry& e : list.entries()) {
            const double difference = std::fabs(CoilItemThicknessMm(e.itemData) - rated);
            if (isFin ? difference <= 0.005 : difference < 0.005)
                materials.push_back(e.material);
        }
        if (materials.empty())
            return false;
        // For example, 0.75 mm is rated while the 0.40 mm tube of material 0 is selected on P40.
        // Materials 0 and 1 both have that wall, 0 is kept, the item data sought is 750, and place
        // 1 gives tube kind 2 (3 on the evaporator form).
        const int current = CoilItemMaterial(list.selectedData());
        const int material = std::find(materials.begin(), materials.end(), current) != materials.end() ? current : materials.front();
        // The tolerance above only collects materials; the entry is then sought by the rated value
        // in whole µm. A rating of 0.746 mm finds the 0.75 mm materials but no item data of 746,
        // so the selection stays.
        double thickness = RoundToDecimals(rated, 3);
        if (isFin)
            thickness = std::max(thickness, 0.12);
        // a thickness the list lacks keeps the selection rather than leave none
        const int index = list.findData(CoilItemData(material, int(std::lround(thickness * 1000.0))));
        if (index < 0)
            return false;
        list.select(index);
        last = index;
        return true;
    };
    if (sync(lists.tube, tubeWallMm, false)) {
        *fields.tubeKind = qint16(lists.tube.selection() + lists.FirstTubeKind());
        *fields.tubeItem = lists.tube.selectedData();
    }
    // Runs after the tube, so when both change the answer is the fin's place.
    if (sync(lists.fin, finThicknessMm, true)) {
        *fields.finKind = qint16(lists.fin.selection());
        *fields.finItem = lists.fin.selectedData();
    }
    return last;
}
