#include "casing/StructureBill.h"

#include "app/AppDatabases.h"
#include "app/CLanguage.h"
#include "casing/ComponentSlots.h"
#include "casing/ModuleFaces.h"
#include "offer/COffer.h"
#include "platform/db/CRowset.h"
#include "platform/values/NumberHelpers.h"
#include "production/CasingModel.h"
#include "production/StructureCatalogue.h"
#include "sections/base/CBaseSect.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Slots of a module's structure bill (the panel and screw slots are the panel components').
enum StructureSlot
{
    kFrameProfileSlot = 0,
    kOmegaSlot = 1,
    kCornerSlot = 2,
    kOmegaJointSlot = 3,
    kFrameGasketSlot = 8,
    kBaseSheetSlot = 9,
    kClearedSlot = 10,
    kPackingSlot = 11,
    kOmegaGasketSlot = 13,
};

// Descriptions of the rows, by text number.
constexpr int kFrameProfileText = 155000;
constexpr int kOmegaText = 155010;
constexpr int kCornerText = 155020;
constexpr int kOmegaJointText = 155030;
constexpr int kGasketText = 155080;
constexpr int kBaseSheetText = 155090;
constexpr int kPackingText = 155110;

// Kinds of the component totals (an omega's kind is its omega type).
constexpr qint32 kFrameProfileKind = 1;
constexpr qint32 kCornerKind = 4;
constexpr qint32 kGasketKind = 6;
constexpr qint32 kOmegaJointKind = 7;

// The frame: each of its three cut lengths is four profiles, its ends eight corners; the cuts
// are the outer sizes less the corners, and the height less the base rail as well.
constexpr double kCornerAllowanceMm = 40.0;
constexpr double kBaseRailMm = 100.0;
constexpr int kProfilesPerCut = 4;
constexpr int kCornersPerModule = 8;
constexpr double kSameCutToleranceMm = 0.2;
// the frame gasket's work time, at a fixed size and count per module
constexpr double kFrameGasketTimeSize = 24.0;
const QString kDefaultGasketCode = QStringLiteral("GUARN");
const QString kPackingTimeCode = QStringLiteral("IMBALLOMQ");

// The base sheet reaches 50 mm past each end of the unit and 50 mm past each side of a module.
constexpr double kBaseSheetEndMm = 50.0;
constexpr double kBaseSheetSidesMm = 100.0;
// A vertical unit whose section at the split is up to this tall stands its split-start module on
// a sheet of its own.
constexpr double kLowSplitHeightMm = 2400.0;
// material codes that have no base sheet
constexpr int kNoBaseSheet = 0;
constexpr int kNoBaseSheetAlso = 20;
constexpr int kUnitsOwnMaterial = -1;

// An omega with the omega components is cut 40 mm shorter, for its two joints.
constexpr double kOmegaJointAllowanceMm = 40.0;
constexpr int kJointsPerOmega = 2;
// A division-only omega is a profile of its own from this profile type on; below it it only
// divides panels.
constexpr qint32 kFirstDividingProfileType = 4;
// Omega types whose components are the module's own codes, never the catalogue's.
constexpr qint32 kPlainOmegaType = 3;
constexpr qint32 kPlainOmegaTypeAlso = 23;

qint32 OmegaType(qint32 profileType)
{
    return 10 * profileType + 3;
}

QString Text(int textNumber)
{
    QString text;
    g_Language.GetText(textNumber, text);
    return text;
}

// A row from its template: the template's codes, reference and unit price, the total scaled by
// the priced quantity; an unpriced row has no prices.
void WriteTemplateRow(infoCompStrut& row, const infoCompStrut& pattern, int textNumber, const QString& unit,
                      double baseQuantity, double pricedQuantity, bool priced)
{
    row = infoCompStrut();
    row.codeText = pattern.codeText;
    row.componentCode = pattern.componentCode;
    row.codeValue = pattern.codeValue;
    row.reference = pattern.reference;
    row.description = Text(textNumber);
    row.unit = unit;
    row.quantity = baseQuantity;
    row.shownQuantity = pricedQuantity;
    if (priced) {
        row.unitPrice = pattern.unitPrice;
        row.totalPrice = ScaleCurrency(pricedQuantity, pattern.unitPrice);
    }
}

// A row whose base quantity is its priced quantity too, priced unless that is 0.
void WriteQuantityRow(infoCompStrut& row, const infoCompStrut& pattern, int textNumber, const QString& unit,
                      double quantity)
{
    WriteTemplateRow(row, pattern, textNumber, unit, quantity, quantity, quantity != 0.0);
}

