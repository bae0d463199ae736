/*
 * Checks how ProductionDrawing draws a unit's base and the frames of its modules, by reading back
 * the graphics it adds. A FrameDrawing test sets the base kind or the module, chooses
 * m_nCurrentViewType, calls DrawBase or DrawModule and then counts or measures the result by block
 * name, layer, extents and placement. Graphics pile up in one drawing, so a test with several
 * cases empties it before the next one. The sample-unit tests do the same for whole units on the
 * shipped template, where section lengths and profile size come from the offer.
 */
#include "app/CZEFApp.h"
#include "casing/ProductionBuild.h"
#include "platform/cad/CadBlock.h"
#include "drawings/BlockCatalogue.h"
#include "drawings/DrawingEngineError.h"
#include "drawings/DrawingFixture.h"
#include "drawings/ScopedDrawingsFolder.h"
#include "production/CasingModel.h"
#include "production/infoOggettiCad.h"
#include "production/infoOmega.h"
#include "production/infoPannelliSezione.h"
#include "sections/base/SectionTypeCodes.h"
#include "support/SampleModelUnit.h"
#include "support/SourceTree.h"
#include "support/TestWorkingFolder.h"

#include <cmath>
#include <set>
#include <utility>

namespace {

// View types and face indexes share one numbering: the side view shows face 1 and the top view
// face 4, so a test can use one number for both.
constexpr int kSide = 1;
constexpr int kTop = 4;
constexpr int kBottom = 5;

// The sample catalogue's FILEDWG rows, the shipped block drawings and a drawing with the layers of
// the structure blocks and the omega profiles; a unit of 50 mm profiles.
class FrameDrawing : public DrawingFixture
{
protected:
    // The catalogue is built once for the suite, while SetUp and TearDown open and close the
    // drawing files around each test.
    static void SetUpTestSuite() { BlockCatalogue::Build(); }
    static void TearDownTestSuite() { BlockCatalogue::Drop(); }

    void SetUp() override
    {
        // A fatal failure inside a helper returns from the helper alone; the macro ends SetUp as
        // well.
        ASSERT_NO_FATAL_FAILURE(BlockCatalogue::OpenDrawingFiles());
        for (const char* name : {"Struttura", "PROFILIOMEGA", "OMEGA"})
            cad.AddLayer(QLatin1String(name));
        // The same size that DrawModule passes as the frame's edges, so that module and frame
        // agree.
        module.length = 2000;
        module.height = 1000;
    }
    void TearDown() override { BlockCatalogue::CloseDrawingFiles(); }

    // the references to a block, in drawing order
    QList<const CadGraphic*> References(const QString& block) const
    {
        // These pointers lead into the drawing's own list of graphics, so the tests fetch them
        // anew after RemoveAll.
        QList<const CadGraphic*> found;
        for (int i = 0; i < Count(); ++i) {
            const CadGraphic* graphic = cad.Graphics().Item(i);
            if (graphic->Kind() == CadGraphicKind::BlockReference && graphic->BlockName() == block)
                found << graphic;
        }
        return found;
    }
    // Each match adds 1, the comparison's bool turning into an int; graphics of any kind count,
    // block references too.
    int OnLayer(const char* layer) const
    {
        int n = 0;
        for (int i = 0; i < Count(); ++i)
            n += cad.Graphics().Item(i)->Layer()->Name() == QLatin1String(layer);
        return n;
    }

    // the module 2000 long and 1000 high at the origin, showing a face, its objects and dimensions left out
    void DrawModule(int face, bool skipFrame = false)
    {
        // The first argument is the right edge and the third the left one; with the module at 0
        // the right edge equals its length, 2000.
        drawing.DrawModuleFrame(2000, 1000, 0, module, 0, face, skipFrame, true, 0, 0);
    }

