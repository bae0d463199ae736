#include "app/AppDatabases.h"
#include "app/CZEFApp.h"
#include "casing/ModuleRecords.h"
#include "casing/ProductionBuild.h"
#include "offer/COffer.h"
#include "offer/CZEFDoc.h"
#include "platform/messages/MessageBox.h"
#include "reports/ReportValueTags.h"
#include "production/CasingModel.h"
#include "sections/base/CBaseSect.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/other/CFiltri.h"
#include "ui/CMainFrame.h"

#include "support/CompletedSections.h"
#include "support/FixedOfferNumber.h"
#include "support/TestDatabases.h"
#include "support/SampleTemplateUnit.h"
#include "support/TestWorkingFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <tuple>

// The sample unit templates opened in the main window as a user opens a template, their sections
// completed in their forms, and their production data built with the casing divided.

namespace {

using namespace SectionType;

// What a unit shows of its casing: its weight and price as priced, its modules and each section's
// panel count.
struct SavedFigures
{
    double weight = 0.0;
    Currency price;
    qsizetype modules = 0;
    QList<double> panelCounts;

    static SavedFigures Of(COffer& offer)
    {
        SavedFigures figures{offer.Figures().m_dUnitWeight, offer.Figures().m_curUnitPrice, offer.UnitCasing().m_arrModulePanels.size(), {}};
        for (int i = 0; i < offer.GetSectionCount(); ++i)
            figures.panelCounts.append(offer.GetSection(i)->GetFormulaVariable(QStringLiteral("NPANNELLI")));
        return figures;
    }
};

class SampleUnitsProduction : public SampleTemplatesWindowTest
{
protected:

    COffer& Offer() const { return *document.GetOffer(); }

