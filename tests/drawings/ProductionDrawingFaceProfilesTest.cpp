#include "drawings/DrawingEngineError.h"
#include "drawings/DrawingFixture.h"
#include "drawings/DrawnDimensions.h"
#include "production/CasingModel.h"

#include <stdexcept>

namespace {

constexpr int kTop = 4;
constexpr int kBottom = 5;

// An omega between the panels of those indexes of its face.
infoOmega Between(infoOmega omega, qint32 lowPanel, qint32 highPanel)
{
    omega.lowPanel = lowPanel;
    omega.highPanel = highPanel;
    return omega;
}

infoOmega OfType(infoOmega omega, qint32 profileType)
{
    omega.profileType = profileType;
    return omega;
}

infoOmega Excluded(infoOmega omega)
{
    omega.excluded = 1;
    return omega;
}

// The faces of a module seen edge-on, drawn into the fixture's unit of 1400 x 1200 mm (net width
// 1300, 100 mm panels, 50 mm profiles, a 250 mm base frame on feet). The module is 3000 long,
// 1100 high and 1300 wide; each case is drawn at its own place of the picture.
class FaceProfiles : public DrawingFixture
{
protected:
    FaceProfiles() { unit.UnitCasing().m_arrModulePanels.append(Module(3000, 1100, 1300)); }

    infoPannelliSezione& TheModule() { return unit.UnitCasing().m_arrModulePanels.first(); }

    // The face of the module (the first) with these omegas and as many panels as the list has
    // flags, those set empty.
    void SetFace(int face, const QList<infoOmega>& omegas, const QList<bool>& emptyPanels = {}, qsizetype module = 0)
    {
        infoPareteSezione& f = unit.UnitCasing().m_arrModulePanels[module].faces[face];
        f.omegas.clear();
        f.panels.clear();
        for (const infoOmega& omega : omegas)
            f.omegas.append(omega);
        for (const bool empty : emptyPanels) {
            svilPann panel;
            panel.bEmpty = empty ? 1 : 0;
            f.panels.append(panel);
        }
    }

    // Draws the face as case `index`, in a single view of that view type.
    void DrawCase(int index, int face, bool transverse, double x, double y, int viewType)
    {
        DrawCaseAt(PlaceOfCase(index), face, transverse, x, y, viewType);
    }
    void DrawCaseAt(CasePlace at, int face, bool transverse, double x, double y, int viewType, qsizetype module = 0,
                    double viewBase = 0.0)
    {
        place = at;
        first = Count();
        drawing.m_nViewYOffset = place.yv;
        drawing.m_nCurrentViewType = viewType;
        drawing.DrawFaceProfiles(face, transverse, x + place.dx, unit.UnitCasing().m_arrModulePanels.at(module), 0.0, y,
                                 viewType, viewBase);
    }
    std::vector<Span> Spans() const { return HorizontalSpans(cad, first, place); }
    std::vector<Tick> DrawnTicks() const { return Ticks(cad, first, place); }
    // the module's outline as a view of it: its length (or another one given) by that height
    void ShowModule(double x, double y, double height, std::optional<double> length = {})
    {
        ShowModuleOutline(cad, place, x, y, length.value_or(TheModule().length), height);
    }

