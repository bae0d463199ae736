#include "production/CasingModel.h"
#include "production/infoPannelliSezione.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/coils/CoilTestUnit.h"
#include "support/CadSvgPicture.h"
#include "support/OfferBackedUnit.h"
#include "support/ScopedSectionConfig.h"
#include "support/SectionRow.h"
#include "support/SourceTree.h"
#include "support/TestArtefacts.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QList>
#include <stdexcept>
#include <utility>

namespace {

// The unit of SizeUnit: net height 1000 - 80 + 50 = 970 mm, net width 1300 - 80 + 50 = 1270 mm.

// A rated coil of 1200 x 800 mm finned, 60 mm over the rows, 200 mm deep, connections of 54
// and 42 mm, the connections 600 mm apart on a production height of 760 mm.
void Rate(CBatteriaSect& coil, qint16 rows)
{
    coil.rating.rows = rows;
    coil.inputs.finnedLengthMm = 1200;
    coil.inputs.finnedHeightMm = 800;
    coil.rating.rowsDepthMm = 60.0;
    coil.rating.blockDepthWholeMm = 200;
    coil.rating.productionHeightMm = 760.0;
    coil.rating.connectionPosition = 600.0;
    coil.rating.connectionSize = QStringLiteral("54 mm");
    coil.rating.secondConnectionSize = QStringLiteral("42 mm");
}

// A coil that records what it asks the section base's damper drawing.
class DamperRecordingCoil : public CBatteriaSect
{
public:
    explicit DamperRecordingCoil(int type) { SetCoilType(type); }
    void BuildDampers(infoPannelliSezione& module, double x, double size) override
    {
        CBatteriaSect::BuildDampers(module, x, size);
        damperCalls.append({x, size});
    }
    QList<std::pair<double, double>> damperCalls;
};

// The records as text, one line each: the block insertions, then the CAD objects.
QString Dump(const infoPannelliSezione& module)
{
    const auto n = [](double v) { return QString::number(v, 'g', 10); };
    QStringList lines;
    for (const infoDwg& d : module.drawings) {
        lines << QStringLiteral("block %1 view %2 at %3 %4 doubles %5 %6 flag %7 placement %8")
                     .arg(d.blockName, n(d.view), n(d.insertX), n(d.insertY), n(d.reserved1), n(d.reserved2),
                          n(d.placement), n(d.drawCode));
    }
    for (const infoOggettiCad& o : module.cadObjects) {
        lines << QStringLiteral("cad view %1 kind %2 x1 %3 x2 %4 y1 %5 y2 %6 pen %7 group %8 pos %9")
                     .arg(n(o.view), n(o.kind), n(o.x1), n(o.x2), n(o.y1), n(o.y2), n(o.pen), n(o.groupId),
                          n(o.sectionPos));
    }
    return lines.join(u'\n') + u'\n';
}

// Compares the records with the golden file of that name and keeps their pictures (and, on a
// difference, the records) among the test artefacts.
void ExpectGolden(const infoPannelliSezione& module, const QString& name)
{
    for (const int view : {1, 4})
        EXPECT_TRUE(CadSvgPicture::WriteModuleView(module, view, TestArtefactPath(QStringLiteral("coil-%1-view%2.svg").arg(name).arg(view))));
    QFile golden(CheckoutPath(QStringLiteral("/tests/sections/coils/golden/")) + name + QStringLiteral(".txt"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << qPrintable(golden.fileName());
    const QString actual = Dump(module);
    const QString expected = QString::fromUtf8(golden.readAll());
    EXPECT_EQ(actual.toStdString(), expected.toStdString());
    if (actual != expected) {
        QFile out(TestArtefactPath(QStringLiteral("coil-%1.txt").arg(name)));
        if (out.open(QIODevice::WriteOnly))
            out.write(actual.toUtf8());
    }
}

// What one view of a module holds: block records, rectangles, lines and connection marks.
struct ViewCounts
{
    int blocks = 0;
    int rectangles = 0;
    int lines = 0;
    int marks = 0;
    bool operator==(const ViewCounts&) const = default;
};

ViewCounts CountView(const infoPannelliSezione& module, qint16 view, qint32 group)
{
    ViewCounts counts;
    for (const infoDwg& d : module.drawings)
        counts.blocks += d.view == view ? 1 : 0;
    for (const infoOggettiCad& o : module.cadObjects) {
        if (o.view != view || o.groupId != group)
            continue;
        counts.rectangles += o.kind == 2 ? 1 : 0;
        counts.lines += o.kind == 1 ? 1 : 0;
        counts.marks += o.kind == 3 ? 1 : 0;
    }
    return counts;
}

void PrintTo(const ViewCounts& c, std::ostream* os)
{
    *os << "{blocks " << c.blocks << ", rectangles " << c.rectangles << ", lines " << c.lines << ", marks " << c.marks
        << "}";
}

class CoilProductionTest : public testing::Test
{
protected:
    void SetUp() override { SizeUnit(offer); }

    // A coil between two filters of 500 mm, its module's records starting behind the first.
    CBatteriaSect& CoilBetweenFilters(int type, qint16 rows)
    {
        BuildSectionRow(offer, {{SectionType::AbsoluteFilter}, {type}, {SectionType::AbsoluteFilter}});
        auto& coil = dynamic_cast<CBatteriaSect&>(*offer.GetSection(1));
        Rate(coil, rows);
        module.length = 500.0;
        return coil;
    }

    ScopedSectionConfig config;
    OfferBackedUnit offer;
    infoPannelliSezione module;
};

} // namespace

// The coil block of 160 mm (4 rows) stands centred in the coil's 500 mm behind the 40 mm
// profile: x0 = 500 + (500 - 40 - 160) / 2 + 40 = 690. The elevation's block starts at the
// part's floor offset (1000 - 800) / 2 plus half the panel, 125; the plan's at 30 mm (right
// hand: 1270 - 1200 - 40) or 40 mm (left hand) plus 25.
TEST_F(CoilProductionTest, AHeatingCoilDrawsItsBlockConnectionsAndMarksByItsHand)
{
    const struct
    {
        const char* what;
        qint32 hand;
        const char* golden;
    } cases[] = {
        {"right hand", 1, "heating-4-rows-right-hand"},
        {"left hand", 0, "heating-4-rows-left-hand"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OfferBackedUnit unit;
        SizeUnit(unit);
        unit.EditUnit().m_nConnectionSide = c.hand;
        BuildSectionRow(unit, {{SectionType::AbsoluteFilter}, {SectionType::HeatingWaterCoil}, {SectionType::AbsoluteFilter}});
        auto& coil = dynamic_cast<CBatteriaSect&>(*unit.GetSection(1));
        Rate(coil, 4);
        ASSERT_EQ(coil.GetLength(), 500.0);
        ASSERT_EQ(unit.GetNetWidth(2), 1270.0);
        infoPannelliSezione records;
        records.length = 500.0;
        coil.BuildProductionParts(records);
        ExpectGolden(records, QLatin1String(c.golden));
        EXPECT_EQ(coil.rating.sectionLengthMm, 160);
        EXPECT_EQ(coil.productionPlace.x0, 690.0);
        EXPECT_EQ(coil.productionPlace.planNearY, c.hand == 1 ? 55.0 : 65.0);
        EXPECT_EQ(coil.productionPlace.planFarY, c.hand == 1 ? 1255.0 : 1265.0);
    }
}

// Alone in its unit the 9-row cooling coil closes its module: 610 - 40 = 570 mm long, its block
// 515 mm deep at (570 - 40 - 515) / 2 + 20 + 40 = 67.5 mm. The separator's dampers are asked
// for once, behind the block at 67.5 + 515 = 582.5 mm, with the base's 100.
TEST_F(CoilProductionTest, ACoolingCoilWithSeparatorAsksForItsDampersBehindTheBlock)
{
    BuildSectionRow<DamperRecordingCoil>(offer, {{SectionType::CoolingWaterCoil}});
    auto& coil = dynamic_cast<DamperRecordingCoil&>(*offer.GetSection(0));
    Rate(coil, 9);
    coil.options.separatorKind = 1;
    ASSERT_EQ(coil.GetLength(), 570.0);
    coil.BuildProductionParts(module);
    EXPECT_EQ(coil.rating.sectionLengthMm, 515);
    ExpectGolden(module, QStringLiteral("cooling-9-rows-separator"));
    ASSERT_EQ(coil.damperCalls.size(), 1);
    EXPECT_EQ(coil.damperCalls[0].first, 582.5);
    EXPECT_EQ(coil.damperCalls[0].second, 100.0);

    infoPannelliSezione plain;
    coil.damperCalls.clear();
    coil.options.separatorKind = 0;
    coil.BuildProductionParts(plain);
    EXPECT_TRUE(coil.damperCalls.isEmpty()) << "no separator, no dampers";
    coil.options.separatorKind = 1;
    coil.SetCoilType(SectionType::HeatingWaterCoil);
    coil.BuildProductionParts(plain);
    EXPECT_TRUE(coil.damperCalls.isEmpty()) << "a heating coil's separator draws none";
}

// Per view: the outline with its block record and eight corner ticks always; the connections
// only for a coil that has them drawn.
TEST_F(CoilProductionTest, PreparedOnlyAndSingleConnectionCoilsDrawFewerConnections)
{
    CBatteriaSect& coil = CoilBetweenFilters(SectionType::HeatingWaterCoil, 4);
    const struct
    {
        const char* what;
        qint32 preparedOnly;
        const char* secondSize;
        ViewCounts elevation;
        ViewCounts plan;
    } cases[] = {
        {"two connections", 0, "42 mm", {1, 1, 8, 2}, {1, 3, 12, 2}},
        {"prepared only", 1, "42 mm", {1, 1, 8, 0}, {1, 1, 8, 0}},
        {"no second connection", 0, "0", {1, 1, 8, 1}, {1, 2, 10, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        coil.options.providedForOnly = c.preparedOnly;
        coil.rating.secondConnectionSize = QLatin1String(c.secondSize);
        infoPannelliSezione records;
        records.length = 500.0;
        offer.UnitCasing().m_nObjectCounter = -1;
        coil.BuildProductionParts(records);
        EXPECT_EQ(CountView(records, 1, 0), c.elevation);
        EXPECT_EQ(CountView(records, 4, 1), c.plan);
        // the outline is dashed (pen 2) only when the coil is prepared only
        for (const infoOggettiCad& o : records.cadObjects) {
            if (o.kind == 2 && o.x1 == 690.0) {
                EXPECT_EQ(o.pen, c.preparedOnly ? 2.0 : 0.0) << "view " << o.view;
            }
        }
        if (c.preparedOnly)
            ExpectGolden(records, QStringLiteral("heating-prepared-only"));
    }
}

TEST_F(CoilProductionTest, EveryKindNamesItsBlockAndTakesItsDepthFromItsRows)
{
    const struct
    {
        int type;
        qint16 rows;
        const char* block;
        qint16 depth;
        int connectionMarks;  // in the elevation
    } cases[] = {
        {SectionType::HeatingWaterCoil, 4, "BATTCALDA", 160, 2},
        {SectionType::HeatingWaterCoil, 5, "BATTCALDA", 250, 2},
        {SectionType::CondenserCoil, 5, "BATTCALDA", 250, 2},
        {SectionType::CoolingWaterCoil, 8, "BATTFREDDA", 300, 2},
        {SectionType::CoolingWaterCoil, 9, "BATTFREDDA", 515, 2},
        // an evaporator's first connection has no diameter: no connections
        {SectionType::DirectExpansionCoil, 4, "BATTFREDDA", 300, 0},
        {SectionType::RunAroundCoil, 8, "BATTRECUPERO", 250, 2},
        {SectionType::ElectricHeater, 0, "ELET", 160, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", " << c.rows << " rows");
        OfferBackedUnit unit;
        SizeUnit(unit);
        BuildSectionRow(unit, {{SectionType::AbsoluteFilter}, {c.type}, {SectionType::AbsoluteFilter}});
        auto& coil = dynamic_cast<CBatteriaSect&>(*unit.GetSection(1));
        Rate(coil, c.rows);
        infoPannelliSezione records;
        coil.BuildProductionParts(records);
        ASSERT_EQ(records.drawings.size(), 2);
        EXPECT_EQ(records.drawings[0].blockName, QLatin1String(c.block));
        EXPECT_EQ(records.drawings[1].blockName, QLatin1String(c.block));
        EXPECT_EQ(coil.rating.sectionLengthMm, c.depth);
        EXPECT_EQ(CountView(records, 1, 0).marks, c.connectionMarks);
    }
}

TEST_F(CoilProductionTest, RecordsLeaveTheCoilAndABuiltModuleGetsNone)
{
    CBatteriaSect& coil = CoilBetweenFilters(SectionType::CoolingWaterCoil, 6);
    infoOggettiCad own;
    own.kind = 1;
    own.sectionPos = 2;
    infoOggettiCad other;
    other.kind = 1;
    other.sectionPos = 3;
    module.cadObjects << own << other;
    coil.BuildProductionParts(module);
    ASSERT_GT(module.cadObjects.size(), 2);
    EXPECT_EQ(module.cadObjects[1].sectionPos, 3) << "another section's object stays its own";
    for (qsizetype i = 2; i < module.cadObjects.size(); ++i)
        EXPECT_EQ(module.cadObjects[i].sectionPos, -1) << "object " << i;
    EXPECT_EQ(module.cadObjects[0].sectionPos, -1) << "an earlier object of the coil is detached too";

    infoPannelliSezione built;
    built.slot = 1;
    coil.rating.sectionLengthMm = 0;
    coil.BuildProductionParts(built);
    EXPECT_TRUE(built.cadObjects.isEmpty());
    EXPECT_TRUE(built.drawings.isEmpty());
    EXPECT_EQ(coil.rating.sectionLengthMm, 0);
    EXPECT_EQ(offer.UnitCasing().m_nObjectCounter, 1) << "no object group taken";
}

// The coil's panel on the inspection side: as high as the net height (970 mm) and 50 mm
// shorter than the coil (450 mm), or as long as the coil closing its module.
TEST_F(CoilProductionTest, TheCoilTakesTheFirstMatchingPanelOfTheInspectionSide)
{
    CBatteriaSect& coil = CoilBetweenFilters(SectionType::CoolingWaterCoil, 6);
    coil.m_state.loaded = true;
    const auto panel = [](double width, double height) {
        svilPann p;
        p.lucex = width;
        p.lucey = height;
        return p;
    };
    const struct
    {
        const char* what;
        qint32 inspectionSide;
        qint16 rows;
        int face;
        QList<svilPann> panels;
        QList<quint8> marked;
    } cases[] = {
        {"the first of two", 1, 6, 1, {panel(450.0, 970.0), panel(450.0, 970.0)}, {1, 0}},
        {"after a panel of another width and one of another height", 1, 6, 1,
         {panel(500.0, 970.0), panel(450.0, 969.0), panel(450.0, 970.0)}, {0, 0, 1}},
        {"the other inspection side", 2, 6, 3, {panel(450.0, 970.0)}, {1}},
        {"an incomplete coil", 1, 0, 1, {panel(450.0, 970.0)}, {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        offer.EditUnit().m_nInspectionSide = c.inspectionSide;
        coil.rating.rows = c.rows;
        infoPannelliSezione parts;
        parts.faces[c.face].panels = c.panels;
        parts.faces[c.face == 1 ? 3 : 1].panels = c.panels;
        coil.AddFrameParts(parts);
        QList<quint8> marked;
        for (const svilPann& p : parts.faces[c.face].panels)
            marked << p.bEmpty;
        EXPECT_EQ(marked, c.marked);
        for (const svilPann& p : parts.faces[c.face == 1 ? 3 : 1].panels)
            EXPECT_EQ(p.bEmpty, 0) << "the other side keeps its panels";
    }

    // the last coil of its module takes the panel of its whole length
    OfferBackedUnit single;
    SizeUnit(single);
    BuildSectionRow(single, {{SectionType::CoolingWaterCoil}});
    auto& last = dynamic_cast<CBatteriaSect&>(*single.GetSection(0));
    Rate(last, 6);
    const double length = last.GetLength();
    infoPannelliSezione parts;
    parts.faces[1].panels = {panel(length - 50.0, 970.0), panel(length, 970.0)};
    last.AddFrameParts(parts);
    EXPECT_EQ(parts.faces[1].panels[0].bEmpty, 0);
    EXPECT_EQ(parts.faces[1].panels[1].bEmpty, 1);

    infoPannelliSezione faceless;
    faceless.faces.resize(2);
    offer.EditUnit().m_nInspectionSide = 2;
    coil.rating.rows = 6;
    EXPECT_THROW(coil.AddFrameParts(faceless), std::out_of_range);
}

TEST_F(CoilProductionTest, AModuleThatCountsABuiltItemOnlyLosesItsFrameFlag)
{
    CBatteriaSect& coil = CoilBetweenFilters(SectionType::CoolingWaterCoil, 6);
    infoPannelliSezione built;
    built.slot = 1;
    coil.ComputeFrameProfiles(built);
    EXPECT_EQ(built.inUse, 0);
    for (const infoPareteSezione& face : built.faces)
        EXPECT_TRUE(face.omegas.isEmpty());

    coil.rating.rows = 0;
    infoPannelliSezione incomplete;
    incomplete.slot = 1;
    coil.ComputeFrameProfiles(incomplete);
    EXPECT_EQ(incomplete.inUse, 1) << "an incomplete coil leaves the module alone";
}
