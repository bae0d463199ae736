#include "production/CasingModel.h"
#include "production/infoPannelliSezione.h"
#include "support/CadSvgPicture.h"
#include "support/FakeUnit.h"
#include "support/TestArtefacts.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QList>

#include <tuple>

namespace {

// A unit 1000 mm high inside (800 mm clear) and 1200 mm wide (1000 mm clear) with 100 mm
// panels: half a panel is 50 mm, the block's margins 100 mm.
class BlockUnit : public FakeUnit
{
public:
    BlockUnit() { EditUnit().m_nPanelThicknessCode = 2; }
    double GetHeight(int) const override { return 1000.0; }
    double GetInnerHeight(int) const override { return 800.0; }
    double GetWidth(int) const override { return 1200.0; }
    double GetRowBaseWidth(int) const override { return 1000.0; }
};

using Segment = std::tuple<double, double, double, double>;  // kind 1: x1 y1 x2 y2; kind 2: x w y1 y2

QList<Segment> Objects(const infoPannelliSezione& module, int view, int kind)
{
    QList<Segment> found;
    for (const infoOggettiCad& o : module.cadObjects)
        if (o.view == view && o.kind == kind)
            found.append(kind == 2 ? Segment{o.x1, o.x2, o.y1, o.y2} : Segment{o.x1, o.y1, o.x2, o.y2});
    return found;
}

// vertical lines of a view, as x, lower y, upper y
QList<Segment> VerticalLines(const infoPannelliSezione& module, int view)
{
    QList<Segment> lines;
    for (const Segment& line : Objects(module, view, 1))
        if (std::get<0>(line) == std::get<2>(line))
            lines.append(line);
    return lines;
}

} // namespace

// A 1000 mm block from x = 200 in the unit above, default hooks (one division, 30 mm bands),
// followed by a fan: every coordinate worked by hand.
TEST(CBaseSectComponentBlock, DefaultBlockCoordinates)
{
    BlockUnit unit;
    FakeSection& coil = unit.Add(4);
    unit.Add(21);
    infoPannelliSezione module;

    coil.AddComponentBlock(module, 200.0, 1000.0);

    // side elevation: y0 = margin 100 + 50 = 150, y1 = 150 + 800 = 950
    EXPECT_EQ(Objects(module, 1, 2), (QList<Segment>{{200, 1000, 150, 950},
                                                     {200, 1000, 120, 150},
                                                     {200, 1000, 950, 980}}));
    // one division at x + 10 + 1000 / 2, then the closing lines at the block's end from half a
    // panel to the block and from the block to the height + half a panel
    EXPECT_EQ(Objects(module, 1, 1), (QList<Segment>{{710, 150, 710, 950},
                                                     {1200, 50, 1200, 150},
                                                     {1200, 950, 1200, 1050}}));
    // plan, handing 0: p0 = 50 + 1200 - 100 - 1000 = 150, p1 = 1150
    EXPECT_EQ(Objects(module, 4, 2), (QList<Segment>{{200, 1000, 150, 1150},
                                                     {200, 1000, 120, 150},
                                                     {200, 1000, 1150, 1180}}));
    // hatch: two rows of one 500 mm cell, rising, full width; then the closing lines
    EXPECT_EQ(Objects(module, 4, 1), (QList<Segment>{{210, 150, 710, 650},
                                                     {210, 650, 710, 1150},
                                                     {1200, 50, 1200, 150},
                                                     {1200, 1150, 1200, 1250}}));
    for (const infoOggettiCad& o : module.cadObjects) {
        EXPECT_EQ(o.layer, QStringLiteral("int"));
        EXPECT_EQ(o.pen, 0.0);
        EXPECT_EQ(o.sectionPos, 1);
        EXPECT_EQ(o.groupId, o.view == 1 ? 0 : 1);
    }
    EXPECT_EQ(unit.UnitCasing().m_nObjectCounter, 1);

    CadSvgPicture::WriteModuleView(module, 1, TestArtefactPath(QStringLiteral("component-block-view1.svg")));
    CadSvgPicture::WriteModuleView(module, 4, TestArtefactPath(QStringLiteral("component-block-view4.svg")));
    EXPECT_TRUE(QFile::exists(TestArtefactPath(QStringLiteral("component-block-view4.svg"))));
}

TEST(CBaseSectComponentBlock, NoLengthDrawsNothingAndTakesNoGroupNumber)
{
    BlockUnit unit;
    FakeSection& coil = unit.Add(4);
    infoPannelliSezione module;
    for (const double length : {0.0, -100.0}) {
        coil.AddComponentBlock(module, 200.0, length);
        EXPECT_TRUE(module.cadObjects.isEmpty());
        EXPECT_EQ(unit.UnitCasing().m_nObjectCounter, -1);
    }
}

