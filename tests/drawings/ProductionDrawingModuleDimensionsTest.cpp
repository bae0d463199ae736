#include "drawings/DrawingFixture.h"
#include "drawings/DrawnDimensions.h"
#include "production/CasingModel.h"
#include "sections/base/SectionTypeCodes.h"
#include "support/SectionRow.h"

namespace {

using namespace SectionType;

constexpr int kTop = 4;

// The dimensions of one module in the fixture's unit (net width 1300, 100 mm panels, 50 mm
// profiles, a base frame of 150 mm, the connections below the plan): the modules are 1100 high and
// 1300 wide, the dimension rows 120 apart.
class ModuleDimensions : public DrawingFixture
{
protected:
    ModuleDimensions() { unit.EditUnit().m_nBaseType = 2; }

    void SetModules(std::initializer_list<double> lengths)
    {
        unit.UnitCasing().m_arrModulePanels.clear();
        for (const double length : lengths)
            unit.UnitCasing().m_arrModulePanels.append(Module(length, 1100, 1300));
    }

    // The module's dimensions as case `index`, its left edge at x and its frame of that height on
    // the drawing's base line.
    void DrawCase(int index, qsizetype module, double x, double height, int face, bool dimensionOption = false)
    {
        place = PlaceOfCase(index);
        first = Count();
        drawing.m_nViewYOffset = place.yv;
        const infoPannelliSezione& m = unit.UnitCasing().m_arrModulePanels.at(module);
        drawing.AddModuleDimensions(x + place.dx + m.length, height, x + place.dx, m, 0.0, face, 0, 0, dimensionOption);
    }
    std::vector<Span> Horizontal() const { return HorizontalSpans(cad, first, place); }
    std::vector<Span> Vertical() const { return VerticalSpans(cad, first, place); }
    double Outermost() const { return drawing.m_dDimensionChains.back(); }

    CasePlace place{};
    int first = 0;
};

const QString kQuote = QStringLiteral("quote");

// Face 4 seen in the top view: its horizontal omegas 3000 long are joints of its panels, measured
// from the face's bottom edge (the frame's 50 mm profile) at the omegas' middle.
TEST_F(ModuleDimensions, ThePanelJointsOfTheTopAreAChainAcrossTheModule)
{
    SetModules({3000});
    CSortingArray& omegas = unit.UnitCasing().m_arrModulePanels.first().faces[kTop].omegas;
    infoOmega excluded = Omega(0, 900, 3000, true);
    excluded.excluded = 1;
    for (const infoOmega& omega : {Omega(0, 600, 3000, true), Omega(0, 600, 3000, true), Omega(0, 650, 3000, true),
                                   excluded, Omega(1000, 0, 1000), DivisionOnly(Omega(0, 1000, 3000, true)),
                                   Omega(0, 1200, 3000, true)})
        omegas.append(omega);
    DrawCase(0, 0, 0, 1300, kTop);
    // the second omega at the joint before and the third 50 above it make no dimension
    const std::vector<Span> joints{{50, 650, 1500, 1}, {700, 1250, 1500, 1}};
    EXPECT_EQ(Vertical(), joints);
    // the connections below the plan: the length three rows below it
    EXPECT_EQ(Horizontal(), std::vector<Span>({{0, 3100, -360, 3, kQuote}}));
    EXPECT_EQ(Outermost(), -460.0);
    ShowModuleOutline(cad, place, 0, 0, 3000, 1300);
    SavePicture(QStringLiteral("module-dimensions-panel-joints"));
}

// A lower module in the side view lies below the base frame by two rows, and rises a row for
// each row of panel dimensions it need not leave free. The outermost chain lies 100 below it.
TEST_F(ModuleDimensions, TheLengthOfALowerModuleLiesBelowThePanelDimensions)
{
    struct Case
    {
        const char* what;
        bool panelDimensionsShown;
        double level;
    };
    const Case cases[] = {
        {"the panel dimensions shown", true, -390},
        {"the panel dimensions hidden", false, -270},
    };
    SetModules({2000, 1500});
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cad.Layer(QStringLiteral("QUOTEPANNELLI"))->SetVisible(c.panelDimensionsShown);
        DrawCase(index++, 0, 0, 1000, 1);
        EXPECT_EQ(Horizontal(), std::vector<Span>({{0, 2100, c.level, 3, kQuote}}));
        EXPECT_EQ(Outermost(), c.level - 100);
        ShowModuleOutline(cad, place, 0, 0, 2000, 1000);
    }
    cad.Layer(QStringLiteral("QUOTEPANNELLI"))->SetVisible(true);
    DrawCase(2, 0, 0, 1000, 1, true);
    // two profiles and two rows above the frame
    EXPECT_EQ(Horizontal(), std::vector<Span>({{0, 2100, 1340, 4, kQuote}, {0, 2100, -390, 3, kQuote}}))
        << "with the length above the view";
    ShowModuleOutline(cad, place, 0, 0, 2000, 1000);
    SavePicture(QStringLiteral("module-dimensions-lower-module"));

    CadDrawing bare;
    bare.AddLayer(QStringLiteral("quote"));
    drawing.TakeDrawing(&bare, 7);
    drawing.AddModuleDimensions(2000, 1000, 0, unit.UnitCasing().m_arrModulePanels.first(), 0, 1, 0, 0, false);
    EXPECT_EQ(HorizontalSpans(bare, 0, {}), std::vector<Span>({{0, 2100, -150, 3, kQuote}}))
        << "a drawing without panel dimensions";
}