    // The template of that reference opened, every section completed, the production data built.
    void OpenAndBuild(const char* reference)
    {
        ASSERT_NO_FATAL_FAILURE(OpenSampleTemplate(Offer(), *frame, reference));
        EXPECT_FALSE(Offer().AreAllSectionsReady()) << "a template's coils and fans wait for the user";
        EXPECT_EQ(CompleteSections(Offer()), QList<int>()) << qPrintable(capture.texts().join(u'\n'));
        ProductionBuild(Offer()).Build(true);
        EXPECT_TRUE(capture.messages().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
    }

    QList<double> SectionLengths() const
    {
        QList<double> lengths;
        for (int i = 0; i < Offer().GetSectionCount(); ++i)
            lengths.append(Offer().GetSection(i)->GetLength());
        return lengths;
    }

};

INSTANTIATE_TEST_SUITE_P(Engines, SampleUnitsProduction, testing::Values(DbEngine::SQLite, DbEngine::PostgreSQL),
                         [](const testing::TestParamInfo<DbEngine>& info) {
                             return TestDatabases::engineName(info.param).toStdString();
                         });

} // namespace

// The smallest sample unit, 8000 m3/h on SAMPLE 09 (1320 x 1010 mm outside, 40 mm profiles,
// 50 mm panels): panel filter, direct-expansion coil, fan, plenum.
//
// Sections: filter 200 mm (its cell option), coil 400 mm, fan 1400 mm (the chosen fan), and the
// plenum at the unit's end, which takes no length. One row without a junction is one module:
// 2000 mm long; 1010 + 50 = 1060 mm high; 1320 - 2 x 40 + 50 = 1290 mm wide (net).
//
// Faces 2 and 4 are L x (H - 2 x 40) = 2000 x 980, faces 5 and 6 2000 x 1290; the end faces are
// the unit's intake and discharge and take no panel. Omegas, 50 mm wide, stand where one section
// meets the next: at 150 (filter 0-200) and 550 (coil 200-600); the fan's 1400 mm clear opening is
// wider than the 955 mm a panel may be when it is taller than 955 mm (980 and 1290 both are), so
// an omega divides it at 600 + 955 = 1555. Clear openings along the module: 150, 350, 955 and
// 2000 - 1605 = 395 mm, on each of the four faces: 3 omegas of 980 mm on each side face, 3 of
// 1290 mm on the top and the bottom.
//
// Panels are the clear openings less the 1.5 mm clearance each way. The coil leaves the panel on
// its inspection side (face 2, 350 x 980) to itself: 15 panels, not 16. The list is sorted by
// clear width (one code, no standard size), equal widths in the order they were met (face 2
// before 5):
//   150 x  980: 2,  150 x 1290: 2,  350 x  980: 1,  350 x 1290: 2,
//   395 x  980: 2,  395 x 1290: 2,  955 x  980: 2,  955 x 1290: 2.
// Panel area: side faces 2 x (148.5 + 348.5 + 953.5 + 393.5) x 978.5 - 348.5 x 978.5
// = 3,267,700.75 mm2; top and bottom 2 x 1844 x 1288.5 = 4,751,988 mm2; 8.01968875 m2.
//
// Structure (sample structure templates: frame profile 1.6 kg/m, omega 1.1 kg/m, corner 0.35 kg,
// panel 18 kg/m2): frame cuts W - 40 = 1250, H - 100 - 40 = 920 and L - 40 = 1960 mm, 4 each;
// M = 4 x (1250 + 920 + 1960) / 1000 = 16.52 m, 26.432 kg; gaskets 2M = 33.04 m; 8 corners;
// omegas O = 6 x 0.98 + 6 x 1.29 = 13.62 m, 14.982 kg; omega gaskets 2 x O = 27.24 m; no omega
// joints without the omega-components flag; base sheet (2000 + 2 x 40 + 100) x (1290 + 2 x 40
// + 100) = 3.2046 m2; panel screws 10 x 15 = 150; no packing. The module's weight is its
// sections' and 16.52 x 1.6 + 8 x 0.35 + 13.62 x 1.1 + 8.01968875 x 18 = 188.5683975 kg.
TEST_P(SampleUnitsProduction, TheSmallestUnitHasTheHandWorkedCasing)
{
    OpenAndBuild("Supply unit: filter, cooling coil, fan (sample)");
    ASSERT_EQ(Offer().Unit().m_nIdModel, 9);
    ASSERT_EQ(SectionLengths(), (QList<double>{200.0, 400.0, 1400.0, 0.0}));

    ASSERT_EQ(Offer().UnitCasing().m_arrModulePanels.size(), 1);
    const infoPannelliSezione& module = Offer().UnitCasing().m_arrModulePanels.first();
    EXPECT_EQ(module.length, 2000.0);
    EXPECT_EQ(module.height, 1060.0);
    EXPECT_EQ(module.width, 1290.0);

    const auto omegas = [&](int face) {
        QList<std::tuple<double, double>> placed;
        for (const infoOmega& omega : module.faces.at(face - 1).omegas)
            placed.append({omega.positionX, omega.length});
        return placed;
    };
    EXPECT_EQ(omegas(2), (QList<std::tuple<double, double>>{{150.0, 980.0}, {550.0, 980.0}, {1555.0, 980.0}}));
    EXPECT_EQ(omegas(5), (QList<std::tuple<double, double>>{{150.0, 1290.0}, {550.0, 1290.0}, {1555.0, 1290.0}}));

    QList<std::tuple<double, double, int>> panels;
    for (const PannelliDim& panel : Offer().UnitCasing().m_arrPanels) {
        panels.append({panel.clearWidth, panel.clearHeight, panel.quantity});
        EXPECT_EQ(panel.width, panel.clearWidth - 1.5);
        EXPECT_EQ(panel.height, panel.clearHeight - 1.5);
    }
    EXPECT_EQ(panels, (QList<std::tuple<double, double, int>>{{150.0, 980.0, 2},
                                                               {150.0, 1290.0, 2},
                                                               {350.0, 980.0, 1},
                                                               {350.0, 1290.0, 2},
                                                               {395.0, 980.0, 2},
                                                               {395.0, 1290.0, 2},
                                                               {955.0, 980.0, 2},
                                                               {955.0, 1290.0, 2}}));

    QList<std::tuple<int, QString, double, int>> profiles;
    for (const ProfiliDim& profile : Offer().UnitCasing().m_arrStructureProfiles)
        profiles.append({profile.kind, profile.code, profile.key, profile.pieces});
    EXPECT_EQ(profiles, (QList<std::tuple<int, QString, double, int>>{{1, QStringLiteral("P140.40"), 1250.0, 4},
                                                                      {1, QStringLiteral("P140.40"), 920.0, 4},
                                                                      {1, QStringLiteral("P140.40"), 1960.0, 4},
                                                                      {3, QStringLiteral("P150.50"), 980.0, 6},
                                                                      {3, QStringLiteral("P150.50"), 1290.0, 6}}));

    const struct
    {
        int slot;
        double quantity;
        double priced;
    } rows[] = {
        {0, 16.52, 26.432},      // frame profiles: m, kg
        {1, 13.62, 14.982},      // omega profiles: m, kg
        {2, 0.0, 8.0},           // corners
        {3, 0.0, 0.0},           // omega joints
        {4, 8.01968875, 8.01968875},  // panels, m2
        {8, 33.04, 33.04},       // frame gaskets, m
        {9, 3.2046, 0.0},        // base sheet, m2
        {11, 0.0, 0.0},          // packing
        {12, 0.0, 150.0},        // panel screws
        {13, 27.24, 27.24},      // omega gaskets, m
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.slot);
        EXPECT_NEAR(module.components.at(row.slot).quantity, row.quantity, 1e-9);
        EXPECT_NEAR(module.components.at(row.slot).shownQuantity, row.priced, 1e-9);
    }
    double sections = 0.0;
    for (int i = 0; i < Offer().GetSectionCount(); ++i)
        sections += std::max(0.0, Offer().GetSection(i)->GetWeight());
    EXPECT_NEAR(module.weight, sections + 188.5683975, 1e-6);
}

