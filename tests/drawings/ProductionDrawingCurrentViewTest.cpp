#include "app/DocumentHint.h"
#include "drawings/DrawingFixture.h"
#include "drawings/DrawnDimensions.h"
#include "production/CasingModel.h"

#include <algorithm>

namespace {

// The current view of the fixture's unit (one module of 2000 mm, 1400 wide), with the four layers
// the user switches and a title block made from one line of the template.
class CurrentView : public DrawingFixture
{
protected:
    CurrentView()
    {
        for (const char* name : {"OMEGA", "PROFILIOMEGA"})
            cad.AddLayer(QLatin1String(name));
        unit.EditUnit().m_nBaseType = 2;
        infoPannelliSezione module = Module(2000, 1300, 1300);
        module.sections.append(&unit.Add(10, 2000));
        unit.UnitCasing().m_arrModulePanels.append(module);
        unit.Offer().EditFigures().m_dUnitLength = 2100;
        cad.Graphics().Add(CadGraphicKind::Line);
        drawing.PrepareTitleBlock();
        drawing.m_onRedrawn = [this](bool resetCamera, bool invalidate) {
            redrawn.push_back({resetCamera, invalidate});
        };
    }

    bool Visible(const char* layer) const { return cad.Layer(QLatin1String(layer))->IsVisible(); }
    // the plan's outer width chain at that view y offset
    bool HasPlanAt(double offset) const
    {
        const std::vector<Span> spans = VerticalSpans(cad, 0, {});
        return std::find(spans.begin(), spans.end(), Span{offset, offset + 1400, -420, 1, "quote"}) != spans.end();
    }
    bool HasTitleBlock() const
    {
        for (int i = 0; i < Count(); ++i)
            if (cad.Graphics().Item(i)->Kind() == CadGraphicKind::Group)
                return true;
        return false;
    }

    std::vector<std::pair<bool, bool>> redrawn;
};

TEST_F(CurrentView, TheOptionsChooseThePlanAndTheTitleBlock)
{
    struct Case
    {
        qint32 options;
        bool plan;
        bool titleBlock;
    };
    const Case cases[] = {{1001, true, true}, {11001, false, false}, {1, true, false}, {1000, false, true}, {0, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        drawing.m_nCurrentViewType = 1;
        drawing.ToggleLayers(0, c.options);
        // the panel dimensions shown lower the plan by less; it stands a row (120) clear of the
        // side view's lowest chain, which it came within 52 of at its offset of -2200
        EXPECT_EQ(HasPlanAt(-2268), c.plan);
        EXPECT_EQ(HasTitleBlock(), c.titleBlock);
        EXPECT_EQ(drawing.m_nCurrentViewType, 1) << "the view type put back";
        EXPECT_EQ(drawing.m_nViewYOffset, 0);
        EXPECT_FALSE(drawing.m_bAllViews);
        if (c.options == 1001)
            SavePicture(QStringLiteral("current-view-plan-and-title-block"));
    }
    const std::vector<std::pair<bool, bool>> everyToggle(5, {true, true});
    EXPECT_EQ(redrawn, everyToggle);

    // the editor's hint: the plan without the panel dimensions' room, the plan's view type kept
    drawing.ApplyHint(HintProductionView, (1001 << 16) | 1);
    EXPECT_TRUE(HasPlanAt(-2400));
    EXPECT_TRUE(HasTitleBlock());
    EXPECT_EQ(drawing.m_nCurrentViewType, 4);
    drawing.ApplyHint(HintProductionCurrentView, (1001 << 16) | 1);
    EXPECT_FALSE(HasPlanAt(-2400)) << "the current view only";
    EXPECT_TRUE(HasTitleBlock());
}

TEST_F(CurrentView, TheLayersAreSwitchedBySelector)
{
    const char* layers[] = {"OMEGA", "QUOTEPANNELLI", "QUOTEESECUTIVO", "PROFILIOMEGA"};
    for (int selector = 0; selector < 4; ++selector) {
        SCOPED_TRACE(selector);
        const bool before = Visible(layers[selector]);
        drawing.ToggleLayers(selector, 0);
        EXPECT_NE(Visible(layers[selector]), before);
    }
    drawing.ToggleLayers(7, 0);
    EXPECT_TRUE(Visible("OMEGA")) << "any other selector toggles the omegas";

    for (const char* layer : layers)
        cad.Layer(QLatin1String(layer))->SetVisible(true);
    drawing.SetLayerVisible(2, false);
    EXPECT_TRUE(Visible("QUOTEESECUTIVO")) << "selector 2 is left alone";
    drawing.SetLayerVisible(3, false);
    EXPECT_FALSE(Visible("PROFILIOMEGA"));
    drawing.SetLayerVisible(3, false);
    EXPECT_FALSE(Visible("PROFILIOMEGA")) << "a hidden layer stays hidden";

    cad.Layer(QStringLiteral("QUOTEESECUTIVO"))->SetVisible(false);
    drawing.ApplyHint(HintProductionProfilesOnly, 0);
    for (const char* layer : layers)
        EXPECT_EQ(Visible(layer), QLatin1String(layer) == QLatin1String("PROFILIOMEGA")) << layer;
}

// A unit without sections, so that the casing it computes again is empty.
using SimplifiedDrawing = DrawingFixture;

TEST_F(SimplifiedDrawing, HidesTheDimensionsUntilItEnds)
{
    const auto Visible = [this](const char* layer) { return cad.Layer(QLatin1String(layer))->IsVisible(); };
    cad.Layer(QStringLiteral("QUOTEESECUTIVO"))->SetVisible(false);
    drawing.ApplyHint(HintProductionSimplified, 1);
    EXPECT_TRUE(drawing.m_bSimplified);
    EXPECT_TRUE(unit.UnitCasing().m_productionView.simplifiedDrawing);
    EXPECT_FALSE(Visible("QUOTEESECUTIVO"));
    EXPECT_FALSE(Visible("QUOTEPANNELLI"));
    drawing.ApplyHint(HintProductionSimplified, 1);
    EXPECT_FALSE(drawing.m_bSimplified);
    EXPECT_FALSE(unit.UnitCasing().m_productionView.simplifiedDrawing);
    EXPECT_FALSE(Visible("QUOTEESECUTIVO"));
    EXPECT_TRUE(Visible("QUOTEPANNELLI"));
}

TEST_F(CurrentView, NothingWithoutADrawing)
{
    drawing.TakeDrawing(nullptr, 7);
    drawing.ApplyHint(HintProductionSimplified, 1);
    drawing.ToggleLayers(1, 1001);
    EXPECT_FALSE(drawing.m_bSimplified);
    EXPECT_TRUE(redrawn.empty());
}

} // namespace