    ScopedDrawingsFolder drawingsFolder{DataPath(QStringLiteral("/DWG"))};
    infoPannelliSezione module;
};

TEST_F(FrameDrawing, TheBaseByItsKindAndView)
{
    struct Case
    {
        const char* what;
        qint32 baseKind;
        int view;
        // Two spans need three feet, so the side view has 3 and the view from below two rows of 3,
        // that is 6. The last count is of graphics on "int": 1 line + 6 holes + 4 flanges = 11, or
        // 0 where the profile is not drawn.
        int sideFeet, feetFromBelow, profileGraphics;
    };
    // a base of 3900 + 2 x 50 = 4000 mm: two spans; the profile is a line, six holes and four flanges
    const Case cases[] = {
        {"no base", 1, kSide, 0, 0, 0},
        {"a base frame", 2, kSide, 0, 0, 11},
        {"a base frame from below", 2, kBottom, 0, 0, 11},
        {"feet beside", 3, kSide, 3, 0, 11},
        {"feet from below, in two rows", 3, kBottom, 0, 6, 0},
        {"feet in an end view: the ends only", 3, 0, 2, 0, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cad.Graphics().RemoveAll();
        unit.EditUnit().m_nBaseType = c.baseKind;
        drawing.m_nCurrentViewType = c.view;
        drawing.DrawBase(0, 3900, 0);
        EXPECT_EQ(References(QStringLiteral("PIED250")).size(), c.sideFeet);
        EXPECT_EQ(References(QStringLiteral("PIED250F")).size(), c.feetFromBelow);
        EXPECT_EQ(OnLayer("int"), c.profileGraphics);
    }
    // Base kind 3 and view 0 are left over from the last case, which drew two feet and a profile,
    // so an empty drawing here is due to this flag.
    unit.componentOnly = true;
    cad.Graphics().RemoveAll();
    drawing.DrawBase(0, 3900, 0);
    EXPECT_EQ(Count(), 0) << "a unit with a component supplied alone";
}

// One millimetre more than the two full spans of the test above: 3901 + 2 x 50 = 4001 no longer
// fits in 2 x 2000, so a third span and a fourth foot are needed.
TEST_F(FrameDrawing, FeetStandAtMost2000Apart)
{
    unit.EditUnit().m_nBaseType = 3;
    drawing.m_nCurrentViewType = kSide;
    drawing.DrawBase(0, 3901, 500);
    const QList<const CadGraphic*> feet = References(QStringLiteral("PIED250"));
    // The list is indexed up to 3 below, so a wrong count has to end the test here.
    ASSERT_EQ(feet.size(), 4) << "4001 mm: three spans";
    const double step = 4001.0 / 3;
    EXPECT_EQ(feet[0]->Extents().Min(), (CadPoint{0, 300, 0}));
    // A foot is 50 wide and an inner one is centred on its span point: 1333.67 - 25 = 1308.67. The
    // first and the last foot stand flush with the base's ends instead, from 0 and up to 4001.
    EXPECT_DOUBLE_EQ(feet[1]->Extents().Min().x, step - 25);
    EXPECT_DOUBLE_EQ(feet[2]->Extents().Min().x, 2 * step - 25);
    EXPECT_EQ(feet[3]->Extents().Min(), (CadPoint{3901 + 100 - 50, 300, 0})) << "the closing foot";
    // A negative first coefficient means that the block's x axis runs from right to left, which
    // the extents alone would not show.
    EXPECT_LT(feet[3]->Placement().At(0, 0), 0) << "turned round";
    SavePicture(QStringLiteral("frame-base-feet"));
}

TEST_F(FrameDrawing, TheCornersLieAtTheModulesFourCornersTheRightOnesTurned)
{
    drawing.m_nCurrentViewType = kSide;
    DrawModule(1);
    const QList<const CadGraphic*> corners = References(QStringLiteral("ANG50"));
    ASSERT_EQ(corners.size(), 4);
    // the frame reaches from 0 to 2000 + 2 x 50 and from 0 to 1000 + 2 x 50; a corner is 70 square
    const CadPoint lowerLeft[] = {{0, 0, 0}, {2030, 0, 0}, {2030, 1030, 0}, {0, 1030, 0}};
    // The corners come in drawing order, counter-clockwise from the lower left. A right one starts
    // at 2100 - 70 = 2030 and an upper one at 1100 - 70 = 1030.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(corners[i]->Extents().Min(), lowerLeft[i]);
        EXPECT_EQ(corners[i]->Extents().Max(), (CadPoint{lowerLeft[i].x + 70, lowerLeft[i].y + 70, 0}));
    }
    EXPECT_GT(corners[0]->Placement().At(0, 0), 0);
    EXPECT_LT(corners[1]->Placement().At(0, 0), 0) << "lower right: left to right";
    EXPECT_LT(corners[3]->Placement().At(1, 1), 0) << "upper left: top to bottom";
    EXPECT_EQ(OnLayer("profili"), 8) << "the frame's outlines";
    SavePicture(QStringLiteral("frame-module"));

    // With no profile size the frame adds nothing to the module's 2000, and the block name ends in
    // 0. The corner is then 20 wide instead of 70, so the lower right one starts at 2000 - 20 =
    // 1980.
    unit.EditUnit().m_nProfileSeries = 3;
    cad.Graphics().RemoveAll();
    DrawModule(1);
    EXPECT_EQ(References(QStringLiteral("ANG0")).size(), 4) << "a series of no profile size";
    EXPECT_EQ(References(QStringLiteral("ANG0"))[1]->Extents().Min().x, 1980);
}

// The frame's four corner pieces as the shipped corner block draws them: each the mirror image of
// the lower left one across the frame's middle lines, whatever turn and mirror placed it.
TEST_F(FrameDrawing, TheCornerPiecesMirrorEachOtherAcrossTheFrame)
{
    drawing.m_nCurrentViewType = kSide;
    DrawModule(1);
    const QList<const CadGraphic*> corners = References(QStringLiteral("ANG50"));
    ASSERT_EQ(corners.size(), 4);
    // The block holds the piece once, in its own coordinates; a reference adds just its placement.
    // Mapping the block's vertices through that placement gives the points as they appear in the
    // drawing.
    const CadBlock* block = cad.Block(QStringLiteral("ANG50"));
    ASSERT_NE(block, nullptr);
    // the frame reaches from 0 to 2100 and from 0 to 1100
    const auto shape = [&](const CadGraphic* corner, bool acrossX, bool acrossY) {
        // A set makes the comparison independent of the order of the vertices and merges points
        // that parts share. Rounding to whole millimetres absorbs the small errors of the mapping.
        std::set<std::pair<long, long>> points;
        for (int g = 0; g < block->Graphics().Count(); ++g) {
            const CadGraphic* part = block->Graphics().Item(g);
            for (int v = 0; v < part->VertexCount(); ++v) {
                const CadPoint p = corner->Placement().Map(part->Vertex(v).Point());
                // Folds a piece back onto the lower left corner: a point at x = 2100 goes to 0 and
                // one at 2030 to 70, so a true mirror image yields the same set of points.
                points.emplace(std::lround(acrossX ? 2100 - p.x : p.x), std::lround(acrossY ? 1100 - p.y : p.y));
            }
        }
        return points;
    };
    const auto lowerLeft = shape(corners[0], false, false);
    EXPECT_EQ(shape(corners[1], true, false), lowerLeft) << "lower right";
    EXPECT_EQ(shape(corners[2], true, true), lowerLeft) << "upper right";
    EXPECT_EQ(shape(corners[3], false, true), lowerLeft) << "upper left";
}

TEST_F(FrameDrawing, TheDimensionAndOmegaObjectsAreDrawnByNoViewOnceTheObjectsWereDrawn)
{
    drawing.m_nCurrentViewType = kSide;
    // The first two layers are those whose objects get taken out of the views; the object on "int"
    // is the control that must stay.
    for (const char* layer : {"QUOTEESECUTIVO", "OMEGA", "int"}) {
        infoOggettiCad object = infoOggettiCad::Make(kSide, 1, 0, 100, 0, 0);
        object.layer = QLatin1String(layer);
        module.cadObjects.append(object);
    }
    drawing.DrawModuleFrame(2000, 1000, 0, module, 0, 1, true, true, 0, 0);
    EXPECT_EQ(module.cadObjects[0].view, kSide) << "objects skipped: views kept";
    // The module is changed by the call: once objects are drawn, those on the two special layers
    // carry view -6, which matches no view type used here. The drawing is not emptied between the
    // two calls, so the count of 1 below also shows that the first call drew nothing.
    drawing.DrawModuleFrame(2000, 1000, 0, module, 0, 1, true, false, 0, 0);
    EXPECT_EQ(module.cadObjects[0].view, -6);
    EXPECT_EQ(module.cadObjects[1].view, -6);
    EXPECT_EQ(module.cadObjects[2].view, kSide);
    EXPECT_EQ(Count(), 1) << "the object on \"int\" alone";
}

TEST_F(FrameDrawing, OmegasOfTheFaceAreDoubleLinesOrDivisionLines)
{
    infoOmega plain;
    plain.horizontal = 1;
    plain.positionX = 100;
    plain.positionY = 400;
    plain.length = 1800;
    infoOmega division;
    division.positionX = 900;
    division.length = 1000;
    division.divisionOnly = 1;
    // Differs from the first omega in this flag alone, so it must be the flag that keeps it out of
    // the drawing.
    infoOmega excluded = plain;
    excluded.excluded = 1;
    module.faces[1].omegas << plain << division << excluded;
    drawing.m_nCurrentViewType = kSide;
    // Without the frame the omegas are the only graphics: three were added, one is excluded, two
    // remain.
    DrawModule(1, true);
    ASSERT_EQ(Count(), 2);
    const CadGraphic* doubleLine = cad.Graphics().Item(0);
    EXPECT_EQ(doubleLine->Kind(), CadGraphicKind::DoubleLine);
    EXPECT_EQ(doubleLine->Layer()->Name(), QStringLiteral("PROFILIOMEGA"));
    // Both coordinates shift by the frame's 50 mm profile, and y by half a profile more: 100 + 50
    // = 150 and 400 + 50 + 25 = 475.
    EXPECT_EQ(doubleLine->Vertex(0).Point(), (CadPoint{150, 475, 0})) << "centred on the profile's 50 mm";
    const CadGraphic* line = cad.Graphics().Item(1);
    EXPECT_EQ(line->Layer()->Name(), QStringLiteral("profili"));
    // An omega not marked horizontal runs upwards: x stays at 900 + 50 = 950 and the line ends at
    // 1000 + 50 = 1050.
    EXPECT_EQ(line->Vertex(1).Point(), (CadPoint{950, 1050, 0}));
}

TEST_F(FrameDrawing, OpenEndsGetCrossesAndTheTopViewItsEndSignsButNotAfterTheSplit)
{
    struct Case
    {
        const char* what;
        int face;
        quint8 splitStart;
        int marks;   // lines on "profili" besides the eight outlines
    };
    // The rows after the split repeat an earlier row with splitStart set, so that flag alone takes
    // the marks from 2 to 0.
    const Case cases[] = {
        {"an open front end", 0, 0, 2},
        {"an open rear end", 2, 0, 2},
        {"after the split", 0, 1, 0},
        {"the top view's two end signs", kTop, 0, 2},
        {"the top view after the split", kTop, 1, 0},
        {"a side", 1, 0, 0},
    };
    // a section of the supply air: its open end gets both diagonals
    module.sections << &unit.Add(20);
    module.faceTakesPanels = {0, 1, 0, 1, 1, 1};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cad.Graphics().RemoveAll();
        module.splitStart = c.splitStart;
        // Both ends are open except in the top view cases, where they take panels; the marks
        // expected there are thus the end signs and not crosses. The side view case keeps its ends
        // open and still gets no marks.
        module.faceTakesPanels[0] = module.faceTakesPanels[2] = c.face == kTop;
        drawing.m_nCurrentViewType = c.face;
        DrawModule(c.face);
        EXPECT_EQ(OnLayer("profili"), 8 + c.marks);
    }
}

