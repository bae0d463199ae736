#include "sections/mixing/CCamereMiscela.h"

#include "app/AppGlobals.h"
#include "offer/COffer.h"
#include "offer/OfferFakes.h"
#include "production/CasingModel.h"
#include "sections/base/CBaseSectGrid.h"
#include "sections/mixing/MixingChamberCodes.h"

#include "support/ReviewImages.h"
#include "support/ScopedSectionConfig.h"
#include "support/SourceTree.h"
#include "support/TestArtefacts.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <memory>

namespace {

// Edges of a painted picture: left, top, right, bottom (a mirrored picture keeps them crossed).
struct Edges
{
    int left;
    int top;
    int right;
    int bottom;
    bool operator==(const Edges&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Edges& e)
{
    return out << '(' << e.left << ", " << e.top << ", " << e.right << ", " << e.bottom << ')';
}

struct Painted
{
    QString name;
    Edges edges;
};

// A chamber whose pictures are a table of natural sizes: it notes which picture it paints where.
class RecordedChamber : public CCamereMiscela
{
public:
    RecordedChamber(int typeCode) : CCamereMiscela(typeCode, true) {}

    QSizeF LoadDrawingPicture(const QString& name, const QPaintDevice*) override
    {
        m_loaded = name;
        return sizes.value(name);
    }
    void PaintDrawingPicture(QPainter&, const QRect& edges) override
    {
        painted.append({m_loaded, {edges.left(), edges.top(), edges.left() + edges.width(), edges.top() + edges.height()}});
    }
    QStringList PaintedNames() const
    {
        QStringList names;
        for (const Painted& p : painted)
            names.append(p.name);
        return names;
    }
    Edges EdgesOf(const QString& name) const
    {
        for (const Painted& p : painted) {
            if (p.name == name)
                return p.edges;
        }
        return {-1, -1, -1, -1};
    }

    QHash<QString, QSizeF> sizes{
        {QStringLiteral("sallaterale"), {160, 180}},        {QStringLiteral("sallaterale1"), {160, 180}},
        {QStringLiteral("sallaterale2"), {160, 180}},       {QStringLiteral("sallaterale3"), {160, 180}},
        {QStringLiteral("sallateraleForo"), {160, 180}},    {QStringLiteral("sallateraleForo1"), {160, 180}},
        {QStringLiteral("frontalecentro"), {24, 200}},      {QStringLiteral("salverticale"), {200, 46}},
        {QStringLiteral("serrsupRecForo"), {200, 56}},      {QStringLiteral("salorizzontale"), {46, 300}},
        {QStringLiteral("serrsupRecForoVert"), {46, 300}},  {QStringLiteral("giuntoh"), {110, 20}},
        {QStringLiteral("giuntohi"), {110, 14}},            {QStringLiteral("grigliap"), {30, 200}},
        {QStringLiteral("giuntov"), {16, 200}},
    };
    QList<Painted> painted;

private:
    QString m_loaded;
};

// The row's band: from x 100, 100 high (200 to 300). No symbol file is found, so a chamber's own
// symbol counts as square: it takes 100 along the row.
constexpr int kLeft = 100;
constexpr int kTop = 200;
constexpr int kBottom = 300;

class ChamberDrawingTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        g_DrawingsPath = folder.path() + QLatin1Char('/');
        image.fill(Qt::white);
    }
    void TearDown() override { g_DrawingsPath = savedPath; }

    // A unit of count plain sections with a chamber of the type at a position.
    RecordedChamber& Unit(int type, int count, int position)
    {
        offer.ClearSections();
        RecordedChamber* chamber = nullptr;
        for (int p = 1; p <= count; ++p) {
            if (p == position)
                chamber = &Place(offer, std::make_unique<RecordedChamber>(type));
            else
                Place(offer, std::make_unique<TestSection>(16));
        }
        offer.RenumberSections(false);
        return *chamber;
    }

    int Paint(RecordedChamber& chamber)
    {
        QPainter painter(&image);
        return chamber.DrawSection(&painter, kLeft, kTop, 0, kBottom, true);
    }
    static int Measure(RecordedChamber& chamber) { return chamber.DrawSection(nullptr, kLeft, kTop, 0, kBottom, false); }

    QString savedPath = g_DrawingsPath;
    QTemporaryDir folder;
    ScopedSectionConfig config;
    COffer offer;
    QImage image{600, 400, QImage::Format_RGB32};
};

} // namespace

