#include "sections/fans/CVentMandata.h"

#include "app/AppDatabases.h"
#include "app/CZEFApp.h"
#include "offer/COffer.h"
#include "offer/OfferFakes.h"
#include "production/CasingModel.h"
#include "production/infoPannelliSezione.h"

#include "support/CadSvgPicture.h"
#include "support/SampleCatalogue.h"
#include "support/ScopedSectionConfig.h"
#include "support/SourceTree.h"
#include "support/TestArtefacts.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <algorithm>
#include <iterator>
#include <memory>
#include <stdexcept>

namespace {

// A fan whose level-2 neighbour kind the test sets; it notes the unit's damper depth each time the
// records ask for that neighbour, and can fail there.
class FanSection : public CVentMandata
{
public:
    int GetNeighbourKind(int level) override
    {
        if (m_pUnit)
            damperDepthsSeen.append(m_pUnit->UnitCasing().m_nDamperFrameDepth);
        if (failInRun)
            throw std::out_of_range("no such profile rule");
        return level == 2 ? neighbourKind : 0;
    }
    // asked by every damper outline: notes the section's position while the outline is added
    int GetNoIndex() override
    {
        positionsInOutlines.append(m_nPosition);
        if (failInOutline)
            throw std::out_of_range("no such actuator place");
        return CVentMandata::GetNoIndex();
    }
    int neighbourKind = 0;
    bool failInRun = false;
    bool failInOutline = false;
    QList<qint32> damperDepthsSeen;
    QList<qint32> positionsInOutlines;
};

// The records as text: the block insertions, then the CAD objects in order; the louvre strips of a
// joint (layer "SERRANDE") one line per object set with their count and extent.
QString Dump(const infoPannelliSezione& module)
{
    const auto n = [](double v) { return QString::number(v, 'g', 10); };
    QStringList lines;
    for (const infoDwg& d : module.drawings) {
        lines << QStringLiteral("block %1 view %2 at %3 %4 placement %5 code %6 flag %7 pos %8")
                     .arg(d.blockName, n(d.view), n(d.insertX), n(d.insertY), n(d.placement), n(d.drawCode), n(d.flag),
                          n(d.sectionPos));
    }
    const CArrayCad& objects = module.cadObjects;
    for (qsizetype i = 0; i < objects.size();) {
        const infoOggettiCad& o = objects[i];
        if (o.layer == u"SERRANDE") {
            double left = 1e9, right = -1e9, bottom = 1e9, top = -1e9;
            qsizetype j = i;
            for (; j < objects.size() && objects[j].layer == u"SERRANDE" && objects[j].groupId == o.groupId; ++j) {
                const infoOggettiCad& s = objects[j];
                const double x2 = s.kind == 2 ? s.x1 + s.x2 : s.x2;
                left = std::min({left, s.x1, x2});
                right = std::max({right, s.x1, x2});
                bottom = std::min({bottom, s.y1, s.y2});
                top = std::max({top, s.y1, s.y2});
            }
            lines << QStringLiteral("strip view %1 group %2 pos %3: %4 objects, x %5 to %6, y %7 to %8")
                         .arg(n(o.view), n(o.groupId), n(o.sectionPos), n(double(j - i)), n(left), n(right), n(bottom),
                              n(top));
            i = j;
            continue;
        }
        if (o.kind == 1) {
            lines << QStringLiteral("line view %1 group %2 pos %3 from %4 %5 to %6 %7")
                         .arg(n(o.view), n(o.groupId), n(o.sectionPos), n(o.x1), n(o.y1), n(o.x2), n(o.y2));
        } else {
            lines << QStringLiteral("object view %1 kind %2 group %3 pos %4 layer %5 from %6 %7 to %8 %9 pen %10 reference %11")
                         .arg(n(o.view), n(o.kind), n(o.groupId), n(o.sectionPos), o.layer, n(o.x1), n(o.y1), n(o.x2),
                              n(o.y2), n(o.pen), n(o.y3));
        }
        ++i;
    }
    return lines.join(u'\n') + u'\n';
}

// Compares the records with the expected file of that name and keeps their pictures (and, on a
// difference, the records) among the test artefacts.
void ExpectRecords(const infoPannelliSezione& module, const QString& name)
{
    for (const int view : {1, 4}) {
        EXPECT_TRUE(CadSvgPicture::WriteModuleView(
            module, view, TestArtefactPath(QStringLiteral("fan-%1-view%2.svg").arg(name).arg(view))));
    }
    QFile expectedFile(CheckoutPath(QStringLiteral("/tests/sections/fans/expected/")) + name + QStringLiteral(".txt"));
    ASSERT_TRUE(expectedFile.open(QIODevice::ReadOnly)) << qPrintable(expectedFile.fileName());
    const QString actual = Dump(module);
    const QString expected = QString::fromUtf8(expectedFile.readAll());
    EXPECT_EQ(actual.toStdString(), expected.toStdString());
    if (actual != expected) {
        QFile out(TestArtefactPath(QStringLiteral("fan-%1.txt").arg(name)));
        if (out.open(QIODevice::WriteOnly))
            out.write(actual.toUtf8());
    }
}

// The objects of the damper layer in a view.
QList<infoOggettiCad> Strips(const infoPannelliSezione& module, qint16 view)
{
    QList<infoOggettiCad> strips;
    for (const infoOggettiCad& o : module.cadObjects) {
        if (o.layer == u"SERRANDE" && o.view == view)
            strips.append(o);
    }
    return strips;
}

// The object sets of the damper layer in a view.
int StripGroups(const infoPannelliSezione& module, qint16 view)
{
    QList<qint32> groups;
    for (const infoOggettiCad& o : Strips(module, view)) {
        if (!groups.contains(o.groupId))
            groups.append(o.groupId);
    }
    return int(groups.size());
}

// The y of the blocks of a view, in order.
QList<double> BlockYs(const infoPannelliSezione& module, qint16 view)
{
    QList<double> ys;
    for (const infoDwg& d : module.drawings) {
        if (d.view == view)
            ys.append(d.insertY);
    }
    return ys;
}

constexpr int kCatalogueLengthMm = 1240;

// A unit of plain 500 mm sections with a chosen COMEFRI fan of 450 mm at a position. Profiles of
// 50 mm (two make 100) and 100 mm panels: net height 1200 mm, net width 1500 mm, the fan's section
// 1240 mm long with a drive extra length of 345 mm, its floor 4 + 50 = 54 mm up.
//
// The fan: 830 mm high (670 mm with a vertical discharge), outlet 400 mm long and 350 mm high,
// C1 120 mm, C2 80 mm, on slide rails 60 mm high; its opening 500 mm wide and 400 mm high.
class FanProductionTest : public testing::Test
{
protected:
    FanSection& Build(int count, int fanPosition, int otherType = 16)
    {
        offer.ClearSections();
        FanSection* fan = nullptr;
        for (int p = 1; p <= count; ++p) {
            if (p == fanPosition) {
                fan = &Place(offer, std::make_unique<FanSection>());
            } else {
                TestSection& plain = Place(offer, std::make_unique<TestSection>(otherType));
                plain.m_dLength = plain.length;
            }
        }
        offer.RenumberSections(false);
        offer.EditUnit().m_nProfileSeries = 2;
        offer.EditUnit().m_nPanelThicknessCode = 2;
        offer.EditUnit().m_dHeight = 1200.0;
        offer.EditUnit().m_dWidth = 1500.0;
        offer.EditUnit().m_dReturnWidth = 1500.0;
        offer.EditUnit().m_nInnerWidth = 1500;
        offer.EditUnit().m_nIdModel = 3;
        fan->m_state.loaded = true;
        fan->m_catalogue.lengthMm = kCatalogueLengthMm;
        fan->m_dLength = kCatalogueLengthMm;
        fan->selection.maker = CVentMandata::kMakerComefri;
        fan->selection.technology = CVentMandata::kComefriFan;
        fan->impellerDiameter = 450;
        fan->dimensions.fanHeight = 830;
        fan->dimensions.lalto = 670;
        fan->dimensions.outletLength = 400;
        fan->dimensions.outletHeight = 350;
        fan->dimensions.c1 = 120;
        fan->dimensions.c2 = 80;
        fan->motor.railBaseHeightMm = 60;
        fan->m_casing.dampers[0].sizeA = 500.0;
        fan->m_casing.dampers[0].sizeB = 400.0;
        fan->SetAccessoryValue(CVentMandata::kJointKind, CVentMandata::kJoint);
        fan->SetAccessoryValue(CVentMandata::kOutletKind, CVentMandata::kOutletOnFan);
        // the modules before the fan: 500 mm each
        module.length = 500.0 * (fanPosition - 1);
        return *fan;
    }