    CasePlace place{};
    int first = 0;
};

// The chain of a side view's top or bottom, worked by hand: an omega's edge stands 30 right of its
// position, the panel dimension ends 20 further and the next starts past the omega's 50 mm; the
// top's chain lies 350 above the module (1100 + 350), the bottom's 100 + 250 + 150 below it.
TEST_F(FaceProfiles, TheSideViewChainsMeasureThePanelsBetweenTheOmegas)
{
    struct Case
    {
        const char* what;
        int face;
        QList<infoOmega> omegas;
        QList<bool> emptyPanels;
        std::vector<Span> spans;
        std::vector<Tick> ticks;
    };
    const infoOmega at1000 = Between(Omega(1000, 0, 1100), 0, 1);
    const infoOmega at2000 = Between(Omega(2000, 0, 1100), 1, 2);
    const Case cases[] = {
        {"two omegas at 1000 and 2000",
         kTop,
         {at1000, at2000},
         {},
         {{50, 1050, 1450, 4}, {1100, 2050, 1450, 4}, {2100, 3050, 1450, 4}},
         {}},
        {"a division-only omega ends its panel at its x + 50 and starts the next there",
         kTop,
         {DivisionOnly(at1000), at2000},
         {},
         {{50, 1050, 1450, 4}, {1050, 2050, 1450, 4}, {2100, 3050, 1450, 4}},
         {{1050, 1100, 1050, 1050}}},
        {"profile type 2 and an excluded omega of flag 0 neither tick nor stop the chain",
         kTop,
         {at1000, OfType(DivisionOnly(Omega(1500, 0, 1100)), 2), at2000, Excluded(DivisionOnly(Omega(2500, 0, 1100)))},
         {},
         {{50, 1050, 1450, 4}, {1100, 2050, 1450, 4}, {2100, 3050, 1450, 4}},
         {}},
        {"an omega of type 0 above the top's edge is not on the top",
         kTop,
         {at1000, Omega(1500, 600, 500), at2000},
         {},
         {{50, 1050, 1450, 4}, {1100, 2050, 1450, 4}, {2100, 3050, 1450, 4}},
         {}},
        {"an empty panel has no dimension, the chain goes on past its omega",
         kTop,
         {at1000, at2000},
         {true, false, false},
         {{1100, 2050, 1450, 4}, {2100, 3050, 1450, 4}},
         {}},
        {"an empty last panel is not closed",
         kTop,
         {at1000, at2000},
         {false, false, true},
         {{50, 1050, 1450, 4}, {1100, 2050, 1450, 4}},
         {}},
        {"the bottom dimensions its empty panels too, below the base frame",
         kBottom,
         {at1000, at2000},
         {true, false, true},
         {{50, 1050, -500, 3}, {1100, 2050, -500, 3}, {2100, 3050, -500, 3}},
         {}},
        {"the bottom's chain steps 50 lower at a division-only omega",
         kBottom,
         {DivisionOnly(at1000), at2000},
         {},
         {{50, 1050, -550, 3}, {1050, 2050, -500, 3}, {2100, 3050, -500, 3}},
         {{1050, 50, 1050, 0}}},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetFace(c.face, c.omegas, c.emptyPanels);
        DrawCase(index++, c.face, false, 0, 0, 1);
        EXPECT_EQ(Spans(), c.spans);
        EXPECT_EQ(DrawnTicks(), c.ticks);
        ShowModule(0, 0, 1100);
    }
    SavePicture(QStringLiteral("face-profiles-side-view-chains"));
}

// A module standing on another has its base's chain on a row of its own below its view's base
// (100 + 250 + 150 and the 120 between rows), and its top's chain down on the top: whatever band
// of a drawing of several views the view stands in. One on its view's base keeps the rows above.
TEST_F(FaceProfiles, AModuleStandingOnAnotherIsDimensionedFromItsViewsBase)
{
    struct Case
    {
        const char* what;
        int face;
        double y;
        double viewBase;
        double at;
    };
    const Case cases[] = {
        {"the base on the view's base", kBottom, 0, 0, -500},
        {"the base of a module standing on another", kBottom, 1200, 0, -620},
        {"the base on the base of a view drawn 5000 up", kBottom, 5000, 5000, 4500},
        {"the base of a module standing on another in a view drawn 5000 up", kBottom, 6200, 5000, 4380},
        {"the top on the view's base", kTop, 0, 0, 1450},
        {"the top of a module standing on another", kTop, 1200, 0, 2300},
        {"the top on the base of a view drawn 5000 up", kTop, 5000, 5000, 6450},
    };
    double x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetFace(c.face, {Omega(1500, 0, 1100)});
        DrawCaseAt({0, 0}, c.face, false, x, c.y, 1, 0, c.viewBase);
        const int side = c.face == kTop ? 4 : 3;
        EXPECT_EQ(Spans(), (std::vector<Span>{{x + 50, x + 1550, c.at, side}, {x + 1600, x + 3050, c.at, side}}));
        ShowModule(x, c.y, 1100);
        x += 3500;
    }
    SavePicture(QStringLiteral("face-profiles-raised-modules"));
}

TEST_F(FaceProfiles, AMirroredModuleIsDimensionedFromItsRightEnd)
{
    // the upper part of a vertical unit, drawn against the unit's direction
    unit.EditUnit().m_bVertical = true;
    TheModule().upperRow = 1;
    SetFace(kTop, {Omega(1000, 0, 1100), Omega(2000, 0, 1100)});
    DrawCase(0, kTop, false, 0, 0, 1);
    const std::vector<Span> spans{{3050, 2050, 1450, 4}, {2000, 1050, 1450, 4}, {1000, 50, 1450, 4}};
    EXPECT_EQ(Spans(), spans);
    ShowModule(0, 0, 1100);
    SavePicture(QStringLiteral("face-profiles-mirrored-module"));
}

