#include "app/CZEFApp.h"
#include "casing/ModuleFaces.h"
#include "casing/StructureBill.h"
#include "offer/COffer.h"
#include "platform/messages/MessageBox.h"
#include "production/CasingModel.h"
#include "sections/base/CBaseSectGrid.h"
#include "sections/base/SectionTypeCodes.h"

#include "support/SectionRow.h"
#include "support/TestDatabases.h"
#include "support/TestWorkingFolder.h"

#include <gtest/gtest.h>

#include <stdexcept>

// The structure bill of hand-made modules, computed by the program started on the sample
// databases. Figures are worked from the sample rows: the templates "PROFTELAIO" (1.6 kg a metre
// at 3.40 a kg), "PROFOMEGA" (1.1 kg a metre at 3.60), "ANGOLARE" (2.40 each), "GIUNTOOMEGA"
// (1.20 each), "GUARNIZIONE" (0.90 a metre), "LAMBASE" (2.10, base-sheet size 3000 mm),
// "IMBALLO" (4.20 a m²); the work times of "P150.50" (cycle 1: 2 min at 500 mm, 3.5 at 1500;
// cycle 2: 1 and 2), "A50.50" (2 min a corner in cycle 2), "G50.50" (2 min a joint in cycle 2),
// "GUARN" (0.5 min a piece in cycle 3 up to 24 pieces), "IMBALLOMQ" (3 min up to 5 m² in cycle
// 7), the base sheets at 3000 mm "LAMZN" 4, "LAMALL" 5, "LAMINOX" 7, "LAMPREP" 4.5 min a m² in
// cycle 1; the omega components of type 13 "OMEGA50" and "GIUNTO50", of type 33 "OMEGA60" and
// "GIUNTO60". The unit has 50 mm profiles and 100 mm panels unless a test says otherwise, so a
// module's frame code and omega code are both "P150.50".

namespace {

// A section whose height and sheet weights the test sets.
class BillSection : public CBaseSectGrid
{
public:
    using CBaseSectGrid::CBaseSectGrid;

    double GetHeight() override { return height; }

    double height = 0.0;
};

infoEl Sheet(qint32 material, double thickness, double kilograms)
{
    infoEl row;
    row.material = material;
    row.thickness = thickness;
    row.kilograms = kilograms;
    return row;
}

class StructureBillTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ZEF_REQUIRE_DATABASES(folder);
        ASSERT_TRUE(theApp.InitInstance()) << qPrintable(capture.texts().join(u'\n'));
        offer.EditUnit().m_nIdModel = 1;
        offer.LoadMachinePanelLimits();
        ASSERT_EQ(offer.UnitCasing().m_arrStructureTemplates.size(), 14);
        offer.EditUnit().m_nInfill = 0;
    }
    void TearDown() override { theApp.ExitInstance(); }

    void Sections(int count)
    {
        for (int i = 0; i < count; ++i)
            BuildSectionRow<BillSection>(offer, {{SectionType::Plenum}});
    }
    BillSection& SectionAt(int index) { return static_cast<BillSection&>(*offer.GetSection(index)); }

    // a module of that size with the codes the casing computation gives it
    infoPannelliSezione& AddModule(double width, double height, double length)
    {
        infoPannelliSezione module;
        module.width = width;
        module.height = height;
        module.length = length;
        ModuleFaces(offer).SetPanelCodes(&module);
        offer.UnitCasing().m_arrModulePanels.append(module);
        return offer.UnitCasing().m_arrModulePanels.last();
    }
    infoPannelliSezione& Cube() { return AddModule(1000.0, 1000.0, 1000.0); }
    static void AddOmega(infoPannelliSezione& module, int faceNumber, double length, qint32 profileType,
                         bool divisionOnly = false)
    {
        module.faces[faceNumber - 1].AddOmega(0.0, 500.0, length, true, 0, -1, -1, divisionOnly, false, 0,
                                              profileType, 0.0, -1);
    }
    const infoCompStrut& Row(int module, int slot) const
    {
        return offer.UnitCasing().m_arrModulePanels.at(module).components.at(slot);
    }
    // minutes of the module's work cycles 1 to 7
    void ExpectWorkTimes(int module, const QList<double>& expected) const
    {
        const QList<double>& times = offer.UnitCasing().m_arrModulePanels.at(module).values;
        ASSERT_EQ(times.size(), expected.size());
        for (qsizetype cycle = 0; cycle < times.size(); ++cycle)
            EXPECT_NEAR(times[cycle], expected[cycle], 1e-9) << "module " << module << ", cycle " << cycle + 1;
    }
    // the structure profile list as kind, code, second code, length and pieces
    QStringList Profiles() const
    {
        QStringList rows;
        for (const ProfiliDim& row : offer.UnitCasing().m_arrStructureProfiles)
            rows.append(QStringLiteral("%1 %2/%3 %4 x%5")
                            .arg(row.kind)
                            .arg(row.code, row.secondCode)
                            .arg(row.key, 0, 'g', 6)
                            .arg(row.pieces));
        return rows;
    }
    // the component totals as kind, code and value
    QStringList Totals() const
    {
        QStringList rows;
        for (const ProfiliDim& row : offer.UnitCasing().m_arrComponentTotals)
            rows.append(QStringLiteral("%1 %2 %3").arg(row.kind).arg(row.code).arg(row.total, 0, 'g', 6));
        return rows;
    }

    platform::MessageCapture capture;
    TestWorkingFolder folder{DbEngine::SQLite};
    COffer offer;
};

