// The modules' panels turned into production data: panel skins, panel and door times, the panel
// and panel-screw component rows, the panel totals by code and by module, and the drawing panel
// list.
#include "casing/PanelComponentBuilder.h"

#include "app/CLanguage.h"
#include "app/CZEFApp.h"
#include "app/CatalogueTables.h"
#include "casing/ComponentSlots.h"
#include "casing/PanelLists.h"
#include "offer/COffer.h"
#include "platform/db/ResultCodes.h"
#include "platform/values/NumberHelpers.h"
#include "production/CasingModel.h"
#include "production/StructureCatalogue.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr int kPanelSkinPieces = 10000;             // section type of the panel-skin pieces
constexpr int kPanelSlot = 4;                       // component slot of the panel area
constexpr int kPanelScrewSlot = 12;
constexpr int kPanelAreaText = 155040;              // "Panels"
constexpr int kScrewsPerPanel = 10;
constexpr qint32 kPanelTotalKind = 5;               // panel rows of the component totals
const QString kScrewPrice = QStringLiteral("VITEPANNELLI");
const QString kGenericPanelTime = QStringLiteral("GENPANN");
const QString kDoorTime = QStringLiteral("GENPORTA");

// A skin sheet of 0 (or -4) mm is the unit's own.
double SheetOrDefault(double thicknessMm, double unitDefaultMm)
{
    return thicknessMm == 0.0 || thicknessMm == -4.0 ? unitDefaultMm : thicknessMm;
}

// The skin rows take the price of a kilogram of their sheet, as every sheet-weight row does;
// a material without a sheet price has none.
Currency SheetPricePerKg(qint32 material)
{
    return material >= 1 && material <= qint32(g_SheetMetalPrices.size()) ? g_SheetMetalPrices[size_t(material - 1)]
                                                                           : Currency();
}

// The module a panel-list label belongs to: "12HS" is module 12, 0-based 11.
int ModuleIndexOfLabel(const QString& label)
{
    return StringToLong(label) - 1;
}

const panelFace& FirstLabel(const PannelliDim& entry)
{
    if (entry.faces.isEmpty())
        throw std::out_of_range("a panel list entry without face labels");
    return entry.faces.first();
}

// The unit's skin sheets, mm, and its panel thickness.
struct SkinSheets
{
    double outerMm;
    double innerMm;
    double panelMm;
};

// One skin of a panel: its sheet over a blank as large as the panel and the allowance each way.
infoEl SkinRow(const COffer& offer, qint32 material, double sheetMm, const svilPann& panel, double allowanceMm)
{
    infoEl row;
    row.material = material;
    row.thickness = sheetMm;
    row.kilograms = offer.GetSheetDensityFactor(material, sheetMm) * (panel.x + allowanceMm) * (panel.y + allowanceMm)
                  / 1'000'000.0;
    row.price = SheetPricePerKg(material);
    return row;
}

// The outer skin's blank reaches over the panel's thickness on every side, the inner one over
// what the unit's two sheets leave of it.
void AddSkinWeights(const COffer& offer, const svilPann& panel, const SkinSheets& skins, QList<infoEl>& rows)
{
    StructureCatalogue::AddModuleSheetWeight(SkinRow(offer, panel.matInterno, SheetOrDefault(panel.spessoreLamInterno, skins.innerMm),
                                         panel, skins.panelMm - skins.outerMm - skins.innerMm),
                                 rows);
    StructureCatalogue::AddModuleSheetWeight(SkinRow(offer, panel.matEsterno, SheetOrDefault(panel.spessoreLamEsterno, skins.outerMm),
                                         panel, skins.panelMm),
                                 rows);
}

void FillPanelRow(infoCompStrut& row, const infoCompStrut& panelTemplate, double areaM2)
{
    g_Language.GetText(kPanelAreaText, row.description);
    row.unit = QStringLiteral("MQ");
    row.quantity = row.shownQuantity = areaM2;
    row.codeText = panelTemplate.codeText;
    row.componentCode = panelTemplate.componentCode;
    row.reference = panelTemplate.reference;
    row.codeValue = panelTemplate.codeValue;
    row.unitPrice = panelTemplate.unitPrice;
    row.totalPrice = ScaleCurrency(areaM2, panelTemplate.unitPrice);
}