TEST_F(FaceProfiles, TicksOfDivisionOnlyOmegasAndTheirLayer)
{
    struct Case
    {
        const char* what;
        int face;
        qint16 construction;
        bool omegaLayer;
        Tick tick;
    };
    const Case cases[] = {
        {"on the top, down from its edge, on \"profili\" in a drawing without \"OMEGA\"", kTop, 0, false,
         {1050, 1100, 1050, 1050}},
        {"on the top of construction 20, up inside its 100 mm panels", kTop, 20, false, {1050, 1145, 1050, 1100}},
        {"on the bottom, up from its edge", kBottom, 0, false, {1050, 50, 1050, 0}},
        {"on \"OMEGA\" where the drawing has it", kTop, 0, true, {1050, 1100, 1050, 1050, QStringLiteral("OMEGA")}},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.omegaLayer)
            cad.AddLayer(QStringLiteral("OMEGA"));
        unit.EditUnit().m_nConstruction = c.construction;
        SetFace(c.face, {DivisionOnly(Omega(1000, 0, 1100))});
        DrawCase(index++, c.face, false, 0, 0, 1);
        EXPECT_EQ(DrawnTicks(), std::vector<Tick>{c.tick});
        EXPECT_EQ(Prop(cad.Graphics().Item(first), "PenColor"), CadValue(qint32(-3)));
        ShowModule(0, 0, 1100);
    }
    SavePicture(QStringLiteral("face-profiles-ticks"));
}

// The side faces in the plan: face 1 at its bottom, its chain 240 below with the connections
// on that side (120 otherwise), face 3 at the top, its chain at the module's width + 100 and its
// last one at the unit's width with panels (1500). The omega at 1000 reaches the module's top
// (1100 - 100), the one at 2000 does not.
TEST_F(FaceProfiles, ThePlanShowsTheSideFacesOmegasThatReachItsFace)
{
    struct Case
    {
        const char* what;
        int face;
        int viewType;
        qint32 connectionSide;
        std::vector<Span> spans;
    };
    const Case cases[] = {
        {"the top view passes over the omega below the top", 1, 4, 1,
         {{50, 1050, -240, 3}, {1100, 3050, -240, 3}}},
        {"the bottom view stops at both omegas on the base", 1, 5, 1,
         {{50, 1050, -240, 3}, {1100, 2050, -240, 3}, {2100, 3050, -240, 3}}},
        {"with the connections on the other side one row nearer", 1, 4, 0,
         {{50, 1050, -120, 3}, {1100, 3050, -120, 3}}},
        {"face 3 above the plan", 3, 4, 1, {{50, 1050, 1400, 4}, {1100, 3050, 1500, 4}}},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        unit.EditUnit().m_nConnectionSide = c.connectionSide;
        SetFace(c.face, {Omega(1000, 0, 1000), Omega(2000, 0, 500)});
        DrawCase(index++, c.face, false, 0, 0, c.viewType);
        EXPECT_EQ(Spans(), c.spans);
        ShowModule(0, 0, 1300);
    }
    SavePicture(QStringLiteral("face-profiles-plan-chains"));
}

// A technical compartment (the last module) on the connection side of the plan: the other
// modules' chains on that side move out beyond it by its width and two profiles + 480; its own
// far side lies beyond the unit's width with panels (1500), its last panel at that width.
TEST_F(FaceProfiles, ThePlanChainsStandClearOfTheTechnicalCompartment)
{
    struct Case
    {
        const char* what;
        qsizetype module;
        int face;
        qint32 connectionSide;
        std::vector<Span> spans;
    };
    const Case cases[] = {
        {"face 1 of a module, the compartment below the plan", 0, 1, 1,
         {{50, 1050, -2120, 3}, {1100, 3050, -2120, 3}}},
        {"face 3 of a module, the compartment above the plan", 0, 3, 0,
         {{50, 1050, 3280, 4}, {1100, 3050, 3380, 4}}},
        {"face 3 of the compartment", 1, 3, 0, {{50, 1050, 2900, 4}, {1100, 3050, 1500, 4}}},
    };
    unit.EditUnit().m_nTechCompartment = 1;
    unit.UnitCasing().m_arrModulePanels.append(Module(3000, 1100, 1300));
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        unit.EditUnit().m_nConnectionSide = c.connectionSide;
        SetFace(c.face, {Omega(1000, 0, 1000)}, {}, c.module);
        DrawCaseAt(PlaceOfCase(index++), c.face, false, 0, 0, 4, c.module);
        EXPECT_EQ(Spans(), c.spans);
        ShowModule(0, 0, 1300);
    }
    SavePicture(QStringLiteral("face-profiles-plan-with-compartment"));
}

