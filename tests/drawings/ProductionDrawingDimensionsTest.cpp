/*
 * Adds dimensions and leaders straight through the drawing's methods, without a view that draws
 * them, and checks what lands in the CAD drawing. A call gives points, a side or kind, a value, a
 * layer and a prefix; what comes back is a graphic whose six vertices, layer and named properties
 * are then read. Graphics collect in the fixture's drawing during a test, so counts and indexes
 * depend on the order of the calls. The view's y offset and text height are fields a test sets
 * before the calls they are to affect. Later tests go further: they read the dimension as a
 * picture, write it to DXF, and move the texts of a finished chain.
 */
#include "drawings/DrawingEngineError.h"
#include "drawings/DrawingFixture.h"
#include "platform/cad/CadDimensionPicture.h"
#include "platform/cad/CadDxfWriter.h"
#include "platform/messages/MessageBox.h"
#include "support/EzdxfReader.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include <array>

namespace {

using platform::MessageCapture;

using ProductionDrawingDimensions = DrawingFixture;

// A vertex as expected: its point and its six flags, each 'T' or 'F'.
struct Expected
{
    double x;
    double y;
    double z;
    // One character for each flag in the order the vertex holds them, so "FFFTTF" means that the
    // fourth and fifth are set.
    const char* flags;
};

// Compares all six vertices of a dimension in their stored order. The graphic must not be null, as
// it is read at once. It returns nothing because the fatal assertion inside needs a void function.
void ExpectVertices(const CadGraphic* graphic, const std::array<Expected, 6>& expected)
{
    // A wrong count leaves this helper before the loop can read past the last vertex; the calling
    // test goes on with its next statement.
    ASSERT_EQ(graphic->VertexCount(), 6);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(testing::Message() << "vertex " << i + 1);
        const CadVertex& v = graphic->Vertex(i);
        EXPECT_NEAR(v.x, expected[i].x, 1e-9);
        EXPECT_NEAR(v.y, expected[i].y, 1e-9);
        // z is compared exactly, unlike x and y: the expected values are a plain 0 or 1, while x
        // and y may come from a division by three.
        EXPECT_EQ(v.z, expected[i].z);
        // The flags are joined into one string so that a failure shows all six at once, in the
        // notation of the expected table.
        QString flags;
        for (const bool flag : v.flags)
            flags += flag ? QLatin1Char('T') : QLatin1Char('F');
        EXPECT_EQ(flags, QLatin1String(expected[i].flags));
    }
}