    ScopedSectionConfig config;
    COffer offer;
    infoPannelliSezione module;
};

} // namespace

// Horizontal discharge in the second of four sections (x0 = 500): the block at x0 + P + E =
// 895 on the floor (54), in the plan across the middle (50 + 1500 / 2 = 800). The partition at 895
// from t + 2.5 = 52.5 to 1300 - 50 - 2.5 (side) or 1500 - 2.5 + 50 (plan); the casing lines at 895
// from P to the net size + P. The joint ends 50 + P past the door end 550 (x 650): in the side
// elevation from 54 + 670 = 724 down 350, in the plan from 400 / 2 + 1500 / 2 + 50 = 1000 down 400;
// each strip 50 mm deep (600 to 650) with its end bars 30 mm beyond. The base dimension at
// 895 + 830 / 2.
TEST_F(FanProductionTest, AHorizontalDischargeDrawsBlocksLinesJointAndBaseDimension)
{
    FanSection& fan = Build(4, 2);
    fan.SetAccessoryValue(CVentMandata::kDischargeKind, CVentMandata::kHorizontalDischarge);
    fan.BuildProductionParts(module);
    ExpectRecords(module, QStringLiteral("horizontal-outlet-on-fan"));
    EXPECT_EQ(fan.production.lateralPositionMm, 800.0);
    EXPECT_EQ(fan.m_casing.placement.endProtrusion, 0.0) << "not the unit's last section";
}

// No discharge set, the last of four sections (x0 = 1500), with an outlet damper of 500 x 400: the
// joint moves by the 235 mm damper (1550 + 235 + 100 = 1885) and takes the damper's size, centred
// on the outlet: side elevation from 54 + 350 + (400 - 350) / 2 = 429 down 400, plan from 1000 +
// (500 - 400) / 2 = 1050 down 500. The outlet's mark 150 mm past the section (1190, the module's
// closing profile inside the last section, + 1500 + 150)
// over the outlet (54 to 404) at the unit's top (1200 + 100). The damper in the front wall at the
// door end (0 + 1500 + 50), 235 mm deep, centred on the outlet (54 - 25 = 29 up 400; in the plan
// 800 - 250 = 550 across 500), its blades as "Aletta" blocks, its dimension behind it and the
// joint (1550 + 235 + 50). The joint,
// its damper and the free outlet's mark stand 50 + 235 + 50 mm past the unit's end.
TEST_F(FanProductionTest, AnOutletDamperMovesTheJointOfTheLastSection)
{
    FanSection& fan = Build(4, 4);
    fan.SetAccessoryValue(CVentMandata::kOutletKind, 159);
    fan.BuildProductionParts(module);
    ExpectRecords(module, QStringLiteral("not-set-last-with-damper"));
    EXPECT_EQ(fan.m_casing.placement.endProtrusion, 335.0);

    infoPannelliSezione again;
    again.length = 1500.0;
    fan.m_casing.placement.endProtrusion = 0.0;
    fan.SetAccessoryValue(CVentMandata::kOutletKind, CVentMandata::kOutletOnFan);
    fan.BuildProductionParts(again);
    EXPECT_EQ(fan.m_casing.placement.endProtrusion, 100.0) << "the joint and the free outlet's mark";
}