void ExpectZeroRow(const infoCompStrut& row)
{
    EXPECT_TRUE(row.codeText.isEmpty());
    EXPECT_TRUE(row.componentCode.isEmpty());
    EXPECT_TRUE(row.description.isEmpty());
    EXPECT_TRUE(row.unit.isEmpty());
    EXPECT_EQ(row.quantity, 0.0);
    EXPECT_EQ(row.shownQuantity, 0.0);
    EXPECT_EQ(row.unitPrice, Currency());
    EXPECT_EQ(row.totalPrice, Currency());
}

} // namespace

TEST_F(StructureBillTest, AUnitWithoutSectionsEmptiesTheListsAndLeavesTheModules)
{
    infoPannelliSezione& module = Cube();
    module.components[0].description = QStringLiteral("kept");
    module.values = QList<double>(7, 1.0);
    offer.UnitCasing().m_arrStructureProfiles.append(ProfiliDim());
    offer.UnitCasing().m_arrComponentTotals.append(ProfiliDim());

    StructureBill(offer).Build();

    EXPECT_TRUE(offer.UnitCasing().m_arrStructureProfiles.isEmpty());
    EXPECT_TRUE(offer.UnitCasing().m_arrComponentTotals.isEmpty());
    EXPECT_EQ(Row(0, 0).description, u"kept");
    EXPECT_EQ(offer.UnitCasing().m_arrModulePanels[0].values, QList<double>(7, 1.0));
}