// An end face lies across the plan. Its division-only omegas tick at their place across the
// unit: on the inlet end 1500 - 50 - x - 25 from the plan's bottom, on the outlet end 25 + x + 50,
// both 100 further for a division-only omega; the module is as wide as the unit here.
TEST_F(FaceProfiles, TheTopViewShowsTheEndFacesOmegasThatReachTheTop)
{
    struct Case
    {
        const char* what;
        int face;
        Tick tick;
    };
    const Case cases[] = {
        {"the inlet end", 0, {50, 1125, 100, 1125}},
        {"the outlet end", 2, {50, 575, 100, 575}},
    };
    TheModule().width = 1400;
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetFace(c.face, {DivisionOnly(Omega(400, 0, 1000)), DivisionOnly(Omega(800, 0, 600))});
        DrawCase(index++, c.face, false, 0, 0, 4);
        EXPECT_EQ(DrawnTicks(), std::vector<Tick>{c.tick}) << "the omega below the top is not shown";
        EXPECT_TRUE(Spans().empty()) << "end faces have no chain in the plan";
        ShowModule(0, 0, 1500);
    }
    SavePicture(QStringLiteral("face-profiles-end-faces-in-plan"));
}

// Horizontal omegas give ticks only. The omega is division-only, at y 600 of its face: seen in
// an end view, the top's at the module's width - 600 + 30 - 50 (view 0) or 600 + 30 (view 2); the
// sides' beside the module; in a side view the end faces' across their 50 mm profile. An end view
// stands at x 0, so the cases lie one above the other.
TEST_F(FaceProfiles, HorizontalOmegasTickWhereTheViewSeesThem)
{
    struct Case
    {
        const char* what;
        int face;
        int viewType;
        double positionX;
        double x;
        double y;
        std::vector<Tick> ticks;
    };
    const Case cases[] = {
        {"the top in view 0", kTop, 0, 0, 0, 0, {{750, 1100, 750, 1050}}},
        {"the top in view 0, away from the face's start", kTop, 0, 500, 0, 0, {}},
        {"the top in view 2", kTop, 2, 500, 0, 0, {{650, 1100, 650, 1050}}},
        {"the bottom in view 0", kBottom, 0, 0, 0, 0, {{680, 50, 680, 0}}},
        {"face 1 in view 0", 1, 0, 0, 0, 0, {{1350, 605, 1400, 605}}},
        {"face 3 in view 2", 3, 2, 0, 0, 0, {{1350, 675, 1400, 675}}},
        {"the inlet end in a side view", 0, 1, 0, 0, 200, {{0, 850, 50, 850}}},
        {"the outlet end in a side view", 2, 1, 0, 3050, 0, {{3050, 650, 3100, 650}}},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetFace(c.face, {DivisionOnly(Omega(c.positionX, 600, 1000, true)), Omega(1000, 0, 1100)});
        DrawCaseAt({0.0, -2000 * index++}, c.face, true, c.x, c.y, c.viewType);
        EXPECT_EQ(DrawnTicks(), c.ticks);
        EXPECT_TRUE(Spans().empty());
        // an end view shows the module's width between its profiles
        const bool endView = c.viewType == 0 || c.viewType == 2;
        ShowModule(0, c.y, 1100, endView ? std::optional(1300.0 - 100) : std::nullopt);
    }
    SavePicture(QStringLiteral("face-profiles-horizontal-omegas"));
}

TEST_F(FaceProfiles, AFaceTheModuleLacksOrATickWithoutLayerEndsTheDrawing)
{
    EXPECT_THROW(drawing.DrawFaceProfiles(6, false, 0, TheModule(), 0.0, 0, 1, 0.0), std::out_of_range);

    CadDrawing bare;
    bare.AddLayer(QStringLiteral("QUOTEPANNELLI"));
    drawing.TakeDrawing(&bare, 7);
    SetFace(kTop, {DivisionOnly(Omega(1000, 0, 1100))});
    EXPECT_THROW(drawing.DrawFaceProfiles(kTop, false, 0, TheModule(), 0.0, 0, 1, 0.0), DrawingEngineError);
}

} // namespace