TEST_F(FrameDrawing, ADrawingWithoutTheProfilesLayerFails)
{
    CadDrawing bare;
    bare.AddLayer(QStringLiteral("Struttura"));
    // From here on the graphics go to this drawing, which has the structure layer but not the one
    // for the outlines.
    drawing.TakeDrawing(&bare, 7);
    EXPECT_THROW(DrawModule(1), DrawingEngineError);
    bare.AddLayer(QStringLiteral("profili"));
    // The same call succeeds once the layer exists, so its absence was the sole cause of the
    // exception, and the drawing object can be used again after the throw.
    EXPECT_NO_THROW(DrawModule(1));
}

} // namespace

// --- A sample unit ----------------------------------------------------------------------------------------

namespace {

// The sample supply unit of the module objects' test, its casing computed (outside production, so
// that the sections keep their catalogue lengths) and the shipped template open.
class SampleUnitFrames : public SampleModelUnitTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SampleModelUnitTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(MakeSampleSupplyUnit(offer));
        ProductionBuild(offer).Build(true);
        // The test below loops over these modules; with none it would draw no frame at all and
        // check next to nothing.
        ASSERT_FALSE(offer.UnitCasing().m_arrModulePanels.isEmpty());
        // The drawings must be in the working folder before the engine starts and opens the
        // template.
        ASSERT_TRUE(TestWorkingFolder::copyDataFolder(QStringLiteral("DWG")));
        ASSERT_TRUE(drawing.StartCadEngine());
        // The template's own graphics go, so that the extents measured later come from what the
        // test draws.
        drawing.m_pDrawing->Graphics().RemoveAll();
    }

    // Declared before the drawing because members are initialised in order of declaration and the
    // drawing's constructor takes it.
    double textHeight = 0;
    ProductionDrawing drawing{offer, textHeight};
};

} // namespace