// Cuts 960, 860 and 960 mm, four profiles each: M = 11.12 m, 17.792 kg at 3.40 = 60.49; the
// gaskets 22.24 m at 0.90 = 20.01; eight corners at 2.40 = 19.20.
TEST_F(StructureBillTest, AModuleFrameGivesItsCutsProfilesCornersAndGaskets)
{
    Sections(1);
    Cube();
    StructureBill(offer).Build();

    EXPECT_EQ(Profiles(), (QStringList{"1 P150.50/ 960 x8", "1 P150.50/ 860 x4"}));

    const infoCompStrut& frame = Row(0, 0);
    EXPECT_EQ(frame.description, u"Frame profiles");
    EXPECT_EQ(frame.unit, u"KG");
    EXPECT_NEAR(frame.quantity, 11.12, 1e-9);
    EXPECT_NEAR(frame.shownQuantity, 17.792, 1e-9);
    EXPECT_EQ(frame.codeText, u"PROFTELAIO");
    EXPECT_EQ(frame.componentCode, u"PROFILO");
    EXPECT_EQ(frame.reference, u"STR-00");
    EXPECT_EQ(frame.codeValue, offer.UnitCasing().m_arrStructureTemplates[0].codeValue);
    EXPECT_EQ(frame.unitPrice, Currency(3, 4000));
    EXPECT_EQ(frame.totalPrice, Currency(60, 4900));

    const infoCompStrut& gaskets = Row(0, 8);
    EXPECT_EQ(gaskets.description, u"Gaskets");
    EXPECT_EQ(gaskets.unit, u"MT");
    EXPECT_NEAR(gaskets.quantity, 22.24, 1e-9);
    EXPECT_NEAR(gaskets.shownQuantity, 22.24, 1e-9);
    EXPECT_EQ(gaskets.codeText, u"GUARNIZIONE");
    EXPECT_EQ(gaskets.totalPrice, Currency(20, 100));

    const infoCompStrut& corners = Row(0, 2);
    EXPECT_EQ(corners.description, u"Frame corners");
    EXPECT_EQ(corners.unit, u"NR");
    EXPECT_EQ(corners.quantity, 0.0);
    EXPECT_EQ(corners.shownQuantity, 8.0);
    EXPECT_EQ(corners.codeText, u"ANGOLARE");
    EXPECT_EQ(corners.totalPrice, Currency(19, 2000));

    for (int slot : {9, 10, 11}) {
        SCOPED_TRACE(slot);
        ExpectZeroRow(Row(0, slot));
    }
    // no omega: the joints are counted, none priced
    EXPECT_EQ(Row(0, 3).shownQuantity, 0.0);
    EXPECT_EQ(Row(0, 3).unitPrice, Currency());
    EXPECT_EQ(Row(0, 1).totalPrice, Currency());
    EXPECT_EQ(Row(0, 13).unitPrice, Currency());
    EXPECT_EQ(Totals(), (QStringList{"1 P150.50 11120", "6 GUARN 22.24", "4 A50.50 8", "7 G50.50 0"}));
}

TEST_F(StructureBillTest, FrameCutsLessThanTwoTenthsApartShareARow)
{
    const struct
    {
        const char* what;
        double secondWidth;
        QStringList profiles;
    } cases[] = {
        {"0.1 mm apart", 1000.1, {"1 P150.50/ 960 x16", "1 P150.50/ 860 x8"}},
        {"0.2 mm apart", 1000.2, {"1 P150.50/ 960 x12", "1 P150.50/ 860 x8", "1 P150.50/ 960.2 x4"}},
    };
    Sections(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        offer.UnitCasing().m_arrModulePanels.clear();
        Cube();
        AddModule(c.secondWidth, 1000.0, 1000.0);
        StructureBill(offer).Build();
        EXPECT_EQ(Profiles(), c.profiles);
    }
}

// W' = 2P + width - panel; area = W' x length + 2 (W' + length) x height.
TEST_F(StructureBillTest, PackingWrapsTheModuleWhenTheUnitIsPacked)
{
    const struct
    {
        const char* what;
        qint32 packing;
        double width, height;
        double profile, panelCode;  // the module's own
        double areaM2;
        Currency total;
    } cases[] = {
        {"a 1000 mm cube: W' 1000, 1 + 4 m2", 1, 1000, 1000, -1, -1, 5.0, Currency(21, 0)},
        {"40 mm profiles and 50 mm panels of its own: W' 1230, 1.23 + 3.568 m2", 1, 1200, 800, 40, 1, 4.798,
         Currency(20, 1500)},
    };
    Sections(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        offer.EditUnit().m_nPacking = c.packing;
        offer.UnitCasing().m_arrModulePanels.clear();
        infoPannelliSezione& module = AddModule(c.width, c.height, 1000.0);
        module.profileSize = c.profile;
        module.panelThicknessCode = c.panelCode;
        StructureBill(offer).Build();
        const infoCompStrut& packing = Row(0, 11);
        EXPECT_EQ(packing.description, u"Packing");
        EXPECT_EQ(packing.unit, u"MQ");
        EXPECT_EQ(packing.codeText, u"IMBALLO");
        EXPECT_NEAR(packing.quantity, c.areaM2, 1e-9);
        EXPECT_NEAR(packing.shownQuantity, c.areaM2, 1e-9);
        EXPECT_EQ(packing.unitPrice, Currency(4, 2000));
        EXPECT_EQ(packing.totalPrice, c.total);
        EXPECT_DOUBLE_EQ(offer.UnitCasing().m_arrModulePanels[0].values[6], 3.0) << "IMBALLOMQ";
    }

    offer.EditUnit().m_nPacking = 0;
    StructureBill(offer).Build();
    ExpectZeroRow(Row(0, 11));
    EXPECT_EQ(offer.UnitCasing().m_arrModulePanels[0].values[6], 0.0);
}