// Without choices a chamber is not drawn and takes no room; the unit's execution stays as it was.
TEST_F(ChamberDrawingTest, AChamberWithoutChoicesTakesNoRoom)
{
    for (const int type : {SectionType::MixingChamber, SectionType::ThreeDamperChamber}) {
        for (const bool draw : {false, true}) {
            SCOPED_TRACE(testing::Message() << "type " << type << (draw ? ", drawn" : ", measured"));
            RecordedChamber& chamber = Unit(type, 3, 2);
            offer.EditUnit().m_bVertical = false;
            chamber.m_symbol.rect = QRect(1, 2, 3, 4);
            EXPECT_EQ(draw ? Paint(chamber) : Measure(chamber), 0);
            EXPECT_EQ(chamber.m_symbol.rect, QRect(1, 2, 3, 4));
            EXPECT_TRUE(chamber.painted.isEmpty());
            EXPECT_FALSE(offer.Unit().m_bVertical);
        }
    }
}

// The first top-mounted chamber of the front part stands on a band 100 above the offered top (the
// split section sets no raise), drawn leftwards from the offered left; measured, it answers 11 more
// than it paints, but only in a vertical unit before the split.
TEST_F(ChamberDrawingTest, TheFirstTopMountedChamberMeasuresWider)
{
    const struct
    {
        const char* what;
        bool vertical;
        int position;
        int measured;
    } cases[] = {
        {"vertical, the first top-mounted", true, 1, 111},
        {"vertical, the second top-mounted", true, 2, 100},
        {"not vertical: the drawn width", false, 1, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RecordedChamber& chamber = Unit(SectionType::MixingChamber, 5, c.position);
        chamber.SetAccessoryValue(MixingChamberCode::kWallKind, MixingChamberCode::kSideWall);
        chamber.m_place.onTop = true;
        offer.EditUnit().m_bVertical = c.vertical;
        offer.EditUnit().m_nSplitIndex = 3;
        offer.EditRow().m_nFrontUpperFirst = 0;
        EXPECT_EQ(Measure(chamber), c.measured);
        EXPECT_EQ(chamber.m_symbol.rect, QRect(QPoint(0, 100), QPoint(100, 200)));
        EXPECT_EQ(Paint(chamber), 100);
    }
}

// Which side picture a side damper shows, by its wall, the inspection side and its execution.
TEST_F(ChamberDrawingTest, SidePicturesByWallInspectionSideAndExecution)
{
    const struct
    {
        const char* what;
        int type;
        int wall;
        int inspectionSide;
        int execution;  // of the damper drawn: 21 for the chamber's own, 263 of the second
        int chamberStack;
        const char* picture;
    } cases[] = {
        {"62 near on side 1, plain", 6, 62, 1, 51, -1, "sallaterale"},
        {"62 far on side 0, plain", 6, 62, 0, 51, -1, "sallaterale2"},
        {"473 near on side 0", 6, 473, 0, 51, -1, "sallaterale"},
        {"473 far on side 1", 6, 473, 1, 51, -1, "sallaterale2"},
        {"62 near, other execution", 6, 62, 1, 53, -1, "sallaterale1"},
        {"473 far, other execution", 6, 473, 1, 53, -1, "sallaterale3"},
        {"62 near, opening", 6, 62, 1, 52, -1, "sallateraleForo"},
        {"62 far, opening", 6, 62, 0, 52, -1, "sallateraleForo1"},
        {"second damper 94 near, standard stack", 7, 94, 1, 716, 716, "sallaterale"},
        {"second damper 474 near on side 0, other stack", 7, 474, 0, 716, -1, "sallaterale1"},
        {"second damper 94 far, opening", 7, 94, 0, 717, 716, "sallateraleForo1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RecordedChamber& chamber = Unit(c.type, 3, 2);
        offer.EditUnit().m_nInspectionSide = c.inspectionSide;
        if (c.type == SectionType::MixingChamber) {
            chamber.SetAccessoryValue(MixingChamberCode::kWallKind, c.wall);
            chamber.SetAccessoryValue(MixingChamberCode::kDamperExecutionKind, c.execution);
        } else {
            chamber.SetAccessoryValue(MixingChamberCode::kWallKind, MixingChamberCode::kFrontWall);
            chamber.SetAccessoryValue(MixingChamberCode::kSecondDamperKind, c.chamberStack);
            chamber.m_pDamper2->SetAccessoryValue(MixingChamberCode::kDamperPositionKind, c.wall);
            chamber.m_pDamper2->SetAccessoryValue(MixingChamberCode::kSecondDamperKind, c.execution);
        }
        Paint(chamber);
        EXPECT_TRUE(chamber.PaintedNames().contains(QLatin1String(c.picture))) << chamber.PaintedNames().join(u' ').toStdString();
    }
}

// Where the side pictures sit in the box (100, 200, 200, 300): a one-damper chamber's from 15 %
// to 90 % of its width, its bottom the box's bottom times 0.9 (270), 92 % of the rest high; on a
// recorded picture 2 lower at the top in a vertical unit, else 94 % of that high with the bottom
// scaled again (0.9, or 1.01 when the part's height differs from the unit's). The second damper
// of a two-damper chamber from 10 % to 90 %, a quarter up, three quarters of the rest high; its
// top times 1.05 on a recorded picture.
TEST_F(ChamberDrawingTest, SidePicturePlacementsOnScreenAndRecorded)
{
    const struct
    {
        const char* what;
        int type;
        bool recording;
        bool vertical;
        double unitHeight;
        Edges edges;
    } cases[] = {
        {"one damper, screen", 6, false, false, 1200.0, {115, 205, 190, 270}},
        {"one damper, recorded, vertical", 6, true, true, 1200.0, {115, 207, 190, 270}},
        {"one damper, recorded, the part as high as the unit", 6, true, false, 1200.0, {115, 208, 190, 243}},
        {"one damper, recorded, the unit higher than the part", 6, true, false, 1400.0, {115, 208, 190, 272}},
        {"second damper, screen", 7, false, false, 1200.0, {110, 218, 190, 275}},
        {"second damper, recorded", 7, true, false, 1200.0, {110, 228, 190, 275}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RecordedChamber& chamber = Unit(c.type, 3, 2);
        offer.EditUnit().m_dHeight = 1200.0;
        offer.EditUnit().m_dUnitHeight = c.unitHeight;
        offer.EditUnit().m_bVertical = c.vertical;
        offer.EditDrawing().m_bRecordingPicture = c.recording;
        QString picture = QStringLiteral("sallaterale");
        if (c.type == SectionType::MixingChamber) {
            chamber.SetAccessoryValue(MixingChamberCode::kWallKind, MixingChamberCode::kSideWall);
            chamber.SetAccessoryValue(MixingChamberCode::kDamperExecutionKind, MixingChamberCode::kMaterialExecution);
        } else {
            chamber.SetAccessoryValue(MixingChamberCode::kWallKind, MixingChamberCode::kFrontWall);
            chamber.SetAccessoryValue(MixingChamberCode::kSecondDamperKind, MixingChamberCode::kStandardSecondDamper);
            chamber.m_pDamper2->SetAccessoryValue(MixingChamberCode::kDamperPositionKind, 94);
        }
        Paint(chamber);
        EXPECT_EQ(chamber.EdgesOf(picture), c.edges);
        offer.EditDrawing().m_bRecordingPicture = false;
    }
}

// A three-damper chamber draws its dampers stacked as in a vertical unit, in either execution of
// the unit, which it leaves as it was; with its standard stack (716) the third damper is stacked
// whatever its own execution, 60 % down the box.
TEST_F(ChamberDrawingTest, AThreeDamperChamberIsDrawnStackedAndLeavesTheUnitAsItWas)
{
    for (const bool vertical : {false, true}) {
        for (const bool draw : {false, true}) {
            SCOPED_TRACE(testing::Message() << (vertical ? "vertical" : "plain") << (draw ? ", drawn" : ", measured"));
            RecordedChamber& chamber = Unit(SectionType::ThreeDamperChamber, 3, 2);
            offer.EditUnit().m_bVertical = vertical;
            chamber.SetAccessoryValue(MixingChamberCode::kSecondDamperKind, MixingChamberCode::kStandardSecondDamper);
            chamber.m_pDamper3->SetAccessoryValue(MixingChamberCode::kSecondDamperKind, MixingChamberCode::kNoSecondDamper);
            chamber.m_pDamper3->SetAccessoryValue(MixingChamberCode::kDamperPositionKind, 482);
            draw ? Paint(chamber) : Measure(chamber);
            EXPECT_EQ(offer.Unit().m_bVertical, vertical);
            if (!draw)
                continue;
            // the stacked symbol is raised by 100: the box from 100 to 300
            EXPECT_EQ(chamber.PaintedNames(), (QStringList{u"salorizzontale"_qs, u"serrsupRecForoVert"_qs}));
            const Edges third = chamber.EdgesOf(QStringLiteral("serrsupRecForoVert"));
            EXPECT_EQ(third.top, 220);
            EXPECT_EQ(third.bottom, 272);
        }
    }
}

// Two rows: past the second-row marker a chamber is stacked (its extent along the height) unless
// the row returns, when its box turns round and its pictures are drawn mirrored.
TEST_F(ChamberDrawingTest, SecondRowBoxes)
{
    RecordedChamber& chamber = Unit(SectionType::MixingChamber, 3, 2);
    chamber.SetAccessoryValue(MixingChamberCode::kWallKind, MixingChamberCode::kSideWall);
    chamber.SetAccessoryValue(MixingChamberCode::kDamperExecutionKind, MixingChamberCode::kMaterialExecution);
    offer.UnitCasing().m_nSecondRowMarkerPos = 0;

    offer.UnitCasing().m_nSecondRowMarker = 1;
    Paint(chamber);
    // the box from 200 back to 99: the picture's left edge right of its right edge
    EXPECT_EQ(chamber.EdgesOf(QStringLiteral("sallaterale")), (Edges{184, 205, 109, 270}));
    EXPECT_EQ(chamber.m_symbol.rect, QRect(QPoint(99, kTop), QPoint(200, kBottom)));

    // stacked under the marker's row: as high as the offered width in the symbol's proportions
    offer.UnitCasing().m_nSecondRowMarker = 0;
    EXPECT_EQ(chamber.DrawSection(nullptr, kLeft, kTop, 250, kBottom, false), 150);
    EXPECT_EQ(chamber.m_symbol.rect, QRect(QPoint(kLeft, 150), QPoint(250, kBottom)));
}

// A picture that cannot be read paints nothing, not the one loaded before it, and the drawing
// goes on: the chamber's stack, then its missing side damper, then its third damper.
TEST_F(ChamberDrawingTest, AMissingPicturePaintsNothing)
{
    RecordedChamber& chamber = Unit(SectionType::ThreeDamperChamber, 3, 2);
    chamber.sizes.remove(QStringLiteral("sallaterale"));
    chamber.SetAccessoryValue(MixingChamberCode::kSecondDamperKind, MixingChamberCode::kStandardSecondDamper);
    chamber.SetAccessoryValue(MixingChamberCode::kDamperPositionKind, 94);
    chamber.m_pDamper3->SetAccessoryValue(MixingChamberCode::kDamperPositionKind, 94);
    offer.EditUnit().m_nInspectionSide = 1;
    Paint(chamber);
    EXPECT_EQ(chamber.PaintedNames(), (QStringList{u"salorizzontale"_qs, u"salorizzontale"_qs}));
    EXPECT_NE(chamber.painted[0].edges, chamber.painted[1].edges) << "the third damper's own";
}

// The damper under a hood on the roof (477) of a one-damper chamber in a plain row, box (100, 200,
// 200, 300): 0.2 of the width above the bottom (280), 0.6 wide in the picture's proportions (200
// x 46: 13.8 high), starting 0.3 of the picture's own width in (160); its joint (23 = 55) 0.02 of
// the width up, as wide as its picture, 0.35 of it in.
TEST_F(ChamberDrawingTest, TheHoodDamperAndItsJoint)
{
    RecordedChamber& chamber = Unit(SectionType::MixingChamber, 3, 2);
    chamber.SetAccessoryValue(MixingChamberCode::kWallKind, 477);
    chamber.SetAccessoryValue(23, 55);
    Paint(chamber);
    EXPECT_EQ(chamber.EdgesOf(QStringLiteral("salverticale")), (Edges{160, 266, 225, 280}));
    EXPECT_EQ(chamber.EdgesOf(QStringLiteral("giuntoh")), (Edges{138, 279, 248, 298}));
}

// Sample units drawn by the unit drawing with the shipped symbols, kept for review: each kind
// with each damper place, in one row, on two decks and on top.
TEST(ChamberUnitPictures, EachKindAndDamperPlace)
{
    ScopedSectionConfig config;
    for (int code = 1; code <= 32; ++code)
        config[code].FILEGEN = QStringLiteral("SEZ%1").arg(code, 2, 10, QLatin1Char('0'));
    const QString savedPath = g_DrawingsPath;
    g_DrawingsPath = DataPath(QStringLiteral("/DWG/"));

    // a chamber's choices: its wall or place, its execution, and the places of its damper
    // sections
    struct Entry
    {
        int type;
        int wall = -1;
        int execution = -1;
        int second = -1;
        int third = -1;
        bool upper = false;
    };
    struct Unit
    {
        const char* name;
        QList<Entry> row;
        bool vertical = false;
        int split = -1;
    };
    const Unit units[] = {
        {"chamber-one-damper-walls", {{6, 661, 51}, {9}, {6, 62, 51}, {6, 473, 53}, {6, 477}, {21}, {6, 662, 52}}},
        {"chamber-two-dampers", {{7, 62, 51, 94}, {9}, {3}, {7, 661, 51, 477}, {21}, {7, 473, 52, 662}}},
        {"chamber-three-dampers", {{8, 94, 716, -1, 474}, {9}, {21}, {8, 482, 717, -1, 482}}},
        {"chamber-vertical-unit", {{9}, {21}, {8, 474, 716, -1, 94}, {9}, {3}, {21}}, true, 2},
        {"chamber-top-mounted", {{9}, {3}, {6, 662, 51, -1, -1, true}, {21}, {6, 62, 51}}},
    };
    constexpr int kHeight = 400;
    QImage sheet(1300, kHeight * int(std::size(units)), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter sheetPainter(&sheet);
    int row = 0;
    for (const Unit& unit : units) {
        COffer offer;
        for (const Entry& entry : unit.row) {
            std::unique_ptr<CBaseSect> section;
            if (entry.type >= SectionType::MixingChamber && entry.type <= SectionType::ThreeDamperChamber) {
                auto chamber = std::make_unique<CCamereMiscela>(entry.type, true);
                const bool three = entry.type == SectionType::ThreeDamperChamber;
                chamber->SetAccessoryValue(three ? MixingChamberCode::kDamperPositionKind : MixingChamberCode::kWallKind, entry.wall);
                chamber->SetAccessoryValue(three ? MixingChamberCode::kSecondDamperKind : MixingChamberCode::kDamperExecutionKind,
                                           entry.execution);
                if (chamber->m_pDamper2 && !three)
                    chamber->m_pDamper2->SetAccessoryValue(MixingChamberCode::kDamperPositionKind, entry.second);
                if (chamber->m_pDamper3)
                    chamber->m_pDamper3->SetAccessoryValue(MixingChamberCode::kDamperPositionKind, entry.third);
                section = std::move(chamber);
            } else {
                section = std::make_unique<CBaseSectGrid>(entry.type);
            }
            section->m_pUnit = &offer;
            section->m_place.onTop = entry.upper;
            const int index = offer.GetSectionCount();
            offer.CreateSection(24, -1);
            offer.ReplaceSectionAt(index, std::move(section));
        }
        offer.RenumberSections(false);
        offer.EditUnit().m_bVertical = unit.vertical;
        if (unit.split >= 0)
            offer.EditUnit().m_nSplitIndex = unit.split;

        QImage image(1300, kHeight, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        const auto [width, leftmost] = offer.DrawUnit(&painter, QRect(QPoint(60, 210), QPoint(0, 350)), false);
        painter.end();
        EXPECT_GT(width, 100) << unit.name;
        image.save(TestArtefactPath(QString::fromLatin1(unit.name) + QStringLiteral(".png")));
        SaveImageForReview(image, QString::fromLatin1(unit.name));
        sheetPainter.drawImage(0, kHeight * row, image);
        sheetPainter.drawText(10, kHeight * row + 20, QString::fromLatin1(unit.name));
        ++row;
    }
    sheetPainter.end();
    EXPECT_TRUE(sheet.save(TestArtefactPath(QStringLiteral("mixing-chambers.png"))));
    SaveImageForReview(sheet, QStringLiteral("mixing-chambers"));
    g_DrawingsPath = savedPath;
}
