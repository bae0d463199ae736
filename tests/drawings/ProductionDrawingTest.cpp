/*
 * Checks how ProductionDrawing turns single section objects into CAD entities, mirrors a selection
 * and gathers the drawn extent of a section. The object tests hand DrawCadObject an object and an
 * origin, then read vertices, layer and properties back from the graphic it returns. Dimension
 * kinds return null, so their entities are read from the drawing itself, by position or as the
 * last one made; the order of the case tables therefore matters to the checks after the loops. The
 * extent test builds its own unit of two sections, which log the hook calls they receive.
 */
#include "drawings/DrawingEngineError.h"
#include "drawings/DrawingFixture.h"
#include "platform/messages/MessageBox.h"
#include "production/infoOggettiCad.h"
#include "sections/base/CBaseSectGrid.h"
#include "sections/base/SectionTypeCodes.h"
#include "support/SectionRow.h"

#include <tuple>

namespace {

using platform::MessageCapture;

// Each object built below carries this position, and its entities must give it back as IDSECTION,
// also those of dimensions, which the caller gets no pointer to.
constexpr qint16 kSection = 3;

// A section object of a kind over its points, with its first two values, on "int".
infoOggettiCad Object(qint32 kind, double x1, double x2, double y1, double y2, double q1 = 0.0, double q2 = -1.0)
{
    // Both x come before both y, and the kind decides how they are read: a line takes (x1, y1) to
    // (x2, y2), an arc (x1, y2) to (x2, y1), and a rectangle takes x2 as its width.
    infoOggettiCad object = infoOggettiCad::Make(1, kind, x1, x2, y1, y2, kSection);
    // The first value changes its role with the kind: 2 dashes a line or rectangle, 31 picks the
    // hatch ANSI31, 50 is the width of a double line and 30 the arrow size of a leader.
    object.pen = q1;
    object.penScale = q2;
    return object;
}

CadPoint At(const CadGraphic* graphic, int vertex)
{
    return graphic->Vertex(vertex).Point();
}

using ProductionDrawingObjects = DrawingFixture;

TEST_F(ProductionDrawingObjects, GeometricKindsMakeTheirEntityAtTheOriginWithTheirPens)
{
    struct Case
    {
        const char* what;
        infoOggettiCad object;
        CadGraphicKind kind;
        CadPoint first;
        // This is 1 where the second vertex ends the figure or lies on the circle, and 2 for a
        // box, whose corner diagonal to vertex 0 has that index.
        int oppositeVertex;     // the vertex that shows the other end
        CadPoint opposite;
        QString penStyle;
        double penScale;
        qint32 penWidth;        // -1: the layer's pen, as a new graphic has it
        QString brush;
    };
    // A layer other than the helper's "int" shows that the entity's layer comes from the object.
    infoOggettiCad onProfiles = Object(1, 100, 300, 50, 250);
    onProfiles.layer = QStringLiteral("profili");
    infoOggettiCad arc = Object(8, 600, 800, 800, 1000);
    // The rise must not be 0, which would make the arc straight.
    arc.y3 = 1.0;
    const QString solid = QStringLiteral("CONTINUOUS");
    const QString dashed = QStringLiteral("DASHED");
    // Expected points are the object's plus the origin (1000, 500). The first rectangle runs from
    // 100 + 1000 = 1100 to 1100 + 400 = 1500 in x, and from 800 to 1000 in y. The double line lies
    // at 1100 + 500 + 50 / 2 = 1625. Without a usable scale a dashed line falls back to 0.5 and a
    // dashed rectangle to 0.2; hatch value 2 sets both the dashed pen and the brush ANSI2.
    const Case cases[] = {
        {"a line on its layer", onProfiles, CadGraphicKind::Line, {1100, 550}, 1, {1300, 750}, solid, 1.0, -3, {}},
        {"a dashed line without a scale", Object(1, 400, 600, 50, 250, 2, 0), CadGraphicKind::Line, {1400, 550}, 1,
         {1600, 750}, dashed, 0.5, -1, {}},
        {"a dashed line with its scale", Object(1, 700, 900, 50, 250, 2, 1.5), CadGraphicKind::Line, {1700, 550}, 1,
         {1900, 750}, dashed, 1.5, -1, {}},
        {"a rectangle: left, width, bottom and top", Object(2, 100, 400, 300, 500), CadGraphicKind::Box, {1100, 800},
         2, {1500, 1000}, solid, 1.0, -3, {}},
        {"a dashed rectangle", Object(2, 600, 400, 300, 500, 2), CadGraphicKind::Box, {1600, 800}, 2, {2000, 1000},
         dashed, 0.2, -3, {}},
        {"a hatched rectangle", Object(9, 1100, 400, 300, 500, 31), CadGraphicKind::Box, {2100, 800}, 2,
         {2500, 1000}, solid, 1.0, -3, QStringLiteral("ANSI31")},
        {"a honey hatch", Object(9, 100, 400, 550, 750, 9000), CadGraphicKind::Box, {1100, 1050}, 2, {1500, 1250},
         solid, 1.0, -3, QStringLiteral("HONEY")},
        {"a honeycomb hatch", Object(9, 600, 400, 550, 750, 9001), CadGraphicKind::Box, {1600, 1050}, 2,
         {2000, 1250}, solid, 1.0, -3, QStringLiteral("HONEYCOMB")},
        {"a dashed hatch", Object(9, 1100, 400, 550, 750, 2), CadGraphicKind::Box, {2100, 1050}, 2, {2500, 1250},
         dashed, 0.2, -3, QStringLiteral("ANSI2")},
        {"a circle: centre and a point on it", Object(3, 300, 400, 900, 900), CadGraphicKind::Circle, {1300, 1400},
         1, {1400, 1400}, solid, 1.0, -3, {}},
        {"an arc from the first x at the second y", arc, CadGraphicKind::Arc, {1600, 1500}, 1, {1800, 1300}, solid,
         1.0, -3, {}},
        {"a two-point line", Object(13, 1100, 1500, 800, 1000), CadGraphicKind::TwoPointLine, {2100, 1300}, 1,
         {2500, 1500}, solid, 1.0, -3, {}},
        {"a double line raised by half its width", Object(10, 100, 1500, 1100, 1100, 50), CadGraphicKind::DoubleLine,
         {1100, 1625}, 1, {2500, 1625}, solid, 1.0, -3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = Count();
        CadGraphic* graphic = drawing.DrawCadObject(c.object, 1000.0, 500.0);
        ASSERT_NE(graphic, nullptr);
        // An object of these kinds makes exactly one entity, and the pointer returned is that
        // entity.
        EXPECT_EQ(Count(), before + 1);
        EXPECT_EQ(graphic, Last());
        EXPECT_EQ(graphic->Kind(), c.kind);
        EXPECT_EQ(At(graphic, 0), c.first);
        EXPECT_EQ(At(graphic, c.oppositeVertex), c.opposite);
        EXPECT_EQ(graphic->Layer()->Name(), c.object.layer);
        EXPECT_EQ(Prop(graphic, "PENSTYLE"), CadValue(c.penStyle));
        EXPECT_EQ(Prop(graphic, "PENSCALE"), CadValue(c.penScale));
        EXPECT_EQ(Prop(graphic, "PenWidth"), CadValue(c.penWidth));
        EXPECT_EQ(Prop(graphic, "PenColor"), CadValue(qint32(-3)));
        EXPECT_EQ(Prop(graphic, "IDSECTION"), CadValue(qint32(kSection)));
        if (c.object.kind == 9) {
            EXPECT_EQ(Prop(graphic, "BrushStyle"), CadValue(c.brush));
            // The scale depends on the unit and not on the object, so it is the same for all the
            // hatch cases.
            EXPECT_EQ(Prop(graphic, "BrushScale"), CadValue(1300.0 / 7)) << "the unit's net width / 7";
        } else if (graphic->Kind() == CadGraphicKind::Box) {
            EXPECT_EQ(Prop(graphic, "BrushStyle"), CadValue(QString())) << "not hatched";
        }
    }
    // The double line has to stay the last case of the table, since these four properties are read
    // from the last entity drawn.
    const CadGraphic* doubleLine = Last();
    EXPECT_EQ(Prop(doubleLine, "$DLINEWID"), CadValue(50.0));
    EXPECT_EQ(Prop(doubleLine, "$DLINEALG"), CadValue(qint16(0)));
    EXPECT_EQ(Prop(doubleLine, "$DLINECS"), CadValue(qint16(1)));
    EXPECT_EQ(Prop(doubleLine, "$DLINECE"), CadValue(qint16(1)));
    SavePicture(QStringLiteral("production-drawing-objects"));
}

// A plate's bypass gives its arc the depth of its damper: the arc rises that far from its chord.
TEST_F(ProductionDrawingObjects, AnArcRisesItsFifthValueFromItsChord)
{
    // The arc starts at (x1, y2), so y1 is 800 and y2 is 0 to make the chord run from (0, 0) to
    // (600, 800).
    infoOggettiCad bypass = Object(8, 0, 600, 800, 0);
    bypass.y3 = 160;
    const CadGraphic* arc = drawing.DrawCadObject(bypass, 0.0, 0.0);
    // Bulge is twice the rise over the chord: 2 * 160 / 1000 = 0.32.
    ASSERT_NE(arc, nullptr);
    // the chord from (0, 0) to (600, 800) is 1000 long: a rise of 160 is a bulge of 0.32
    EXPECT_DOUBLE_EQ(arc->Bulge(), 0.32);
    // The bounds widen the chord's box by the rise on each side, 600 + 160 = 760 and 800 + 160 =
    // 960, so they hold whichever way the arc bends.
    const CadExtents extents = arc->Extents();
    EXPECT_GE(extents.Min().x, -160);
    EXPECT_LE(extents.Max().x, 760);
    EXPECT_GE(extents.Min().y, -160);
    EXPECT_LE(extents.Max().y, 960);

    bypass.y3 = 0;
    EXPECT_EQ(drawing.DrawCadObject(bypass, 0.0, 0.0)->Bulge(), 0) << "a pack's diagonal is straight";
}

TEST_F(ProductionDrawingObjects, GeometryTakesTheViewOffsetAndDimensionsTakeItOnce)
{
    // The line ends up at 100 + 50 - 3000 = -2850. The dimension starts from y 0 and is raised by
    // 100, so it reaches the same -2850; an offset added twice would give -5850.
    drawing.m_nViewYOffset = -3000;
    const CadGraphic* line = drawing.DrawCadObject(Object(1, 0, 1000, 100, 100), 200.0, 50.0);
    EXPECT_EQ(At(line, 0), (CadPoint{200, -2850}));

    // a horizontal dimension from (x1, y2) to (x2, y1): its measured points 100 above them
    EXPECT_EQ(drawing.DrawCadObject(Object(7, 0, 1000, 0, 0, 3, -1), 200.0, 50.0), nullptr);
    // Vertices 1 and 2 of a dimension are its measured points.
    const CadGraphic* dimension = Last();
    ASSERT_EQ(dimension->Kind(), CadGraphicKind::HorizontalDimension);
    EXPECT_EQ(At(dimension, 1), (CadPoint{200, -2850}));
    EXPECT_EQ(At(dimension, 2), (CadPoint{1200, -2850}));
    EXPECT_EQ(Prop(dimension, "IDSECTION"), CadValue(qint32(kSection)));
}

TEST_F(ProductionDrawingObjects, DimensionKindsMakeTheirDimensionsAndAnswerNone)
{
    struct Case
    {
        const char* what;
        infoOggettiCad object;
        // One object can make several dimensions, and an empty list means that nothing may be
        // drawn.
        QList<CadGraphicKind> kinds;
    };
    // In kind 5, x2 holds a height and not an x, here 900. The fifth value equals y2, so the third
    // span would have no length and only two dimensions are made.
    infoOggettiCad chainOfTwo = Object(5, 200, 900, 0, 1500, 2, 1500);
    chainOfTwo.offset2 = 900;
    chainOfTwo.y3 = 1500;
    infoOggettiCad chainOfThree = chainOfTwo;
    chainOfThree.offset3 = 900;
    // With y2 at 1500 and the fifth value at 600, the third span measures 900.
    chainOfThree.y3 = 600;
    infoOggettiCad leader = Object(11, 100, 600, 300, 800, 30, 2);
    leader.text1 = QStringLiteral("Serranda");
    // the chain of three and the leader first: their places are checked below
    const Case cases[] = {
        {"kind 5 with a third span", chainOfThree,
         {CadGraphicKind::VerticalDimension, CadGraphicKind::VerticalDimension, CadGraphicKind::VerticalDimension}},
        {"kind 11", leader, {CadGraphicKind::Leader}},
        {"kind 4 with one x is vertical", Object(4, 200, 200, 0, 1500), {CadGraphicKind::VerticalDimension}},
        {"kind 4 with two x is horizontal", Object(4, 0, 1500, 0, 0), {CadGraphicKind::HorizontalDimension}},
        {"kind 6", Object(6, 200, 200, 0, 1500), {CadGraphicKind::VerticalDimension}},
        {"kind 7", Object(7, 0, 1500, 0, 0), {CadGraphicKind::HorizontalDimension}},
        {"kind 12", Object(12, 0, 1500, 0, 300), {CadGraphicKind::LinearDimension}},
        {"kind 5 whose y2 is its fifth value", chainOfTwo,
         {CadGraphicKind::VerticalDimension, CadGraphicKind::VerticalDimension}},
        {"a kind without entity", Object(14, 0, 100, 0, 100), {}},
    };
    // the cases side by side, four in a row, the first at (0, 500)
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = Count();
        // The remainder picks the column and the integer division the row: case 5 stands at 2200 *
        // 1 and 500 + 2400 * 1 = 2900.
        const double xOrigin = 2200.0 * (index % 4);
        const double yOrigin = 500.0 + 2400.0 * (index / 4);
        ++index;
        // Null is the answer both for dimensions and for a kind that draws nothing, so only the
        // entity count tells them apart.
        EXPECT_EQ(drawing.DrawCadObject(c.object, xOrigin, yOrigin), nullptr);
        ASSERT_EQ(Count(), before + c.kinds.size());
        for (int i = 0; i < c.kinds.size(); ++i) {
            const CadGraphic* made = cad.Graphics().Item(before + i);
            EXPECT_EQ(made->Kind(), c.kinds[i]);
            EXPECT_EQ(Prop(made, "IDSECTION"), CadValue(qint32(kSection)));
            EXPECT_EQ(made->Layer()->Name(), QStringLiteral("int"));
        }
    }

    // the spans of the chain of three: y2 to y1, x2 (a y) to y1 and y2 to the fifth value, each
    // with its value, the points 50 right of x1
    const auto span = [&](int i) {
        const CadGraphic* d = cad.Graphics().Item(i);
        return std::tuple(At(d, 1), At(d, 2), cadvalue::toText(*Prop(d, "Info")));
    };
    // With the origin at (0, 500), y2 = 1500 becomes 2000 and y1 = 0 becomes 500. These points get
    // no raise of 100, unlike those of the horizontal dimension and the leader.
    EXPECT_EQ(span(0), std::tuple(CadPoint{250, 2000}, CadPoint{250, 500}, QStringLiteral("1500")));
    EXPECT_EQ(span(1), std::tuple(CadPoint{250, 1400}, CadPoint{250, 500}, QStringLiteral("900")));
    EXPECT_EQ(span(2), std::tuple(CadPoint{250, 2000}, CadPoint{250, 1100}, QStringLiteral("900")));

    // Items 0 to 2 are the chain of three, so the leader, second in the table, is item 3.
    const CadGraphic* madeLeader = cad.Graphics().Item(3);
    EXPECT_EQ(Prop(madeLeader, "$DIMVALUE"), CadValue(QStringLiteral("Serranda")));
    EXPECT_EQ(Prop(madeLeader, "$DIMASZ"), CadValue(30.0));
    EXPECT_EQ(Prop(madeLeader, "$DIMTBST"), CadValue(qint16(0))) << "arrow kind 2";
    // Case 1 has its origin at (2200, 500): x is 2200 + 100 and y is 500 + 800 + 100.
    EXPECT_EQ(At(madeLeader, 2), (CadPoint{2300, 1400})) << "the arrow at (x1, y2), raised by 100";
    SavePicture(QStringLiteral("production-drawing-dimension-objects"));
}

TEST_F(ProductionDrawingObjects, AMissingLayerIsShownOnceAndDrawsNothing)
{
    // One geometric kind and one dimension kind, as both must report the layer in the same way.
    for (const qint32 kind : {1, 7}) {
        SCOPED_TRACE(kind);
        // A new capture for each kind keeps the first message out of the second comparison.
        MessageCapture capture;
        infoOggettiCad object = Object(kind, 0, 500, 0, 0);
        object.layer = QStringLiteral("SEZIONI");
        EXPECT_EQ(drawing.DrawCadObject(object, 0.0, 0.0), nullptr);
        EXPECT_EQ(capture.texts(), QStringList{QStringLiteral("Layer SEZIONI non trovato")});
        EXPECT_EQ(Count(), 0);
    }
}

TEST_F(ProductionDrawingObjects, WithoutADrawingTheEngineErrorEndsTheOperation)
{
    // A missing drawing throws, whereas a missing layer only shows a message and returns null.
    drawing.TakeDrawing(nullptr, -1);
    EXPECT_THROW(drawing.DrawCadObject(Object(1, 0, 500, 0, 0), 0.0, 0.0), DrawingEngineError);
}

TEST_F(ProductionDrawingObjects, ADoubleLineOnALayerTheDrawingLacksIsShownAndStillMade)
{
    MessageCapture capture;
    // The coordinates come as point pairs here, (0, 100) then (0, 900), and not both x first as in
    // an object. The unknown layer is reported, and the line goes on the default layer instead.
    CadGraphic* line = drawing.AddDoubleLine(0, 100, 0, 900, 50, QStringLiteral("PROFILIOMEGA"));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(capture.texts(), QStringList{QStringLiteral("Layer PROFILIOMEGA non trovato")});
    EXPECT_EQ(line->Layer(), cad.DefaultLayer());
    EXPECT_EQ(At(line, 1), (CadPoint{0, 900}));
    EXPECT_EQ(Prop(line, "PenColor"), CadValue(qint32(-3)));
}

TEST_F(ProductionDrawingObjects, MirroringMapsTheSelectionAboutTheCentreOfItsExtents)
{
    CadLayer* layer = cad.Layer(QStringLiteral("profili"));
    CadGraphic* left = layer->AddLine({100, 0}, {120, 50});
    CadGraphic* right = layer->AddLine({200, 0}, {300, 10});
    const CadGraphic* outside = layer->AddLine({1000, 0}, {1200, 0});
    left->Select();
    right->Select();
    // where they were, in black in the picture
    cad.DefaultLayer()->AddLine({100, 0}, {120, 50});
    // These copies are not selected, so they stay in place and do not count in the extents.
    cad.DefaultLayer()->AddLine({200, 0}, {300, 10});

    // The selection spans x 100 to 300, so each x becomes 400 - x: 120 gives 280 and 300 gives
    // 100, while y stays.
    drawing.MirrorSelection(true);
    SavePicture(QStringLiteral("production-drawing-mirror"));
    EXPECT_EQ(At(left, 0), (CadPoint{300, 0}));
    EXPECT_EQ(At(left, 1), (CadPoint{280, 50})) << "x 120 of a selection from 100 to 300";
    EXPECT_EQ(At(right, 1), (CadPoint{100, 10}));
    EXPECT_EQ(At(outside, 1), (CadPoint{1200, 0})) << "not selected";

    // The selection is still in force and its extents are unchanged, so this starts from the
    // mirrored points: each y becomes 50 - y, and 10 gives 40.
    drawing.MirrorSelection(false);
    EXPECT_EQ(At(left, 0), (CadPoint{300, 50})) << "y 0 of a selection from 0 to 50";
    EXPECT_EQ(At(left, 1), (CadPoint{280, 0}));
    EXPECT_EQ(At(right, 1), (CadPoint{100, 40}));
}

// A section of a set length that records the drawing rectangle its two extent hooks see.
class ExtentSection : public CBaseSectGrid
{
public:
    using CBaseSectGrid::CBaseSectGrid;