// The frame of a 1000 mm cube takes 4 x (2.69 + 2.54 + 2.69) min in cycle 1 and 4 x (1.46 + 1.36 +
// 1.46) in cycle 2 (960, 860 and 960 mm on "P150.50"), its corners 16 min in cycle 2, its gaskets
// 12 in cycle 3; the galvanised base sheet of 1.44 m2 5.76 min in cycle 1, the packing 3 in
// cycle 7. The work times the module held before are replaced.
TEST_F(StructureBillTest, TheModuleWorkTimesAreThoseOfItsStructure)
{
    Sections(1);
    Cube().values = QList<double>(7, 100.0);
    offer.EditUnit().m_nInfill = 1;
    offer.EditUnit().m_nPacking = 1;
    StructureBill(offer).Build();
    ExpectWorkTimes(0, {31.68 + 5.76, 17.12 + 16.0, 12.0, 0.0, 0.0, 0.0, 3.0});
}

// A 1000 mm cube with 50 mm profiles lies on a sheet 1200 mm wide and 1100 mm long plus 50 mm past
// each end of the unit: 1.44 m2 alone. The sheet's work time at the base-sheet size of 3000 mm by
// its material, per m2.
TEST_F(StructureBillTest, TheBaseSheetMaterialChoosesItsWorkTime)
{
    const struct
    {
        const char* what;
        qint16 material;
        qint16 unitMaterial;
        double minutesPerM2;    // -1: no base sheet
    } cases[] = {
        {"none", 0, 1, -1},
        {"none either", 20, 1, -1},
        {"galvanised", 1, 1, 4.0},
        {"aluminium", 2, 1, 5.0},
        {"stainless", 3, 1, 7.0},
        {"plastic-coated", 4, 1, 4.5},
        {"any further material", 5, 1, 4.5},
        {"the unit's own, stainless", -1, 3, 7.0},
        {"the unit's own, aluminium", -1, 2, 5.0},
    };
    Sections(1);
    const double frameMinutes = 31.68;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        offer.EditUnit().m_nInfill = c.material;
        offer.EditUnit().m_nScrews = c.unitMaterial;
        offer.UnitCasing().m_arrModulePanels.clear();
        Cube();
        StructureBill(offer).Build();
        const infoCompStrut& sheet = Row(0, 9);
        if (c.minutesPerM2 < 0.0) {
            ExpectZeroRow(sheet);
            EXPECT_NEAR(offer.UnitCasing().m_arrModulePanels[0].values[0], frameMinutes, 1e-9) << "no sheet time";
            continue;
        }
        EXPECT_EQ(sheet.description, u"Base sheet");
        EXPECT_EQ(sheet.unit, u"KG");
        EXPECT_EQ(sheet.codeText, u"LAMBASE");
        EXPECT_NEAR(sheet.quantity, 1.44, 1e-9);
        EXPECT_EQ(sheet.shownQuantity, 0.0);
        EXPECT_EQ(sheet.unitPrice, Currency(2, 1000));
        EXPECT_EQ(sheet.totalPrice, Currency());
        EXPECT_NEAR(offer.UnitCasing().m_arrModulePanels[0].values[0], frameMinutes + 1.44 * c.minutesPerM2, 1e-9);
    }
}