// Every sample unit is divided: its modules take the sections from the first to the last, each
// module as long as its sections, and its lists are filled and in order.
TEST_P(SampleUnitsProduction, EverySampleUnitIsDividedIntoModules)
{
    const struct
    {
        const char* reference;
        qsizetype modules;
        bool panels;
    } units[] = {
        {"Supply unit: filter, cooling coil, fan (sample)", 1, true},
        {"Supply unit: mixing box, filters, cooling coil, heater, fan (sample)", 1, true},
        // the return deck, the wheel through both decks, the supply deck
        {"Supply and return unit with rotary heat recovery (sample)", 3, true},
        {"Supply and return unit with plate heat recovery (sample)", 2, true},
        {"Supply unit: filter, heating and cooling water coils, fan (sample)", 1, true},
    };
    for (const auto& unit : units) {
        SCOPED_TRACE(unit.reference);
        OpenAndBuild(unit.reference);
        const QList<infoPannelliSezione>& modules = Offer().UnitCasing().m_arrModulePanels;
        ASSERT_EQ(modules.size(), unit.modules);
        const QList<double> lengths = SectionLengths();
        double unitLength = 0.0;
        for (const infoPannelliSezione& module : modules) {
            double own = 0.0;
            for (int p = module.firstSection; p <= module.lastSection; ++p)
                own += Offer().GetSection(p - 1)->GetTypeCode() == Junction ? 0.0 : lengths.at(p - 1);
            EXPECT_EQ(module.length, own) << module.firstSection << " to " << module.lastSection;
            unitLength += module.length;
            EXPECT_GT(module.components.at(0).quantity, 0.0) << "frame profiles";
        }
        EXPECT_EQ(modules.first().firstSection, 1);
        EXPECT_EQ(modules.last().lastSection, Offer().GetSectionCount());
        EXPECT_FALSE(Offer().UnitCasing().m_arrStructureProfiles.isEmpty());
        EXPECT_EQ(Offer().UnitCasing().m_arrPanels.isEmpty(), !unit.panels);
        for (qsizetype i = 1; i < Offer().UnitCasing().m_arrPanels.size(); ++i) {
            const PannelliDim& a = Offer().UnitCasing().m_arrPanels.at(i - 1);
            const PannelliDim& b = Offer().UnitCasing().m_arrPanels.at(i);
            EXPECT_LE(std::tuple(a.kind, a.code, -a.standardSize, a.clearWidth),
                      std::tuple(b.kind, b.code, -b.standardSize, b.clearWidth)) << i;
            EXPECT_GT(b.quantity, 0);
        }
        // the price reads the modules: the packing volume and the transport are real
        Offer().EditUnit().m_curTransport = Currency(150, 0);
        Offer().PriceLoadedUnit();
        EXPECT_GT(Offer().Figures().m_dPackingVolume, 0.0);
        EXPECT_GT(Offer().Figures().m_curTransportCost, Currency());
    }
}

// NPANNELLI counts the panels of the modules that hold the section. The smallest unit's one module
// has the 15 panels worked out above, so each of its sections counts 15; on every sample unit a
// section counts the panels that the panel list names for its modules ("<module><face>").
TEST_P(SampleUnitsProduction, EachSectionCountsThePanelsOfItsModules)
{
    OpenAndBuild("Supply unit: filter, cooling coil, fan (sample)");
    for (int i = 0; i < Offer().GetSectionCount(); ++i)
        EXPECT_EQ(Offer().GetSection(i)->GetFormulaVariable(QStringLiteral("npannelli")), 15.0) << i;

    const char* const withPanels[] = {
        "Supply unit: mixing box, filters, cooling coil, heater, fan (sample)",
        "Supply and return unit with rotary heat recovery (sample)",
        "Supply and return unit with plate heat recovery (sample)",
    };
    for (const char* reference : withPanels) {
        SCOPED_TRACE(reference);
        OpenAndBuild(reference);
        const QList<infoPannelliSezione>& modules = Offer().UnitCasing().m_arrModulePanels;
        QList<int> listed(modules.size(), 0);
        for (const PannelliDim& entry : Offer().UnitCasing().m_arrPanels) {
            for (const panelFace& face : entry.faces) {
                qsizetype digits = 0;
                while (digits < face.name.size() && face.name.at(digits).isDigit())
                    ++digits;
                listed[face.name.left(digits).toInt() - 1] += face.count;
            }
        }
        for (int i = 0; i < Offer().GetSectionCount(); ++i) {
            CBaseSect* section = Offer().GetSection(i);
            int expected = 0;
            for (qsizetype m = 0; m < modules.size(); ++m)
                expected += modules.at(m).sections.contains(section) ? listed.at(m) : 0;
            if (section->GetTypeCode() != Junction) {
                EXPECT_GT(expected, 0) << "section " << i + 1 << " is in a module with panels";
            }
            EXPECT_EQ(section->GetFormulaVariable(QStringLiteral("NPANNELLI")), double(expected)) << i + 1;
        }
    }
}