// The weight rows: the base quantity in the component's own unit (metres), priced by its weight.
void WriteWeightRow(infoCompStrut& row, const infoCompStrut& pattern, int textNumber, double quantity)
{
    WriteTemplateRow(row, pattern, textNumber, QStringLiteral("KG"), quantity, quantity * pattern.unitWeight,
                     quantity != 0.0);
}

QString OrDefault(const QString& code, const QString& fallback)
{
    return code.isEmpty() ? fallback : code;
}

// Adds to the totals row of that kind and code, or starts one.
void AddToTotal(CSortingProfiliArray& totals, qint32 kind, const QString& code, double value)
{
    auto row = std::find_if(totals.begin(), totals.end(),
                            [&](const ProfiliDim& total) { return total.kind == kind && total.code == code; });
    if (row != totals.end()) {
        row->total += value;
        return;
    }
    ProfiliDim total;
    total.total = value;
    total.pieces = 1;
    total.kind = kind;
    total.code = code;
    totals.append(total);
}

// Four frame profiles of a cut length; cuts less than 0.2 mm apart are one cut.
void AddFrameCut(CSortingProfiliArray& profiles, const QString& code, double lengthMm)
{
    auto row = std::find_if(profiles.begin(), profiles.end(), [&](const ProfiliDim& profile) {
        return profile.kind == kFrameProfileKind && profile.code == code
            && std::abs(profile.key - lengthMm) < kSameCutToleranceMm;
    });
    if (row != profiles.end()) {
        row->pieces += kProfilesPerCut;
        return;
    }
    ProfiliDim profile;
    profile.key = lengthMm;
    profile.pieces = kProfilesPerCut;
    profile.kind = kFrameProfileKind;
    profile.code = code;
    profiles.append(profile);
}

// The omega and joint codes of an omega.
struct OmegaCodes
{
    QString omega;
    QString joint;
};

ProfiliDim OmegaRow(qint32 type, const OmegaCodes& codes, int moduleIndex)
{
    ProfiliDim row;
    row.pieces = 1;
    row.kind = type;
    row.code = codes.omega;
    row.secondCode = codes.joint;
    row.modules.append(profModulo{moduleIndex, 1});
    return row;
}

// One omega of exactly this length, type and code, counted for its module too.
void AddOmegaCut(CSortingProfiliArray& profiles, qint32 type, const OmegaCodes& codes, double lengthMm,
                 int moduleIndex)
{
    auto row = std::find_if(profiles.begin(), profiles.end(), [&](const ProfiliDim& profile) {
        return profile.key == lengthMm && profile.kind == type && profile.code == codes.omega;
    });
    if (row == profiles.end()) {
        ProfiliDim profile = OmegaRow(type, codes, moduleIndex);
        profile.key = lengthMm;
        profiles.append(profile);
        return;
    }
    ++row->pieces;
    auto module = std::find_if(row->modules.begin(), row->modules.end(),
                               [&](const profModulo& place) { return place.module == moduleIndex; });
    if (module != row->modules.end())
        ++module->pieces;
    else
        row->modules.append(profModulo{moduleIndex, 1});
}

// An omega's length added to the totals of its code, whatever omega type they were started with.
void AddOmegaTotal(CSortingProfiliArray& totals, qint32 type, const OmegaCodes& codes, double lengthMm,
                   int moduleIndex)
{
    auto row = std::find_if(totals.begin(), totals.end(), [&](const ProfiliDim& total) {
        return total.kind != kFrameProfileKind && total.code == codes.omega;
    });
    if (row != totals.end()) {
        row->total += lengthMm;
        return;
    }
    ProfiliDim total = OmegaRow(type, codes, moduleIndex);
    total.total = lengthMm;
    totals.append(total);
}

// The work code of the base sheet's material: galvanised, aluminium, stainless, then plastic-coated
// for every material from 4 on. A material the list does not name is taken for galvanised.
QString BaseSheetTimeCode(int material)
{
    switch (material) {
    case 2: return QStringLiteral("LAMALL");
    case 3: return QStringLiteral("LAMINOX");
    default: return material >= 4 ? QStringLiteral("LAMPREP") : QStringLiteral("LAMZN");
    }
}

// The bill of one module after another, over the unit's modules.
class ModuleBillWriter
{
public:
    explicit ModuleBillWriter(COffer& offer) : m_offer(offer), m_catalogue(offer.UnitCasing()) {}