// A top outlet with its damper (the fan second of four, x0 = 500): the damper stands where the
// outlet ends, 1240 + 500 - 400 = 1340, 400 long; above the unit (1200 + 100 = 1300) and the joint
// (50), 235 mm deep, its dimension at its top (1585, measured from 1350). In the end view the
// damper is centred across the net width ((1500 - 500) / 2 + 50 = 550, 500 wide), in the plan too
// with its dimension 100 mm off (650 to 1150, from 550). The outlet's mark runs from the joint's
// edge (820) to 50 mm past the section (1790); with a damper the outlet itself is not marked.
TEST_F(FanProductionTest, ATopOutletDamperInTheSideElevationTheEndViewAndThePlan)
{
    FanSection& fan = Build(4, 2);
    fan.SetAccessoryValue(CVentMandata::kDischargeKind, CVentMandata::kVerticalDischarge);
    fan.SetAccessoryValue(CVentMandata::kOutletKind, 159);
    fan.BuildProductionParts(module);
    ExpectRecords(module, QStringLiteral("vertical-with-damper"));
    EXPECT_EQ(fan.positionsInOutlines, (QList<qint32>{-1, -1, -1})) << "views 1, 0 and 4";
    EXPECT_EQ(fan.GetPosition(), 2);
}

// The unit's first section (x0 = 0) with a side outlet and its damper: the outlet's mark 100 mm
// before the module at the outlet's middle (54 + 670 - 175 = 549), the damper at the door end
// (50) from 549 - 25 = 524 up 400, in the plan from 550 across 500. The end views: the front end
// at the middle of the net width (750 + 50) at 549, measured to 1250; the plan 100 mm before the
// unit over the outlet's length centred on 800 (600 to 1000), measured to 1550.
TEST_F(FanProductionTest, ASideOutletDamperAndTheEndViewsOfTheFirstSection)
{
    FanSection& fan = Build(4, 1);
    fan.SetAccessoryValue(CVentMandata::kDischargeKind, CVentMandata::kHorizontalDischarge);
    fan.SetAccessoryValue(CVentMandata::kOutletKind, 159);
    fan.BuildProductionParts(module);
    ExpectRecords(module, QStringLiteral("horizontal-first-with-damper"));
    EXPECT_FALSE(fan.positionsInOutlines.isEmpty());
    EXPECT_FALSE(fan.positionsInOutlines.contains(-1)) << "front dampers keep the section's position";
}

// The fan's position comes back however the top damper's outline ends.
TEST_F(FanProductionTest, TheFansPositionComesBackWhenATopDamperFails)
{
    FanSection& fan = Build(4, 2);
    fan.SetAccessoryValue(CVentMandata::kDischargeKind, CVentMandata::kVerticalDischarge);
    fan.SetAccessoryValue(CVentMandata::kOutletKind, 159);
    fan.failInOutline = true;
    EXPECT_THROW(fan.BuildProductionParts(module), std::out_of_range);
    EXPECT_EQ(fan.positionsInOutlines, QList<qint32>{-1});
    EXPECT_EQ(fan.GetPosition(), 2);
    EXPECT_EQ(offer.UnitCasing().m_nDamperFrameDepth, 160);
}

// A module far before the unit's origin puts the outlet's end below 0: the damper then starts at
// the profile (50).
TEST_F(FanProductionTest, ANegativeOutletPositionTakesTheProfileSize)
{
    FanSection& fan = Build(4, 2);
    fan.SetAccessoryValue(CVentMandata::kDischargeKind, CVentMandata::kVerticalDischarge);
    fan.SetAccessoryValue(CVentMandata::kOutletKind, 159);
    module.length = -3000.0;
    fan.BuildProductionParts(module);
    ASSERT_LT(fan.GetValueOrSecond(0, module.length, 0), 0.0);
    const auto damperMark = std::find_if(module.cadObjects.cbegin(), module.cadObjects.cend(),
                                         [](const infoOggettiCad& o) { return o.kind == 7 && o.pen == 4.0; });
    ASSERT_NE(damperMark, module.cadObjects.cend());
    EXPECT_EQ(damperMark->x1, 50.0);
    EXPECT_EQ(damperMark->x2, 450.0);
}

// A top outlet's mark runs to the middle of the first junction after the fan (500 + 600 / 2 =
// 800): only 20 mm past the joint's edge (820), so the mark is left out and the outlet's own mark
// (470 to 820) reaches 20 mm further at both ends. A flexible joint lifts both marks by the
// unit's joint allowance.
TEST_F(FanProductionTest, ATopOutletMarkRunsToTheNextJunction)
{
    FanSection& fan = Build(4, 2, SectionType::Junction);
    offer.GetSection(0)->m_casing.sideBoundsMm = {0.0, 2000.0, 0.0, 1300.0};
    offer.GetSection(2)->m_casing.sideBoundsMm = {1740.0, 2340.0, 0.0, 1300.0};
    offer.GetSection(3)->m_casing.sideBoundsMm = {2340.0, 4340.0, 0.0, 1300.0};
    offer.UnitCasing().m_productionView.jointAllowanceMm = 30.0;
    fan.SetAccessoryValue(CVentMandata::kDischargeKind, CVentMandata::kVerticalDischarge);
    fan.BuildFanSectionGeometry(true, module);
    QList<infoOggettiCad> marks;
    std::copy_if(module.cadObjects.cbegin(), module.cadObjects.cend(), std::back_inserter(marks),
                 [](const infoOggettiCad& o) { return o.kind == 7; });
    ASSERT_EQ(marks.size(), 1);
    EXPECT_EQ(marks[0].x1, 450.0);
    EXPECT_EQ(marks[0].x2, 840.0);
    EXPECT_EQ(marks[0].y1, 1310.0);
    EXPECT_EQ(marks[0].y2, 1350.0);

    module = {};
    fan.SetAccessoryValue(CVentMandata::kJointKind, 158);
    fan.BuildFanSectionGeometry(true, module);
    const auto outletMark = std::find_if(module.cadObjects.cbegin(), module.cadObjects.cend(),
                                         [](const infoOggettiCad& o) { return o.kind == 7; });
    ASSERT_NE(outletMark, module.cadObjects.cend());
    EXPECT_EQ(outletMark->y1, 1280.0) << "no joint, no allowance";
}