// The drain pan of a unit's cooling coil: the build reads the sample's work minutes of the unit's
// drain-pan material (18 galvanised, 22 aluminium, 25 stainless), and a unit of hygienic execution
// adds them to the accessory work time of a section that has any: the coil with door handles
// (6 minutes, the sample's fixed time 8). The unit is 1320 mm wide: one drain pan. Hours are
// rounded to 2 decimals: 6 / 60 = 0.10; (6 + 18) / 60 = 0.40, 28 / 60 = 0.47, 31 / 60 = 0.52.
TEST_P(SampleUnitsProduction, AUnitWithADrainPanTakesItsWorkMinutes)
{
    const struct
    {
        int material;
        double minutes;
        double hygienicHours;
    } cases[] = {{1, 18.0, 0.40}, {2, 22.0, 0.47}, {3, 25.0, 0.52}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.material);
        OpenAndBuild("Supply unit: filter, cooling coil, fan (sample)");
        Offer().EditUnit().m_nDrainPanMaterial = qint16(c.material);
        ProductionBuild(Offer()).Build(true);
        EXPECT_EQ(Offer().UnitCasing().m_arrStructureTimes.at(CasingModel::kDrainPanTimeIndex).time, c.minutes);

        CBaseSect* coil = Offer().GetSection(1);
        ASSERT_TRUE(Offer().NeedsDrainPan(coil));
        Offer().EditUnit().m_nExecution = 1;
        EXPECT_EQ(coil->GetAccessoryWorkHours(), 0.0) << "no accessory, handle or hinge: no accessory work";
        coil->m_casing.door.hasHandles = true;
        Offer().EditUnit().m_nExecution = 0;
        EXPECT_DOUBLE_EQ(coil->GetAccessoryWorkHours(), 0.10);
        Offer().EditUnit().m_nExecution = 1;
        EXPECT_DOUBLE_EQ(coil->GetAccessoryWorkHours(), c.hygienicHours);
    }
}

// The unit weight holds the casing: the smallest unit's structure weighs the 188.5683975 kg worked
// out above (no base corners: the unit stands on feet). The price weighs the unit the same way,
// and on every sample unit the casing items are the structure of its modules.
TEST_P(SampleUnitsProduction, TheUnitWeightHoldsTheCasing)
{
    OpenAndBuild("Supply unit: filter, cooling coil, fan (sample)");
    const auto sectionsWeight = [this] {
        double sections = 0.0;
        for (int i = 0; i < Offer().GetSectionCount(); ++i)
            sections += std::max(0.0, Offer().GetSection(i)->GetWeight());
        return sections;
    };
    const double weight = Offer().ComputeUnitWeight(true);
    const double sections = sectionsWeight();
    EXPECT_GT(sections, 0.0);
    EXPECT_NEAR(Offer().Figures().m_dSectionsWeight, sections, 1e-9);
    EXPECT_NEAR(weight, sections + 188.5683975, 1e-3);
    // the price weighs the pieces that have a price code (the fan's), so the sections weigh more
    // once priced; the casing is the same
    Offer().PriceLoadedUnit();
    EXPECT_NEAR(Offer().Figures().m_dSectionsWeight, sectionsWeight(), 1e-9);
    EXPECT_NEAR(Offer().Figures().m_dUnitWeight, Offer().Figures().m_dSectionsWeight + 188.5683975, 1e-6) << "the price weighs the casing too";

    for (const char* reference : {"Supply unit: mixing box, filters, cooling coil, heater, fan (sample)",
                                  "Supply and return unit with rotary heat recovery (sample)",
                                  "Supply and return unit with plate heat recovery (sample)"}) {
        SCOPED_TRACE(reference);
        OpenAndBuild(reference);
        Offer().ComputeUnitWeight(true);
        double structure = 0.0;
        for (const infoPannelliSezione& module : Offer().UnitCasing().m_arrModulePanels)
            structure += module.structureWeight;
        double casing = 0.0;
        for (int item = 0; item <= 4; ++item)
            casing += Offer().UnitCasing().m_arrCasingWeights.at(item);
        if (Offer().Unit().m_nBaseType != 1)
            casing += Offer().UnitCasing().m_arrCasingWeights.at(5) + Offer().UnitCasing().m_arrCasingWeights.at(6);
        EXPECT_GT(Offer().Figures().m_dSectionsWeight, 0.0);
        EXPECT_GT(casing, 0.0);
        EXPECT_NEAR(casing, structure, 1e-6);
        EXPECT_NEAR(Offer().Figures().m_dUnitWeight, Offer().Figures().m_dSectionsWeight + casing, 1e-6);
    }
}