// Four 1000 mm cubes side by side, the second a companion of slot 1: the ends reach 50 mm past the
// first and the last; the companion stands on its neighbour's sheet.
TEST_F(StructureBillTest, TheBaseSheetOfAUnitInOneRow)
{
    Sections(1);
    offer.EditUnit().m_nInfill = 1;
    for (int m = 0; m < 4; ++m)
        Cube();
    offer.UnitCasing().m_arrModulePanels[1].slot = 1;
    StructureBill(offer).Build();
    const double expected[] = {1.38, 0.0, 1.32, 1.38};
    for (int m = 0; m < 4; ++m) {
        SCOPED_TRACE(m);
        EXPECT_NEAR(Row(m, 9).quantity, expected[m], 1e-9);
        EXPECT_EQ(Row(m, 9).unitPrice, expected[m] == 0.0 ? Currency() : Currency(2, 1000));
        EXPECT_EQ(Row(m, 9).totalPrice, Currency());
    }
}

// A vertical unit 3100 mm long, modules 1000 mm wide on a 1200 mm sheet. The modules of the upper
// row and the split start lie on sheets of their own length (the split start 50 mm longer when the
// section at the split is up to 2400 mm tall, or when it is of slot 1); a lower module's sheet
// covers the unit length that those sheets and the later modules leave.
TEST_F(StructureBillTest, TheBaseSheetOfAVerticalUnit)
{
    enum Place { Lower, Upper, SplitStart, UpperSplitStartOfSlot1 };
    struct Module
    {
        Place place;
        double length;
    };
    const struct
    {
        const char* what;
        double splitHeight;
        double unitLength;
        QList<Module> modules;
        QList<double> areasM2;
    } cases[] = {
        {"low split: lower 950 x 1200, upper 1100, split start 1100 + 100", 2000, 3100,
         {{Lower, 2000}, {Upper, 1000}, {SplitStart, 1000}}, {1.14, 1.32, 1.44}},
        {"tall split: the split start has none", 2500, 3100,
         {{Lower, 2000}, {Upper, 1000}, {SplitStart, 1000}}, {1.14, 1.32, 0.0}},
        {"tall split: a split start of slot 1 in the upper row has its 50 mm", 2500, 3100,
         {{Lower, 2000}, {Upper, 1000}, {UpperSplitStartOfSlot1, 1000}}, {1.14, 1.32, 1.44}},
        {"the upper row first: the lower module covers 2000 mm of the unit", 2000, 3100,
         {{Upper, 1000}, {Lower, 2000}}, {1.38, 2.46}},
        {"nothing left of the unit for the lower module", 2000, 1000,
         {{Lower, 2000}, {Upper, 1000}}, {0.0, 1.38}},
    };
    Sections(2);
    offer.EditUnit().m_bVertical = true;
    offer.EditUnit().m_nSplitIndex = 1;
    offer.EditUnit().m_nInfill = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SectionAt(1).height = c.splitHeight;
        offer.EditFigures().m_dUnitLength = c.unitLength;
        offer.UnitCasing().m_arrModulePanels.clear();
        for (const Module& m : c.modules) {
            infoPannelliSezione& module = AddModule(1000.0, 1000.0, m.length);
            module.upperRow = m.place == Upper || m.place == UpperSplitStartOfSlot1;
            module.splitStart = m.place == SplitStart || m.place == UpperSplitStartOfSlot1;
            module.slot = m.place == UpperSplitStartOfSlot1 ? 1 : 0;
        }
        StructureBill(offer).Build();
        for (int m = 0; m < c.areasM2.size(); ++m)
            EXPECT_NEAR(Row(m, 9).quantity, c.areasM2[m], 1e-9) << "module " << m;
    }
}