// Without a price row the screws keep their count, with no price and no description.
void FillScrewRow(infoCompStrut& row, int panelCount)
{
    const double screwCount = double(kScrewsPerPanel * panelCount);
    row.unit = QStringLiteral("NR");
    row.quantity = 0.0;
    row.shownQuantity = screwCount;
    row.codeValue = 0;
    row.description.clear();
    row.codeText.clear();
    row.unitPrice = Currency();
    if (theApp.m_pRsPrices.Seek(kScrewPrice) == hresult::S_OK) {
        const CPrezziAccessor& article = theApp.m_accPrices;
        g_Language.GetText(qint32(article.IDDESCRDB), row.description);
        row.codeText = article.CODARTICOLO;
        row.unitPrice = article.PREZZO;
    }
    row.componentCode = row.reference = row.codeText;
    row.totalPrice = ScaleCurrency(screwCount, row.unitPrice);
}

// Panel rows of the component totals by code and skin sheets ("-06-06": outer and inner sheet in
// tenths); the component totals are emptied by the structure bill, not here.
void AddPanelTotalsByCode(COffer& offer, const SkinSheets& skins)
{
    for (const PannelliDim& entry : std::as_const(offer.UnitCasing().m_arrPanels)) {
        if (entry.quantity == -1)
            continue;
        const QString key =
            entry.code
            + QString::asprintf("-%.2d-%.2d", qRound(10.0 * SheetOrDefault(entry.outerSheet, skins.outerMm)),
                                qRound(10.0 * SheetOrDefault(entry.innerSheet, skins.innerMm)));
        const double areaM2 = entry.quantity * entry.width * entry.height / 1'000'000.0;
        auto row = std::find_if(offer.UnitCasing().m_arrComponentTotals.begin(), offer.UnitCasing().m_arrComponentTotals.end(),
                                [&](const ProfiliDim& total) { return total.kind == kPanelTotalKind && total.code == key; });
        if (row != offer.UnitCasing().m_arrComponentTotals.end()) {
            row->pieces += entry.quantity;
            row->total += areaM2;
            continue;
        }
        ProfiliDim total;
        total.total = areaM2;
        total.pieces = entry.quantity;
        total.kind = kPanelTotalKind;
        total.code = key;
        const QString& label = FirstLabel(entry).name;
        total.key = label.isEmpty() ? 0.0 : double(label.back().unicode() - u'A');
        total.price1 = entry.price;
        offer.UnitCasing().m_arrComponentTotals.append(total);
    }
}

// Panel areas by module and code: each place a panel is used counts for the module of its
// label, so that a panel found in several modules adds to each of them.
void FillPanelTotalsByModule(COffer& offer)
{
    QList<ProfiliDim>& totals = offer.UnitCasing().m_arrModulePanelTotals;
    totals.clear();
    for (qsizetype m = 0; m < offer.UnitCasing().m_arrModulePanels.size(); ++m) {
        for (const PannelliDim& entry : std::as_const(offer.UnitCasing().m_arrPanels)) {
            for (const panelFace& place : entry.faces) {
                if (ModuleIndexOfLabel(place.name) != m)
                    continue;
                const double areaM2 = place.count * entry.width * entry.height / 1'000'000.0;
                auto row = std::find_if(totals.begin(), totals.end(), [&](const ProfiliDim& total) {
                    return total.kind == kPanelTotalKind && total.code == entry.code && total.key == double(m);
                });
                if (row != totals.end()) {
                    row->total += areaM2;
                    continue;
                }
                ProfiliDim total;
                total.total = areaM2;
                total.pieces = 1;
                total.kind = kPanelTotalKind;
                total.key = double(m);
                total.code = entry.code;
                totals.append(total);
            }
        }
    }
}

} // namespace