// A unit saved as an offer opens in a program started anew with the weight, price, modules and
// panel counts it was saved with: the casing it is weighed and priced with is built again from
// what was stored.
TEST_P(SampleUnitsProduction, AStoredUnitOpensWithItsCasingFiguresInAFreshStart)
{
    const char* const references[] = {"Supply unit: filter, cooling coil, fan (sample)",
                                      "Supply and return unit with plate heat recovery (sample)"};
    QList<qint32> offers;
    QList<SavedFigures> saved;
    for (const char* reference : references) {
        SCOPED_TRACE(reference);
        OpenAndBuild(reference);
        Offer().EditSession().m_bTemplateMode = false;
        Offer().EditSession().m_bNewOffer = true;
        Offer().EditSession().m_bNewUnit = true;
        Offer().PriceLoadedUnit();
        ASSERT_TRUE(Offer().HasPrice());
        FixedOfferNumber number(QStringLiteral("11"));
        ASSERT_TRUE(Offer().SaveOffer(number)) << qPrintable(capture.texts().join(u'\n'));
        offers.append(Offer().Header().m_nIdOffer);
        saved.append(SavedFigures::Of(Offer()));
        EXPECT_GT(saved.last().weight, Offer().Figures().m_dSectionsWeight) << "the casing is weighed";
        EXPECT_GT(saved.last().modules, 0);
        EXPECT_GT(saved.last().panelCounts.first(), 0.0);
    }

    CZEFDoc reopened;
    std::unique_ptr<CMainFrame> reopenedFrame;
    ASSERT_NO_FATAL_FAILURE(RestartProgram(frame, reopened, reopenedFrame, capture));
    for (qsizetype i = 0; i < offers.size(); ++i) {
        SCOPED_TRACE(references[i]);
        ASSERT_TRUE(reopenedFrame->OnOpenOfferById(offers.at(i)));
        const SavedFigures opened = SavedFigures::Of(*reopened.GetOffer());
        EXPECT_DOUBLE_EQ(opened.weight, saved.at(i).weight);
        EXPECT_EQ(opened.price, saved.at(i).price);
        EXPECT_EQ(opened.modules, saved.at(i).modules);
        EXPECT_EQ(opened.panelCounts, saved.at(i).panelCounts);
        EXPECT_FALSE(reopened.GetOffer()->HasUnsavedChanges());
    }
    EXPECT_TRUE(capture.messages().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
}

// Every sample unit's modules make up the unit: built one after the other along the lower deck,
// each in its own frame, they are as long as the unit says it is (its length, the report's and
// the unit bar's), and those of a stacked unit's upper deck as long as its return deck in its
// frame; each weighs more than nothing, and together they weigh what the unit does (its sections
// once each and its casing; the unit weight keeps three decimals). Lengths, 40 mm profiles: one module of 2000 and of 3880 mm, of
// 2400 mm; the wheel's 380 and the supply deck's 1960 mm below the return deck's 1700 mm; the
// plate unit's 3080 mm up to its pack and 1780 mm after it. No junction stands between those
// modules yet: each division takes the two profiles of its frames.
TEST_P(SampleUnitsProduction, TheModulesMakeUpTheUnit)
{
    const struct
    {
        const char* reference;
        double length;
        double upperLength;     // the upper deck's modules in their frames
    } units[] = {
        {"Supply unit: filter, cooling coil, fan (sample)", 2000.0 + 80.0, 0.0},
        {"Supply unit: mixing box, filters, cooling coil, heater, fan (sample)", 3880.0 + 80.0, 0.0},
        {"Supply and return unit with rotary heat recovery (sample)", 380.0 + 80.0 + 1960.0 + 80.0, 1700.0 + 80.0},
        {"Supply and return unit with plate heat recovery (sample)", 3080.0 + 80.0 + 1780.0 + 80.0, 0.0},
        {"Supply unit: filter, heating and cooling water coils, fan (sample)", 2400.0 + 80.0, 0.0},
    };
    for (const auto& unit : units) {
        SCOPED_TRACE(unit.reference);
        OpenAndBuild(unit.reference);
        const double unitWeight = Offer().ComputeUnitWeight(true);
        EXPECT_EQ(Offer().Figures().m_dUnitLength, unit.length);
        EXPECT_EQ(Offer().ComputeUnitLength(), unit.length) << "a length computed again keeps the divisions";
        const double frame = 2.0 * Offer().GetProfileSize();
        double length = 0.0;
        double upperLength = 0.0;
        double weight = 0.0;
        QStringList modules;
        for (const infoPannelliSezione& module : Offer().UnitCasing().m_arrModulePanels) {
            modules.append(QStringLiteral("%1..%2 slot %3 upper %4 at %5 len %6 kg %7 structure %8")
                               .arg(module.firstSection)
                               .arg(module.lastSection)
                               .arg(module.slot)
                               .arg(module.upperRow)
                               .arg(module.position)
                               .arg(module.length)
                               .arg(module.weight)
                               .arg(module.structureWeight));
            (module.upperRow ? upperLength : length) += module.length + frame;
            weight += module.weight;
            EXPECT_GT(module.weight, 0.0);
        }
        EXPECT_EQ(length, unit.length) << qPrintable(modules.join(u'\n'));
        EXPECT_EQ(upperLength, unit.upperLength) << qPrintable(modules.join(u'\n'));
        EXPECT_NEAR(weight, unitWeight, 0.001) << qPrintable(modules.join(u'\n'));
    }
}

// The filter banks of the sample units fit the face of their part: the cells of the main rows,
// the rows of second cells above them and the extra row together are no higher than the section
// inside its frame, and no wider than the part. The mixing-box unit's bag filter (595 mm cells,
// 287 mm high extra row, 592 x 287 mm second cells, 1210 mm inside) has room for one main row and
// the extra row only: 882 mm.
TEST_P(SampleUnitsProduction, EveryFilterBankFitsItsPart)
{
    for (const char* reference : {"Supply unit: filter, cooling coil, fan (sample)",
                                  "Supply unit: mixing box, filters, cooling coil, heater, fan (sample)",
                                  "Supply and return unit with rotary heat recovery (sample)"}) {
        SCOPED_TRACE(reference);
        OpenAndBuild(reference);
        for (int i = 0; i < Offer().GetSectionCount(); ++i) {
            auto* filter = dynamic_cast<CFiltri*>(Offer().GetSection(i));
            if (!filter)
                continue;
            SCOPED_TRACE(i + 1);
            EXPECT_GT(filter->m_arrangement.stages[0].cellCount, 0);
            EXPECT_LE(filter->m_arrangement.bankHeightM * 1000.0, filter->GetFrameInnerHeight());
            EXPECT_LE(filter->m_arrangement.bankWidthM * 1000.0, Offer().GetWidthForSection(i));
            if (filter->GetTypeCode() == BagFilter) {
                EXPECT_DOUBLE_EQ(filter->m_arrangement.bankHeightM * 1000.0, 595.0 + 287.0);
                EXPECT_EQ(filter->m_arrangement.stages[1].rows, 0) << "no row of second cells";
            }
        }
    }
}

// The stacked sample unit, 10000/9000 m3/h, return deck above the supply deck (40 mm profiles):
// return deck filter 200, fan 1500 and its plenum; the heat wheel, 380 mm, the split section,
// stands through both decks; supply deck filter 200, heater 300, fan 1460 and its plenum. Each
// deck is a casing of its own and the wheel a third: the return deck 1700 mm long on the upper
// level, the wheel 380 mm as high as the unit (2240 mm), the supply deck 1960 mm; the wheel and
// the supply deck, each in its frame, make the unit's 460 + 2040 = 2500 mm. No junction is placed
// yet (the template was stored before its fans were chosen); the junctions placed later divide it
// alike, each the frame between two modules, and take 40 mm off the wheel and the return fan; the
// junction after the return deck stands in that deck: 340 + 80 + 1960 + 2 x 40 = 2460 mm.
TEST_P(SampleUnitsProduction, EachDeckOfAStackedUnitIsAModule)
{
    OpenAndBuild("Supply and return unit with rotary heat recovery (sample)");
    ASSERT_TRUE(Offer().Unit().m_bVertical);
    ASSERT_EQ(Offer().Unit().m_nSplitIndex, 3);
    ASSERT_EQ(SectionLengths(), (QList<double>{200.0, 1500.0, 0.0, 380.0, 200.0, 300.0, 1460.0, 0.0}));
    ASSERT_EQ(Offer().Unit().m_dUnitHeight, 2240.0);

    const auto modules = [this] {
        QList<std::tuple<int, int, double, double, bool>> shape;
        for (const infoPannelliSezione& module : Offer().UnitCasing().m_arrModulePanels)
            shape.append({module.firstSection, module.lastSection, module.length, module.height, module.upperRow != 0});
        return shape;
    };
    const QList<std::tuple<int, int, double, double, bool>> decks{
        {1, 3, 1700.0, 1120.0, true}, {4, 4, 380.0, 2240.0, false}, {5, 8, 1960.0, 1120.0, false}};
    EXPECT_EQ(modules(), decks);
    EXPECT_GT(Offer().UnitCasing().m_arrModulePanels.first().extraHeight, 0.0) << "the return deck stands on the supply deck";
    EXPECT_EQ(Offer().ComputeUnitLength(), 380.0 + 80.0 + 1960.0 + 80.0) << "the wheel and the supply deck in frames";
    // the wheel's module through both decks is closed by its sides, top and bottom: 380 mm along
    // the unit, 2240 - 2 x 40 mm high on the sides, across the wheel's 1590 mm on top and below
    // (the unit's net width, 1370 mm, and the 220 mm the wheel takes beside it)
    QList<std::pair<double, double>> wheelPanels;
    for (const infoPareteSezione& face : Offer().UnitCasing().m_arrModulePanels.at(1).faces) {
        for (const svilPann& panel : face.panels) {
            if (!panel.bEmpty)
                wheelPanels.append({panel.lucex, panel.lucey});
        }
    }
    EXPECT_EQ(wheelPanels, (QList<std::pair<double, double>>{{380.0, 2160.0}, {380.0, 2160.0}, {380.0, 1590.0},
                                                              {380.0, 1590.0}}));

    // the junctions a priced unit gets, after the return deck and after the wheel, give the same
    // three modules, each junction the frame between two of them
    frame->ArrangeJunctions();
    EXPECT_EQ(Offer().Figures().m_dUnitLength, 2460.0) << "the junctions stand where the divisions were";
    ASSERT_EQ(Offer().GetSectionCount(), 10);
    ASSERT_TRUE(CBaseSect::IsJunction(Offer().GetSection(3)));
    ASSERT_TRUE(CBaseSect::IsJunction(Offer().GetSection(5)));
    ProductionBuild(Offer()).Build(true);
    QList<std::tuple<int, int, bool>> placed;
    for (const infoPannelliSezione& module : Offer().UnitCasing().m_arrModulePanels)
        placed.append({module.firstSection, module.lastSection, module.upperRow != 0});
    EXPECT_EQ(placed, (QList<std::tuple<int, int, bool>>{{1, 3, true}, {5, 5, false}, {7, 10, false}}));
    EXPECT_EQ(Offer().Figures().m_dUnitLength, 2460.0);
    EXPECT_EQ(Offer().ComputeUnitLength(), 2460.0);
}

// The heat wheel's casing is wider than the unit: the report prints the unit's width and, after
// "/", the width at the wheel, as the wheel's data sheet gives it (the width at its place, its
// side value and the panel). In production the wheel's module frame is that wide outside its
// profiles, as every module's frame is the unit's width (its net width and two profiles), and
// it stands out beside the decks by the side offset it is placed with.
TEST_P(SampleUnitsProduction, TheWheelsModuleIsAsWideAsTheReportPrintsTheUnitAtTheWheel)
{
    OpenAndBuild("Supply and return unit with rotary heat recovery (sample)");
    BuildInProduction(Offer());
    const double profiles = 2.0 * Offer().GetProfileSize();
    ReportValueTags tags(Offer());
    const QStringList printed = tags.TagText(0, QStringLiteral("/v14")).split(u'/');
    ASSERT_EQ(printed.size(), 2) << qPrintable(printed.join(u'/'));
    const QList<infoPannelliSezione>& modules = Offer().UnitCasing().m_arrModulePanels;
    ASSERT_EQ(modules.size(), 3);
    const infoPannelliSezione& deck = modules[2];
    const infoPannelliSezione& wheel = modules[1];
    ASSERT_EQ(wheel.sections.value(0)->GetTypeCode(), RotaryRecovery);
    EXPECT_EQ(QString::number(deck.width + profiles), printed[0]) << "a deck's frame is the unit's width";
    EXPECT_EQ(QString::number(wheel.width + profiles), printed[1]) << "the wheel's frame is the width at the wheel";
    EXPECT_GT(wheel.sideOffset, 0.0);
    EXPECT_EQ((wheel.width - deck.width) / 2.0, wheel.sideOffset) << "it stands out beside the decks as it is placed";
    Offer().EditSession().m_bProductionMode = false;
}

// A recuperator's parts in production: the module that holds it keeps them. The heat wheel of the
// stacked sample draws its casing (a rectangle and its block in the side view and in the plan)
// though its frame profiles leave its module's frame flag clear; the plate's dampers, which it
// builds as the parts of a companion that no module keeps, stand in its module's end views with
// their dimension lines, and along the module where the plate does (1520 mm in: the return
// part's filter and fan before it), though the dampers are measured from the module's start. Rebuilding the modules' parts, as the production editor does after an
// edit, gives the same parts again.
TEST_P(SampleUnitsProduction, ARecuperatorsPartsAreInItsModule)
{
    struct Parts
    {
        int casings = 0;        // rectangles of the section in the side view and the plan
        int blocks = 0;         // its block drawings
        int endViews = 0;       // objects of the section in the two end views
        int dimensions = 0;     // dimension lines along the module that belong to no section
        int before = 0;         // objects of the section along the module before its start
        qsizetype objects = 0;

        static Parts Of(const infoPannelliSezione& module, int position, double startMm)
        {
            Parts parts;
            for (const infoOggettiCad& object : module.cadObjects) {
                const bool own = object.sectionPos == position;
                parts.before += own && object.view != 0 && object.view != 2 && object.x1 < startMm;
                parts.casings += own && object.kind == 2 && (object.view == 1 || object.view == 4);
                parts.endViews += own && (object.view == 0 || object.view == 2);
                parts.dimensions += object.sectionPos == -1 && object.kind == 7;
            }
            for (const infoDwg& drawing : module.drawings)
                parts.blocks += drawing.blockName == QStringLiteral("BATTRECUPERO");
            parts.objects = module.cadObjects.size();
            return parts;
        }
    };
    const struct
    {
        const char* reference;
        int type;
        bool dampers;
    } units[] = {
        {"Supply and return unit with rotary heat recovery (sample)", RotaryRecovery, false},
        {"Supply and return unit with plate heat recovery (sample)", PlateRecovery, true},
    };
    for (const auto& unit : units) {
        SCOPED_TRACE(unit.reference);
        OpenAndBuild(unit.reference);
        BuildInProduction(Offer());

        int position = -1;
        for (int i = 0; i < Offer().GetSectionCount(); ++i)
            position = Offer().GetSection(i)->GetTypeCode() == unit.type ? i + 1 : position;
        ASSERT_GT(position, 0);
        const auto holder = std::find_if(
            Offer().UnitCasing().m_arrModulePanels.cbegin(), Offer().UnitCasing().m_arrModulePanels.cend(),
            [position](const infoPannelliSezione& m) { return m.firstSection <= position && position <= m.lastSection; });
        ASSERT_NE(holder, Offer().UnitCasing().m_arrModulePanels.cend());
        const qsizetype index = holder - Offer().UnitCasing().m_arrModulePanels.cbegin();
        double startMm = 0.0;
        for (int p = holder->firstSection; p < position; ++p)
            startMm += Offer().GetSection(p - 1)->GetLength();
        const Parts built = Parts::Of(*holder, position, startMm);
        EXPECT_EQ(built.before, 0) << "its parts stand where it does, " << startMm << " mm into its module";
        EXPECT_GE(built.casings, 2) << "side view and plan";
        EXPECT_GE(built.blocks, 2);
        if (unit.dampers) {
            EXPECT_GT(built.endViews, 0) << "the dampers in the end views";
            EXPECT_GE(built.dimensions, 2) << "the dampers' dimension lines";
        }

        ModuleRecords(Offer()).RebuildParts();
        const Parts rebuilt = Parts::Of(Offer().UnitCasing().m_arrModulePanels.at(index), position, startMm);
        EXPECT_EQ(rebuilt.objects, built.objects);
        EXPECT_EQ(rebuilt.casings, built.casings);
        EXPECT_EQ(rebuilt.blocks, built.blocks);
        EXPECT_EQ(rebuilt.endViews, built.endViews);
        Offer().EditSession().m_bProductionMode = false;
    }
}

// The stacked sample as a user makes it into an offer: a hot-water coil after its heater and a
// mixing chamber before the supply deck's filter, every section complete, the junctions placed and
// the unit priced as the price command does it. Its shipping sections, the return deck (1660 mm),
// the wheel (340 mm) and the supply deck (3060 mm) each in two 40 mm profiles, weigh together
// what the unit does, the casing of each with its sections (each row rounded to the kilogram).
TEST_P(SampleUnitsProduction, TheShippingSectionsOfAStackedUnitWeighWhatTheUnitDoes)
{
    OpenAndBuild("Supply and return unit with rotary heat recovery (sample)");
    frame->OnAddSection(CMainFrame::kOwnAddition | HeatingWaterCoil, 6);
    frame->OnAddSection(CMainFrame::kOwnAddition | MixingChamber, 4);
    ASSERT_EQ(CompleteSections(Offer()), QList<int>()) << qPrintable(capture.texts().join(u'\n'));
    frame->ArrangeJunctions();
    ASSERT_EQ(Offer().Lines().m_arrJunctions.size(), 2);
    Offer().PriceLoadedUnit();
    ASSERT_TRUE(Offer().HasPrice());

    ReportValueTags tags(Offer());
    const auto tag = [&tags](int number) { return tags.TagText(4, QStringLiteral("Ab: /v%1 cd").arg(number)); };
    QStringList lengths;
    double shipped = 0.0;
    int rows = 0;
    for (int row = 0; row < 8 && !tag(210 + row).isEmpty(); ++row, ++rows) {
        QString weight = tag(210 + row);
        ASSERT_TRUE(weight.endsWith(QStringLiteral(" kg"))) << qPrintable(weight);
        weight.chop(3);
        shipped += weight.toDouble();
        EXPECT_GT(weight.toDouble(), 0.0) << row;
        lengths.append(tag(220 + row));
    }
    EXPECT_EQ(lengths, (QStringList{QStringLiteral("1740 mm"), QStringLiteral("420 mm"), QStringLiteral("3140 mm")}));
    EXPECT_GT(Offer().Figures().m_dUnitWeight, Offer().Figures().m_dSectionsWeight) << "the casing is weighed";
    EXPECT_NEAR(shipped, Offer().Figures().m_dUnitWeight, 0.5 * rows);
}