// Which fans mark the end views: the unit's first section, or a vertical unit's return fan (in the
// top end view); never a component-only unit's, and not while the marks are suppressed.
TEST_F(FanProductionTest, EndViewObjectsByTheFansPlace)
{
    const struct
    {
        const char* what;
        int position;
        bool vertical;
        bool returnFan;
        bool componentOnly;
        QList<qint16> views;
    } cases[] = {
        {"the first section", 1, false, false, false, {0, 4}},
        {"the second section", 2, false, false, false, {}},
        {"the second section, a return fan of a plain unit", 2, false, true, false, {}},
        {"a vertical unit's return fan", 2, true, true, false, {2, 4}},
        {"a vertical unit's supply fan", 2, true, false, false, {}},
        {"a vertical unit's first section", 1, true, false, false, {2, 4}},
        {"a component-only first section", 1, false, false, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        module = {};
        FanSection& fan = Build(4, c.position);
        fan.SetAccessoryValue(CVentMandata::kDischargeKind, CVentMandata::kVerticalDischarge);
        offer.EditUnit().m_bVertical = c.vertical;
        fan.m_bReturnFan = c.returnFan;
        if (c.componentOnly)
            fan.SetAccessoryValue(298, 828);
        fan.BuildFanSectionGeometry(true, module);
        fan.BuildFanSectionGeometry(false, module);
        QList<qint16> views;
        for (const infoOggettiCad& o : module.cadObjects) {
            if (o.kind == 5)
                views.append(o.view);
        }
        EXPECT_EQ(views, c.views);
        offer.EditUnit().m_bVertical = false;
    }
}

// Suppressed marks: the damper outlines stay, and so do the fan's own records; the marks, the
// damper dimensions and the end-view objects go.
TEST_F(FanProductionTest, SuppressedMarksLeaveTheDamperOutlines)
{
    for (const int discharge : {CVentMandata::kVerticalDischarge, CVentMandata::kHorizontalDischarge, -1}) {
        SCOPED_TRACE(discharge);
        infoPannelliSezione shown;
        FanSection& fan = Build(4, 1);
        fan.SetAccessoryValue(CVentMandata::kDischargeKind, discharge);
        fan.SetAccessoryValue(CVentMandata::kOutletKind, 159);
        fan.BuildProductionParts(shown);

        module = {};
        offer.UnitCasing().m_nObjectCounter = -1;
        offer.UnitCasing().m_productionView.simplifiedDrawing = true;
        FanSection& quiet = Build(4, 1);
        quiet.SetAccessoryValue(CVentMandata::kDischargeKind, discharge);
        quiet.SetAccessoryValue(CVentMandata::kOutletKind, 159);
        quiet.BuildProductionParts(module);
        offer.UnitCasing().m_productionView.simplifiedDrawing = false;
        offer.UnitCasing().m_nObjectCounter = -1;

        const auto isMark = [](const infoOggettiCad& o) {
            return o.layer != u"SERRANDE" && (o.kind == 5 || o.kind == 7 || (o.kind == 6 && o.layer == u"int"));
        };
        EXPECT_TRUE(std::any_of(shown.cadObjects.cbegin(), shown.cadObjects.cend(), isMark));
        CArrayCad expected;
        std::copy_if(shown.cadObjects.cbegin(), shown.cadObjects.cend(), std::back_inserter(expected),
                     [&isMark](const infoOggettiCad& o) { return !isMark(o); });
        infoPannelliSezione unmarked;
        unmarked.drawings = shown.drawings;
        unmarked.cadObjects = expected;
        EXPECT_EQ(Dump(module).toStdString(), Dump(unmarked).toStdString());
        EXPECT_GT(Strips(module, 1).size(), 0);
    }
}

// A chain along a row of fans: each fan's own line after the gap from the one before, then from
// the template's x2 to the first fan and from the last fan to its reference value; every line a
// kind-6 copy at the template's x1.
TEST(FanDimensionChain, LinesAndGapsAlongTheFans)
{
    infoOggettiCad pattern;
    pattern.view = 4;
    pattern.kind = 5;
    pattern.x1 = -100.0;
    pattern.x2 = 50.0;
    pattern.y1 = 600.0;
    pattern.y2 = 1000.0;
    pattern.y3 = 1550.0;
    pattern.pen = 1.0;
    pattern.layer = QStringLiteral("QUOTEESECUTIVO");
    pattern.sectionPos = 1;
    const struct
    {
        const char* what;
        QList<double> centres;
        double width;
        QList<std::pair<double, double>> spans;
    } cases[] = {
        {"no fans", {}, 400.0, {}},
        {"two columns of 400 mm", {425.0, 1175.0}, 400.0, {{225, 625}, {625, 975}, {975, 1375}, {50, 225}, {1375, 1550}}},
        {"two rows without width", {500.0, 1400.0}, 0.0, {{500, 500}, {500, 1400}, {1400, 1400}, {50, 500}, {1400, 1550}}},
        {"one centre", {800.0}, 400.0, {{600, 1000}, {50, 600}, {1000, 1550}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        infoPannelliSezione module;
        module.cadObjects.append(infoOggettiCad{});
        CVentMandata::AddFanDimensionChain(module, pattern, c.centres, c.width);
        ASSERT_EQ(module.cadObjects.size(), c.spans.size() + 1) << "appended after what stands";
        for (qsizetype i = 0; i < c.spans.size(); ++i) {
            const infoOggettiCad& line = module.cadObjects[i + 1];
            EXPECT_EQ(std::make_pair(line.y1, line.y2), c.spans[i]) << i;
            EXPECT_EQ(line.kind, 6);
            EXPECT_EQ(line.x1, -100.0);
            EXPECT_EQ(line.x2, -100.0);
            EXPECT_EQ(line.view, 4);
            EXPECT_EQ(line.pen, 1.0);
            EXPECT_EQ(line.y3, 1550.0);
            EXPECT_EQ(line.layer, u"QUOTEESECUTIVO");
        }
    }
}

// A vertical discharge: no partition; the pair of strips above the net height (1200 + 2 x 50 =
// 1300 to 1350), 350 mm deep, its outer edge at 350 + (500 + 50 - 80) = 820 (149) or, at the
// section's start, 670 + (500 + 50 + 345 + 60 + 80) = 1705; the bars reach 32.5 mm beyond both
// edges. The base dimension half the 670 mm fan after the block (or before it, at the start).
TEST_F(FanProductionTest, AVerticalDischargeDrawsItsJointAboveTheFan)
{
    const struct
    {
        const char* what;
        int discharge;
        const char* expected;
    } cases[] = {
        {"on the top", CVentMandata::kVerticalDischarge, "vertical"},
        {"at the section's start", CVentMandata::kDischargeAtStart, "vertical-at-start"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        module = {};
        offer.UnitCasing().m_nObjectCounter = -1;
        FanSection& fan = Build(4, 2);
        fan.SetAccessoryValue(CVentMandata::kDischargeKind, c.discharge);
        fan.BuildProductionParts(module);
        ExpectRecords(module, QLatin1String(c.expected));
    }
}

// Where the vertical joint stands: X' is 1240 - (670 + 60) + 345 = 855 for 149 and -2, 345 for -3.
// A reversed fan (or one before the split of a vertical unit) turns the joint round.
TEST_F(FanProductionTest, TheVerticalJointFollowsTheDischargeAndTheTurn)
{
    const struct
    {
        const char* what;
        int discharge;
        bool reversed;
        bool verticalBeforeSplit;
        double edge;
    } cases[] = {
        {"149", CVentMandata::kVerticalDischarge, false, false, 350.0 + 470.0},
        {"149 reversed: LALTO + x0 + P + X' + rail", CVentMandata::kVerticalDischarge, true, false, 670.0 + 1465.0},
        {"-2 as 149", CVentMandata::kDownwardDischarge, false, false, 820.0},
        {"-2 reversed", CVentMandata::kDownwardDischarge, true, false, 2135.0},
        {"-2 before the split of a vertical unit", CVentMandata::kDownwardDischarge, false, true, 2135.0},
        {"-3", CVentMandata::kDischargeAtStart, false, false, 670.0 + 1035.0},
        {"-3 reversed: ABOCCA + x0 + P + C2", CVentMandata::kDischargeAtStart, true, false, 350.0 + 630.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        module = {};
        FanSection& fan = Build(4, 2);
        fan.SetAccessoryValue(CVentMandata::kDischargeKind, c.discharge);
        fan.sideFlag = c.reversed;
        if (c.verticalBeforeSplit) {
            offer.EditUnit().m_bVertical = true;
            offer.EditUnit().m_nSplitIndex = 3;
            offer.EditUnit().m_dReturnHeight = offer.Unit().m_dHeight;
            offer.EditUnit().m_dReturnWidth = offer.Unit().m_dWidth;
        }
        fan.BuildFanSectionGeometry(true, module);
        const QList<infoOggettiCad> strips = Strips(module, 1);
        ASSERT_FALSE(strips.isEmpty());
        double right = -1e9;
        for (const infoOggettiCad& s : strips)
            right = std::max(right, s.kind == 2 ? s.x1 + s.x2 : std::max(s.x1, s.x2));
        EXPECT_EQ(right - 32.5, c.edge);
        offer.EditUnit().m_bVertical = false;
        offer.EditUnit().m_nSplitIndex = -1;
    }
}

TEST_F(FanProductionTest, WhatTheOptionsAndTheUnitLeaveOut)
{
    {
        SCOPED_TRACE("a companion module receives nothing");
        FanSection& fan = Build(4, 2);
        module.slot = 1;
        fan.BuildFanSectionGeometry(true, module);
        fan.BuildFanSectionGeometry(false, module);
        EXPECT_TRUE(module.drawings.isEmpty());
        EXPECT_TRUE(module.cadObjects.isEmpty());
    }
    {
        SCOPED_TRACE("no joint without the joint option");
        module = {};
        FanSection& fan = Build(4, 2);
        fan.SetAccessoryValue(CVentMandata::kJointKind, 158);
        fan.BuildProductionParts(module);
        EXPECT_TRUE(Strips(module, 1).isEmpty());
        EXPECT_TRUE(Strips(module, 4).isEmpty());
        EXPECT_EQ(module.drawings.size(), 2);
    }
    {
        SCOPED_TRACE("a component-only unit has no casing lines");
        module = {};
        FanSection& fan = Build(4, 2);
        fan.SetAccessoryValue(298, 828);
        fan.SetAccessoryValue(CVentMandata::kDischargeKind, CVentMandata::kVerticalDischarge);
        fan.BuildProductionParts(module);
        const bool casingLine = std::any_of(module.cadObjects.cbegin(), module.cadObjects.cend(),
                                            [](const infoOggettiCad& o) { return o.kind == 1 && o.layer == u"int"; });
        EXPECT_FALSE(casingLine);
        EXPECT_EQ(module.drawings.size(), 2) << "the blocks stay";
    }
    {
        SCOPED_TRACE("the downward discharge sinks the block by C1");
        module = {};
        FanSection& fan = Build(4, 2);
        fan.SetAccessoryValue(CVentMandata::kDischargeKind, CVentMandata::kDownwardDischarge);
        fan.BuildFanSectionGeometry(true, module);
        EXPECT_EQ(BlockYs(module, 1), QList<double>{54.0 - 120.0});
    }
    {
        SCOPED_TRACE("an EC fan without an ER or WR block is centred on the net height");
        module = {};
        FanSection& fan = Build(4, 2);
        fan.selection.technology = CVentMandata::kEcMotor;
        fan.BuildFanSectionGeometry(true, module);
        ASSERT_EQ(module.drawings.size(), 1);
        EXPECT_EQ(module.drawings[0].insertY, 1200.0 / 2 + 50.0);
        EXPECT_EQ(module.drawings[0].drawCode, 2);
    }
    {
        SCOPED_TRACE("at the row's start the block moves back by P - t");
        module = {};
        FanSection& fan = Build(4, 1);
        fan.BuildFanSectionGeometry(true, module);
        ASSERT_FALSE(module.drawings.isEmpty());
        EXPECT_EQ(module.drawings[0].insertX, 0.0 + 50.0 + 345.0 - (50.0 - 50.0));
    }
}

// The partition stands at the fan's start unless the fan blows back into the module it opens, or
// stands alone in it.
TEST_F(FanProductionTest, PartitionLinesByTheFansPlaceInItsModule)
{
    const struct
    {
        const char* what;
        int count;
        int position;
        bool reversed;
        bool onTop;
        bool lines;
    } cases[] = {
        {"inside its module", 4, 2, false, false, true},
        {"the unit's first section", 4, 1, false, false, true},
        {"the unit's first section, reversed", 4, 1, true, false, false},
        {"the unit's first section on the upper level, reversed", 4, 1, true, true, true},
        {"the last section", 4, 4, false, false, true},
        {"alone in the unit", 1, 1, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        module = {};
        FanSection& fan = Build(c.count, c.position);
        fan.SetAccessoryValue(CVentMandata::kDischargeKind, CVentMandata::kHorizontalDischarge);
        fan.sideFlag = c.reversed;
        fan.m_place.onTop = c.onTop;
        fan.BuildFanSectionGeometry(true, module);
        const bool partition = std::any_of(module.cadObjects.cbegin(), module.cadObjects.cend(),
                                           [](const infoOggettiCad& o) { return o.layer == u"int" && o.groupId >= 0; });
        EXPECT_EQ(partition, c.lines);
    }
}

// The four production flags, each from its options.
TEST_F(FanProductionTest, ProductionFlagsFromTheirOptions)
{
    const struct
    {
        const char* what;
        QList<std::pair<int, int>> options;
        std::array<quint8, 4> flags;
    } cases[] = {
        {"no option set", {}, {0, 1, 0, 1}},
        {"119 at 311", {{119, 311}}, {1, 1, 0, 1}},
        {"259 at 688 alone", {{259, 688}}, {0, 1, 0, 1}},
        {"259 at 688 and 282 at 791", {{259, 688}, {282, 791}}, {0, 0, 0, 1}},
        {"258 at 685", {{258, 685}}, {0, 1, 1, 1}},
        {"295 at 818", {{295, 818}}, {0, 1, 1, 1}},
        {"160 at 412", {{160, 412}}, {0, 1, 0, 0}},
        {"160 at another value", {{160, 411}}, {0, 1, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        module = {};
        FanSection& fan = Build(4, 2);
        for (const auto& [kind, value] : c.options)
            fan.SetAccessoryValue(kind, value);
        fan.BuildProductionParts(module);
        EXPECT_EQ(fan.m_casing.placement.flags, c.flags);
    }
}

// The motor's clearance: the fan height and its rails, at most the section's room (50 + (1240 -
// 345 - 140) - 100 = 705) and 1.7 impeller diameters.
TEST_F(FanProductionTest, MotorClearanceWithinItsThreeBounds)
{
    const struct
    {
        const char* what;
        qint32 fanHeight;
        qint16 diameter;
        double length;
        double clearance;
    } cases[] = {
        {"the fan and its rails", 500, 450, 1240.0, 560.0},
        {"the section's room", 700, 450, 1240.0, 705.0},
        {"1.7 impeller diameters", 700, 400, 1240.0, 680.0},
        {"no fan height: the section's room", 0, 450, 1240.0, 705.0},
        {"no fan height and no other bound", 0, 10000, 20000.0, 15000.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        module = {};
        FanSection& fan = Build(4, 2);
        fan.dimensions.fanHeight = c.fanHeight;
        fan.impellerDiameter = c.diameter;
        fan.m_dLength = c.length;
        fan.BuildProductionParts(module);
        EXPECT_EQ(fan.production.motorClearanceMm, c.clearance);
    }
}

TEST_F(FanProductionTest, ProductionValuesAndTheDamperDepthDuringTheRuns)
{
    FanSection& fan = Build(4, 2);
    fan.baseFrame.offsetB = 30.0;
    fan.baseFrame.profileHeight = 80.0;
    fan.production.outletFrame = {12.0, 14.0};
    fan.SetAccessoryValue(CVentMandata::kDischargeKind, CVentMandata::kVerticalDischarge);
    fan.SetAccessoryValue(CVentMandata::kOutletKind, 159);
    ASSERT_EQ(offer.UnitCasing().m_nDamperFrameDepth, 160);
    fan.BuildProductionParts(module);

    EXPECT_EQ(fan.production.diameterMm, 450);
    EXPECT_EQ(fan.baseFrame.offsetA, 0.0);
    EXPECT_EQ(fan.baseFrame.offsetB, 0.0);
    EXPECT_EQ(fan.baseFrame.profileHeight, 0.0);
    EXPECT_EQ(fan.production.outletFrame, (std::array<double, 2>{0.0, 0.0}));
    EXPECT_EQ(fan.openingCopy.sizeA, 500.0);
    EXPECT_EQ(fan.openingCopy.sizeB, 400.0);
    EXPECT_EQ(fan.m_casing.placement.topProjection, 160.0 + 100.0) << "the unit's damper depth before the runs";
    // the two runs, then the panel divisions
    ASSERT_GE(fan.damperDepthsSeen.size(), 2);
    EXPECT_EQ(fan.damperDepthsSeen.mid(0, 2), (QList<qint32>{235, 235}));
    for (const qint32 depth : fan.damperDepthsSeen.mid(2))
        EXPECT_EQ(depth, 160);
    EXPECT_EQ(offer.UnitCasing().m_nDamperFrameDepth, 160);

    fan.failInRun = true;
    EXPECT_THROW(fan.BuildProductionParts(module), std::out_of_range);
    EXPECT_EQ(offer.UnitCasing().m_nDamperFrameDepth, 160) << "restored when a run throws";
}

// --- The block table -------------------------------------------------------------------------------

class FanBlockTest : public FanProductionTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(catalogue.ready());
        ASSERT_TRUE(theApp.m_pRsDrawingFiles.Open(appSessions().m_dbMacchine,
                                                  QStringLiteral("SELECT * FROM FILEDWG ORDER BY 1")));
    }
    void TearDown() override { theApp.m_pRsDrawingFiles.Close(); }

    // Four GR fans with a side outlet in a unit 1800 mm high, the fan section at a position of four.
    FanSection& BuildGrArray(int position)
    {
        FanSection& fan = Build(4, position);
        offer.EditUnit().m_dHeight = 1800.0;
        fan.m_nFanCount = 4;
        fan.selection.maker = CVentMandata::kMakerZiehlAbegg;
        fan.selection.technology = CVentMandata::kBasicMotor;
        fan.articleText = QStringLiteral("GR45C-2H.A1");
        fan.chosenFan.designation = "GR45C-2H.A1";
        fan.chosenFan.installationWidthMm = 600.0;
        fan.SetAccessoryValue(CVentMandata::kDischargeKind, CVentMandata::kHorizontalDischarge);
        return fan;
    }

    SampleCatalogue catalogue;
};

TEST_F(FanBlockTest, BlockNamesByTheNamingRulesOnTheSampleBlocks)
{
    const struct
    {
        const char* what;
        int maker;
        int technology;
        const char* model;
        const char* article;
        double motorKw;
        const char* name;
    } cases[] = {
        {"COMEFRI EC, two hyphens", 1, 5, "NPL400EC-M90L101-2.2", "", 0.0, ""},
        {"COMEFRI EC, three hyphens", 1, 5, "NPL400EC-M90L101-2.2-A", "", 0.0, "NPL400EC-M90L101-2.2"},
        {"an EC fan's own block", 3, 3, "S3-40450", " ER45C-EB.D1 ", 4.0, "ER45C-EB.D1"},
        {"an EC fan without a block", 3, 3, "S3-40500", "ER50C-EB.D1", 5.5, ""},
        {"a GR EC fan in its C form", 3, 4, "S3-30450", "GR45I-PM.P1", 3.0, "GR45C-PM.P1"},
        {"a GR EC fan without a block", 3, 4, "S3-30400", "GR40C-PM.P1", 2.2, ""},
        {"a WR fan", 3, 3, "S3-50450", "WR45C-EB.D1", 4.0, "WR45C-EB.D1"},
        {"a WR fan of its own variant", 3, 3, " 116028/h011", "WR45C-EB.D1", 4.0, "WR45C-EB.D1_1"},
        {"the other WR variant, no block needed", 3, 3, "116029/H011", "WR99C-EB.D1", 4.0, "WR99C-EB.D1_1"},
        {"a GR fan of the basic line", 3, 1, "S3-62451", "GR45C-2H.A1", 5.5, "GR45C-2H.A1"},
        {"a GR fan found in its I form", 3, 1, "S3-64561", "GR56C-4F.A1", 3.0, "GR56I-4F.A1"},
        {"a GR fan of the premium line without a block", 3, 2, "S3-84631", "GR63C-4H.C1", 5.5, ""},
        {"an ER fan by its motor power", 3, 1, "S3-43355", "ER35C-EA.E1", 1.1, "ER35C-EA.E1_1.10KW"},
        {"an ER fan of another power", 3, 2, "S3-43355", "ER35C-EA.E1", 0.8, ""},
        {"a COMEFRI fan", 1, 5, "NPL450-S4", "", 0.0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FanSection& fan = Build(4, 2);
        fan.selection.maker = c.maker;
        fan.selection.technology = c.technology;
        fan.comefriEcFan = c.maker == 1 && QByteArray(c.model).contains("EC");
        fan.ziehlAbeggEcFan = c.maker == 3 && (c.technology == 3 || c.technology == 4);
        fan.chosenFan.modelCode = c.model;
        fan.articleText = QString::fromLatin1(c.article);
        fan.motor.ratedPowerKw = c.motorKw;
        EXPECT_EQ(fan.GetFanBlockName(), QString::fromLatin1(c.name));
    }
}

TEST_F(FanBlockTest, ABlockIsFoundByTheStartOfItsNameIgnoringCase)
{
    EXPECT_TRUE(CVentMandata::HasDrawingBlock(QStringLiteral("PAEF 450 M1L")));
    EXPECT_TRUE(CVentMandata::HasDrawingBlock(QStringLiteral("paefz 4")));
    EXPECT_FALSE(CVentMandata::HasDrawingBlock(QString()));
    EXPECT_FALSE(CVentMandata::HasDrawingBlock(QStringLiteral("PAEF 451")));
    EXPECT_FALSE(CVentMandata::HasDrawingBlock(QStringLiteral("PAEF*"))) << "a wildcard stays a character";
    EXPECT_FALSE(CVentMandata::HasDrawingBlock(QStringLiteral("PAEF%")));
    EXPECT_FALSE(CVentMandata::HasDrawingBlock(QStringLiteral("PAEF' OR ''='")));
}

// Without a block of their own: "PAEF <D>" (COMEFRI) or "PAEFZ <D>", " M1" and the view's letter.
TEST_F(FanBlockTest, FansWithoutABlockOfTheirOwnTakeTheirDiametersBlock)
{
    FanSection& fan = Build(4, 2);
    fan.BuildProductionParts(module);
    ASSERT_EQ(module.drawings.size(), 2);
    EXPECT_EQ(module.drawings[0].blockName, u"PAEF 450 M1L");
    EXPECT_EQ(module.drawings[1].blockName, u"PAEF 450 M1P");
    EXPECT_TRUE(CVentMandata::HasDrawingBlock(module.drawings[0].blockName));

    module = {};
    FanSection& other = Build(4, 2);
    other.selection.maker = CVentMandata::kMakerZiehlAbegg;
    other.selection.technology = CVentMandata::kEcMotor;
    other.ziehlAbeggEcFan = true;
    other.articleText = QStringLiteral("ER50C-EB.D1");
    other.BuildProductionParts(module);
    ASSERT_EQ(module.drawings.size(), 2);
    EXPECT_EQ(module.drawings[0].blockName, u"PAEFZ 450 M1L");
    EXPECT_EQ(module.drawings[1].blockName, u"PAEFZ 450 M1P");
}

// Four fans in two rows and two columns of a unit 1800 mm high and 1500 mm wide: along the height
// centres 1800 / 4 + 50 = 500 and 1400, across the width 1500 / 4 + 50 = 425 and 1175; each centre
// holds the two fans of its row (or column). A "GR" block draws one fan, so it is centred.
TEST_F(FanBlockTest, AFanArrayPlacesOneBlockPerFan)
{
    FanSection& fan = BuildGrArray(2);

    QList<double> centres;
    fan.ComputeFanArrayPositions(centres, true);
    EXPECT_EQ(centres, (QList<double>{500.0, 1400.0}));
    fan.ComputeFanArrayPositions(centres, false);
    EXPECT_EQ(centres, (QList<double>{425.0, 1175.0}));

    fan.BuildProductionParts(module);
    EXPECT_EQ(BlockYs(module, 1), (QList<double>{500.0, 500.0, 1400.0, 1400.0}));
    EXPECT_EQ(BlockYs(module, 4), (QList<double>{425.0, 425.0, 1175.0, 1175.0}));
    for (const infoDwg& block : module.drawings) {
        EXPECT_EQ(block.drawCode, 2);
        EXPECT_EQ(block.blockName, block.view == 1 ? u"GR45C-2H.A1 M1L" : u"GR45C-2H.A1 M1P");
    }
    EXPECT_EQ(fan.production.lateralPositionMm, 1175.0);
    EXPECT_EQ(StripGroups(module, 1), 2) << "one joint strip per row";
    EXPECT_EQ(StripGroups(module, 4), 2) << "one joint strip per column";
    for (const int view : {1, 4})
        CadSvgPicture::WriteModuleView(module, view, TestArtefactPath(QStringLiteral("fan-array-view%1.svg").arg(view)));

    SCOPED_TRACE("a PAEF block draws the whole array in the side elevation");
    module = {};
    fan.articleText = QStringLiteral("GR40C-2G.A1");
    fan.chosenFan.designation = "GR40C-2G.A1";
    fan.BuildFanSectionGeometry(true, module);
    EXPECT_EQ(module.drawings.value(0).blockName, u"PAEFZ 450 M1L");
    EXPECT_EQ(BlockYs(module, 1), (QList<double>{54.0, 54.0, 54.0, 54.0}));
    EXPECT_EQ(module.drawings.value(0).drawCode, 4);
}

// The 2 x 2 array of a GR fan (centres 500 and 1400 along the height, 425 and 1175 across) as the
// unit's first section with a side outlet and its damper: the outlet's mark (x0 - 100) chained
// over the 350 mm outlets of the rows from -1 up to the unit's top (1800 + 100); the front end
// view chained at 800 over the rows without width from 50 up to 1850; the plan chained at -100
// over the 400 mm outlets of the columns from 50 up to 1550. The damper follows the last column.
TEST_F(FanBlockTest, AFanArrayChainsItsMarksAlongTheFans)
{
    FanSection& fan = BuildGrArray(1);
    fan.SetAccessoryValue(CVentMandata::kOutletKind, 159);
    fan.BuildProductionParts(module);
    ExpectRecords(module, QStringLiteral("array-first-with-damper"));
}

// A "WR" fan stands in its housing: along the height the housing's height is the pitch, from the
// floor panel's middle.
TEST_F(FanProductionTest, AWrArrayIsStackedAtItsHousingsHeight)
{
    FanSection& fan = Build(4, 2);
    offer.EditUnit().m_dHeight = 1800.0;
    fan.m_nFanCount = 4;
    fan.articleText = QStringLiteral("WR45C-EB.D1");
    fan.chosenFan.designation = "WR45C-EB.D1";
    fan.chosenFan.installationWidthMm = 600.0;
    fan.chosenFan.installationHeightMm = 600.0;
    QList<double> centres{7.0};
    fan.ComputeFanArrayPositions(centres, true);
    EXPECT_EQ(centres, (QList<double>{50.0, 650.0}));
    fan.m_nFanCount = 1;
    fan.ComputeFanArrayPositions(centres, true);
    EXPECT_TRUE(centres.isEmpty()) << "one fan";
}