// A dimension that is not made comes back as null, without an exception. The 50 apart case is no
// minimum length: the next test gets a horizontal dimension of 30 between two points at the same
// height.
TEST_F(ProductionDrawingDimensions, PointsFiftyApartMakeNoneAndZeroApartOnlyALinearOne)
{
    struct Case
    {
        const char* what;
        double x1, y1, x2, y2;
        // Whether each of the three methods is expected to return a graphic for these points.
        bool horizontal, vertical, linear;
    };
    const Case cases[] = {
        {"50 apart", 0, 0, 50, 50, false, false, false},
        {"the same points", 100, 100, 100, 100, false, false, true},
        {"51 apart", 0, 0, 51, 51, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString none;
        EXPECT_EQ(drawing.AddHorizontalDimension(c.x1, c.y1, c.x2, c.y2, 3, -1, none, none) != nullptr, c.horizontal);
        EXPECT_EQ(drawing.AddVerticalDimension(c.x1, c.y1, c.x2, c.y2, 1, -1, none, none) != nullptr, c.vertical);
        EXPECT_EQ(drawing.AddLinearDimension(c.x1, c.y1, c.x2, c.y2, 0, -1, none, none) != nullptr, c.linear);
    }
    // The drawing is not emptied between the cases, so this is the sum over all of them: none for
    // 50 apart, one linear for the same points and three for 51 apart.
    EXPECT_EQ(Count(), 4) << "a none is no graphic";
}

// The text is 1.2 times the view's text height as long as that is no more than the length, and
// otherwise 0.9 times the length. The 48 mm case holds the limit itself: it keeps 48, where the
// shortened text would be 0.9 x 48 = 43.2.
TEST_F(ProductionDrawingDimensions, AShortDimensionGetsASmallerText)
{
    struct Case
    {
        double length;
        double textHeight;
    };
    // with the view's text height 40: 1.2 x 40 = 48 fits a 48 mm dimension, 0.9 x 30 for 30 mm
    for (const Case c : {Case{30, 27}, Case{48, 48}, Case{1000, 48}}) {
        SCOPED_TRACE(c.length);
        const CadGraphic* d = drawing.AddHorizontalDimension(0, 0, c.length, 0, 3, -1, QString(), QString());
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(Prop(d, "$DIMTXT"), CadValue(c.textHeight));
    }
}

// A given value replaces the measured length in the text, not in the geometry: 1234.6 is rounded
// to 1235, though the points are 1234 apart. The number goes to $DIMVALUE as a double and to Info
// as text.
TEST_F(ProductionDrawingDimensions, AValueAboveZeroStandsRoundedForTheMeasuredOne)
{
    const CadGraphic* given = drawing.AddVerticalDimension(0, 0, 0, 1234, 1, 1234.6, QString(), QString());
    EXPECT_EQ(Prop(given, "$DIMVALUE"), CadValue(1235.0));
    EXPECT_EQ(Prop(given, "Info"), CadValue(QStringLiteral("1235")));
    // Zero counts as no value just like -1, which the other tests pass. Both properties then hold
    // an empty string, so $DIMVALUE changes its type with the case.
    for (const double value : {0.0, -1.0}) {
        const CadGraphic* measured = drawing.AddVerticalDimension(0, 0, 0, 1234, 1, value, QString(), QString());
        EXPECT_EQ(Prop(measured, "$DIMVALUE"), CadValue(QString())) << value;
        EXPECT_EQ(Prop(measured, "Info"), CadValue(QString())) << value;
    }
}

// An empty layer name selects the layer "quote", while an empty prefix is stored as an empty
// string.
TEST_F(ProductionDrawingDimensions, LayerAndPrefix)
{
    const CadGraphic* plain = drawing.AddLinearDimension(0, 0, 1000, 300, 0, -1, QString(), QString());
    EXPECT_EQ(plain->Layer()->Name(), QStringLiteral("quote"));
    EXPECT_EQ(Prop(plain, "$DIMPREFIX"), CadValue(QString()));

    const CadGraphic* named = drawing.AddLinearDimension(0, 0, 1000, 300, 0, -1, QStringLiteral("QUOTEESECUTIVO"),
                                                         QStringLiteral("L="));
    EXPECT_EQ(named->Layer()->Name(), QStringLiteral("QUOTEESECUTIVO"));
    EXPECT_EQ(Prop(named, "$DIMPREFIX"), CadValue(QStringLiteral("L=")));
}

TEST_F(ProductionDrawingDimensions, ALayerTheDrawingLacksEndsTheOperationWithTheEngineError)
{
    // The plain fixture has no layer OMEGA. The exception has to come before a graphic is left in
    // the drawing, which the count of zero below checks for both methods.
    EXPECT_THROW(drawing.AddHorizontalDimension(0, 0, 1000, 0, 3, -1, QStringLiteral("OMEGA"), QString()),
                 DrawingEngineError);
    EXPECT_THROW(drawing.AddVerticalDimension(0, 0, 0, 1000, 2, -1, QStringLiteral("OMEGA"), QString()),
                 DrawingEngineError);
    EXPECT_EQ(Count(), 0) << "nothing drawn half";

    // The default layer name is looked up like a given one: in a drawing without "quote", even a
    // call with an empty layer name throws.
    CadDrawing bare;
    drawing.TakeDrawing(&bare, 7);
    EXPECT_THROW(drawing.AddLinearDimension(0, 0, 1000, 0, 0, -1, QString(), QString()), DrawingEngineError)
        << "no layer \"quote\"";
}

// The first vertex has a third of the sum of the two x values, (0 + 1000) / 3, and the last two
// have their middle, 500. The second and third are the measured points and the fourth lies on the
// dimension line under or over the second point.
TEST_F(ProductionDrawingDimensions, HorizontalVertices)
{
    // the measured points 100 above the points given; the line at the second point's y on side
    // 3, 200 above it on any other side
    const CadGraphic* below = drawing.AddHorizontalDimension(0, 0, 1000, 0, 3, -1, QString(), QString());
    ExpectVertices(below, {{{333.3333333333333, 100, 0, "FFFFFF"},
                            {0, 100, 0, "FFFTTF"},
                            {1000, 100, 0, "FFFTTF"},
                            {1000, 0, 0, "FFFTFF"},
                            {500, 0, 0, "FTFTFT"},
                            {500, 0, 0, "FFFFFF"}}});
    EXPECT_EQ(below->TypeCode(), 11);

    // The view's offset is added to every y on top of the fixed distances: the measured points go
    // to 0 + 100 - 2000 = -1900 and the line to 0 + 200 - 2000 = -1800. The x values do not
    // change.
    drawing.m_nViewYOffset = -2000;
    const CadGraphic* above = drawing.AddHorizontalDimension(0, 0, 1000, 0, 4, -1, QString(), QString());
    ExpectVertices(above, {{{333.3333333333333, -1900, 0, "FFFFFF"},
                            {0, -1900, 0, "FFFTTF"},
                            {1000, -1900, 0, "FFFTTF"},
                            {1000, -1800, 0, "FFFTFF"},
                            {500, -1800, 0, "FTFTFT"},
                            {500, -1800, 0, "FFFFFF"}}});
}

TEST_F(ProductionDrawingDimensions, VerticalAndLinearVertices)
{
    // The offset of 300 enters each y before the thirds and middles are taken: 100 and 1300 become
    // 400 and 1600. For the linear dimension below, 0 and 400 become 300 and 700, so its middle is
    // at 500 and its fourth vertex at 0 + 300 + 100 = 400.
    drawing.m_nViewYOffset = 300;
    // the points 50 right; the line 150 right of the second point on side 2; the first vertex
    // at (100 + 1300 + 600) / 3, the middle at (400 + 1600) / 2
    const CadGraphic* right = drawing.AddVerticalDimension(1000, 100, 1000, 1300, 2, -1, QString(), QString());
    ExpectVertices(right, {{{1050, 2000.0 / 3, 0, "FFFFFF"},
                            {1050, 400, 0, "FTFTTF"},
                            {1050, 1600, 0, "FTFTTF"},
                            {1150, 1600, 0, "FTFTFF"},
                            {1150, 1000, 0, "FTFTFF"},
                            {1150, 1000, 0, "FFFFFF"}}});
    const CadGraphic* left = drawing.AddVerticalDimension(1000, 100, 1000, 1300, 1, -1, QString(), QString());
    EXPECT_EQ(left->Vertex(3).x, 950.0) << "50 left of the second point";

    // the line through the first point 100 up, its fourth vertex at z 1
    const CadGraphic* linear = drawing.AddLinearDimension(0, 0, 1000, 400, 0, -1, QString(), QString());
    ExpectVertices(linear, {{{500, 500, 0, "FFFFFF"},
                             {0, 300, 0, "FTFTTF"},
                             {1000, 700, 0, "FTFTTF"},
                             {0, 400, 1, "FTFTFF"},
                             {500, 500, 0, "FTFTFT"},
                             {500, 500, 0, "FFFFFF"}}});
}

// The first point given is the one the leader points at, the second is the text's, and both are
// raised by 100. The fourth vertex is the corner between them, with the x of the first and the y
// of the second: 1000 and 900 + 100.
TEST_F(ProductionDrawingDimensions, LeaderVerticesAndArrowKinds)
{
    const CadGraphic* plain = drawing.AddLeaderDimension(1000, 500, 1600, 900, QStringLiteral("Serranda"), 25, 2,
                                                         QString());
    ExpectVertices(plain, {{{1600, 1000, 0, "FFFFFF"},
                            {1600, 1000, 0, "FTFTTF"},
                            {1000, 600, 0, "FTFTTF"},
                            {1000, 1000, 0, "FTFTFF"},
                            {1600, 1000, 0, "FTFTFT"},
                            {1600, 1000, 0, "FFFFFF"}}});
    EXPECT_EQ(plain->Layer()->Name(), QStringLiteral("quote"));
    EXPECT_EQ(Prop(plain, "$DIMTBST"), CadValue(qint16(0))) << "no text box";
    EXPECT_EQ(Prop(plain, "$DIMBLK1"), CadValue(qint32(12))) << "the style's arrow";
    // The arrow size is the argument, in place of the 10 the general dimension style writes.
    EXPECT_EQ(Prop(plain, "$DIMASZ"), CadValue(25.0));
    EXPECT_EQ(Prop(plain, "$DIMCLRD"), CadValue(-3.0));
    EXPECT_EQ(Prop(plain, "$DIMVALUE"), CadValue(QStringLiteral("Serranda")));
    EXPECT_EQ(Prop(plain, "Info"), CadValue(QStringLiteral("Serranda")));

    // This text point lies to the left of the point shown. Kind 1 also replaces the style's arrows
    // on both ends, as doubles where kind 2 keeps the style's qint32 value, and turns $DIMTIX from
    // the style's 1 to 0.
    const CadGraphic* block = drawing.AddLeaderDimension(1000, 500, 400, 900, QStringLiteral("M"), 25, 1,
                                                         QStringLiteral("QUOTEESECUTIVO"));
    EXPECT_EQ(Prop(block, "$DIMTBST"), CadValue(qint16(1)));
    EXPECT_EQ(Prop(block, "$DIMBLK1"), CadValue(11.0));
    EXPECT_EQ(Prop(block, "$DIMBLK2"), CadValue(11.0));
    EXPECT_EQ(Prop(block, "$DIMALTZ"), CadValue(8.0));
    EXPECT_EQ(Prop(block, "$DIMTIX"), CadValue(qint16(0)));
    EXPECT_EQ(block->Layer()->Name(), QStringLiteral("QUOTEESECUTIVO"));
}

// A leader of any arrow kind but 2 frames its text, the frame the style's gap (a quarter of the
// view's 40 mm text height) off the text (1.2 x 40 high) all round: its foot on the leader's line, 100 above the text point
// given. It stands on the screen and in the DXF file, a closed polyline round the text.
TEST_F(ProductionDrawingDimensions, ALeaderFramesItsTextUnlessItsArrowKindSaysNone)
{
    const struct
    {
        qint16 arrowKind;
        bool framed;
    } cases[] = {{0, true}, {1, true}, {2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arrowKind);
        // The drawing is emptied for each kind, so that the LEADER and LWPOLYLINE counts read back
        // from the file belong to this one leader.
        cad.Graphics().RemoveAll();
        const CadGraphic* leader =
            drawing.AddLeaderDimension(1000, 500, 1600, 900, QStringLiteral("Serranda"), 25, c.arrowKind, QString());
        CadDimensionPicture picture;
        ASSERT_TRUE(CadDimensionPicture::Of(*leader, &picture));
        EXPECT_EQ(picture.framedText, c.framed);
        const double gap = 0.25 * 40;
        // With a text width of 200 passed in and a gap of 10, the frame is 220 wide from x = 1590
        // and 48 + 20 = 68 high from y = 1000. As y grows upwards, the rectangle's top() is its
        // smaller y and so the foot of the frame, and bottom() is its upper edge.
        const QRectF frame = picture.TextFrame(200).boundingRect();
        EXPECT_NEAR(frame.bottom() - frame.top(), 1.2 * 40 + 2 * gap, 1e-9) << "the text's height and a gap each side";
        EXPECT_NEAR(frame.top(), 1000, 1e-9) << "its foot on the line";
        EXPECT_NEAR(frame.left(), 1600 - gap, 1e-9) << "from the text point";
        EXPECT_NEAR(frame.width(), 200 + 2 * gap, 1e-9);

        QTemporaryDir folder;
        const QString dxf = folder.filePath(QStringLiteral("leader.dxf"));
        ASSERT_TRUE(CadDxfWriter::Write(cad, dxf));
        const QJsonObject read = ReadWithEzdxf(dxf);
        if (read.isEmpty())
            GTEST_SKIP() << "python3-ezdxf is not installed";
        EXPECT_EQ(read.value(QLatin1String("audit_errors")).toArray(), QJsonArray());
        const QJsonObject model = read.value(QLatin1String("modelspace")).toObject();
        EXPECT_EQ(model.value(QLatin1String("LEADER")).toInt(), 1);
        EXPECT_EQ(model.value(QLatin1String("LWPOLYLINE")).toInt(), c.framed ? 1 : 0) << "the frame";
    }
}

// Unlike the other three dimensions, which throw for a missing layer, a leader reports it in a
// message and is put on the default layer. The caller still gets a graphic.
TEST_F(ProductionDrawingDimensions, ALeaderOnALayerTheDrawingLacksIsShownAndStillMade)
{
    MessageCapture capture;
    const CadGraphic* leader = drawing.AddLeaderDimension(0, 0, 500, 300, QStringLiteral("x"), 25, 0,
                                                          QStringLiteral("OMEGA"));
    ASSERT_NE(leader, nullptr);
    EXPECT_EQ(capture.texts(), QStringList{QStringLiteral("Problema con layer OMEGA")});
    EXPECT_EQ(leader->Layer(), cad.DefaultLayer());
    EXPECT_EQ(Prop(leader, "PenColor"), CadValue(qint32(-3)));
}

// The text height belongs to the document and the gap to the view. The first dimension stores the
// view's 40 for the document, and later texts stay at 1.2 x 40 = 48 even when the view's height
// becomes 85; the gap follows the view, 0.25 x 85 = 21.25. The length of 2000 keeps the rule for
// short dimensions out of it.
TEST_F(ProductionDrawingDimensions, TheFirstDimensionOfANewDocumentFixesItsTextHeight)
{
    const CadGraphic* first = drawing.AddHorizontalDimension(0, 0, 2000, 0, 3, -1, QString(), QString());
    EXPECT_EQ(documentTextHeight, 40.0);
    EXPECT_EQ(Prop(first, "$DIMTXT"), CadValue(48.0));
    EXPECT_EQ(Prop(first, "$DIMGAP"), CadValue(10.0));

    // another unit: its text height changes the gap, the document keeps the text
    drawing.m_dDimensionTextHeight = 85.0;
    const CadGraphic* later = drawing.AddHorizontalDimension(0, 0, 2000, 0, 3, -1, QString(), QString());
    EXPECT_EQ(documentTextHeight, 40.0);
    EXPECT_EQ(Prop(later, "$DIMTXT"), CadValue(48.0));
    EXPECT_EQ(Prop(later, "$DIMGAP"), CadValue(21.25));
}

// The expected values carry their exact types, qint16, qint32, double or string, so an entry added
// here needs the type the style writes and not just the same number. Properties that depend on the
// call, such as text height, value and prefix, are left to the other tests.
TEST_F(ProductionDrawingDimensions, TheStyleWritesEveryVariableWithItsType)
{
    const CadGraphic* d = drawing.AddVerticalDimension(0, 0, 0, 1000, 1, -1, QString(), QString());
    const std::pair<const char*, CadValue> style[] = {
        {"$DIMTIH", qint32(0)},        {"$DIMBLK1", qint32(12)},     {"$DIMBLK2", qint32(12)},
        {"$DIMASO", qint16(0)},        {"$DIMTOH", qint32(0)},       {"TextFont", QStringLiteral("Arial")},
        {"$DIMASZ", 10.0},             {"$DIMTAD", qint16(1)},       {"$DIMZIN", qint16(12)},
        {"$DIMAUN", qint16(0)},        {"$DIMPOST", QStringLiteral(" ")}, {"$DIMTIX", qint16(1)},
        {"PenColor", qint32(-3)},      {"$DIMCLRT", qint32(-3)},     {"$DIMCLRE", qint32(-3)},
        {"$DIMCLRD", qint32(-3)},      {"$DIMUNIT", qint16(0)},      {"$DIMFIT", qint16(3)},
        {"$DIMSHO", qint16(1)},        {"$DIMAZIN", qint16(0)},      {"$DIMADEC", qint16(0)},
        {"$DIMATFIT", qint16(0)},      {"$DIMLWD", -4.0},            {"$DIMLWE", -4.0},
        {"$DIMCEN", 0.25},             {"$DIMJOGANG", 0.785398},     {"$DIMLDRBLK", qint16(1)},
        {"$DIMUPT", qint16(0)},        {"$DIMUNITS", qint32(0)},     {"$DIMALTUNITS", qint32(0)},
        {"$DIMARCSYM", qint16(0)},     {"$DIMFXL", 1.0},             {"$DIMFXLON", qint16(0)},
        {"$DIMLIM", qint16(0)},        {"$DIMLTEX1", qint32(-3)},    {"$DIMLTEX2", qint32(-3)},
        {"$DIMLTYPE", qint32(0xFFFFFF)}, {"$DIMTXSTY", qint32(65537)},
    };
    for (const auto& [name, value] : style)
        EXPECT_EQ(Prop(d, name), value) << name;
}

// The style can be applied only to a dimension: a plain line raises the same error type as a
// missing layer.
TEST_F(ProductionDrawingDimensions, AStyleForAGraphicThatIsNoDimensionIsAnEngineError)
{
    CadGraphic* line = cad.DefaultLayer()->AddLine({0, 0}, {100, 0});
    EXPECT_THROW(drawing.ApplyDimensionStyle(*line), DrawingEngineError);
}

// Dimensions of a module of 2000 x 1400 drawn as the views place them: the length below and, a
// row higher, above; the height on both sides; a sloping linear one and two leaders.
TEST_F(ProductionDrawingDimensions, AModuleDimensionedAsAPicture)
{
    CadLayer* profiles = cad.Layer(QStringLiteral("profili"));
    profiles->AddBox({0, 0}, {2000, 1400});
    cad.DefaultLayer()->AddBox({-1000, -300}, {3000, 1900});  // a margin for the texts
    ASSERT_NE(drawing.AddHorizontalDimension(0, 0, 2000, 0, 3, -1, QString(), QString()), nullptr);
    // The value of 2100 is shown in place of the drawn 2000, so the picture tells a given length
    // from a measured one, here with the prefix in front.
    ASSERT_NE(drawing.AddHorizontalDimension(0, 1400, 2000, 1400, 4, 2100, QString(), QStringLiteral("L=")), nullptr);
    ASSERT_NE(drawing.AddVerticalDimension(2000, 0, 2000, 1400, 2, -1, QString(), QString()), nullptr);
    ASSERT_NE(drawing.AddVerticalDimension(0, 0, 0, 1400, 1, -1, QString(), QString()), nullptr);
    const QString executive = QStringLiteral("QUOTEESECUTIVO");
    ASSERT_NE(drawing.AddLinearDimension(200, 200, 1200, 900, 0, -1, executive, QString()), nullptr);
    // A length of 30 puts the shortened text of 0.9 x 30 = 27 into the picture next to the full
    // ones of 48.
    ASSERT_NE(drawing.AddHorizontalDimension(900, 600, 930, 600, 3, -1, QString(), QString()), nullptr);
    drawing.AddLeaderDimension(1500, 700, 2300, 1100, QStringLiteral("Serranda"), 25, 2, QString());
    drawing.AddLeaderDimension(500, 700, -300, 1000, QStringLiteral("Ventilatore"), 25, 1, QString());
    // The assertions above only make sure that the dimensions were made; how they look is left to
    // the saved picture.
    SavePicture(QStringLiteral("production-drawing-dimensions"));
}

// A chain above a module with texts 84 high (the view's 70): the 40's text, a fitted 36 high but
// 58 wide, stands before the chain's free end; the 160's, wider than its dimension, lifted over
// the chain's texts on a leader; the 400 and the 350 stay in their middles. No text stands over
// another or by another dimension's line. A text on a hidden layer stays where it was.
TEST_F(ProductionDrawingDimensions, TextsThatDoNotFitStandBesideTheirDimension)
{
    // This has to be set before the first dimension, which fixes the text height for the whole
    // document.
    drawing.m_dDimensionTextHeight = 70;
    struct Case
    {
        double from, to;
        const char* text;
        // Where the text is expected once the texts have been placed.
        enum { Middle, BeforeTheChain, Lifted } where;
    };
    // The dimensions share their end points and y, so they form one row. The 40 stands at its left
    // end with free space before it, while the 160 has a neighbour on both sides and can only move
    // upwards.
    const Case cases[] = {{0, 40, "40", Case::BeforeTheChain},
                          {40, 440, "400", Case::Middle},
                          {440, 600, "160", Case::Lifted},
                          {600, 950, "350", Case::Middle}};
    for (const Case& c : cases)
        ASSERT_NE(drawing.AddHorizontalDimension(c.from, 0, c.to, 0, 4, -1, QString(), QString()), nullptr);
    CadLayer* hidden = cad.Layer(QStringLiteral("QUOTEPANNELLI"));
    // The layer is hidden before the texts are placed, because the placing goes by its visibility
    // at that moment.
    hidden->SetVisible(false);
    ASSERT_NE(drawing.AddHorizontalDimension(2000, 0, 2100, 0, 4, -1, hidden->Name(), QString()), nullptr);
    // The texts are placed in a step of their own after the whole chain is in the drawing, since
    // the room for a text depends on its neighbours.
    drawing.PlaceDimensionTexts(0);
    SavePicture(QStringLiteral("production-drawing-texts-beside"));

    QList<CadDimensionPicture> pictures;
    // The pictures follow the order in which the graphics were added, so pictures[i] belongs to
    // cases[i] and the hidden dimension comes last. Any graphic that is not a dimension would end
    // the test here.
    for (int i = 0; i < Count(); ++i) {
        CadDimensionPicture picture;
        ASSERT_TRUE(CadDimensionPicture::Of(*cad.Graphics().Item(i), &picture));
        pictures.append(picture);
    }
    const double rowTop = pictures[1].label.Box().bottom();   // y grows upwards: the 400's top
    // This runs over the four cases and not over the pictures, which leaves the hidden dimension
    // out of the checks for overlaps.
    for (qsizetype i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.text);
        const QRectF box = pictures[i].label.Box();
        EXPECT_EQ(pictures[i].label.text.trimmed(), QLatin1String(c.text));
        switch (c.where) {
        case Case::Middle:
            EXPECT_DOUBLE_EQ(box.center().x(), (c.from + c.to) / 2);
            break;
        case Case::BeforeTheChain:
            EXPECT_LT(box.right(), c.from);
            EXPECT_EQ(pictures[i].lines.size(), 4) << "the line run on under it";
            break;
        case Case::Lifted:
            EXPECT_DOUBLE_EQ(box.center().x(), (c.from + c.to) / 2);
            // top() is the lower edge of the box here, so the whole text stands above the row and
            // not just a part of it.
            EXPECT_GT(box.top(), rowTop) << "over the chain's texts";
            EXPECT_EQ(pictures[i].lines.size(), 4) << "with a leader";
            break;
        }
        for (qsizetype j = 0; j < std::size(cases); ++j) {
            if (j == i)
                continue;
            EXPECT_FALSE(box.intersects(pictures[j].label.Box())) << cases[j].text;
            // The box is shrunk by 0.5 on each side, so a line along its edge is allowed; what
            // counts is the middle point of another dimension's line lying inside.
            for (const QLineF& line : pictures[j].lines)
                EXPECT_FALSE(box.adjusted(0.5, 0.5, -0.5, -0.5).contains(line.pointAt(0.5))) << cases[j].text;
        }
    }
    // The text is still in the middle of its dimension, (2000 + 2100) / 2, although other texts in
    // the row were moved.
    EXPECT_DOUBLE_EQ(pictures.last().label.Box().center().x(), 2050) << "on the hidden layer";
}

// Two rows of dimensions stand the offer's spacing apart, or further where the texts with their
// gap and half a text clear above them need more: 1.2 x 70 x 1.5 + 0.25 x 70 = 143.5 -> 144.
TEST_F(ProductionDrawingDimensions, RowsOfDimensionsStandApartByTheirTexts)
{
    // The need is 2.05 times the text height, and the larger of it and 120 wins: 55 needs 112.75
    // and stays at 120. The result is rounded up, not to the nearest: 85 needs 153 + 21.25 =
    // 174.25 and gets 175.
    struct Case
    {
        double textHeight;
        double spacing;
    };
    for (const Case c : {Case{40, 120}, Case{50, 120}, Case{55, 120}, Case{70, 144}, Case{85, 175}}) {
        SCOPED_TRACE(c.textHeight);
        drawing.m_dDimensionTextHeight = c.textHeight;
        EXPECT_EQ(drawing.DimensionRowSpacing(), c.spacing);
    }
}

} // namespace