    // The frame, corners, packing, base sheet and the sections' sheet weights of a module.
    void AddFrame(int moduleIndex);
    // The omegas of a module with their gaskets and joints.
    void AddOmegas(int moduleIndex);

private:
    infoPannelliSezione& Module(int index) { return m_offer.UnitCasing().m_arrModulePanels[index]; }
    const infoCompStrut& Template(int slot) const { return ComponentSlot(m_offer.UnitCasing().m_arrStructureTemplates, slot); }
    // The frame's cut lengths into the profile list, the totals and the times; its metres.
    double AddFrameProfiles(const infoPannelliSezione& module, CycleTimes& cycles);
    void AddPacking(infoPannelliSezione& module, double profileMm, CycleTimes& cycles);
    void AddBaseSheet(int moduleIndex, double profileMm, CycleTimes& cycles);
    double BaseSheetAreaM2(int moduleIndex, double profileMm);
    double SplitSectionHeightMm() const;
    // The codes of an omega of that type in a module.
    OmegaCodes CodesOf(qint32 type, const infoPannelliSezione& module);
    // The first two catalogue components of an omega type; none when the catalogue has none or
    // cannot be read.
    std::optional<OmegaCodes> CatalogueCodes(qint32 type);

    COffer& m_offer;
    StructureCatalogue m_catalogue;
    // length of the base sheets laid under the modules of a vertical unit's upper row and split
    // start, mm
    double m_stackedSheetMm = 0.0;
    // the catalogue's components of an omega type, read once in a bill
    QHash<qint32, std::optional<OmegaCodes>> m_catalogueCodes;
};

void ModuleBillWriter::AddFrame(int moduleIndex)
{
    infoPannelliSezione& module = Module(moduleIndex);
    const double profileMm = ModuleFaces(m_offer).ModuleProfileSize(module);
    module.values = QList<double>(kModuleWorkCycles, 0.0);
    CycleTimes cycles{};

    const double metres = AddFrameProfiles(module, cycles);
    WriteWeightRow(ComponentSlot(module.components, kFrameProfileSlot), Template(kFrameProfileSlot), kFrameProfileText,
                   metres);
    WriteQuantityRow(ComponentSlot(module.components, kFrameGasketSlot), Template(kFrameGasketSlot), kGasketText,
                     QStringLiteral("MT"), 2.0 * metres);
    const QString gasket = OrDefault(module.gasketCode, kDefaultGasketCode);
    m_catalogue.AddComponentTime(kFrameGasketTimeSize, &cycles, kFrameGasketTimeSize, gasket, false);
    AddToTotal(m_offer.UnitCasing().m_arrComponentTotals, kGasketKind, gasket, 2.0 * metres);

    // the corners are priced however long the frame
    WriteTemplateRow(ComponentSlot(module.components, kCornerSlot), Template(kCornerSlot), kCornerText,
                     QStringLiteral("NR"), 0.0, kCornersPerModule, true);
    m_catalogue.AddComponentTime(kCornersPerModule, &cycles, kCornersPerModule, module.cornerCode, false);
    AddToTotal(m_offer.UnitCasing().m_arrComponentTotals, kCornerKind, module.cornerCode, kCornersPerModule);

    AddPacking(module, profileMm, cycles);
    AddBaseSheet(moduleIndex, profileMm, cycles);
    ComponentSlot(module.components, kClearedSlot) = infoCompStrut();

    for (CBaseSect* section : std::as_const(module.sections)) {
        if (!section)
            continue;
        for (const infoEl& row : std::as_const(section->m_casing.elements))
            StructureCatalogue::AddModuleSheetWeight(row, module.elements);
    }
    StructureCatalogue::AddSheetWeightComponents(module.components, module.elements);
    AddModuleWorkTimes(module, cycles);
}

double ModuleBillWriter::AddFrameProfiles(const infoPannelliSezione& module, CycleTimes& cycles)
{
    const QString& code = module.frameProfileCode;
    const QString timeCode = OrDefault(code, Template(kFrameProfileSlot).componentCode);
    QList<double> cutsMm{module.width - kCornerAllowanceMm, module.height - kBaseRailMm - kCornerAllowanceMm};
    if (const double alongMm = module.length - kCornerAllowanceMm; alongMm > 0.0)
        cutsMm.append(alongMm);

    double metres = 0.0;
    for (const double cutMm : std::as_const(cutsMm)) {
        AddFrameCut(m_offer.UnitCasing().m_arrStructureProfiles, code, cutMm);
        m_catalogue.AddComponentTime(cutMm, &cycles, kProfilesPerCut, timeCode, false);
        AddToTotal(m_offer.UnitCasing().m_arrComponentTotals, kFrameProfileKind, code, kProfilesPerCut * cutMm);
        metres += kProfilesPerCut * cutMm / 1000.0;
    }
    return metres;
}