// Without the omega components every omega takes the module's codes and its whole length; the
// totals of a code gather every omega type. Module 0 holds 900 + 900 mm of type 3 and a
// division-only 700 mm profile of type 43 (a division-only one of profile type 0 is no profile):
// 2.5 m, 2.75 kg at 3.60 = 9.90; 5 m of gaskets at 0.90 = 4.50. Module 1 holds 900 mm.
TEST_F(StructureBillTest, OmegasWithoutTheirComponents)
{
    Sections(1);
    AddOmega(Cube(), 2, 900.0, 0);
    AddOmega(offer.UnitCasing().m_arrModulePanels[0], 4, 900.0, 0);
    AddOmega(offer.UnitCasing().m_arrModulePanels[0], 4, 500.0, 0, true);
    AddOmega(offer.UnitCasing().m_arrModulePanels[0], 5, 700.0, 4, true);
    AddOmega(Cube(), 5, 900.0, 0);
    StructureBill(offer).Build();

    EXPECT_EQ(Profiles(), (QStringList{"1 P150.50/ 960 x16", "1 P150.50/ 860 x8", "3 P150.50/G50.50 900 x3",
                                       "43 P150.50/G50.50 700 x1"}));
    const ProfiliDim& shared = offer.UnitCasing().m_arrStructureProfiles[2];
    ASSERT_EQ(shared.modules.size(), 2);
    EXPECT_EQ(shared.modules[0].module, 0);
    EXPECT_EQ(shared.modules[0].pieces, 2);
    EXPECT_EQ(shared.modules[1].module, 1);
    EXPECT_EQ(shared.modules[1].pieces, 1);

    const infoCompStrut& omegas = Row(0, 1);
    EXPECT_EQ(omegas.description, u"Omega profiles");
    EXPECT_EQ(omegas.unit, u"KG");
    EXPECT_EQ(omegas.codeText, u"PROFOMEGA");
    EXPECT_NEAR(omegas.quantity, 2.5, 1e-9);
    EXPECT_NEAR(omegas.shownQuantity, 2.75, 1e-9);
    EXPECT_EQ(omegas.totalPrice, Currency(9, 9000));
    const infoCompStrut& gaskets = Row(0, 13);
    EXPECT_EQ(gaskets.description, u"Gaskets");
    EXPECT_EQ(gaskets.codeText, u"GUARNIZIONE");
    EXPECT_NEAR(gaskets.quantity, 5.0, 1e-9);
    EXPECT_EQ(gaskets.totalPrice, Currency(4, 5000));
    const infoCompStrut& joints = Row(0, 3);
    EXPECT_EQ(joints.description, u"Omega joints");
    EXPECT_EQ(joints.unit, u"NR");
    EXPECT_EQ(joints.shownQuantity, 0.0) << "joints only with the omega components";
    EXPECT_EQ(joints.unitPrice, Currency(1, 2000));
    EXPECT_EQ(joints.totalPrice, Currency());
    EXPECT_EQ(Row(1, 1).totalPrice, Currency(3, 5600)) << "0.99 kg";

    // module 1's work times are its own: its frame, and its 900 mm omega on "P150.50" (2.6 min in
    // cycle 1, 1.4 in cycle 2) with two gasket pieces (1 min in cycle 3)
    ExpectWorkTimes(1, {31.68 + 2.6, 33.12 + 1.4, 12.0 + 1.0, 0.0, 0.0, 0.0, 0.0});

    // gaskets: 2 x 11.12 m of each frame, 2 x 2.5 and 2 x 0.9 m of omegas; the joints of the
    // first module with the joint code
    EXPECT_EQ(Totals(), (QStringList{"1 P150.50 22240", "6 GUARN 51.28", "4 A50.50 16", "3 P150.50 3400",
                                     "7 G50.50 6"}));
}

// With the omega components an omega is 40 mm shorter and the catalogue names the components of
// types other than 3 and 23; each omega counts two joints. Omegas of 960 (type 13), 960 (type 3),
// 500 (type 23) and 800 mm (type 33): 3.22 m, 3.542 kg at 3.60 = 12.75; 8 joints at 1.20 = 9.60.
// Work times added: "P150.50" at the four lengths 9.83 min in cycle 1 and 5.22 in cycle 2, the
// gaskets 8 x 0.5 in cycle 3, the joints 4 x 2 in cycle 2.
TEST_F(StructureBillTest, OmegasWithTheirComponents)
{
    Sections(1);
    offer.UnitCasing().m_bOmegaComponents = true;
    infoPannelliSezione& module = Cube();
    AddOmega(module, 2, 1000.0, 1);
    AddOmega(module, 4, 1000.0, 0);
    AddOmega(module, 5, 540.0, 2);
    AddOmega(module, 6, 840.0, 3);
    StructureBill(offer).Build();

    EXPECT_EQ(Profiles(), (QStringList{"1 P150.50/ 960 x8", "1 P150.50/ 860 x4", "3 P150.50/G50.50 960 x1",
                                       "13 OMEGA50/GIUNTO50 960 x1", "23 P150.50/G50.50 500 x1",
                                       "33 OMEGA60/GIUNTO60 800 x1"}));
    EXPECT_NEAR(Row(0, 1).quantity, 3.22, 1e-9);
    EXPECT_EQ(Row(0, 1).totalPrice, Currency(12, 7500));
    const infoCompStrut& joints = Row(0, 3);
    EXPECT_EQ(joints.quantity, 0.0);
    EXPECT_EQ(joints.shownQuantity, 8.0);
    EXPECT_EQ(joints.codeText, u"GIUNTOOMEGA");
    EXPECT_EQ(joints.totalPrice, Currency(9, 6000));

    ExpectWorkTimes(0, {31.68 + 9.83, 33.12 + 5.22 + 8.0, 12.0 + 4.0, 0.0, 0.0, 0.0, 0.0});
    EXPECT_EQ(Totals(), (QStringList{"1 P150.50 11120", "6 GUARN 28.68", "4 A50.50 8", "13 OMEGA50 960",
                                     "3 P150.50 1460", "33 OMEGA60 800", "7 G50.50 8"}));
}