TEST_F(SampleUnitFrames, TheModulesAndTheBaseOfTheSideView)
{
    drawing.m_nCurrentViewType = kSide;
    const double p = offer.GetProfileSize();
    double x = 0;
    for (infoPannelliSezione& module : offer.UnitCasing().m_arrModulePanels) {
        // The modules stand end to end: each frame is its module's length plus a profile on either
        // side, so the next left edge lies length + 2p further on.
        drawing.DrawModuleFrame(x + module.length, module.height, x, module, 0, kSide, false, false, 0, 0);
        x += module.length + 2 * p;
    }
    // DrawBase adds the two outer profiles itself, so the last frame's pair is taken off x again.
    drawing.DrawBase(0, x - 2 * p, 0);
    EXPECT_TRUE(capture.texts().isEmpty()) << capture.texts().join(u'\n').toStdString();
    const CadExtents extents = drawing.m_pDrawing->Graphics().Extents();
    // A lower bound, since objects and dimensions are drawn here too and may reach beyond the
    // frames.
    EXPECT_GE(extents.Width(), x);
    EXPECT_TRUE(CadRenderer(*drawing.m_pDrawing)
                    .ToImage(QSize(1600, 1000))
                    .save(TestArtefactPath(QStringLiteral("frame-sample-unit.png"))));
}