// The packing wraps the module's top and its four sides, over the frame profiles and less the
// panel on its width.
void ModuleBillWriter::AddPacking(infoPannelliSezione& module, double profileMm, CycleTimes& cycles)
{
    infoCompStrut& row = ComponentSlot(module.components, kPackingSlot);
    if (!m_offer.Unit().m_nPacking) {
        row = infoCompStrut();
        return;
    }
    const double panelMm = m_offer.PanelThicknessFromCode(module.panelThicknessCode);
    const double wrapWidthMm = 2.0 * profileMm + module.width - panelMm;
    const double areaM2 = wrapWidthMm * module.length / 1'000'000.0
                        + 2.0 * (wrapWidthMm + module.length) * module.height / 1'000'000.0;
    WriteQuantityRow(row, Template(kPackingSlot), kPackingText, QStringLiteral("MQ"), areaM2);
    m_catalogue.AddComponentTime(areaM2, &cycles, 1.0, kPackingTimeCode, false);
}

// The base sheet's row counts its area and prices none of it.
void ModuleBillWriter::AddBaseSheet(int moduleIndex, double profileMm, CycleTimes& cycles)
{
    infoCompStrut& row = ComponentSlot(Module(moduleIndex).components, kBaseSheetSlot);
    // the infill code (Tamponamenti) is the base sheet's material
    int material = m_offer.Unit().m_nInfill;
    if (material == kNoBaseSheet || material == kNoBaseSheetAlso) {
        row = infoCompStrut();
        return;
    }
    const double areaM2 = BaseSheetAreaM2(moduleIndex, profileMm);
    const infoCompStrut& pattern = Template(kBaseSheetSlot);
    WriteTemplateRow(row, pattern, kBaseSheetText, QStringLiteral("KG"), areaM2, 0.0, areaM2 != 0.0);
    // a sheet of the unit's own material (Viteria) takes that material's work code, as a base sheet of
    // that code would
    if (material == kUnitsOwnMaterial)
        material = m_offer.Unit().m_nScrews;
    m_catalogue.AddComponentTime(pattern.times.maxLength, &cycles, areaM2, BaseSheetTimeCode(material), false);
}

double ModuleBillWriter::BaseSheetAreaM2(int moduleIndex, double profileMm)
{
    const QList<infoPannelliSezione>& modules = m_offer.UnitCasing().m_arrModulePanels;
    const infoPannelliSezione& module = modules[moduleIndex];
    double endsMm = (moduleIndex == 0 ? kBaseSheetEndMm : 0.0)
                  + (moduleIndex == modules.size() - 1 ? kBaseSheetEndMm : 0.0);
    const double sheetWidthMm = module.width + 2.0 * profileMm + kBaseSheetSidesMm;
    const double framedLengthMm = module.length + 2.0 * profileMm;

    if (!m_offer.Unit().m_bVertical) {
        // a companion of slot 1 or 3 stands on the sheet of the module beside it
        if (module.slot & 1)
            return 0.0;
        return (framedLengthMm + endsMm) * sheetWidthMm / 1'000'000.0;
    }

    const bool lowSplit = SplitSectionHeightMm() <= kLowSplitHeightMm;
    if (module.upperRow || (module.splitStart && lowSplit)) {
        if (module.splitStart && (lowSplit || module.slot == 1))
            endsMm += kBaseSheetEndMm;
        m_stackedSheetMm += framedLengthMm;
        return sheetWidthMm * (endsMm + framedLengthMm) / 1'000'000.0;
    }
    if (module.splitStart)
        return 0.0;
    // the lower row's sheet covers what the stacked sheets and the later modules leave of the unit
    double restMm = m_offer.Figures().m_dUnitLength - m_stackedSheetMm;
    for (qsizetype later = moduleIndex + 1; later < modules.size(); ++later)
        restMm -= modules[later].length + 2.0 * profileMm;
    return restMm <= 0.0 ? 0.0 : sheetWidthMm * (endsMm + restMm) / 1'000'000.0;
}

double ModuleBillWriter::SplitSectionHeightMm() const
{
    CBaseSect* section = m_offer.GetSection(m_offer.Unit().m_nSplitIndex);
    return section ? section->GetHeight() : 0.0;
}