// The closing lines: never after a type-3 section unless it asks for them; after any other
// section unless the next one is a treatment section that answers 0 for its start.
TEST(CBaseSectComponentBlock, ClosingLines)
{
    struct Case
    {
        int type;
        int nextType;          // 0: no next section
        int nextStartKind;     // the next section's GetNeighbourKind(1)
        bool alwaysClose;      // ReservedI
        bool closed;
    };
    const Case cases[] = {
        {3, 1, 0, false, false},   // a coil after a type-3 section
        {3, 21, 1, false, false},  // a type-3 section never closes by itself
        {3, 1, 0, true, true},
        {4, 1, 0, false, false},   // a coil that needs no profile at its start
        {4, 1, 1, false, true},    // ... and one that does
        {4, 18, 0, false, false},  // humidifiers are treatment sections too
        {4, 21, 0, false, true},   // a fan is no treatment section
        {4, 0, 0, false, true},    // the last section
    };
    for (const Case& c : cases) {
        BlockUnit unit;
        FakeSection& section = unit.Add(c.type);
        section.alwaysClose = c.alwaysClose;
        if (c.nextType)
            unit.Add(c.nextType).neighbourKinds[1] = c.nextStartKind;
        infoPannelliSezione module;
        section.AddComponentBlock(module, 200.0, 1000.0);
        const QList<Segment> expectedSide = c.closed ? QList<Segment>{{1200, 50, 1200, 150},
                                                                      {1200, 950, 1200, 1050}}
                                                     : QList<Segment>{};
        const QList<Segment> expectedPlan = c.closed ? QList<Segment>{{1200, 50, 1200, 150},
                                                                      {1200, 1150, 1200, 1250}}
                                                     : QList<Segment>{};
        const QString label = QStringLiteral("type %1 before %2").arg(c.type).arg(c.nextType);
        EXPECT_EQ(VerticalLines(module, 1).mid(1), expectedSide) << label.toStdString();
        EXPECT_EQ(VerticalLines(module, 4), expectedPlan) << label.toStdString();
    }
}

TEST(CBaseSectComponentBlock, ClosingLinesAtTheBlockStart)
{
    BlockUnit unit;
    FakeSection& section = unit.Add(4);
    section.closeAtStart = true;
    infoPannelliSezione module;
    section.AddComponentBlock(module, 200.0, 1000.0);
    EXPECT_EQ(VerticalLines(module, 4), (QList<Segment>{{200, 50, 200, 150}, {200, 1150, 200, 1250}}));
}

// Four divisions of a 1000 mm block: cells of 200 mm from x + 10, five rows across the 1000 mm
// block; the first and the odd cells rise, the others fall, the last ends 25 mm short.
TEST(CBaseSectComponentBlock, HatchCells)
{
    BlockUnit unit;
    FakeSection& section = unit.Add(4);
    section.divisions = 4;
    infoPannelliSezione module;
    section.AddComponentBlock(module, 200.0, 1000.0);

    const QList<Segment> divisions = Objects(module, 1, 1).mid(0, 4);
    EXPECT_EQ(divisions, (QList<Segment>{{410, 150, 410, 950}, {610, 150, 610, 950},
                                         {810, 150, 810, 950}, {1010, 150, 1010, 950}}));
    const QList<Segment> hatch = Objects(module, 4, 1).mid(0, 5 * 4);
    EXPECT_EQ(hatch.mid(0, 4), (QList<Segment>{{210, 150, 410, 350},
                                               {410, 150, 610, 350},
                                               {810, 150, 610, 350},
                                               {810, 150, 985, 350}}));
    EXPECT_EQ(hatch.last(), (Segment{810, 950, 985, 1150}));
    EXPECT_EQ(Objects(module, 4, 1).size(), 5 * 4 + 2);
}

// Three divisions: the last cell falls, and falls from 25 mm short of its right edge.
TEST(CBaseSectComponentBlock, FallingLastCellEndsShort)
{
    BlockUnit unit;
    FakeSection& section = unit.Add(4);
    section.divisions = 3;
    infoPannelliSezione module;
    section.AddComponentBlock(module, 0.0, 1000.0);
    // s = 250 from x = 10: cells 10-260 rising, 260-510 rising, 510-760 falling, 4 rows
    const QList<Segment> hatch = Objects(module, 4, 1);
    EXPECT_EQ(hatch.mid(0, 3), (QList<Segment>{{10, 150, 260, 400}, {260, 150, 510, 400}, {735, 150, 510, 400}}));
    EXPECT_EQ(hatch.size(), 4 * 3 + 2);
}

// With handing 1 the plan's block stands at the margin from the near side; otherwise at the
// margin from the far side. A section with a narrower margin shows the difference.
TEST(CBaseSectComponentBlock, HandingPlacesThePlanBlock)
{
    for (const auto& [handing, near] : {std::pair{1, 110.0}, std::pair{0, 190.0}}) {
        BlockUnit unit;
        unit.UnitCasing().m_nHanding = handing;
        FakeSection& section = unit.Add(4);
        section.widthMargin = 60.0;
        infoPannelliSezione module;
        section.AddComponentBlock(module, 200.0, 1000.0);
        EXPECT_EQ(Objects(module, 4, 2).first(), (Segment{200, 1000, near, near + 1000})) << handing;
    }
}

TEST(CBaseSectComponentBlock, EveryBlockTakesTheNextTwoGroupNumbers)
{
    BlockUnit unit;
    FakeSection& section = unit.Add(4);
    infoPannelliSezione module;
    section.AddComponentBlock(module, 0.0, 500.0);
    section.AddComponentBlock(module, 500.0, 100.0);
    EXPECT_EQ(module.cadObjects.last().groupId, 3);
    EXPECT_EQ(unit.UnitCasing().m_nObjectCounter, 3);
}