    double GetLength() override { return length; }
    // This hook runs before the extent joins the section's rectangle, so the frame logged is still
    // the earlier one.
    void AddDamperCutouts(QRect& rect, int level) override
    {
        calls.append({QStringLiteral("cutouts"), rect, m_casing.drawingFrame, level});
    }
    // This hook runs after the joining, so the frame logged already includes rect.
    void Reserved94(QRect& rect, int level) override
    {
        calls.append({QStringLiteral("after"), rect, m_casing.drawingFrame, level});
    }

    struct Call
    {
        QString hook;
        QRect rect;
        QRect frame;    // the section's drawing rectangle when the hook ran
        int level;
        // Comparing all four members lets the whole call log be checked at once, order included.
        bool operator==(const Call&) const = default;
    };
    double length = 1000.0;
    QList<Call> calls;
};

TEST(ProductionDrawingExtents, AnExtentIsAtLeastOneUnitWideAndJoinsTheSectionsRectangle)
{
    COffer offer;
    BuildSectionRow<ExtentSection>(offer, {{SectionType::PanelFilter}, {SectionType::Fan}});
    double documentTextHeight = 0.0;
    ProductionDrawing drawing(offer, documentTextHeight);
    CadDrawing cad;
    drawing.TakeDrawing(&cad, 1);
    // The view type is what the hooks receive as their level, hence the 4 in each expected call.
    drawing.m_nCurrentViewType = 4;
    auto& section = static_cast<ExtentSection&>(*offer.GetSection(1));

    const CadGraphic* upright = cad.DefaultLayer()->AddLine({500.4, 100.7}, {500.4, 400.2});
    // Positions count from 1, so 2 means GetSection(1). Coordinates lose their fraction towards
    // zero, 100.7 to 100 and -200.5 to -200, and a side without length gets one unit, so x runs
    // from 500 to 501.
    drawing.StoreSectionExtent(upright, 2);
    const QRect uprightRect(QPoint(500, 100), QPoint(501, 400));
    // The starting rectangle has both corners at (0, 0). It is replaced and not united, or the
    // left edge would be 0.
    EXPECT_EQ(section.m_casing.drawingFrame, uprightRect) << "an empty rectangle takes the extent";

    const CadGraphic* flat = cad.DefaultLayer()->AddLine({-200.5, 80}, {300, 80});
    drawing.StoreSectionExtent(flat, 2);
    const QRect flatRect(QPoint(-200, 80), QPoint(300, 81));
    const QRect united(QPoint(-200, 80), QPoint(501, 400));
    EXPECT_EQ(section.m_casing.drawingFrame, united);

    const QList<ExtentSection::Call> expected = {
        {QStringLiteral("cutouts"), uprightRect, QRect(QPoint(0, 0), QPoint(0, 0)), 4},
        {QStringLiteral("after"), uprightRect, uprightRect, 4},
        {QStringLiteral("cutouts"), flatRect, uprightRect, 4},
        {QStringLiteral("after"), flatRect, united, 4},
    };
    EXPECT_EQ(section.calls, expected);

    // Position 0 stands for no section, so neither this call nor the one without a graphic may
    // reach a hook.
    drawing.StoreSectionExtent(flat, 0);
    drawing.StoreSectionExtent(nullptr, 2);
    EXPECT_EQ(section.calls.size(), 4) << "no section or no graphic: nothing";
    EXPECT_EQ(static_cast<ExtentSection&>(*offer.GetSection(0)).calls.size(), 0);
}

} // namespace