// An upper module's chain stands above its frame: its base 2 profiles and a row above the frame
// (1000 + 100 + 120), the length a row higher.
TEST_F(ModuleDimensions, AnUpperModuleHasNoLengthInTheEndViews)
{
    struct Case
    {
        const char* what;
        int face;
        std::vector<Span> spans;
    };
    const Case cases[] = {
        {"view 0", 0, {}},
        {"view 2", 2, {}},
        {"view 1", 1, {{0, 2100, 1340, 4, kQuote}}},
    };
    SetModules({2000});
    unit.UnitCasing().m_arrModulePanels.first().upperRow = 1;
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawCase(index++, 0, 0, 1000, c.face);
        EXPECT_EQ(Horizontal(), c.spans);
        EXPECT_EQ(Outermost(), 1120.0);
        ShowModuleOutline(cad, place, 0, 0, 2000, 1000);
    }
    SavePicture(QStringLiteral("module-dimensions-upper-module"));
}

// Beside the module length of a unit of one module the dampers' protrusions: before the first
// bottom section and after the last bottom section the casing laid out (the last one was not).
TEST(ModuleDimensionsOfOneModule, AUnitOfOneModuleShowsItsDampersProtrusionsInTheSideView)
{
    COffer offer;
    offer.EditUnit().m_nBaseType = 2;
    BuildSectionRow<FakeSection>(offer, {{PanelFilter}, {Fan}, {Silencer}});
    offer.GetSection(0)->m_casing.damper.inletExtensionMm = 150;
    CBaseSect* fan = offer.GetSection(1);
    fan->m_casing.sideBoundsMm[3] = 1300;
    fan->m_casing.damper.outletExtensionMm = 200;
    offer.GetSection(2)->m_casing.damper.outletExtensionMm = 999;
    offer.UnitCasing().m_arrModulePanels.append(Module(2000, 1100, 1300));

    CadDrawing cad;
    for (const char* name : {"int", "quote", "QUOTEPANNELLI"})
        cad.AddLayer(QLatin1String(name));
    double documentTextHeight = 0.0;
    ProductionDrawing drawing(offer, documentTextHeight);
    drawing.TakeDrawing(&cad, 1);
    drawing.AddModuleDimensions(2000, 1000, 0, offer.UnitCasing().m_arrModulePanels.first(), 0, 1, 0, 0, false);
    const std::vector<Span> spans{
        {0, 2100, -390, 3, kQuote}, {-150, 0, -390, 3, kQuote}, {2100, 2300, -390, 3, kQuote}};
    EXPECT_EQ(HorizontalSpans(cad, 0, {}), spans);
    ShowModuleOutline(cad, {}, 0, 0, 2000, 1000);
    EXPECT_TRUE(CadRenderer(cad).ToImage(QSize(1600, 1000)).save(
        TestArtefactPath(QStringLiteral("module-dimensions-protrusions.png"))));

    offer.UnitCasing().m_arrModulePanels.append(Module(1500, 1100, 1300));
    const int first = cad.Graphics().Count();
    drawing.AddModuleDimensions(2000, 1000, 0, offer.UnitCasing().m_arrModulePanels.first(), 0, 1, 0, 0, false);
    EXPECT_EQ(HorizontalSpans(cad, first, {}), std::vector<Span>({{0, 2100, -390, 3, kQuote}})) << "two modules";
}

// The technical compartment (800 long) stands after the unit (5000 long) in the plan, on the
// connections' side: beside it its width between its two profiles and its whole width, two rows
// right of the unit; its length above or below the plan, and the other modules' lengths below it.
TEST_F(ModuleDimensions, TheTechnicalCompartmentIsDimensionedBesideTheUnit)
{
    struct Case
    {
        const char* what;
        qint32 connectionSide;
        qsizetype module;
        std::vector<Span> horizontal;
        std::vector<Span> vertical;
    };
    const Case cases[] = {
        // 1300 + 2 x 50 + 2 x 120 + 1500 above; from 1500 to 1500 + 1400 beside
        {"the connections above the plan", 0, 1,
         {{5000, 5900, 3140, 4, kQuote}},
         {{1550, 2850, 5220, 2, kQuote}, {1500, 2900, 5340, 2, kQuote}}},
        // three rows below, and the compartment's width with its profiles further
        {"the connections below the plan", 1, 1,
         {{5000, 5900, -1760, 3, kQuote}},
         {{-1350, -50, 5220, 2, kQuote}, {-1400, 0, 5340, 2, kQuote}}},
        {"another module with the compartment below the plan", 1, 0, {{5000, 7100, -2120, 3, kQuote}}, {}},
    };
    unit.EditUnit().m_nTechCompartment = 1;
    SetModules({2000, 800});
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        unit.EditUnit().m_nConnectionSide = c.connectionSide;
        // the compartment stands after the unit, wherever the case lies
        unit.EditFigures().m_dUnitLength = 5000 + PlaceOfCase(index).dx;
        DrawCase(index++, c.module, 5000, 1300, kTop);
        EXPECT_EQ(Horizontal(), c.horizontal);
        EXPECT_EQ(Vertical(), c.vertical);
        const double moduleLength = unit.UnitCasing().m_arrModulePanels[c.module].length;
        ShowModuleOutline(cad, place, 5000, c.connectionSide == 0 ? 1500 : -1400, moduleLength, 1400);
    }
    SavePicture(QStringLiteral("module-dimensions-technical-compartment"));
}

} // namespace
