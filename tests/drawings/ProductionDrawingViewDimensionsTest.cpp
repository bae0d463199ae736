#include "drawings/DrawingFixture.h"
#include "drawings/DrawnDimensions.h"
#include "production/CasingModel.h"

namespace {

const QString kQuote = QStringLiteral("quote");

// The overall dimensions of the fixture's unit (1400 x 1200, net 1300 x 1100, 50 mm profiles, a
// base frame of 150 mm on base kind 2, rows 120 apart) around one view; each case is drawn a band
// lower, so that one picture shows them all.
class ViewDimensions : public DrawingFixture
{
protected:
    ViewDimensions()
    {
        unit.EditUnit().m_nBaseType = 2;
        // modules as high as the lower part
        SetModules({{2000, 1300}, {1500, 1300}});
    }

    void SetModules(std::initializer_list<std::pair<double, double>> lengthsAndHeights)
    {
        unit.UnitCasing().m_arrModulePanels.clear();
        double length = 0.0;
        for (const auto& [moduleLength, height] : lengthsAndHeights) {
            unit.UnitCasing().m_arrModulePanels.append(Module(moduleLength, height, 1300));
            length += moduleLength + 100;
        }
        unit.Offer().EditFigures().m_dUnitLength = length;
    }

    void DrawCase(int index, int viewType)
    {
        place = {0.0, -index * 4000};
        first = Count();
        drawing.m_nViewYOffset = place.yv;
        drawing.m_nCurrentViewType = viewType;
        drawing.m_dLowerLevelOffset = 0.0;
        drawing.AddViewDimensions(first);
    }
    std::vector<Span> Horizontal() const { return HorizontalSpans(cad, first, place); }
    std::vector<Span> Vertical() const { return VerticalSpans(cad, first, place); }
    double Outermost() const { return drawing.m_dDimensionChains.back(); }
    // the lower part's height: the panel thickness over the unit height
    double LowerPartHeight() const { return unit.PanelThicknessFromCode(-1) + 1200; }

    CasePlace place{};
    int first = 0;
};

TEST_F(ViewDimensions, AUnitWithAComponentOnlySectionGetsNone)
{
    unit.componentOnly = true;
    for (int viewType = 0; viewType <= 5; ++viewType)
        DrawCase(viewType, viewType);
    EXPECT_EQ(Count(), 0);
}

// The unit length lies a row below the outermost chain, which rises a row when the panel
// dimensions are hidden.
TEST_F(ViewDimensions, TheUnitLengthLiesBelowThePanelDimensions)
{
    struct Case
    {
        const char* what;
        bool panelDimensionsShown;
        double outermost;
    };
    const Case cases[] = {{"shown", true, -390}, {"hidden", false, -270}};
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cad.Layer(QStringLiteral("QUOTEPANNELLI"))->SetVisible(c.panelDimensionsShown);
        DrawCase(index++, 1);
        EXPECT_EQ(Outermost(), c.outermost);
        EXPECT_EQ(Horizontal(), std::vector<Span>({{0, 3700, c.outermost - 120, 3, kQuote}}));
        EXPECT_EQ(drawing.m_dLowerLevelOffset, 3700.0) << "left at the unit's right end";
    }
    SetModules({{2000, 1300}});
    DrawCase(index, 3);
    EXPECT_TRUE(Horizontal().empty()) << "a unit of one module has its length from the module";
    SavePicture(QStringLiteral("view-dimensions-unit-length"));
}

// Left of a side view the chains of the lower part, its frame with the roof panel as on the right
// (the left gave the unit's height without the panel, another value for the same height), right
// of it the lower part, the base frame and the whole height; a module higher than the lower part
// adds the step between them.
TEST_F(ViewDimensions, TheHeightChainsOfASideView)
{
    const double ph = LowerPartHeight();
    // the 50 mm profile zones at the chains' ends make no dimension
    // the outer chain a row off the inner one, clear of its texts
    const std::vector<Span> common{{50, ph - 50, -300, 1, kQuote}, {0, ph, -420, 1, kQuote}};
    DrawCase(0, 1);
    std::vector<Span> flat = common;
    for (const Span& s : std::vector<Span>{{50, ph - 50, 3920, 2, kQuote},
                                           {0, ph, 4040, 2, kQuote},
                                           {-150, 0, 4040, 2, kQuote},
                                           {-150, ph, 4160, 2, kQuote}})
        flat.push_back(s);
    EXPECT_EQ(Vertical(), flat) << "no step when no module is higher than the lower part";

    SetModules({{2000, 1300}, {1500, 2000}});
    DrawCase(1, 1);
    std::vector<Span> stepped{{ph, 2000, 4040, 2, kQuote},
                              {ph + 50, 1950, 3920, 2, kQuote}};
    for (const Span& s : common)
        stepped.push_back(s);
    for (const Span& s : std::vector<Span>{{50, ph - 50, 3920, 2, kQuote},
                                           {0, ph, 4040, 2, kQuote},
                                           {-150, 0, 4040, 2, kQuote},
                                           {-150, 2000, 4160, 2, kQuote}})
        stepped.push_back(s);
    EXPECT_EQ(Vertical(), stepped);
    SavePicture(QStringLiteral("view-dimensions-side-heights"));
}