// Types 3 and 23 never ask the catalogue: without its table they still run without a message.
// Another type asks once in a bill, however many omegas it has, and a catalogue that cannot be
// read leaves the module's codes.
TEST_F(StructureBillTest, OnlyOmegaTypesWithComponentsAskTheCatalogueOnce)
{
    ASSERT_TRUE(theApp.m_dbPrezzi.ExecuteSQL(QStringLiteral("DROP TABLE \"COMPONENTI STRUTTURA\"")));
    Sections(1);
    offer.UnitCasing().m_bOmegaComponents = true;
    AddOmega(Cube(), 2, 1000.0, 0);
    AddOmega(offer.UnitCasing().m_arrModulePanels[0], 4, 1000.0, 2);
    capture.clear();
    StructureBill(offer).Build();
    EXPECT_TRUE(capture.texts().isEmpty()) << qPrintable(capture.texts().join(u'\n'));

    AddOmega(offer.UnitCasing().m_arrModulePanels[0], 5, 1000.0, 1);
    AddOmega(Cube(), 5, 1000.0, 1);
    StructureBill(offer).Build();
    EXPECT_EQ(capture.texts().size(), 1) << qPrintable(capture.texts().join(u'\n'));
    EXPECT_TRUE(Profiles().contains(QStringLiteral("13 P150.50/G50.50 960 x2")));
}

// The sections' sheet weights of equal material and thickness come to one component row.
TEST_F(StructureBillTest, TheSectionsSheetWeightsBecomeComponentRows)
{
    Sections(2);
    SectionAt(0).m_casing.elements = {Sheet(1, 1.5, 10.0), Sheet(2, 2.0, 3.0)};
    SectionAt(1).m_casing.elements = {Sheet(1, 1.5, 5.25)};
    infoPannelliSezione& module = Cube();
    module.sections = {&SectionAt(0), &SectionAt(1)};
    StructureBill(offer).Build();

    const QList<infoCompStrut>& rows = offer.UnitCasing().m_arrModulePanels[0].components;
    ASSERT_EQ(rows.size(), 21);
    EXPECT_EQ(rows[14].description, u"Sheet metal ZN  15/10");
    EXPECT_DOUBLE_EQ(rows[14].quantity, 15.25);
    EXPECT_EQ(rows[20].description, u"Sheet metal AL  20/10");
    EXPECT_DOUBLE_EQ(rows[20].quantity, 3.0);
}

// A module without its omega-gasket row or templates that stop before the packing are index
// errors, as the panel components' missing rows are.
TEST_F(StructureBillTest, MissingRowsAreIndexErrors)
{
    Sections(1);
    Cube().components.resize(13);
    EXPECT_THROW(StructureBill(offer).Build(), std::out_of_range);

    offer.UnitCasing().m_arrModulePanels.clear();
    Cube();
    offer.UnitCasing().m_arrStructureTemplates.resize(11);
    offer.EditUnit().m_nPacking = 1;
    EXPECT_THROW(StructureBill(offer).Build(), std::out_of_range);
}