PanelComponentBuilder::PanelComponentBuilder(COffer& offer)
    : m_offer(offer)
    , m_casing(offer.UnitCasing())
{
}

void PanelComponentBuilder::Build()
{
    m_casing.m_arrPanels.clear();

    const SkinSheets skins{m_offer.GetSkinSheetThickness(true), m_offer.GetSkinSheetThickness(false),
                           double(m_offer.GetPanelThickness())};
    // the skin pieces of the unit's panel thickness and outer sheet, else of its thickness alone
    const QString thickness = m_offer.GetPanelThicknessText();
    m_offer.LoadPanelDrawings(
        nullptr, kPanelSkinPieces, true,
        QStringLiteral(" AND CODICE LIKE 'PANN-%1%2*'").arg(thickness).arg(qRound(skins.outerMm * 10.0)));
    if (m_offer.Row().m_arrSheetMetal.isEmpty())
        m_offer.LoadPanelDrawings(nullptr, kPanelSkinPieces, true,
                                  QStringLiteral(" AND CODICE LIKE 'PANN-%1*'").arg(thickness));

    const infoCompStrut& panelTemplate = ComponentSlot(m_casing.m_arrStructureTemplates, kPanelSlot);
    PanelLists panelLists(m_offer);
    for (qsizetype m = 0; m < m_casing.m_arrModulePanels.size(); ++m) {
        infoPannelliSezione& module = m_casing.m_arrModulePanels[m];
        CycleTimes cycles{};
        int panelCount = 0;
        double areaM2 = 0.0;
        for (qsizetype f = 0; f < module.faces.size(); ++f) {
            const infoPareteSezione& face = module.faces[f];
            areaM2 += panelLists.RegisterFacePanels(face, int(m), int(f));
            for (const svilPann& panel : face.panels) {
                if (panel.bEmpty)
                    continue;
                ++panelCount;
                QString workCode = panel.codice;
                if (workCode.isEmpty())
                    workCode = panelTemplate.componentCode;
                if (workCode.isEmpty())
                    workCode = kGenericPanelTime;
                const double sizeMm = std::max(panel.x, panel.y);
                StructureCatalogue(m_casing).AddComponentTime(sizeMm, &cycles, 1.0, workCode, false);
                if (panel.bDoor > 0)
                    StructureCatalogue(m_casing).AddComponentTime(sizeMm, &cycles, 1.0, kDoorTime, false);
                AddSkinWeights(m_offer, panel, skins, module.elements);
            }
        }
        FillPanelRow(ComponentSlot(module.components, kPanelSlot), panelTemplate, areaM2);
        FillScrewRow(ComponentSlot(module.components, kPanelScrewSlot), panelCount);
        AddModuleWorkTimes(module, cycles);
    }

    AddPanelTotalsByCode(m_offer, skins);
    FillPanelTotalsByModule(m_offer);
}

void PanelComponentBuilder::RebuildPanelList(bool rebuild)
{
    if (!rebuild)
        return;
    RebuildDrawingPanelList();
    m_casing.m_arrDrawingPanels.SortDrawingList();
}

void PanelComponentBuilder::RebuildDrawingPanelList()
{
    m_casing.m_arrDrawingPanels.clear();
    PanelLists panelLists(m_offer);
    if (m_offer.Row().m_nUnitKind == 1) {
        // cut from the clear sizes, as the drawing list of any other unit is
        for (const PannelliDim& entry : std::as_const(m_casing.m_arrPanels)) {
            PannelliDim cut = entry;
            panelLists.SetPanelCutSizes(cut);
            m_casing.m_arrDrawingPanels.append(cut);
        }
        return;
    }
    for (qsizetype m = 0; m < m_casing.m_arrModulePanels.size(); ++m) {
        const infoPannelliSezione& module = m_casing.m_arrModulePanels[m];
        const qsizetype faces = std::min<qsizetype>(module.faces.size(), 6);
        for (qsizetype f = 0; f < faces; ++f)
            panelLists.AppendFacePanelsToDrawingList(module.faces[f], int(m), int(f));
    }
}