// In the end views the chains stand beside the unit's width and its side offset.
TEST_F(ViewDimensions, TheEndViewsStandBesideTheWidthAndTheSideOffset)
{
    unit.UnitCasing().m_arrModulePanels.first().sideOffset = 100;
    const double ph = LowerPartHeight();
    const double right = 1400 + 2 * unit.GetProfileSize() + 100;
    for (int viewType : {0, 2}) {
        SCOPED_TRACE(viewType);
        DrawCase(viewType / 2, viewType);
        const std::vector<Span> expected{
            {50, ph - 50, -200, 1, kQuote},  {0, ph, -320, 1, kQuote},          {50, ph - 50, right + 120, 2, kQuote},
            {0, ph, right + 240, 2, kQuote}, {-150, 0, right + 240, 2, kQuote}, {-150, ph, right + 360, 2, kQuote}};
        EXPECT_EQ(Vertical(), expected);
        EXPECT_TRUE(Horizontal().empty());
        EXPECT_EQ(drawing.m_dLowerLevelOffset, right - 100);
    }
    SavePicture(QStringLiteral("view-dimensions-end-views"));
}

// The plan's widths: the net width between the frame's profiles and the frame's width outside
// them, the same on both sides whatever the profile (with 40 mm profiles the left side measured
// 50 mm zones and gave 1400 for a frame of 1380).
TEST_F(ViewDimensions, ThePlanHasTheWidthsBesideIt)
{
    int index = 0;
    for (const int profileSeries : {2, 1}) {
        unit.EditUnit().m_nProfileSeries = profileSeries;
        const double P = unit.GetProfileSize();
        SCOPED_TRACE(P);
        for (int viewType : {4, 5}) {
            SCOPED_TRACE(viewType);
            DrawCase(index++, viewType);
            const std::vector<Span> expected{{P, 1300 + P, 3920, 2, kQuote},
                                             {P, 1300 + P, -300, 1, kQuote},
                                             {0, 1300 + 2 * P, -420, 1, kQuote},
                                             {0, 1300 + 2 * P, 4040, 2, kQuote}};
            EXPECT_EQ(Vertical(), expected);
            EXPECT_EQ(Outermost(), -390.0);
        }
    }
    SavePicture(QStringLiteral("view-dimensions-plan"));
}

// A vertical unit: its first part's length (the return-side modules up to the split, with their
// profiles, and 50 more after a slot-2 module) above the side view, the rest of the unit beside it
// when longer, and the first part's widths in the plan's band above.
TEST_F(ViewDimensions, AVerticalUnitMeasuresItsTwoParts)
{
    unit.EditUnit().m_bVertical = true;
    unit.EditUnit().m_nSplitIndex = 2;
    SetModules({{1500, 1300}, {2000, 1300}, {1800, 1300}});
    infoPannelliSezione& returnStart = unit.UnitCasing().m_arrModulePanels[0];
    returnStart.returnSide = 1;
    returnStart.lastSection = 2;
    infoPannelliSezione& returnEnd = unit.UnitCasing().m_arrModulePanels[1];
    returnEnd.returnSide = 1;
    returnEnd.slot = 2;
    returnEnd.lastSection = 3;
    unit.UnitCasing().m_arrModulePanels[2].lastSection = 5;  // past the split: not the first part
    const double acc = 1600 + 2150;
    const double yt = unit.GetPanelThickness() + 1100 + 100 + 1200 + 240 + 120;
    // under the 150 mm base frame, four rows of 120 down: the bottom deck's panels, the second
    // part's bases' panels, the module lengths and this one
    const double yb = -(150 + 4 * 120);

    unit.Offer().EditFigures().m_dUnitLength = 5700;
    DrawCase(0, 1);
    EXPECT_EQ(Horizontal(), std::vector<Span>({{0, 5700, yb, 3, kQuote}, {0, acc, yt, 4, kQuote}}));
    unit.Offer().EditFigures().m_dUnitLength = 8000;
    DrawCase(1, 1);
    EXPECT_EQ(Horizontal(), std::vector<Span>({{0, 8000, yb, 3, kQuote},
                                               {acc, 8000, yt, 4, kQuote},
                                               {0, acc, yt, 4, kQuote}}))
        << "the second part longer than the first";

    DrawCase(2, 4);
    const double y2 = 1300 + 100 + 750;
    const std::vector<Span> plan{{50, 1350, 8220, 2, kQuote},
                                 {50, 1350, -300, 1, kQuote},
                                 {0, 1400, -420, 1, kQuote},
                                 {0, 1300 + 2 * unit.GetProfileSize(), 8340, 2, kQuote},
                                 {y2 + 50, y2 + 1350, acc + 120, 2, kQuote},
                                 {y2, y2 + 1400, acc + 240, 2, kQuote},
                                 {y2 + 50, y2 + 1350, -300, 1, kQuote},
                                 {y2, y2 + 1400, -420, 1, kQuote}};
    EXPECT_EQ(Vertical(), plan);
    SavePicture(QStringLiteral("view-dimensions-vertical"));
}

} // namespace