void ModuleBillWriter::AddOmegas(int moduleIndex)
{
    infoPannelliSezione& module = Module(moduleIndex);
    const bool withComponents = m_offer.UnitCasing().m_bOmegaComponents;
    const QString omegaTimeCode = OrDefault(module.omegaCode, Template(kOmegaSlot).componentCode);
    CycleTimes cycles{};
    int count = 0;
    double metres = 0.0;
    for (const infoPareteSezione& face : std::as_const(module.faces)) {
        for (const infoOmega& omega : face.omegas) {
            if (omega.divisionOnly && omega.profileType < kFirstDividingProfileType)
                continue;
            const double lengthMm = omega.length - (withComponents ? kOmegaJointAllowanceMm : 0.0);
            const qint32 type = OmegaType(omega.profileType);
            const OmegaCodes codes = CodesOf(type, module);
            if (lengthMm > 0.0)
                AddOmegaCut(m_offer.UnitCasing().m_arrStructureProfiles, type, codes, lengthMm, moduleIndex);
            AddOmegaTotal(m_offer.UnitCasing().m_arrComponentTotals, type, codes, lengthMm, moduleIndex);
            ++count;
            metres += lengthMm / 1000.0;
            m_catalogue.AddComponentTime(lengthMm, &cycles, 1.0, omegaTimeCode, false);
        }
    }

    WriteWeightRow(ComponentSlot(module.components, kOmegaSlot), Template(kOmegaSlot), kOmegaText, metres);
    WriteQuantityRow(ComponentSlot(module.components, kOmegaGasketSlot), Template(kFrameGasketSlot), kGasketText,
                     QStringLiteral("MT"), 2.0 * metres);
    const QString gasket = OrDefault(module.gasketCode, kDefaultGasketCode);
    AddToTotal(m_offer.UnitCasing().m_arrComponentTotals, kGasketKind, gasket, 2.0 * metres);
    const double gasketPieces = kJointsPerOmega * count;
    m_catalogue.AddComponentTime(gasketPieces, &cycles, gasketPieces, gasket, false);

    const double joints = withComponents ? kJointsPerOmega * count : 0.0;
    WriteTemplateRow(ComponentSlot(module.components, kOmegaJointSlot), Template(kOmegaJointSlot), kOmegaJointText,
                     QStringLiteral("NR"), 0.0, joints, count != 0);
    if (withComponents) {
        m_catalogue.AddComponentTime(count, &cycles, count,
                                 OrDefault(module.jointCode, Template(kOmegaJointSlot).componentCode), false);
    }
    AddModuleWorkTimes(module, cycles);

    // the joints are totalled with the first module that has this joint code; the others count
    // theirs in their own joint row only
    CSortingProfiliArray& totals = m_offer.UnitCasing().m_arrComponentTotals;
    const bool counted = std::any_of(totals.cbegin(), totals.cend(), [&](const ProfiliDim& total) {
        return total.kind == kOmegaJointKind && total.code == module.jointCode;
    });
    if (!counted)
        AddToTotal(totals, kOmegaJointKind, module.jointCode, kJointsPerOmega * count);
}

OmegaCodes ModuleBillWriter::CodesOf(qint32 type, const infoPannelliSezione& module)
{
    const OmegaCodes own{module.omegaCode, module.jointCode};
    if (!m_offer.UnitCasing().m_bOmegaComponents || type == kPlainOmegaType || type == kPlainOmegaTypeAlso)
        return own;
    return CatalogueCodes(type).value_or(own);
}

std::optional<OmegaCodes> ModuleBillWriter::CatalogueCodes(qint32 type)
{
    if (auto kept = m_catalogueCodes.constFind(type); kept != m_catalogueCodes.cend())
        return *kept;
    std::optional<OmegaCodes> codes;
    CRowset rows;
    // a failed read has been shown; it is kept too, so that it is shown once in a bill
    if (appSessions().m_dbPrezzi.query(QStringLiteral("SELECT Codice FROM \"COMPONENTI STRUTTURA\" "
                                                      "WHERE IDTIPOOMEGA = ? ORDER BY TIPOCOMP, IDCOMPONENTE"),
                                       {type}, rows)
        && rows.moveFirst()) {
        codes = OmegaCodes{rows.text("Codice"), {}};
        if (rows.moveNext())
            codes->joint = rows.text("Codice");
    }
    m_catalogueCodes.insert(type, codes);
    return codes;
}

} // namespace

void StructureBill::Build()
{
    CasingModel& casing = m_offer.UnitCasing();
    casing.m_arrStructureProfiles.clear();
    casing.m_arrComponentTotals.clear();
    if (m_offer.GetSectionCount() == 0)
        return;

    ModuleBillWriter bill(m_offer);
    for (int m = 0; m < int(casing.m_arrModulePanels.size()); ++m)
        bill.AddFrame(m);
    for (int m = 0; m < int(casing.m_arrModulePanels.size()); ++m)
        bill.AddOmegas(m);
    casing.m_arrStructureProfiles.Sort();
}