TEST_F(SampleModelUnitTest, TheFeetLeaveARotaryRecuperatorsLengthFree)
{
    using namespace SectionType;
    ASSERT_NO_FATAL_FAILURE(MakeSampleModelUnit(offer, {{PanelFilter}, {RotaryRecovery}, {Silencer}}));
    ASSERT_TRUE(TestWorkingFolder::copyDataFolder(QStringLiteral("DWG")));
    double textHeight = 0;
    ProductionDrawing drawing(offer, textHeight);
    ASSERT_TRUE(drawing.StartCadEngine());
    CadDrawing& cad = *drawing.m_pDrawing;
    cad.Graphics().RemoveAll();
    offer.EditUnit().m_nBaseType = 3;
    drawing.m_nCurrentViewType = kSide;

    // the sections up to the split that stand on the floor, the recuperator with them
    const double p = offer.GetProfileSize();
    // Positions up to the split index belong to the row on the floor; sections behind it are left
    // out of the sum.
    double sum = 0;
    for (int i = 0; i < offer.GetSectionCount(); ++i) {
        CBaseSect* section = offer.GetSection(i);
        if (section->GetPosition() <= offer.Unit().m_nSplitIndex)
            sum += section->GetLength();
    }
    const double rotary = offer.GetSection(1)->GetLength();
    ASSERT_GT(rotary, 0);
    // The base is split here: the first run ends at c and the second begins at c + rotary, with no
    // feet between.
    const double c = sum + p;
    drawing.DrawBase(0, 6000, 0);
    QList<double> feet;
    for (int i = 0; i < cad.Graphics().Count(); ++i) {
        const CadGraphic* graphic = cad.Graphics().Item(i);
        if (graphic->Kind() == CadGraphicKind::BlockReference)
            feet << graphic->Extents().Min().x;
    }
    EXPECT_TRUE(feet.contains(c - 50)) << "the first run's closing foot";
    EXPECT_TRUE(feet.contains(c + rotary)) << "the second run's first foot, past the recuperator";
    // x is a foot's left edge and a foot is 50 wide, so one at c - 50 just ends at c. A left edge
    // strictly between the two limits would put part of the foot into the free stretch.
    for (const double x : std::as_const(feet))
        EXPECT_FALSE(x > c - 50 && x < c + rotary) << x << ": a foot under the recuperator";

    // The same unit and base in an end view: the split into runs does not apply and the two end
    // feet remain.
    cad.Graphics().RemoveAll();
    drawing.m_nCurrentViewType = 0;
    drawing.DrawBase(0, 6000, 0);
    int endFeet = 0;
    for (int i = 0; i < cad.Graphics().Count(); ++i)
        endFeet += cad.Graphics().Item(i)->Kind() == CadGraphicKind::BlockReference;
    EXPECT_EQ(endFeet, 2) << "an end view: no runs";
}
